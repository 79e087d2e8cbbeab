#include "unsavedwork.h"

#include <QUndoStack>

UnsavedWork::UnsavedWork(QUndoStack *stack, QObject *parent)
    : QObject(parent)
    , m_stack(stack)
{
    connect(m_stack, &QUndoStack::cleanChanged, this, &UnsavedWork::announce);
}

bool UnsavedWork::isModified() const
{
    return m_changed || !m_stack->isClean();
}

void UnsavedWork::markChanged()
{
    m_changed = true;
    announce();
}

void UnsavedWork::clearUndo()
{
    if (!m_stack->isClean())
        m_changed = true;
    m_stack->clear();
    announce();
}

void UnsavedWork::markInStep()
{
    m_changed = false;
    m_stack->setClean();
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
