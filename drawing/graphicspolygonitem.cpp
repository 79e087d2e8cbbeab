/*
 * The polygon family of shapes: vertices kept in item coordinates, a box derived from them, the
 * eight box handles first and one handle per vertex after them. Drawing adds vertices through
 * appendPoint and closes with finishPoint, which may drop the last one; resizes map
 * m_initialPoints, the points captured at the last finish, edit or normalisation. The Bezier and
 * line variants reuse the point storage and handles but build a different outline; the line also
 * drops the box handles and places its point handles from index 0.
 */
#include "graphicspolygonitem.h"

#include "shapefactory.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem *parent)
    : GraphicsItem(parent)
{
    // A new polygon starts with a solid black pen.
    m_pen = QPen(Qt::black);
    m_pen.setStyle(Qt::SolidLine);
}

QString GraphicsPolygonItem::shapeName() const
{
    return GraphicsItem::tr("polygon");
}

void GraphicsPolygonItem::makeHandles()
{
    GraphicsItem::makeHandles();
    // One vertex handle follows the base handles for each point, its control status chosen per
    // index by vertexHandleIsControl.
    for (int i = 0; i < m_points.size(); ++i)
        addHandle(Dir_LeftTop + Dir_Left + i, vertexHandleIsControl(i));
}

bool GraphicsPolygonItem::vertexHandleIsControl(int) const
{
    return true;
}

void GraphicsPolygonItem::appendPoint(const QPointF &scenePos)
{
    handles(); // the new vertex handle joins the existing ones
    m_points.append(mapFromScene(scenePos));
    SizeHandleRect *handle
        = addHandle(Dir_Left + m_points.size(), vertexHandleIsControl(m_points.size() - 1));
    handle->setState(2);
    updateRectFromPoints();
    placeHandles();
}

void GraphicsPolygonItem::finishPoint()
{
    const int count = m_points.size();
    // With more than two points, a last point equal to the one before, or one pixel to its right,
    // is dropped along with the last handle: (10,5) then (11,5) loses (11,5).
    if (count > 2) {
        const QPointF last = m_points.at(count - 1);
        const QPointF before = m_points.at(count - 2);
        if (last == before || last == before + QPointF(1, 0)) {
            prepareGeometryChange();
            m_points.removeLast();
            if (m_handlesMade && !m_handles.isEmpty()) {
                delete m_handles.takeLast();
            }
            updateRectFromPoints();
            placeHandles();
        }
    }
    // The finished points become the base that later stretches map from.
    m_initialPoints = m_points;
}

void GraphicsPolygonItem::setPoints(const QPolygonF &points)
{
    prepareGeometryChange();
    m_points = points;
    m_initialPoints = points;
    // The point count may have changed, so the vertex handles are all rebuilt, and a selected
    // shape gives them state 2 again.
    if (m_handlesMade) {
        qDeleteAll(m_handles);
        m_handles.clear();
        makeHandles();
        if (isSelected())
            setHandleStates(2);
    }
    updateRectFromPoints();
    placeHandles();
}

void GraphicsPolygonItem::updateRectFromPoints()
{
    prepareGeometryChange();
    // The box is the tight box of the points, and the stored width and height follow it.
    m_localRect = m_points.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
}

void GraphicsPolygonItem::saveGeometryTo(ShapeGeometry *geometry) const
{
    GraphicsItem::saveGeometryTo(geometry);
    geometry->points = m_points;
    geometry->initialPoints = m_initialPoints;
    // The editor's own geometry is saved with the points, so undo restores both together.
    geometry->toolDetails = toolGeometry();
}

// Moves and resizes keep the number of points, and with it the handles.
void GraphicsPolygonItem::restoreGeometryFrom(const ShapeGeometry &geometry)
{
    GraphicsItem::restoreGeometryFrom(geometry);
    m_points = geometry.points;
    m_initialPoints = geometry.initialPoints;
    restoreToolGeometry(geometry.toolDetails);
    placeHandles();
    update();
}

void GraphicsPolygonItem::controlTo(int dir, const QPointF &scenePos)
{
    // The handle's direction minus Dir_Control is the vertex index; box handles and indexes past
    // the last point are ignored.
    const int index = dir - Dir_Control;
    if (dir <= Dir_Left || index >= m_points.size())
        return;
    m_points[index] = mapFromScene(scenePos);
    updateRectFromPoints();
    // An edited vertex also resets the stretch base, so a later resize starts from the edited
    // shape.
    m_initialPoints = m_points;
    placeHandles();
}

void GraphicsPolygonItem::stretchBy(int dir, double sx, double sy, const QPointF &origin)
{
    const QTransform transform = stretchTransform(dir, sx, sy, origin);
    prepareGeometryChange();
    // Mapping the captured points rather than the current ones keeps repeated calls in one drag
    // from compounding.
    m_points = transform.map(m_initialPoints);
    updateRectFromPoints();
    placeHandles();
}

void GraphicsPolygonItem::normalizeGeometry()
{
    // For a top-level shape, the points move by the scene distance from the box centre to the
    // transform origin, and the position moves back by the same amount, so the box centres on the
    // origin while the shape stays where it was on screen.
    if (!parentItem()) {
        const QPointF origin = mapToScene(transformOriginPoint());
        const QPointF centre = mapToScene(boundingRect().center());
        const QPointF delta = origin - centre;
        prepareGeometryChange();
        for (QPointF &point : m_points)
            point = mapFromScene(mapToScene(point) + delta);
        updateRectFromPoints();
        setTransform(transform().translate(delta.x(), delta.y()));
        setPos(pos() - delta);
        setTransform(transform().translate(-delta.x(), -delta.y()));
        placeHandles();
    }
    m_initialPoints = m_points;
}

void GraphicsPolygonItem::copyPolygonTo(GraphicsPolygonItem *copy) const
{
    copy->setPoints(m_points);
    copyShapeTo(copy);
}

QGraphicsItem *GraphicsPolygonItem::clone() const
{
    GraphicsPolygonItem *copy = factory().polygon();
    copyPolygonTo(copy);
    copy->normalizeGeometry();
    return copy;
}

void GraphicsPolygonItem::placeHandles()
{
    if (!m_handlesMade)
        return;
    placeBoxHandles(boundingRect());
    // Vertex handles start at index 8, after the box handles; the loop stops at whichever of
    // points or handles runs out first.
    for (int i = 0; i < m_points.size() && i + 8 < m_handles.size(); ++i)
        m_handles[i + 8]->move(m_points.at(i));
}

QPainterPath GraphicsPolygonItem::outlinePath() const
{
    QPainterPath path;
    path.addPolygon(m_points);
    // The closing edge is part of the path, so the outline, hit area and box include it.
    path.closeSubpath();
    return path;
}

QPainterPath GraphicsPolygonItem::shape() const
{
    return shapeFromPath(outlinePath(), pen());
}

QRectF GraphicsPolygonItem::boundingRect() const
{
    return shape().controlPointRect();
}

void GraphicsPolygonItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF box = boundingRect();
    const QColor colour = brush().color();
    // The fill runs left to right from darker to lighter to darker, giving a rounded look across
    // the box.
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, colour.darker(150));
    gradient.setColorAt(0.5, colour.lighter(200));
    gradient.setColorAt(1, colour.darker(150));
    painter->setPen(pen());
    painter->setBrush(gradient);
    // With odd-even fill, areas where a self-crossing polygon overlaps itself are left empty.
    painter->drawPolygon(m_points, Qt::OddEvenFill);
    if (option->state & QStyle::State_Selected)
        paintSelectionOutline(this, painter, option);
}

GraphicsBezier::GraphicsBezier(bool isBezier, QGraphicsItem *parent)
    : GraphicsPolygonItem(parent)
    , m_isBezier(isBezier)
{
    // A Bezier is an open path and starts without a fill.
    m_brush = QBrush(Qt::NoBrush);
}

QString GraphicsBezier::shapeName() const
{
    return GraphicsItem::tr("bezier");
}

QGraphicsItem *GraphicsBezier::clone() const
{
    GraphicsBezier *copy = factory().bezier(m_isBezier);
    copyPolygonTo(copy);
    copy->normalizeGeometry();
    return copy;
}

QPainterPath GraphicsBezier::outlinePath() const
{
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    path.moveTo(m_points.at(0));
    int i = 1;
    // After the first point, each run of three points makes one cubic: two control points then the
    // end. Points left over, or all points when m_isBezier is false, are joined by straight lines;
    // 6 points give one cubic over points 1 to 3, then lines to 4 and 5.
    while (m_isBezier && i + 2 < m_points.size()) {
        path.cubicTo(m_points.at(i), m_points.at(i + 1), m_points.at(i + 2));
        i += 3;
    }
    for (; i < m_points.size(); ++i)
        path.lineTo(m_points.at(i));
    return path;
}

void GraphicsBezier::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(outlinePath());
    if (option->state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::lightGray, 0));
        painter->setBrush(Qt::NoBrush);
        // A selected curve also shows its control polygon in a thin light grey line.
        painter->drawPolyline(m_points);
        paintSelectionOutline(this, painter, option);
    }
}

GraphicsLineItem::GraphicsLineItem(QGraphicsItem *parent)
    : GraphicsPolygonItem(parent)
{
    m_pen = QPen(Qt::black);
}

QString GraphicsLineItem::shapeName() const
{
    return GraphicsItem::tr("line");
}

// The base handles are not made, so point handles start at index 0 and no box handles are placed.
void GraphicsLineItem::makeHandles()
{
    // A line has no box: one handle per point.
    for (int i = 0; i < m_points.size(); ++i)
        addHandle(Dir_Control + i, vertexHandleIsControl(i));
}

bool GraphicsLineItem::vertexHandleIsControl(int index) const
{
    // Only the first point's handle is not a control handle; every later point's is.
    return index > 0;
}

QGraphicsItem *GraphicsLineItem::clone() const
{
    GraphicsLineItem *copy = factory().line();
    copyPolygonTo(copy);
    copy->normalizeGeometry();
    return copy;
}

int GraphicsLineItem::handleTotal() const
{
    // Counts the point handles as if the eight box handles came first.
    return handles().size() + 8;
}

QPointF GraphicsLineItem::oppositeHandlePosition(int dir) const
{
    const QVector<SizeHandleRect *> &list = handles();
    // A drag from the top, the left or the right side is measured against the second point's
    // handle, and from the bottom side against the first; with too few handles, or any other
    // direction, the origin is used.
    switch (dir) {
    case Dir_LeftTop:
    case Dir_Top:
    case Dir_RightTop:
    case Dir_Right:
    case Dir_Left:
        return list.size() > 1 ? list.at(1)->pos() : QPointF();
    case Dir_RightBottom:
    case Dir_Bottom:
    case Dir_LeftBottom:
        return list.isEmpty() ? QPointF() : list.at(0)->pos();
    default:
        return QPointF();
    }
}

void GraphicsLineItem::placeHandles()
{
    if (!m_handlesMade)
        return;
    for (int i = 0; i < m_points.size() && i < m_handles.size(); ++i)
        m_handles[i]->move(m_points.at(i));
}

QPainterPath GraphicsLineItem::outlinePath() const
{
    QPainterPath path;
    // Only the first two points make the line; with fewer there is no outline, so the hit area is
    // empty.
    if (m_points.size() >= 2) {
        path.moveTo(m_points.at(0));
        path.lineTo(m_points.at(1));
    }
    return path;
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    if (m_points.size() >= 2)
        painter->drawLine(m_points.at(0), m_points.at(1));
    if (option->state & QStyle::State_Selected)
        paintSelectionOutline(this, painter, option);
}
