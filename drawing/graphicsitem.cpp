/*
 * Shared parts of every non-group shape: its flags on creation, brush colour changes, a preview
 * image and the selection notices, together with free helpers used across the shapes. The helpers
 * draw the selection outline and a marker cross, and bring coordinates into a range that can be
 * painted and rounded, so that rounding matches the position readout and the written files.
 */
#include "graphicsitem.h"

#include "shapefactory.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

GraphicsItem::GraphicsItem(QGraphicsItem *parent)
    : AbstractShapeType<QGraphicsItem>(parent)
{
    // At once: each change of the flags is announced to itemChange, which shows when a
    // large file makes its shapes.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

void GraphicsItem::setBrushColor(const QColor &colour)
{
    m_brush.setColor(colour);
    update();
}

const ShapeFactory &GraphicsItem::factory() const
{
    // The plain factory is the default; shapes made by another factory are expected to return that
    // one, so their copies stay of that kind.
    return ShapeFactory::plain();
}

// A cross of 12-pixel arms around the point, on whole pixels.
void paintCross(QPainter *painter, const QPointF &point, const QColor &colour)
{
    const int x = static_cast<int>(paintable(point.x()));
    const int y = static_cast<int>(paintable(point.y()));
    painter->setPen(QPen(colour));
    painter->drawLine(x - 6, y, x + 6, y);
    painter->drawLine(x, y - 6, x, y + 6);
}

QPixmap GraphicsItem::previewPixmap()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    setPen(QPen(Qt::black));
    setBrush(QBrush(Qt::white));
    QStyleOptionGraphicsItem option;
    paint(&painter, &option, nullptr);
    return pixmap;
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A pending selection change is passed to shapeItemChange, and its result becomes the value Qt
    // applies; only once the change has happened is selectedChange emitted.
    if (change == ItemSelectedChange)
        return shapeItemChange(change, value);
    if (change == ItemSelectedHasChanged)
        emit selectedChange(this);
    return QGraphicsItem::itemChange(change, value);
}

void GraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }

void paintSelectionOutline(
    QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option, qreal pad)
{
    // If the painter collapses a unit square to nothing, no outline can be seen and nothing is
    // drawn; the same holds when the box is under one device pixel in either direction.
    const QRectF unit = painter->transform().mapRect(QRectF(0, 0, 1, 1));
    if (qMax(unit.width(), unit.height()) <= 1e-12)
        return;
    const QRectF box = item->boundingRect();
    const QRectF onDevice = painter->transform().mapRect(box);
    if (qMin(onDevice.width(), onDevice.height()) < 1)
        return;

    const QColor text = option->palette.windowText().color();
    // Each channel flips to 255 or 0 according to whether the text's channel is below 128, so
    // black window text gives white.
    const QColor inverse(
        text.red() < 128 ? 255 : 0, text.green() < 128 ? 255 : 0, text.blue() < 128 ? 255 : 0);
    const QRectF outline = box.adjusted(pad, pad, -pad, -pad);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(inverse, 0, Qt::SolidLine));
    painter->drawRect(outline);
    painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0, Qt::SolidLine));
    painter->drawRect(outline);
}

QRect roundedAway(const QRectF &box)
{
    // paintable clamps first so the int cast cannot overflow; std::round then takes halves away
    // from zero.
    auto away = [](qreal value) { return static_cast<int>(std::round(paintable(value))); };
    return QRect(away(box.x()), away(box.y()), away(box.width()), away(box.height()));
}

qreal paintable(qreal value)
{
    // 1 << 29 is 536870912 pixels.
    constexpr qreal farthest = 1 << 29;
    return std::isnan(value) ? 0 : qBound(-farthest, value, farthest);
}

qreal wholePixel(qreal value)
{
    constexpr qreal roundingError = 1e-6;
    const qreal v = paintable(value);
    // Nudging away from zero by 1e-6 before truncating turns 2.9999995 into 3 and -1.9999995 into
    // -2, while 2.5 still gives 2.
    return std::trunc(v < 0 ? v - roundingError : v + roundingError);
}

QPointF wholePixel(const QPointF &point)
{
    return QPointF(wholePixel(point.x()), wholePixel(point.y()));
}
