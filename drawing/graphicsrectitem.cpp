/*
 * Implements a plain or rounded rectangle whose box lives in m_localRect, with m_width and
 * m_height kept in step with it. Resizing maps the captured m_initialRect through a stretch
 * transform. normalizeGeometry re-anchors the box at the local origin, shifts pos to make up for
 * it and captures the box again, so the next stretch starts from there. A rounded rectangle has
 * two extra handles that set its corner ratios through controlTo, and placeHandles puts them back
 * from those ratios. Saving and restoring geometry carry the initial box, the origin mark and both
 * ratios.
 */
#include "graphicsrectitem.h"

#include "shapefactory.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Truncates paintable(size) to an int and turns 0 into 1, so the ratio divisions in controlTo
// never divide by zero.
int wholeOrOne(qreal size)
{
    const int whole = static_cast<int>(paintable(size));
    return whole == 0 ? 1 : whole;
}

} // namespace

GraphicsRectItem::GraphicsRectItem(const QRect &rect, bool isRound, QGraphicsItem *parent)
    : GraphicsItem(parent)
    , m_isRound(isRound)
{
    m_width = rect.width();
    m_height = rect.height();
    m_localRect = QRectF(rect.left(), rect.top(), m_width, m_height);
    m_initialRect = m_localRect;
    // placeHandles returns at once while m_handlesMade is false.
    placeHandles();
}

QString GraphicsRectItem::shapeName() const
{
    return GraphicsItem::tr("rectangle");
}

void GraphicsRectItem::makeHandles()
{
    GraphicsItem::makeHandles();
    // placeHandles moves index 8 as the y-ratio point and index 9 as the x-ratio point, matching
    // Dir_Control and Dir_Control + 1 in controlTo. That is why these two are added after the base
    // handles, in this order.
    if (m_isRound) {
        addHandle(Dir_Control, true);
        addHandle(Dir_Control + 1, true);
    }
}

void GraphicsRectItem::setRatios(double xRatio, double yRatio)
{
    prepareGeometryChange();
    m_xRatio = xRatio;
    m_yRatio = yRatio;
    placeHandles();
}

double GraphicsRectItem::radiusX() const
{
    // Half a unit is added to the product: ratio 0.1 on a width of 200 gives a radius of 20.5.
    return m_xRatio > 0 ? m_xRatio * m_width + 0.5 : 0;
}

double GraphicsRectItem::radiusY() const
{
    return m_yRatio > 0 ? m_yRatio * m_height + 0.5 : 0;
}

void GraphicsRectItem::controlTo(int dir, const QPointF &scenePos)
{
    const QPointF p = mapFromParent(scenePos);
    const QRectF box = localRect();
    // The x position is truncated to a whole unit, then clamped between the centre and the right
    // edge. For a box spanning 0 to 200, a drag to x 170.7 gives x 170 and a ratio of 30 / 200 =
    // 0.15.
    if (dir == Dir_Control + 1) {
        const double x = qBound(box.center().x(), double(static_cast<int>(p.x())), box.right());
        m_xRatio = std::abs(box.right() - x) / wholeOrOne(m_width);
    } else if (dir == Dir_Control) {
        // The y position is clamped between the top and the centre; its distance from the top
        // divided by the height becomes the y ratio.
        const double y = qBound(box.top(), double(static_cast<int>(p.y())), box.center().y());
        m_yRatio = std::abs(y - box.top()) / wholeOrOne(m_height);
    }
    // Any other dir leaves both ratios as they were, but the handles are still placed again.
    prepareGeometryChange();
    placeHandles();
}

void GraphicsRectItem::stretchBy(int dir, double sx, double sy, const QPointF &origin)
{
    // The first step of a resize takes what was set since the box was captured (a rotation
    // centre placed or typed) along; later steps map what the first one found.
    if (m_localRect == m_initialRect)
        boxCaptured();
    const QTransform transform = stretchTransform(dir, sx, sy, origin);
    prepareGeometryChange();
    m_originMark = origin;
    // The captured box is mapped, not the current one, so each step of a drag replaces the
    // previous step instead of compounding it.
    m_localRect = transform.mapRect(m_initialRect);
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    boxStretched(transform);
    placeHandles();
}

void GraphicsRectItem::normalizeGeometry()
{
    // Only a top-level item is re-anchored; a child only captures its box at the end.
    if (!parentItem()) {
        const QPointF origin = mapToScene(transformOriginPoint());
        const QPointF topLeft = mapToScene(localRect().topLeft());
        // With no transform, the origin at (0,0) and the box at (10,20), delta is (-10,-20). pos
        // then grows by (10,20) while the box moves to (0,0), so the box stays where it was in the
        // scene.
        const QPointF delta = origin - topLeft;
        if (isUntransformed() && std::isfinite(delta.x()) && std::isfinite(delta.y())) {
            // The two translations below cancel exactly, so only the move is left; skipping
            // them makes adding many areas several times faster.
            prepareGeometryChange();
            m_localRect = QRectF(0, 0, m_width, m_height);
            // A new shape has its origin there already, and setting it again costs as much
            // as the move. Compared exactly, as Qt does: QPointF's == is fuzzy.
            const QPointF oldOrigin = transformOriginPoint();
            if (oldOrigin.x() != 0 || oldOrigin.y() != 0)
                setTransformOriginPoint(0, 0);
            setPos(pos() - delta);
            m_originMark = QPointF();
            placeHandles();
            m_initialRect = localRect();
            boxCaptured();
            return;
        }
        prepareGeometryChange();
        m_localRect = QRectF(0, 0, m_width, m_height);
        setTransform(transform().translate(delta.x(), delta.y()));
        setTransformOriginPoint(0, 0);
        setPos(pos() - delta);
        setTransform(transform().translate(-delta.x(), -delta.y()));
        m_originMark = QPointF();
        placeHandles();
    }
    // Every path, including the early return above, ends by capturing the box as the starting
    // point for stretchBy.
    m_initialRect = localRect();
    boxCaptured();
}

bool GraphicsRectItem::isUntransformed() const
{
    return transform().isIdentity() && rotation() == 0 && scale() == 1
        && transformations().isEmpty();
}

void GraphicsRectItem::translateBy(const QPointF &delta)
{
    setPos(pos() + delta);
}

void GraphicsRectItem::copyRectFieldsTo(GraphicsRectItem *copy) const
{
    copyShapeTo(copy);
    copy->m_isRound = m_isRound;
    copy->m_xRatio = m_xRatio;
    copy->m_yRatio = m_yRatio;
    copy->copyToolFields(this);
}

QGraphicsItem *GraphicsRectItem::clone() const
{
    const QRectF box = localRect();
    // The factory is given the kind; the ratios and shared fields follow in copyRectFieldsTo, and
    // normalizeGeometry then captures the copy's box.
    GraphicsRectItem *copy = factory().rect(roundedAway(box), m_isRound);
    copyRectFieldsTo(copy);
    copy->normalizeGeometry();
    return copy;
}

void GraphicsRectItem::placeHandles()
{
    if (!m_handlesMade)
        return;
    const QRectF box = boundingRect();
    placeBoxHandles(box);
    // This is the inverse of controlTo: ratios 0.1 and 1/3 on a box at (0,0) sized 200 by 90 put
    // handle 8 at (200,30) and handle 9 at (180,0).
    if (m_isRound && m_handles.size() >= 10) {
        m_handles[8]->move(QPointF(box.x() + box.width(), box.y() + box.height() * m_yRatio));
        m_handles[9]->move(QPointF(box.x() + box.width() - box.width() * m_xRatio, box.y()));
    }
}

void GraphicsRectItem::saveGeometryTo(ShapeGeometry *geometry) const
{
    GraphicsItem::saveGeometryTo(geometry);
    geometry->initialBox = m_initialRect;
    geometry->originMark = m_originMark;
    // details holds the x ratio first, then the y ratio; restoreGeometryFrom reads them back by
    // those indices.
    geometry->details = { m_xRatio, m_yRatio };
    geometry->toolDetails = toolGeometry();
}

void GraphicsRectItem::restoreGeometryFrom(const ShapeGeometry &geometry)
{
    GraphicsItem::restoreGeometryFrom(geometry);
    m_initialRect = geometry.initialBox;
    m_originMark = geometry.originMark;
    // If the details list is shorter, the current ratio is kept.
    m_xRatio = geometry.details.value(0, m_xRatio);
    m_yRatio = geometry.details.value(1, m_yRatio);
    restoreToolGeometry(geometry.toolDetails);
    placeHandles();
    update();
}

QRectF GraphicsRectItem::boundingRect() const
{
    return m_localRect;
}

QPainterPath GraphicsRectItem::shape() const
{
    QPainterPath path;
    if (m_isRound)
        path.addRoundedRect(localRect(), radiusX(), radiusY());
    else
        path.addRect(localRect());
    return path;
}

void GraphicsRectItem::paintRect(QPainter *painter)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    const QRectF box = localRect();
    // A rounded box is drawn as stored, while a plain one is rounded to whole units first.
    if (m_isRound)
        painter->drawRoundedRect(box, radiusX(), radiusY());
    else
        painter->drawRect(QRect(qRound(paintable(box.x())), qRound(paintable(box.y())),
            qRound(paintable(box.width())), qRound(paintable(box.height()))));
    // The origin mark and markBox are drawn over the box, before paint adds the selection outline.
    paintCross(painter, m_originMark, Qt::blue);
    markBox(painter);
}

void GraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    paintRect(painter);
    if (option->state & QStyle::State_Selected)
        paintSelectionOutline(this, painter, option);
}
