#pragma once

#include <functional>

#include <QString>

#include "fontimagerecord.h"
#include "glyphencoder.h"
#include "iconsheet.h"

// The most font images a project takes: as many as an icon-font file holds.
constexpr int mostFontImages = 1020;

// What a project holds already, as far as adding a font image needs to know.
struct ProjectPictures
{
    int count = 0; // font images
    int highest = -1; // the highest font number; -1 when there is none
    std::function<bool(const QString &path)> inUse; // whether a font image has that picture
};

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
    const ProjectPictures &project, const GlyphFolders &folders, const IconSheet &sheet);

// The project held as records.
ProjectPictures picturesOf(const FontImageRecords &images);
// Whether a font image of `images` has the picture file `path`.
bool pictureInUse(const FontImageRecords &images, const QString &path);

// Adds the prepared font image with one character per icon: its key, its rectangle and the
// rotation centre in the middle, each drawn over those before it. The picture must be
// stored already: the font image takes its size from it.
void addPreparedIconFontImage(
    FontImageRecords *images, const PreparedIconFontImage &prepared, const IconSheet &sheet);
