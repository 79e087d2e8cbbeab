/*
 * Tracks whether the project is modified by joining two things: m_changed, for changes outside any
 * undo history, and the clean state of every stack in the group. modifiedChanged fires only when
 * that combined answer flips, and m_announced holds the last value sent. Each mutator ends in
 * recheck.
 */
#include "unsavedchanges.h"

#include "prompt.h"

#include <QUndoGroup>
#include <QUndoStack>

UnsavedChanges::UnsavedChanges(QUndoGroup *histories, QObject *parent)
    : QObject(parent)
    , m_histories(histories)
{
    // Steps are done and undone on the active history.
    connect(m_histories, &QUndoGroup::cleanChanged, this, &UnsavedChanges::recheck);
}

bool UnsavedChanges::isModified() const
{
    if (m_changed)
        return true;
    for (const QUndoStack *history : m_histories->stacks()) {
        if (!history->isClean())
            return true;
    }
    return false;
}

bool UnsavedChanges::settle(QWidget *dialogParent, const QString &title, const QString &question,
    const std::function<bool()> &save)
{
    if (!isModified())
        return true;
    // Cancel breaks out to the final false, so the project is kept open.
    switch (Prompt::current().askToSave(dialogParent, title, question)) {
    case SaveChoice::Save:
        // A failed save has said why; the work stays where it is.
        return save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void UnsavedChanges::markChanged()
{
    setChangedOutsideHistory(true);
}

void UnsavedChanges::setChangedOutsideHistory(bool changed)
{
    m_changed = changed;
    recheck();
}

void UnsavedChanges::clearHistory(QUndoStack *history)
{
    // Clearing leaves a stack clean. Without moving its unsaved steps into m_changed first, the
    // change would vanish.
    if (!history->isClean())
        m_changed = true;
    history->clear();
    recheck();
}

void UnsavedChanges::markSaved()
{
    m_changed = false;
    for (QUndoStack *history : m_histories->stacks())
        history->setClean();
    recheck();
}

void UnsavedChanges::recheck()
{
    const bool modified = isModified();
    // Calls that change nothing emit nothing.
    if (modified == m_announced)
        return;
    m_announced = modified;
    emit modifiedChanged(modified);
}
