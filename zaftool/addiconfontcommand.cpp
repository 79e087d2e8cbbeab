/*
 * Undo step for an added icon font image: undo withdraws it into the workspace, and redo restores
 * it.
 */
#include "addiconfontcommand.h"

#include <QCoreApplication>

#include "zafworkspace.h"

namespace zaftool {

AddIconFontCommand::AddIconFontCommand(ZafWorkspace *workspace, int number)
    : m_workspace(workspace)
    , m_number(number)
{
    setText(QCoreApplication::translate("zaftool::MainWindow", "添加图标字体 %1").arg(number));
}

void AddIconFontCommand::undo()
{
    m_workspace->withdrawFontImage(m_number);
    m_undone = true;
}

void AddIconFontCommand::redo()
{
    // The redo that QUndoStack::push runs at once is skipped, since the font image already exists.
    if (!m_undone)
        return;
    m_workspace->restoreWithdrawn();
    m_undone = false;
}

} // namespace zaftool
