#pragma once

#include "prompt.h"

#include <QMetaType>

#include <functional>

#include <QList>
#include <QStringList>
#include <QVariant>

// A prompt for tests: hands out prepared answers in order and records every message box
// and dialog. Installed for its lifetime; an unanswered dialog counts as cancelled.
class ScriptedPrompt : public Prompt
{
public:
    struct Message
    {
        QString kind; // "information", "warning", "about", "askToSave" or "choose"
        QString title;
        QString text;
        QStringList choices; // the buttons of a "choose" question
    };
    struct Dialog
    {
        QString kind; // "open", "openMany", "save", "directory", "font", "color", "form"
        QString caption;
        QString dir;
        QString filter;
    };

    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // The next dialog gets this answer; an empty text or list means cancel. A save question
    // takes a SaveChoice (QVariant::fromValue); a question with choices takes the index of
    // the choice (an int); a form takes a FormScript, which fills the form and says whether
    // it is accepted. None prepared means cancel (the last choice of a question).
    void answer(const QVariant &value) { m_answers.append(value); }

    QList<Message> messages;
    QList<Dialog> dialogs;
    int unanswered = 0; // dialogs that found no prepared answer
    int remainingAnswers() const { return m_answers.size(); }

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
    QFont getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title) override;
    QColor getColor(const QColor &initial, QWidget *parent, const QString &title) override;
    bool runForm(QDialog *form) override;

private:
    QVariant take(
        const QString &kind, const QString &caption, const QString &dir, const QString &filter);

    QList<QVariant> m_answers;
    Prompt *m_previous;
};

// Fills a form as a user would and answers whether it was accepted.
using FormScript = std::function<bool(QDialog *form)>;

Q_DECLARE_METATYPE(SaveChoice)
Q_DECLARE_METATYPE(FormScript)

// Every message the prompt recorded, as "kind|title|text".
inline QStringList messages(const ScriptedPrompt &prompt)
{
    QStringList list;
    for (const ScriptedPrompt::Message &m : prompt.messages)
        list.append(m.kind + QLatin1Char('|') + m.title + QLatin1Char('|') + m.text);
    return list;
}
