#pragma once

#include <memory>

#include <QByteArray>
#include <QUndoCommand>

#include "fontimage.h"

class ZafWorkspace;

// Adding a font image made from icons, as one step. Undone, the font image leaves the
// project and its stored picture the picture folder; the command keeps both, so that
// redone, the very same font image (and the characters later steps refer to) comes back.
class AddIconFontCommand : public QUndoCommand
{
public:
    // Font image `number` was just added; the first redo leaves it. While the command
    // shows another font image, `*keepHistory` is true: the window keeps its undo history,
    // which it otherwise clears on a change of font image.
    AddIconFontCommand(ZafWorkspace *workspace, int number, bool *keepHistory);

    void undo() override;
    void redo() override;

private:
    ZafWorkspace *m_workspace;
    int m_number;
    bool *m_keepHistory;
    QString m_picturePath;
    QByteArray m_picture;
    std::unique_ptr<FontImage> m_taken; // while undone
};
