/*
 * An ellipse or pie built on the rectangle shape: the box comes from the rectangle, and two extra
 * handles sit on the outline at the start angle and at m_spanAngle, which is used as the other end
 * of the arc rather than as a length. Dragging either handle changes that angle in whole degrees,
 * counted counterclockwise, and the area, bounding box and painting are all derived from the box
 * and the two angles. The angles ride after the rectangle's values in saved geometry and are
 * carried over by clone.
 */
#include "graphicsellipseitem.h"

#include "shapefactory.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

} // namespace

GraphicsEllipseItem::GraphicsEllipseItem(const QRect &rect, bool flag, QGraphicsItem *parent)
    : GraphicsRectItem(rect, flag, parent)
{
    // placeHandles returns at once until handles have been made, so calling it here only matters
    // once they exist.
    placeHandles();
}

QString GraphicsEllipseItem::shapeName() const
{
    return GraphicsItem::tr("ellipse");
}

void GraphicsEllipseItem::makeHandles()
{
    GraphicsRectItem::makeHandles();
    // The two angle handles come after the box handles and are marked as control handles, so a
    // drag on them goes to controlTo.
    addHandle(Dir_Control, true);
    addHandle(Dir_Control + 1, true);
}

void GraphicsEllipseItem::setAngles(int startAngle, int spanAngle)
{
    // The area and bounding box depend on the angles, so the scene is warned before they change.
    prepareGeometryChange();
    m_startAngle = startAngle;
    m_spanAngle = spanAngle;
    placeHandles();
}

// The angles follow the corner ratios in the details.
void GraphicsEllipseItem::saveGeometryTo(ShapeGeometry *geometry) const
{
    GraphicsRectItem::saveGeometryTo(geometry);
    geometry->details << m_startAngle << m_spanAngle;
}

void GraphicsEllipseItem::restoreGeometryFrom(const ShapeGeometry &geometry)
{
    // Details 0 and 1 are the rectangle's values; a missing entry keeps the current angle.
    m_startAngle = int(geometry.details.value(2, m_startAngle));
    m_spanAngle = int(geometry.details.value(3, m_spanAngle));
    GraphicsRectItem::restoreGeometryFrom(geometry);
}

void GraphicsEllipseItem::controlTo(int dir, const QPointF &scenePos)
{
    const QPointF p = mapFromScene(scenePos);
    const QPointF centre = localRect().center();
    // atan2 works with y pointing down, so the result is negated to count counterclockwise like
    // drawPie; a point straight above the centre gives atan2(-r, 0) = -90°, hence 90.
    const int angle
        = static_cast<int>(-std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180 / pi);
    if (dir == Dir_Control)
        m_startAngle = angle;
    else if (dir == Dir_Control + 1)
        m_spanAngle = angle;
    // The start is kept at or below the end: a start above the end first moves back one full turn,
    // and is swapped with the end only if it is still above. For start 170 and end -170, the start
    // becomes -190, giving a 20-degree arc.
    if (m_spanAngle < m_startAngle) {
        m_startAngle -= 360;
        if (m_spanAngle < m_startAngle)
            std::swap(m_startAngle, m_spanAngle);
    }
    // An arc of more than a full turn falls back to 40 and 400, which are 360 apart and draw the
    // whole ellipse.
    if (std::abs(m_spanAngle - m_startAngle) > 360) {
        m_startAngle = 40;
        m_spanAngle = 400;
    }
    prepareGeometryChange();
    placeHandles();
}

QGraphicsItem *GraphicsEllipseItem::clone() const
{
    const QRectF box = localRect();
    // The copy is made by this shape's factory, so it is of the same kind, from the box rounded
    // half away from zero, and is then given the rectangle's fields and the angles.
    GraphicsEllipseItem *copy = factory().ellipse(roundedAway(box), m_isRound);
    copyRectFieldsTo(copy);
    copy->m_startAngle = m_startAngle;
    copy->m_spanAngle = m_spanAngle;
    copy->normalizeGeometry();
    return copy;
}

void GraphicsEllipseItem::placeHandles()
{
    if (!m_handlesMade)
        return;
    placeBoxHandles(boundingRect());
    // With fewer than ten handles there are no angle handles to place yet.
    if (m_handles.size() < 10)
        return;
    const QRectF box = localRect();
    const QPointF centre(box.x() + box.width() / 2, box.y() + box.height() / 2);
    // The angle is negated back to y-down coordinates; 90 gives a = -π/2, which is the middle of
    // the top edge.
    auto onEllipse = [&box, &centre](int angle) {
        const double a = -angle * pi / 180;
        return QPointF(box.width() / 2 * std::cos(a) + centre.x(),
            box.height() / 2 * std::sin(a) + centre.y());
    };
    // Indexes 8 and 9 are the angle handles (a rounded ellipse keeps two more after them).
    m_handles[8]->move(onEllipse(m_startAngle));
    m_handles[9]->move(onEllipse(m_spanAngle));
}

QRectF GraphicsEllipseItem::boundingRect() const
{
    // The box is taken from the area's control points, so it covers just the pie or the whole
    // ellipse.
    return shape().controlPointRect();
}

QPainterPath GraphicsEllipseItem::shape() const
{
    return ellipseArea(localRect(), m_startAngle, m_spanAngle);
}

void GraphicsEllipseItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    // Only the brush colour is used, as a solid fill.
    painter->setBrush(QBrush(brush().color()));
    // drawPie counts in sixteenths of a degree from the lower angle: start -190 and end -170 give
    // drawPie(rect, -3040, 320). A sweep of 0 or 360 draws the whole ellipse instead.
    const int low = qMin(m_startAngle, m_spanAngle);
    const int sweep = qMin(std::abs(m_spanAngle - m_startAngle), 360);
    if (sweep % 360 != 0)
        painter->drawPie(localRect(), low * 16, sweep * 16);
    else
        painter->drawEllipse(localRect());
    if (option->state & QStyle::State_Selected)
        paintSelectionOutline(this, painter, option);
}
