#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// The answer to "save the changes?" when unsaved work would be lost.
enum class SaveChoice { Save, Discard, Cancel };

// Every modal interaction of the windows goes through here, so that tests can answer the
// dialogs and read the message boxes without a modal loop. Windows never call
// QMessageBox or QFileDialog directly.
class Prompt
{
public:
    virtual ~Prompt();

    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void about(QWidget *parent, const QString &title, const QString &text) = 0;
    // Save, discard or cancel; closing the box without a choice cancels.
    virtual SaveChoice askToSave(QWidget *parent, const QString &title, const QString &text) = 0;
    // A question answered by one of `choices` (button texts, with their mnemonics): the
    // first is the default, the last is what Escape and closing the box answer. Returns the
    // index of the choice.
    virtual int choose(
        QWidget *parent, const QString &title, const QString &text, const QStringList &choices)
        = 0;

    // File and folder dialogs return an empty result when the user cancels.
    virtual QString getOpenFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
        = 0;
    virtual QStringList getOpenFileNames(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
        = 0;
    virtual QString getSaveFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
        = 0;
    virtual QString getExistingDirectory(
        QWidget *parent, const QString &caption, const QString &dir)
        = 0;
    // A folder, or the name of one not made yet that the user typed, so that the caller can
    // offer to make it. By default the same as getExistingDirectory().
    virtual QString getNewOrExistingDirectory(
        QWidget *parent, const QString &caption, const QString &dir);
    // `ok` tells whether the user accepted; an invalid colour means cancelled.
    virtual QFont getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title)
        = 0;
    virtual QColor getColor(const QColor &initial, QWidget *parent, const QString &title) = 0;
    // Shows a form of the program's own, modal; true when the user accepted it.
    virtual bool runForm(QDialog *form) = 0;

    // The prompt in force: the Qt dialogs unless a test installed its own.
    static Prompt &current();
    // Installs `prompt` (not owned) and returns the one it replaces; nullptr restores the
    // Qt dialogs.
    static Prompt *install(Prompt *prompt);
};

// The ordinary implementation: Qt's own dialogs and message boxes.
class DialogPrompt : public Prompt
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    void about(QWidget *parent, const QString &title, const QString &text) override;
    SaveChoice askToSave(QWidget *parent, const QString &title, const QString &text) override;
    int choose(QWidget *parent, const QString &title, const QString &text,
        const QStringList &choices) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter) override;
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter) override;
    QString getExistingDirectory(
        QWidget *parent, const QString &caption, const QString &dir) override;
    QString getNewOrExistingDirectory(
        QWidget *parent, const QString &caption, const QString &dir) override;
    QFont getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title) override;
    QColor getColor(const QColor &initial, QWidget *parent, const QString &title) override;
    bool runForm(QDialog *form) override;
};
