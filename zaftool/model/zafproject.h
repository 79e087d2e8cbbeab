#pragma once

#include "fontimage.h"
#include "zafdocument.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class FontScene;

class QFileInfo;
class QIODevice;
class QXmlStreamReader;

// Makes the scene of a font image read from a project file; the caller owns it.
using FontSceneFactory = std::function<FontScene *(
    int number, int encryptionKey, int filter, const QFileInfo &picture)>;

// Writes the project document of `images` for a project file in `projectFolder`: the
// declaration, the document type line, the "scenes" root and one "canvas" per font image in
// ascending number with its shapes. Pictures keep the names the file had, relative or
// absolute (see projectPictureName); pictures added since are named like their siblings.
void writeZafProject(QIODevice *device, const FontImageList &images, const QString &projectFolder);
// The same document as bytes.
QByteArray zafProjectDocument(const FontImageList &images, const QString &projectFolder);

// Reads a project document from `device` into `images` (which it does not clear). An empty
// file or a root other than "scenes" gives no font images and no error. What was read before an
// error stays in `images`. Pictures are looked for as findProjectPicture() says.
ZafProjectError readZafProject(QIODevice *device, const QString &projectFolder,
    const FontSceneFactory &createScene, FontImageList *images);

// The "canvas" children of the "scenes" element the reader is on, up to its end element.
// A later canvas with the same font number replaces the earlier one.
void readScenes(QXmlStreamReader *xml, const QString &projectFolder,
    const FontSceneFactory &createScene, FontImageList *images);

// The names, as the project file gives them, of the pictures of `images` that are nowhere on
// disk, in ascending font number.
QStringList missingFontPictures(const FontImageList &images);

// The shapes of one "canvas" element (the reader on its start element) into `scene`.
bool loadCanvas(QXmlStreamReader *xml, FontScene *scene);
