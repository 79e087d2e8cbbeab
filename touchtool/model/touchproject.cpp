/*
 * Reads and writes the XML document that holds a touch project's pages. Reading walks the root
 * "scenes" and builds one page per "canvas" through the caller's scene factory, leaving each
 * canvas's shapes to readShapes. A tag found by findCrowdedTag cuts the input short, so the reader
 * stops there. Writing emits one canvas per page with its picture size, picture name and key,
 * followed by the top-level shapes of its scene.
 */
#include "touchproject.h"

#include "crowdedtag.h"
#include "drawscene.h"
#include "itemxml.h"
#include "pagescene.h"
#include "picturepath.h"
#include "touchareas.h"
#include "xmlwriter.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace {

void readCanvas(QXmlStreamReader *xml, const QString &projectFolder, PageMap *pages,
    const PageSceneFactory &createScene)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    const QString file = attributes.value(QLatin1String("file")).toString();
    const QFileInfo picture(findProjectPicture(file, projectFolder));
    bool ok = false;
    int number = attributes.value(QLatin1String("key")).toInt(&ok, 10);
    // A missing or non-decimal key makes the page 0, so several such canvases replace one another.
    if (!ok)
        number = 0;
    // The scene is made before the shapes are read so that readShapes has somewhere to put them;
    // the page takes ownership of it afterwards.
    std::unique_ptr<PageScene> scene = createScene(number, picture);
    readShapes(xml, scene.get());
    auto page = std::make_unique<PicMsg>(number, picture, std::move(scene));
    // The name exactly as the document gave it, kept for writing back and for naming a missing
    // picture.
    page->storedFile = file;
    (*pages)[number] = std::move(page);
}

void readScenes(QXmlStreamReader *xml, const QString &projectFolder, PageMap *pages,
    const PageSceneFactory &createScene)
{
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("canvas"))
            readCanvas(xml, projectFolder, pages, createScene);
        else
            xml->skipCurrentElement();
    }
}

QString shortest(double value)
{
    // Shortest round-trip form, so a width of 800 is written as "800", with no decimals or
    // exponent.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void writeCanvas(
    XmlWriter *xml, const PicMsg &page, const QString &projectFolder, bool relativeForNew)
{
    const QSize size = pageSize(page.scene.get());
    xml->writeStartElement(QLatin1String("canvas"));
    xml->writeAttribute(QLatin1String("width"), shortest(size.width()));
    xml->writeAttribute(QLatin1String("height"), shortest(size.height()));
    xml->writeAttribute(QLatin1String("file"),
        projectPictureName(page.file.filePath(), page.storedFile, projectFolder, relativeForNew));
    xml->writeIntAttribute(QLatin1String("key"), page.number);
    writeShapes(xml, topLevelShapes(page.scene.get()));
    xml->writeEndElement();
}

} // namespace

ProjectReadResult readProjectPages(const QByteArray &bytes, PageMap *pages,
    const PageSceneFactory &createScene, const QString &projectFolder)
{
    ProjectReadResult result;
    // A new project's file is empty until the first save; that is no damage.
    if (bytes.trimmed().isEmpty())
        return result;
    const CrowdedTag crowded = findCrowdedTag(bytes);
    // When the crowded tag is found, the reader sees only the bytes before it, so reading ends
    // there with a premature end.
    QXmlStreamReader xml(crowded.found() ? bytes.left(crowded.offset) : bytes);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("scenes"))
        readScenes(&xml, projectFolder, pages, createScene);
    // A premature end caused by that cut is reported with the crowded tag's own text and position
    // rather than the reader's end-of-input position.
    if (crowded.found() && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        result.damaged = true;
        result.error = crowded.text();
        result.line = crowded.line;
        result.column = crowded.column;
    } else if (xml.hasError()) {
        result.damaged = true;
        result.error = xml.errorString();
        result.line = xml.lineNumber();
        result.column = xml.columnNumber();
    }
    return result;
}

QByteArray projectDocument(const PageMap &pages, const QString &projectFolder)
{
    QStringList storedNames;
    for (const auto &entry : pages)
        storedNames.append(entry.second->storedFile);
    // Decided once from all the stored names, so every page added since gets the same relative or
    // absolute form.
    const bool relativeForNew = namesNewPicturesRelative(storedNames);
    QByteArray bytes;
    XmlWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QLatin1String("<!DOCTYPE Lumo_ZAF_Tool>"));
    xml.writeStartElement(QLatin1String("scenes"));
    for (const auto &entry : pages)
        writeCanvas(&xml, *entry.second, projectFolder, relativeForNew);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QStringList missingPagePictures(const PageMap &pages)
{
    QStringList missing;
    for (const auto &entry : pages) {
        const PicMsg &page = *entry.second;
        if (!page.storedFile.isEmpty() && !page.file.exists())
            missing.append(page.storedFile);
    }
    return missing;
}
