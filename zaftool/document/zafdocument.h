#pragma once

#include "fontimagerecord.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

// Where reading a project document stopped short; `sound` when it did not.
struct ZafProjectError
{
    bool sound = true;
    qint64 line = 0;
    qint64 column = 0;
    QString text; // the reader's own words, in English
};

// Reads the project document `document` into `images` (which it does not clear): one font
// image per "canvas" of the root "scenes"; a later canvas with the same font number
// replaces the earlier one. An empty document or a root other than "scenes" gives no font
// images and no error. What was read before an error stays. Pictures are looked for as
// findProjectPicture() says.
ZafProjectError readZafDocument(
    const QByteArray &document, const QString &projectFolder, FontImageRecords *images);

// Reads the project document `text` as far as it is sound: `readCanvases` reads the children
// of its root "scenes" (a root of another name reads nothing); a tag the reader would run
// past is reported where it stands.
ZafProjectError readZafScenes(
    const QByteArray &text, const std::function<void(QXmlStreamReader *)> &readCanvases);

// The "canvas" children of the "scenes" element the reader is on, up to its end element.
void readZafCanvases(QXmlStreamReader *xml, const QString &projectFolder, FontImageRecords *images);

// The project document of `images` for a project file in `projectFolder`: the declaration,
// the document type line, the "scenes" root and one "canvas" per font image in ascending
// number with its characters. Pictures keep the names the file had, relative or absolute;
// pictures added since are named like their siblings.
QByteArray zafDocument(const FontImageRecords &images, const QString &projectFolder);

// Reads the settings of the "canvas" element the reader is on into `image`: its font number,
// keys, picture and font. False, with the reader's error raised, for values the file and the
// device cannot hold.
bool readZafCanvasSettings(
    QXmlStreamReader *xml, const QString &projectFolder, FontImageRecord *image);

// The names, as the project file gives them, of the pictures of `images` that are nowhere on
// disk, in ascending font number.
QStringList missingFontPictures(const FontImageRecords &images);
