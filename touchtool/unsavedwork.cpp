/*
 * Decides whether the open project has unsaved work by joining the workspace's own modified flag
 * with its undo histories. It re-checks on each change signal but emits only when the joined state
 * flips, and asks the user to save before the project is left.
 */
#include "unsavedwork.h"

#include "prompt.h"
#include "touchworkspace.h"

#include <QFileInfo>

namespace touchtool {

UnsavedWork::UnsavedWork(TouchWorkspace *workspace, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_ws(workspace)
    , m_dialogParent(dialogParent)
{
    connect(m_ws, &TouchWorkspace::modifiedChanged, this, &UnsavedWork::announce);
    connect(m_ws, &TouchWorkspace::historyCleanChanged, this, &UnsavedWork::announce);
    // Pages dropped take their histories with them.
    connect(m_ws, &TouchWorkspace::tableChanged, this, &UnsavedWork::announce);
}

bool UnsavedWork::isModified() const
{
    // Either is enough: a step in a history since the last save, or a change kept only in the
    // flag.
    return m_ws->modified() || !m_ws->historyClean();
}

bool UnsavedWork::maySetAside()
{
    if (!isModified())
        return true;
    const QString name = QFileInfo(m_ws->projectPath).fileName();
    switch (Prompt::current().askToSave(m_dialogParent, tr("unsaved changes"),
        tr("The project %1 has changes that are not saved.\nSave them?").arg(name))) {
    case SaveChoice::Save:
        // Passes on save's result, so a failed save keeps the project open.
        return m_ws->save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void UnsavedWork::announce()
{
    const bool modified = isModified();
    // m_announced starts false, so nothing is emitted until something first becomes modified.
    if (modified == m_announced)
        return;
    m_announced = modified;
    emit modifiedChanged(modified);
}

} // namespace touchtool
