#pragma once

#include <functional>

#include <QFileInfo>
#include <QString>

#include "fontimage.h"
#include "fontimagerecord.h"
#include "glyphencoder.h"
#include "iconsheet.h"

// Makes the scene of a new font image; the workspace's own lets the window connect it.
using FontSceneMaker = std::function<FontScene *(int number, const QFileInfo &picture)>;

// The most font images a project takes: as many as an icon-font file holds.
constexpr int mostFontImages = 1020;

// Whether a font image of `images` has the picture file `path`.
bool pictureInUse(const FontImageList &images, const QString &path);
bool pictureInUse(const FontImageRecords &images, const QString &path);

// A font image made from an icon sheet, worked out in memory; nothing is written yet.
struct PreparedIconFontImage
{
    int number = -1; // the next font number: the highest + 1, or 0
    QString picturePath; // in the picture folder; no font image and no file has this name
    PreparedConversion conversion; // the intermediate BMP and the JPEG, as every added picture
    QString error; // why nothing can be added

    bool ok() const { return error.isEmpty(); }
};

PreparedIconFontImage prepareIconFontImage(
    const FontImageList &images, const GlyphFolders &folders, const IconSheet &sheet);
PreparedIconFontImage prepareIconFontImage(
    const FontImageRecords &images, const GlyphFolders &folders, const IconSheet &sheet);

// Adds the prepared font image, its picture stored, with one character per icon: its key,
// its rectangle and the rotation centre in the middle.
void addPreparedIconFontImage(FontImageList *images, const PreparedIconFontImage &prepared,
    const IconSheet &sheet, const FontSceneMaker &makeScene);
// The same for a project held as records; the picture must be stored already, as the
// record takes its size from it.
void addPreparedIconFontImage(
    FontImageRecords *images, const PreparedIconFontImage &prepared, const IconSheet &sheet);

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
