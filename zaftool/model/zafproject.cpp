/*
 * Reads and writes the project document, which holds one "canvas" element per font image with its
 * settings and shapes. Writing turns the font images into records and hands them to the document
 * writer. Reading gives readZafScenes a callback that runs readScenes. Each canvas then becomes a
 * FontImage whose scene comes from the caller's factory, and its shapes are loaded into that
 * scene.
 */
#include "zafproject.h"

#include <QFileInfo>
#include <QGraphicsItem>
#include <QXmlStreamReader>

#include "fontimagerecords.h"
#include "itemxml.h"
#include "picturepath.h"
#include "xmlwriter.h"

namespace {

void readCanvas(QXmlStreamReader *xml, const QString &projectFolder,
    const FontSceneFactory &createScene, FontImageList *images)
{
    FontImageRecord settings;
    // A canvas whose settings cannot be read adds no font image.
    if (!readZafCanvasSettings(xml, projectFolder, &settings))
        return;
    auto image = std::make_unique<FontImage>();
    image->number = settings.number;
    image->file = settings.file;
    image->storedFile = settings.storedFile;
    image->isStdFont = settings.isStdFont;
    image->font = settings.font;
    // The scene is made before the shapes are read, because loadCanvas needs a scene to put them
    // in.
    image->scene
        = createScene(settings.number, settings.encryptionKey, settings.filter, image->file);
    loadCanvas(xml, image->scene);
    (*images)[settings.number] = std::move(image);
}

} // namespace

void writeZafProject(QIODevice *device, const FontImageList &images, const QString &projectFolder)
{
    device->write(zafProjectDocument(images, projectFolder));
}

QByteArray zafProjectDocument(const FontImageList &images, const QString &projectFolder)
{
    return zafDocument(recordsOf(images), projectFolder);
}

ZafProjectError readZafProject(QIODevice *device, const QString &projectFolder,
    const FontSceneFactory &createScene, FontImageList *images)
{
    // A new project's file is empty until its first save.
    if (device->size() == 0)
        return ZafProjectError();
    return readZafScenes(device->readAll(),
        [&](QXmlStreamReader *xml) { readScenes(xml, projectFolder, createScene, images); });
}

void readScenes(QXmlStreamReader *xml, const QString &projectFolder,
    const FontSceneFactory &createScene, FontImageList *images)
{
    // Any child other than "canvas" is skipped whole, so its contents never reach the shape
    // reader.
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("canvas"))
            readCanvas(xml, projectFolder, createScene, images);
        else
            xml->skipCurrentElement();
    }
}

QStringList missingFontPictures(const FontImageList &images)
{
    QStringList missing;
    for (const auto &entry : images) {
        const FontImage &image = *entry.second;
        // A font image with no stored name is never reported, even if its file is absent.
        if (!image.storedFile.isEmpty() && !image.file.exists())
            missing.append(image.storedFile);
    }
    return missing;
}

bool loadCanvas(QXmlStreamReader *xml, FontScene *scene)
{
    return readShapes(xml, scene);
}
