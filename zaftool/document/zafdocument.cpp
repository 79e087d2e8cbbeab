/*
 * Reads and writes the icon-font project document: a "scenes" root holding one "canvas" per font
 * image, with its picture, number, keys, filter, optional standard font and characters.
 * readZafDocument reads the bytes as text, and readZafScenes hands the root to readZafCanvases and
 * turns any reader error into a ZafProjectError. Each canvas passes through readZafCanvasSettings,
 * whose range check raises the reader's error and so ends the canvas loop. zafDocument writes the
 * same layout back, naming every picture with one PictureNaming decided from all stored names.
 */
#include "zafdocument.h"

#include "crowdedtag.h"
#include "picturepath.h"
#include "shaperecordxml.h"
#include "xmlwriter.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

const QLatin1String kDocumentType("<!DOCTYPE Lumo_ZAF_Tool>");

// Where the file is and how new pictures are named.
struct PictureNaming
{
    QString projectFolder;
    // Decided once per document by namesNewPicturesRelative over every stored name, so a picture
    // added since the last save is named like its siblings.
    bool relativeForNew = false;
};

void writeCanvas(XmlWriter *xml, const FontImageRecord &image, const PictureNaming &naming)
{
    xml->writeStartElement(QLatin1String("canvas"));
    xml->writeRealAttribute(QLatin1String("width"), image.canvas.width());
    xml->writeRealAttribute(QLatin1String("height"), image.canvas.height());
    // projectPictureName gets both the picture's absolute path and the name the file stored, so a
    // picture already in the file can keep the form it was written in.
    xml->writeAttribute(QLatin1String("file"),
        projectPictureName(image.file.absoluteFilePath(), image.storedFile, naming.projectFolder,
            naming.relativeForNew));
    xml->writeIntAttribute(QLatin1String("key"), image.number);
    // "secury" is the attribute that holds the encryption key; readZafCanvasSettings reads it back
    // under the same name.
    xml->writeIntAttribute(QLatin1String("secury"), image.encryptionKey);
    xml->writeIntAttribute(QLatin1String("filter"), image.filter);
    // Only standard-font images carry "font" and "size"; on reading, a non-empty "font" is what
    // sets isStdFont again.
    if (image.isStdFont) {
        xml->writeAttribute(QLatin1String("font"), image.font.family());
        xml->writeIntAttribute(QLatin1String("size"), image.font.pointSize());
    }
    writeShapeRecords(xml, image.characters, characterAttributes());
    xml->writeEndElement();
}

// Values the file format and the device cannot hold would be silently cut short later.
QString zafCanvasRangeProblem(int number, int encryptionKey, int filter)
{
    // The checks run in order, and the first value out of range gives the message: number 70000
    // gives "font number 70000 is not in 0 ... 65535" even if the key is out of range too. An
    // empty string means all three fit.
    if (number < 0 || number > 65535)
        return QStringLiteral("font number %1 is not in 0 ... 65535").arg(number);
    if (encryptionKey < 0 || encryptionKey > 255)
        return QStringLiteral("encryption key %1 is not in 0 ... 255").arg(encryptionKey);
    if (filter < 0 || filter > 63)
        return QStringLiteral("filter strength %1 is not in 0 ... 63").arg(filter);
    return QString();
}

} // namespace

bool readZafCanvasSettings(
    QXmlStreamReader *xml, const QString &projectFolder, FontImageRecord *image)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    image->number = readIntAttribute(attributes, QLatin1String("key"));
    image->encryptionKey = readIntAttribute(attributes, QLatin1String("secury"));
    image->filter = readIntAttribute(attributes, QLatin1String("filter"));
    const QString problem
        = zafCanvasRangeProblem(image->number, image->encryptionKey, image->filter);
    if (!problem.isEmpty()) {
        // Once the error is raised, the reader reads no further, and readZafScenes reports this
        // message with the reader's line and column.
        xml->raiseError(problem);
        return false;
    }
    const QString file = attributes.value(QLatin1String("file")).toString();
    image->file = QFileInfo(findProjectPicture(file, projectFolder));
    // The name is kept exactly as the file wrote it, so that writing the project again can
    // reproduce it.
    image->storedFile = file;
    const QString fontFamily = attributes.value(QLatin1String("font")).toString();
    if (!fontFamily.isEmpty()) {
        const int pointSize = readIntAttribute(attributes, QLatin1String("size"));
        image->isStdFont = true;
        image->font = QFont(fontFamily);
        // A missing or non-positive size leaves the QFont's default point size.
        if (pointSize > 0)
            image->font.setPointSize(pointSize);
    }
    return true;
}

namespace {

void readCanvas(QXmlStreamReader *xml, const QString &projectFolder, FontImageRecords *images)
{
    FontImageRecord image;
    // A refused canvas is not stored, and the raised error stops readZafCanvases at once.
    if (!readZafCanvasSettings(xml, projectFolder, &image))
        return;
    image.pictureSize = fontPictureSize(image.file.absoluteFilePath());
    readShapeRecords(xml, characterAttributes(), &image.characters);
    // The canvas is derived after the characters are read, from the picture's size on disk and the
    // characters.
    image.canvas = canvasFor(image.pictureSize, image.characters);
    // The number is taken into a local before the record is moved into the map; a later canvas
    // with the same number replaces the earlier one.
    const int number = image.number;
    (*images)[number] = std::move(image);
}

} // namespace

ZafProjectError readZafDocument(
    const QByteArray &document, const QString &projectFolder, FontImageRecords *images)
{
    // A new project's file is empty until its first save.
    if (document.isEmpty())
        return ZafProjectError();
    // Read as text, as the tools always read it: line ends come as '\n' alone.
    QByteArray bytes = document;
    // QBuffer needs a modifiable array, hence the copy; the Text flag turns "\r\n" into "\n" as
    // the bytes are read.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    const QByteArray text = device.readAll();
    return readZafScenes(
        text, [&](QXmlStreamReader *xml) { readZafCanvases(xml, projectFolder, images); });
}

ZafProjectError readZafScenes(
    const QByteArray &text, const std::function<void(QXmlStreamReader *)> &readCanvases)
{
    ZafProjectError error;
    const CrowdedTag crowded = findCrowdedTag(text);
    // With a crowded tag, the reader sees only the text before it, so it stops where the tag
    // stands instead of reading past it.
    QXmlStreamReader xml(crowded.found() ? text.left(crowded.offset) : text);
    // A root of another name reads no canvases and, without a reader error, gives a sound result.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("scenes"))
        readCanvases(&xml);
    // Running out of text at the cut is reported as the crowded tag's own position and message,
    // not as the reader's premature end.
    if (crowded.found() && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        error.sound = false;
        error.line = crowded.line;
        error.column = crowded.column;
        error.text = crowded.text();
    } else if (xml.hasError()) {
        error.sound = false;
        error.line = xml.lineNumber();
        error.column = xml.columnNumber();
        error.text = xml.errorString();
    }
    return error;
}

void readZafCanvases(QXmlStreamReader *xml, const QString &projectFolder, FontImageRecords *images)
{
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("canvas"))
            readCanvas(xml, projectFolder, images);
        else
            xml->skipCurrentElement();
    }
}

QByteArray zafDocument(const FontImageRecords &images, const QString &projectFolder)
{
    // Every stored name is gathered first, because the naming of new pictures depends on all of
    // them.
    QStringList storedNames;
    for (const auto &entry : images)
        storedNames.append(entry.second.storedFile);
    const PictureNaming naming { projectFolder, namesNewPicturesRelative(storedNames) };
    QByteArray document;
    XmlWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(kDocumentType);
    xml.writeStartElement(QLatin1String("scenes"));
    for (const auto &entry : images)
        writeCanvas(&xml, entry.second, naming);
    // writeEndDocument closes the still-open "scenes" element.
    xml.writeEndDocument();
    return document;
}

QStringList missingFontPictures(const FontImageRecords &images)
{
    QStringList missing;
    for (const auto &entry : images) {
        const FontImageRecord &image = entry.second;
        // An image with no stored picture name is not listed, even though no file exists for it.
        if (!image.storedFile.isEmpty() && !image.file.exists())
            missing.append(image.storedFile);
    }
    return missing;
}
