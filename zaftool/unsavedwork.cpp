/*
 * Tracks whether the project differs from its file by combining a flag for changes no history
 * holds with the clean state of every undo stack in the group, and emits modifiedChanged only when
 * that combined answer flips.
 */
#include "unsavedwork.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace zaftool {

UnsavedWork::UnsavedWork(QUndoGroup *histories, QObject *parent)
    : QObject(parent)
    , m_histories(histories)
{
    // Steps are done and undone on the active history only.
    connect(m_histories, &QUndoGroup::cleanChanged, this, &UnsavedWork::announce);
}

bool UnsavedWork::isModified() const
{
    if (m_changed)
        return true;
    for (const QUndoStack *history : m_histories->stacks()) {
        if (!history->isClean())
            return true;
    }
    return false;
}

void UnsavedWork::markChanged()
{
    m_changed = true;
    announce();
}

void UnsavedWork::clearUndo(QUndoStack *history)
{
    // A history cleared while unclean leaves its steps counted here, since clear() leaves the
    // stack clean.
    if (!history->isClean())
        m_changed = true;
    history->clear();
    announce();
}

void UnsavedWork::markInStep()
{
    m_changed = false;
    for (QUndoStack *history : m_histories->stacks())
        history->setClean();
    announce();
}

void UnsavedWork::announce()
{
    const bool modified = isModified();
    if (modified == m_announced)
        return;
    m_announced = modified;
    emit modifiedChanged(modified);
}

} // namespace zaftool
