#pragma once

#include <functional>

#include <QFileInfo>
#include <QString>

#include "fontimage.h"
#include "iconfontrecord.h"

// Makes the scene of a new font image; the workspace's own lets the window connect it.
using FontSceneMaker = std::function<FontScene *(int number, const QFileInfo &picture)>;

// Whether a font image of `images` has the picture file `path`.
bool pictureInUse(const FontImageList &images, const QString &path);

PreparedIconFontImage prepareIconFontImage(
    const FontImageList &images, const GlyphFolders &folders, const IconSheet &sheet);

// Adds the prepared font image, its picture stored, with one character per icon: its key,
// its rectangle and the rotation centre in the middle.
void addPreparedIconFontImage(FontImageList *images, const PreparedIconFontImage &prepared,
    const IconSheet &sheet, const FontSceneMaker &makeScene);

// A font image made from an icon sheet, stored in the project.
struct IconFontImage
{
    int number = -1; // the font number, or -1 when nothing was added
    QString error; // why not
};

// Prepares the font image, stores its picture (a new file; nothing is replaced) and the
// intermediate BMP, and adds it to `images`.
IconFontImage addIconFontImage(FontImageList *images, const GlyphFolders &folders,
    const IconSheet &sheet, const FontSceneMaker &makeScene);
