/*
 * Answers the program's prompts from a queue and records each call. The constructor installs this
 * object and keeps the prompt it replaces, and the destructor puts that one back, so nested
 * instances must end in the reverse order of their creation. Every dialog and question goes
 * through take, which logs it in dialogs and hands out the front answer. information, warning and
 * about only add to messages, while askToSave and choose add a message and take an answer.
 */
#include "scriptedprompt.h"

#include <QDialog>

ScriptedPrompt::ScriptedPrompt()
    : m_previous(Prompt::install(this))
{
}

ScriptedPrompt::~ScriptedPrompt()
{
    Prompt::install(m_previous);
}

QVariant ScriptedPrompt::take(
    const QString &kind, const QString &caption, const QString &dir, const QString &filter)
{
    dialogs.append({ kind, caption, dir, filter });
    // With no answer prepared the call counts as unanswered and returns an invalid QVariant. That
    // turns into an empty string or list, which the callers treat as cancel.
    if (m_answers.isEmpty()) {
        ++unanswered;
        return QVariant();
    }
    return m_answers.takeFirst();
}

void ScriptedPrompt::information(QWidget *, const QString &title, const QString &text)
{
    messages.append({ QStringLiteral("information"), title, text, QStringList() });
}

void ScriptedPrompt::warning(QWidget *, const QString &title, const QString &text)
{
    messages.append({ QStringLiteral("warning"), title, text, QStringList() });
}

void ScriptedPrompt::about(QWidget *, const QString &title, const QString &text)
{
    messages.append({ QStringLiteral("about"), title, text, QStringList() });
}

SaveChoice ScriptedPrompt::askToSave(QWidget *, const QString &title, const QString &text)
{
    messages.append({ QStringLiteral("askToSave"), title, text, QStringList() });
    // A save question shows up in both messages and dialogs.
    const QVariant value = take(QStringLiteral("askToSave"), title, QString(), QString());
    // Any answer other than a SaveChoice, including none, means Cancel.
    return value.userType() == qMetaTypeId<SaveChoice>() ? value.value<SaveChoice>()
                                                         : SaveChoice::Cancel;
}

int ScriptedPrompt::choose(
    QWidget *, const QString &title, const QString &text, const QStringList &choices)
{
    messages.append({ QStringLiteral("choose"), title, text, choices });
    const QVariant value = take(QStringLiteral("choose"), title, QString(), QString());
    bool ok = false;
    const int index = value.toInt(&ok);
    // A missing, non-integer or out-of-range answer picks the last choice. With 3 choices, an
    // answer of 5 gives 2; with no choices the result is -1.
    return ok && index >= 0 && index < choices.size() ? index : int(choices.size()) - 1;
}

QString ScriptedPrompt::getOpenFileName(
    QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    return take(QStringLiteral("open"), caption, dir, filter).toString();
}

QStringList ScriptedPrompt::getOpenFileNames(
    QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    return take(QStringLiteral("openMany"), caption, dir, filter).toStringList();
}

QString ScriptedPrompt::getSaveFileName(
    QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    return take(QStringLiteral("save"), caption, dir, filter).toString();
}

QString ScriptedPrompt::getExistingDirectory(QWidget *, const QString &caption, const QString &dir)
{
    return take(QStringLiteral("directory"), caption, dir, QString()).toString();
}

QFont ScriptedPrompt::getFont(bool *ok, const QFont &initial, QWidget *, const QString &title)
{
    const QVariant value = take(QStringLiteral("font"), title, QString(), QString());
    *ok = value.canConvert<QFont>() && value.userType() == QMetaType::QFont;
    return *ok ? value.value<QFont>() : initial;
}

QColor ScriptedPrompt::getColor(const QColor &, QWidget *, const QString &title)
{
    const QVariant value = take(QStringLiteral("color"), title, QString(), QString());
    // With no colour answer the result is an invalid QColor.
    return value.userType() == QMetaType::QColor ? value.value<QColor>() : QColor();
}

bool ScriptedPrompt::runForm(QDialog *form)
{
    const QVariant value = take(QStringLiteral("form"), form->windowTitle(), QString(), QString());
    // The script fills the form and its result is returned; with no script the form counts as
    // rejected.
    return value.canConvert<FormScript>() && value.value<FormScript>()(form);
}
