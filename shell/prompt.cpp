/*
 * Routes the windows' modal questions through one replaceable object. current() returns whatever
 * install() last set, or else a DialogPrompt made on first use that shows Qt's message boxes and
 * its file, font and colour dialogs. A test installs its own Prompt to answer without a modal
 * loop. The new-folder question uses a QFileDialog subclass that accepts a typed name that does
 * not exist.
 */
#include "prompt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>

namespace {

// Not owned: install() only records the pointer, and current() hands it out until it is replaced
// or cleared.
Prompt *installedPrompt = nullptr;

// Qt's folder dialog refuses a typed folder that does not exist ("Directory not found");
// this one hands it to the caller.
class NewOrExistingFolderDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // A single selected path that does not exist skips QFileDialog's own check, which would
        // refuse it; QDialog::accept still ends the dialog as accepted, so
        // getNewOrExistingDirectory reads the typed name from selectedFiles().
        if (chosen.size() == 1 && !QFileInfo::exists(chosen.first())) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

Prompt::~Prompt() = default;

QString Prompt::getNewOrExistingDirectory(
    QWidget *parent, const QString &caption, const QString &dir)
{
    // The base falls back to the plain folder question, so a Prompt that overrides only
    // getExistingDirectory answers both.
    return getExistingDirectory(parent, caption, dir);
}

Prompt &Prompt::current()
{
    // Made on first use and kept for the program's life; install(nullptr) returns to it.
    static DialogPrompt dialogs;
    return installedPrompt ? *installedPrompt : dialogs;
}

Prompt *Prompt::install(Prompt *prompt)
{
    Prompt *previous = installedPrompt;
    installedPrompt = prompt;
    return previous;
}

void DialogPrompt::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void DialogPrompt::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void DialogPrompt::about(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::about(parent, title, text);
}

SaveChoice DialogPrompt::askToSave(QWidget *parent, const QString &title, const QString &text)
{
    // Qt's own Save and Discard carry no mnemonics on most desktops.
    const QStringList choices = { QCoreApplication::translate("Prompt", "保存(&S)"),
        QCoreApplication::translate("Prompt", "不保存(&N)"),
        QCoreApplication::translate("Prompt", "取消") };
    // Indices follow the order of `choices`: the Cancel text is last, so Escape and closing the
    // box, which choose() maps to the last index, both cancel.
    switch (choose(parent, title, text, choices)) {
    case 0:
        return SaveChoice::Save;
    case 1:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

int DialogPrompt::choose(
    QWidget *parent, const QString &title, const QString &text, const QStringList &choices)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        // The last button gets RejectRole only when there are at least two, so a lone choice stays
        // an accept button; three choices give Accept, Accept, Reject.
        const bool last = i == choices.size() - 1;
        buttons.append(box.addButton(
            choices[i], last && i > 0 ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (buttons.isEmpty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.setEscapeButton(buttons.last());
    box.exec();
    // A box closed without a click has no clicked button in the list, giving index -1, and that is
    // answered as the last choice, the same as Escape.
    const int index = buttons.indexOf(box.clickedButton());
    return index >= 0 ? index : buttons.size() - 1;
}

QString DialogPrompt::getOpenFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogPrompt::getOpenFileNames(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DialogPrompt::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString DialogPrompt::getExistingDirectory(
    QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString DialogPrompt::getNewOrExistingDirectory(
    QWidget *parent, const QString &caption, const QString &dir)
{
    NewOrExistingFolderDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QFont DialogPrompt::getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title)
{
    return QFontDialog::getFont(ok, initial, parent, title);
}

QColor DialogPrompt::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool DialogPrompt::runForm(QDialog *form)
{
    return form->exec() == QDialog::Accepted;
}
