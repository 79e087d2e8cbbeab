/*
 * Vets an SVG icon before QSvgRenderer sees it, then draws it. svgIconDocument inflates gzip input
 * under a size cap and streams the XML for outside pictures, embedded pixels, element count and
 * nesting depth. Only then does it let the renderer load the document; readSvgIcon feeds it a
 * whole file. Loading and drawing each hold a QtRemarks while the renderer works, and report what
 * it took, naming the file.
 */
#include "svgicon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "gzipinflate.h"
#include "picturelimit.h"
#include "qtremarks.h"

namespace {

// Far beyond any icon; a document past them is made to exhaust the program.
constexpr int mostElements = 100000;
constexpr int deepestNesting = 200;

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

QString quoted(const QString &file)
{
    return QStringLiteral("'%1'").arg(file);
}

// The picture a data: address holds, undecoded; empty for anything else.
QByteArray dataPicture(const QString &address)
{
    // The header is everything before the first comma. For 'data:image/png;base64,AAAA' the header
    // ends in ';base64', so 'AAAA' is Base64-decoded. Any other header has its data
    // percent-decoded, and an address with no comma gives nothing.
    const int comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QByteArray();
    const QString header = address.left(comma);
    const QByteArray data = address.mid(comma + 1).toLatin1();
    return header.endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(data)
                                                     : QByteArray::fromPercentEncoding(data);
}

QString pictureAddress(const QXmlStreamReader &reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    // A plain href is read only when the XLink href is empty.
    const QString linked
        = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
              .toString();
    return linked.isEmpty() ? attributes.value(QStringLiteral("href")).toString() : linked;
}

// The pixels of the picture an <image> embeds, or the refusal when it refers to a file.
QString embeddedPixels(const QString &file, const QString &address, qint64 *pixels)
{
    if (address.isEmpty())
        return QString();
    // Leading spaces and letter case are ignored, so ' DATA:' counts as embedded; anything else
    // refers to a file.
    if (!address.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return tr("%1 引用了它以外的图片“%2”：只能画出嵌在SVG文件里的图片")
            .arg(quoted(file), address);
    QByteArray picture = dataPicture(address);
    QBuffer device(&picture);
    device.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&device).size();
    if (size.isValid())
        *pixels += qint64(size.width()) * size.height();
    // The pixel total runs across every image of the document, so the limit binds them together:
    // two pictures of half the allowed area pass, and then any third one fails.
    if (*pixels > qint64(MaxPictureSide) * MaxPictureSide)
        return tr("%1 中嵌入的图片超过%2 x %2像素").arg(quoted(file)).arg(MaxPictureSide);
    return QString();
}

// What the document would make Qt do beyond drawing an icon: look for files elsewhere,
// decode more pixels than one picture the tools take, build or nest without end.
QString documentProblem(const QString &file, const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    qint64 pixels = 0;
    int elements = 0;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Depth falls on every end tag before the start-tag filter, so siblings don't add up,
        // while elements counts every start tag.
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++elements > mostElements)
            return tr("%1 有超过%2个元素").arg(quoted(file)).arg(mostElements);
        if (++depth > deepestNesting)
            return tr("%1 的元素嵌套超过%2层").arg(quoted(file)).arg(deepestNesting);
        // name() is the local name, so a prefixed image element is checked as well.
        if (reader.name() == QLatin1String("image")) {
            const QString problem = embeddedPixels(file, pictureAddress(reader), &pixels);
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

QString loadedInPart(const QString &file, const QtRemarks &remarks)
{
    return tr("%1 未能完整读取：%2").arg(quoted(file), remarks.taken().join(QLatin1String("; ")));
}

// Inflates gzip data into `xml`; the refusal otherwise.
QString inflated(const QString &file, const QByteArray &bytes, qint64 largest, QByteArray *xml)
{
    switch (inflateGzip(bytes, largest, xml)) {
    case InflateProblem::None:
        break;
    case InflateProblem::TooLarge:
        return tr("%1 解压后超过%2字节").arg(quoted(file)).arg(largest);
    case InflateProblem::Damaged:
        return tr("%1 不是完整的gzip压缩数据").arg(quoted(file));
    }
    // Qt would inflate a second layer itself, without a limit.
    if (isGzip(*xml))
        return tr("%1 解压后仍是压缩数据").arg(quoted(file));
    return QString();
}

} // namespace

SvgIconDocument svgIconDocument(const QString &file, const QByteArray &bytes, qint64 largest)
{
    SvgIconDocument document;
    document.xml = bytes;
    // The structure check runs on the inflated XML, and only when inflation raised nothing.
    if (isGzip(bytes))
        document.problem = inflated(file, bytes, largest, &document.xml);
    if (document.problem.isEmpty())
        document.problem = documentProblem(file, document.xml);
    if (!document.problem.isEmpty())
        return document;
    const QtRemarks remarks;
    QSvgRenderer renderer;
    document.unreadable = !renderer.load(document.xml) || !renderer.isValid();
    // Remarks are reported only when the load succeeded; an unreadable document keeps an empty
    // problem, and the renderer never sees a refused one.
    if (!document.unreadable && !remarks.isEmpty())
        document.problem = loadedInPart(file, remarks);
    return document;
}

SvgIconDocument readSvgIcon(const QString &file)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(file, &bytes, &error)) {
        SvgIconDocument document;
        document.problem = tr("无法读取 %1：%2").arg(quoted(file), error);
        return document;
    }
    return svgIconDocument(file, bytes);
}

QString drawSvgIcon(
    const QString &file, const QByteArray &xml, QPainter *painter, const QRect &cell)
{
    const QtRemarks remarks;
    QSvgRenderer renderer(xml);
    // The icon's own proportions, centred in its square.
    QSizeF fitted = renderer.viewBoxF().size();
    if (fitted.isEmpty())
        fitted = renderer.defaultSize();
    // E.g. a 24x12 view box in a 48x48 cell at the origin becomes 48x24 centred on (24,24),
    // landing at (0,12); QRectF's centre avoids QRect's whole-pixel rounding.
    fitted.scale(cell.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(QRectF(cell).center());
    renderer.render(painter, target);
    return remarks.isEmpty() ? QString() : loadedInPart(file, remarks);
}
