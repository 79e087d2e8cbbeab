#pragma once

#include "shaperecord.h"
#include "zafwriter.h"

#include <map>

#include <QFileInfo>
#include <QFont>
#include <QSize>
#include <QSizeF>

// One picture of an icon-font project as plain values: its settings in the icon-font file
// and its characters, read and written without a scene.
struct FontImageRecord
{
    int number = 0; // font number 0 ... 65535; also the key in the list
    bool isStdFont = false; // rendered from a system font
    QFileInfo file; // the stored picture
    // The picture as the project file named it; empty for one added since. Saving keeps
    // that name, and its form, relative or absolute.
    QString storedFile;
    QFont font; // the system font, meaningful only when isStdFont
    QSize pictureSize; // as the picture's header gives it; 0 x 0 when it cannot be read
    int encryptionKey = 1; // scrambles the picture's Huffman tables; 0 off
    int filter = 32; // background filter strength
    ShapeRecords characters; // topmost first
    QSizeF canvas; // the canvas's size as the project file gives it
};

// The canvas of a font image: its picture's, or for a picture that cannot be read, one
// that holds every character.
QSizeF canvasFor(const QSize &pictureSize, const ShapeRecords &characters);

// The font images of a project by ascending font number.
using FontImageRecords = std::map<int, FontImageRecord>;

// The attributes an icon-font project adds to its shapes: the key and the rotation centre.
const ShapeFields &characterAttributes();

// The size the picture at `path` claims, read from its header where it can be.
QSize fontPictureSize(const QString &path);

// The characters of `image` the icon-font file takes: its top-level boxes, topmost first.
QVector<ZafChar> charactersOf(const FontImageRecord &image);

// What the writer needs of every font image; the writer reads the pictures from their files.
QVector<ZafFontInput> writerInputsOf(const FontImageRecords &images);
