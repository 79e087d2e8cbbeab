/*
 * Measures and paints the page flow. flowWordSizes measures each box's words, flowThumbnail reads
 * small page pictures, and flowNodeSize adds thumbnail and padding to give the box sizes that
 * layoutPageFlow places. paintPageFlow then draws the placed links and the page boxes over them.
 * paintFlowPicture adds a white background and flowMargin around it all. A box holds, top to
 * bottom, padding, thumbnail, title, note and padding, the order flowNodeSize sizes.
 */
#include "flowpicture.h"

#include "picturelimit.h"
#include "previewtext.h"

#include <cmath>

#include <QCoreApplication>
#include <QImageReader>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>

namespace {

// Pixels between a box's edge and its contents on every side; lineGap separates thumbnail, title
// and note.
constexpr double padding = 6;
constexpr double lineGap = 2;

// The words of a flow: page names, notes and commands; made once for a whole flow.
struct FlowFonts
{
    PreviewFont title { 12, true };
    PreviewFont note { 11 };
    PreviewFont command { 10 };
};

// The words in the boxes follow the window's language; lumo has no catalogue for them.
QString titleText(const FlowPage &page)
{
    return QCoreApplication::translate("PageFlow", "page %1").arg(page.number);
}

// The note under a page's number, as in the DOT text.
QString noteText(const FlowPage &page)
{
    QStringList notes;
    if (page.start)
        notes.append(QCoreApplication::translate("PageFlow", "start"));
    switch (page.state) {
    case FlowPageState::Reached:
        break;
    case FlowPageState::PressedLook:
        notes.append(QCoreApplication::translate("PageFlow", "pressed look"));
        break;
    case FlowPageState::Unreachable:
        notes.append(QCoreApplication::translate("PageFlow", "unreachable"));
        break;
    case FlowPageState::Missing:
        notes.append(QCoreApplication::translate("PageFlow", "missing"));
        break;
    }
    return notes.join(QCoreApplication::translate("PageFlow", ", "));
}

struct PageColours
{
    QColor line;
    QColor fill;
    QColor text;
};

PageColours coloursOf(FlowPageState state)
{
    switch (state) {
    case FlowPageState::Unreachable:
        return { QColor(200, 0, 0), QColor(255, 235, 235), QColor(200, 0, 0) };
    case FlowPageState::Missing:
        return { QColor(230, 120, 0), QColor(255, 255, 255), QColor(200, 100, 0) };
    case FlowPageState::Reached:
    case FlowPageState::PressedLook:
        break;
    }
    return { QColor(60, 60, 60), QColor(255, 255, 255), QColor(20, 20, 20) };
}

// The words of a page's box, unpadded: its number over the widest note.
QSizeF wordsSize(const FlowPage &page, const FlowFonts &fonts)
{
    const PreviewFont &title = fonts.title;
    const PreviewFont &note = fonts.note;
    double width = title.width(titleText(page));
    // Wide enough for any note, so that the boxes of a flow line up.
    FlowPage widest;
    widest.start = true;
    for (FlowPageState state : { FlowPageState::PressedLook, FlowPageState::Unreachable }) {
        widest.state = state;
        width = qMax(width, note.width(noteText(widest)));
    }
    // A note line is always counted, even for a page whose note is empty, so boxes differ in
    // height only by their thumbnails.
    return QSizeF(width, title.height() + lineGap + note.height());
}

void paintNode(QPainter *painter, const FlowPage &page, const QRectF &box, const QImage &thumbnail,
    const FlowFonts &fonts)
{
    const PageColours colours = coloursOf(page.state);
    QPen pen(colours.line, page.start ? 2.5 : 1.2);
    if (page.state == FlowPageState::Missing)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(colours.fill);
    // Drawn half a pixel inside the box, so the stroke centred on the rectangle's edge stays
    // mostly within the box Graphviz placed.
    painter->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));

    double y = box.top() + padding;
    if (!thumbnail.isNull()) {
        // The thumbnail is centred across the box below the top padding and framed in grey without
        // fill. Then y moves past it by its height plus lineGap, as flowNodeSize counts it.
        const QRectF place(
            box.center().x() - thumbnail.width() / 2.0, y, thumbnail.width(), thumbnail.height());
        painter->drawImage(place.topLeft(), thumbnail);
        painter->setPen(QPen(QColor(180, 180, 180), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(place);
        y += thumbnail.height() + lineGap;
    }
    const PreviewFont &title = fonts.title;
    title.drawCentred(
        painter, QRectF(box.left(), y, box.width(), title.height()), titleText(page), colours.text);
    y += title.height() + lineGap;
    const QString note = noteText(page);
    if (!note.isEmpty()) {
        const PreviewFont &font = fonts.note;
        font.drawCentred(
            painter, QRectF(box.left(), y, box.width(), font.height()), note, colours.text);
    }
}

QPainterPath curvePath(const QVector<QPointF> &curve)
{
    QPainterPath path;
    if (curve.isEmpty())
        return path;
    path.moveTo(curve.first());
    // Graphviz gives a start point and then three points per cubic segment: points 1 to 3, 4 to 6,
    // and so on. Seven points make two cubics; trailing points that do not fill a segment are
    // dropped.
    for (int i = 1; i + 2 < curve.size(); i += 3)
        path.cubicTo(curve.at(i), curve.at(i + 1), curve.at(i + 2));
    return path;
}

QPolygonF arrowHead(const QPointF &from, const QPointF &tip)
{
    const QLineF shaft(tip, from);
    const double length = shaft.length();
    if (length <= 0)
        return QPolygonF();
    const QPointF along = (from - tip) / length;
    const QPointF across(-along.y(), along.x());
    // A triangle from the curve's last point to the tip whose base, at `from`, is 0.7 times the
    // shaft's length across; a 10 pixel shaft gives a 7 pixel base. A zero-length shaft yields an
    // empty polygon.
    const double half = length * 0.35;
    return QPolygonF({ tip, from + across * half, from - across * half });
}

void paintLink(QPainter *painter, const FlowLink &link, const FlowLinkPlace &place, bool toMissing,
    const FlowFonts &fonts)
{
    const QColor colour = toMissing ? QColor(230, 120, 0) : QColor(70, 70, 70);
    const bool pressed = link.kind == FlowLink::PressedLook;
    QPen pen(colour, 1.2);
    // Pressed-look links are dashed and get a white-filled arrowhead, and links to a missing page
    // are orange. The arrowhead uses an undashed pen.
    if (pressed)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(curvePath(place.curve));
    if (place.hasTip && !place.curve.isEmpty()) {
        painter->setPen(QPen(colour, 1.2));
        painter->setBrush(pressed ? QBrush(Qt::white) : QBrush(colour));
        painter->drawPolygon(arrowHead(place.curve.last(), place.tip));
    }
    // Drawn only where Graphviz placed a label and the link sends a command. The box is the text's
    // width plus 4 by the font's height, on nearly opaque white so the line beneath barely shows.
    if (place.hasLabel && link.command != flowNone) {
        const QString text = flowCommandText(link.command);
        const PreviewFont &font = fonts.command;
        const QSizeF size(font.width(text) + 4, font.height());
        const QRectF box(place.labelCentre - QPointF(size.width() / 2, size.height() / 2), size);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 220));
        painter->drawRect(box);
        font.drawCentred(painter, box, text, colour);
    }
}

} // namespace

QImage flowThumbnail(const QString &file)
{
    QImageReader reader(file);
    const QSize size = reader.size();
    // The size is taken from the file before decoding, so a picture whose size pictureSizeProblem
    // objects to is never read. That case, and a failed read, both give a null image.
    if (!pictureSizeProblem(QString(), size).isEmpty())
        return QImage();
    const QImage picture = reader.read();
    if (picture.isNull())
        return QImage();
    return picture
        .scaled(
            flowThumbnailWidth, flowThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

FlowThumbnails flowThumbnails(const QMap<int, QString> &files)
{
    FlowThumbnails thumbnails;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QImage thumbnail = flowThumbnail(it.value());
        // Pages whose picture gives no thumbnail are left out, and flowNodeSize sizes their box
        // without one.
        if (!thumbnail.isNull())
            thumbnails.insert(it.key(), thumbnail);
    }
    return thumbnails;
}

QMap<int, QSizeF> flowWordSizes(const PageFlow &flow)
{
    QMap<int, QSizeF> sizes;
    const FlowFonts fonts;
    for (const FlowPage &page : flow.pages)
        sizes.insert(page.number, wordsSize(page, fonts));
    return sizes;
}

QSizeF flowNodeSize(const QSizeF &words, const QSize &thumbnail)
{
    double width = words.width();
    double height = words.height();
    // Words of 80 by 40 with a 120 by 90 thumbnail give width max(80, 120) + 12 = 132 and height
    // 40 + 90 + 2 + 12 = 144, rounded up.
    if (!thumbnail.isEmpty()) {
        width = qMax(width, double(thumbnail.width()));
        height += thumbnail.height() + lineGap;
    }
    return QSizeF(std::ceil(width + 2 * padding), std::ceil(height + 2 * padding));
}

QMap<int, QSizeF> flowNodeSizes(const PageFlow &flow, const FlowThumbnails &thumbnails)
{
    QMap<int, QSizeF> sizes = flowWordSizes(flow);
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        it.value() = flowNodeSize(it.value(), thumbnails.value(it.key()).size());
    return sizes;
}

QSizeF flowPlainNodeSize()
{
    // A default page's words with no thumbnail: the box size layoutPageFlow falls back on for
    // pages without a size of their own.
    return flowNodeSize(wordsSize(FlowPage(), FlowFonts()), QSize());
}

FlowLayout layoutPageFlow(const PageFlow &flow, const FlowThumbnails &thumbnails)
{
    return layoutPageFlow(flow, flowNodeSizes(flow, thumbnails), flowPlainNodeSize());
}

void paintPageFlow(QPainter *painter, const PageFlow &flow, const FlowLayout &layout,
    const FlowThumbnails &thumbnails)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const FlowFonts fonts;
    // Links come first, so the white-filled page boxes cover the ends of the curves that run into
    // them.
    for (const FlowLinkPlace &place : layout.links) {
        const FlowLink &link = flow.links.at(place.link);
        paintLink(painter, link, place, !flow.exists(link.to), fonts);
    }
    for (const FlowNodePlace &node : layout.nodes) {
        if (const FlowPage *page = flow.page(node.page))
            paintNode(painter, *page, node.box, thumbnails.value(node.page), fonts);
    }
    painter->restore();
}

QSize flowPictureSize(const FlowLayout &layout)
{
    // The layout's size rounded up, plus flowMargin on each side. A layout 100.2 wide becomes 101
    // plus twice the margin, the area paintFlowPicture fills and offsets the flow into.
    return QSize(
        qCeil(layout.size.width()) + 2 * flowMargin, qCeil(layout.size.height()) + 2 * flowMargin);
}

void paintFlowPicture(QPainter *painter, const PageFlow &flow, const FlowLayout &layout,
    const FlowThumbnails &thumbnails)
{
    painter->fillRect(QRect(QPoint(0, 0), flowPictureSize(layout)), Qt::white);
    painter->save();
    painter->translate(flowMargin, flowMargin);
    paintPageFlow(painter, flow, layout, thumbnails);
    painter->restore();
}
