#pragma once

#include <functional>

#include <QFileInfo>
#include <QString>

#include "fontimage.h"
#include "glyphencoder.h"
#include "iconsheet.h"

// Makes the scene of a new font image; the workspace's own lets the window connect it.
using FontSceneMaker = std::function<FontScene *(int number, const QFileInfo &picture)>;

// A font image made from an icon sheet, stored in the project.
struct IconFontImage
{
    int number = -1; // the font number, or -1 when nothing was added
    QString error; // why not
};

// Stores `sheet`'s picture as the next font image of `images` (the highest number + 1, or
// 0), through the glyph encoding of every added picture, and adds the font image with one
// character per icon: its key, its rectangle and the rotation centre in the middle.
IconFontImage addIconFontImage(FontImageList *images, const GlyphFolders &folders,
    const IconSheet &sheet, const FontSceneMaker &makeScene);
