#pragma once

#include <QUndoCommand>

class ZafWorkspace;

namespace zaftool {

// Adding a font image made from icons, as the first step of that font image's own history.
// Undone, the font image leaves the project; the workspace keeps it whole, with its picture
// and its history, so that redone the very same font image (and the characters later steps
// refer to) comes back.
class AddIconFontCommand : public QUndoCommand
{
public:
    // Font image `number` was just added; the first redo leaves it.
    AddIconFontCommand(ZafWorkspace *workspace, int number);

    void undo() override;
    void redo() override;

private:
    ZafWorkspace *m_workspace;
    int m_number;
    bool m_undone = false;
};

} // namespace zaftool
