#include "touchproject.h"

#include "crowdedtag.h"
#include "drawscene.h"
#include "itemxml.h"
#include "pagescene.h"
#include "touchareas.h"
#include "xmlwriter.h"

#include <QDir>
#include <QLocale>
#include <QXmlStreamReader>

namespace {

void readCanvas(QXmlStreamReader *xml, const QString &projectFolder, PageMap *pages,
    const PageSceneFactory &createScene)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    const QString file = attributes.value(QLatin1String("file")).toString();
    // Stored paths are absolute; a relative one (a project made by hand) starts at the
    // project's folder.
    const QFileInfo picture(
        file.isEmpty() ? QString() : QDir(projectFolder).absoluteFilePath(file));
    bool ok = false;
    int number = attributes.value(QLatin1String("key")).toInt(&ok, 10);
    if (!ok)
        number = 0;
    PageScene *scene = createScene(number, picture);
    readShapes(xml, scene);
    auto *page = new PicMsg(number, picture, scene);
    const auto earlier = pages->find(number);
    if (earlier != pages->end()) {
        delete earlier.value();
        earlier.value() = page;
    } else {
        pages->insert(number, page);
    }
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
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void writeCanvas(XmlWriter *xml, const PicMsg &page)
{
    const QSize size = pageSize(page.scene);
    xml->writeStartElement(QLatin1String("canvas"));
    xml->writeAttribute(QLatin1String("width"), shortest(size.width()));
    xml->writeAttribute(QLatin1String("height"), shortest(size.height()));
    xml->writeAttribute(QLatin1String("file"), page.file.filePath());
    xml->writeIntAttribute(QLatin1String("key"), page.number);
    writeShapes(xml, topLevelShapes(page.scene));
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
    QXmlStreamReader xml(crowded.found() ? bytes.left(crowded.offset) : bytes);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("scenes"))
        readScenes(&xml, projectFolder, pages, createScene);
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

QByteArray projectDocument(const PageMap &pages)
{
    QByteArray bytes;
    XmlWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QLatin1String("<!DOCTYPE Lumo_ZAF_Tool>"));
    xml.writeStartElement(QLatin1String("scenes"));
    for (const PicMsg *page : pages)
        writeCanvas(&xml, *page);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
