/*
 * A group whose box, m_itemsRect, is gathered from its members' own boxes, with m_initialRect
 * holding the box captured at the last normalisation as the base of the next resize. Resizing
 * passes the same stretch to each member, with the origin mapped into that member's coordinates,
 * and recomputes the box from the captured one. Being selected normalises the group: the box is
 * brought up to date, the rotation origin is moved to its centre and the captured box is renewed.
 * Saved geometry holds the boxes and each member's geometry in member order, and restoring puts
 * them back by that same order.
 */
#include "graphicsitemgroup.h"

#include "shapevisit.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent)
    : AbstractShapeType<QGraphicsItemGroup>(parent)
    , m_parent(parent)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

QString GraphicsItemGroup::shapeName() const
{
    return tr("group");
}

void GraphicsItemGroup::setBrushColor(const QColor &colour)
{
    m_brush.setColor(colour);
    update();
}

QList<QGraphicsItem *> GraphicsItemGroup::members() const
{
    QList<QGraphicsItem *> list;
    // Handles are child items too, so they are left out by type and every member loop sees only
    // shapes.
    for (QGraphicsItem *child : childItems()) {
        if (child->type() != HandleType)
            list.append(child);
    }
    return list;
}

void GraphicsItemGroup::controlTo(int dir, const QPointF &)
{
    // A group has no control points of its own; a drag on a handle past the eight box handles only
    // puts the handles back in place.
    if (dir > 7)
        placeHandles();
}

void GraphicsItemGroup::stretchBy(int dir, double sx, double sy, const QPointF &origin)
{
    const QTransform transform = stretchTransform(dir, sx, sy, origin);
    prepareGeometryChange();
    for (QGraphicsItem *member : members()) {
        // The origin is given in the group's coordinates and must be mapped into each member's own
        // coordinates before that member is stretched.
        const QPointF memberOrigin = member->mapFromParent(origin);
        visitShape(member, [&](auto *shape) { shape->stretchBy(dir, sx, sy, memberOrigin); });
    }
    // The box is derived from the one captured at normalisation, not the current one, so repeated
    // calls in one drag do not compound: 100 wide with sx 1.5 gives 150 each time.
    m_itemsRect = transform.mapRect(m_initialRect);
    m_width = m_itemsRect.width();
    m_height = m_itemsRect.height();
    placeHandles();
}

void GraphicsItemGroup::normalizeGeometry()
{
    // Only while both stored sizes are still zero is the box gathered from the members.
    if (m_width == 0 && m_height == 0) {
        // The members' own boxes: Qt's group box would also count their handles, which
        // exist only once a member has been selected.
        prepareGeometryChange();
        QRectF box;
        for (QGraphicsItem *member : members())
            box |= member->mapRectToParent(member->boundingRect());
        m_itemsRect = box;
    }
    // Only a top-level group moves its rotation origin; a nested group keeps its own.
    if (!parentItem()) {
        // Turning about the box centre, without moving: the transform origin goes to the
        // centre and the position makes up for the shift, so members stay where they are.
        const QPointF centre = m_itemsRect.center();
        const QPointF before = mapToScene(centre);
        setTransformOriginPoint(centre);
        // If moving the origin shifts the centre's scene point from (50, 50) to (48, 53), the
        // position moves by (2, -3) to cancel it.
        setPos(pos() + before - mapToScene(centre));
        placeHandles();
    }
    m_width = m_itemsRect.width();
    m_height = m_itemsRect.height();
    // The box at this moment becomes the base for the next stretch.
    m_initialRect = m_itemsRect;
}

QGraphicsItem *GraphicsItemGroup::clone() const
{
    auto *copy = new GraphicsItemGroup();
    for (QGraphicsItem *member : members()) {
        QGraphicsItem *memberCopy = nullptr;
        // visitShape calls the clone of the member's concrete type; a member it does not reach
        // leaves the copy null and is skipped.
        visitShape(member, [&memberCopy](auto *shape) { memberCopy = shape->clone(); });
        if (memberCopy)
            copy->addToGroup(memberCopy);
    }
    copy->m_itemsRect = m_itemsRect;
    copyShapeTo(copy);
    copy->normalizeGeometry();
    return copy;
}

void GraphicsItemGroup::placeHandles()
{
    if (m_handlesMade)
        placeBoxHandles(m_itemsRect);
}

void GraphicsItemGroup::saveGeometryTo(ShapeGeometry *geometry) const
{
    AbstractShapeType::saveGeometryTo(geometry);
    geometry->box = m_itemsRect;
    geometry->initialBox = m_initialRect;
    for (QGraphicsItem *member : members())
        geometry->members.append(geometryOf(member));
}

void GraphicsItemGroup::restoreGeometryFrom(const ShapeGeometry &geometry)
{
    AbstractShapeType::restoreGeometryFrom(geometry);
    m_itemsRect = geometry.box;
    m_initialRect = geometry.initialBox;
    const QList<QGraphicsItem *> list = members();
    // Members are paired with saved geometries by index, stopping at the shorter list, so this
    // relies on members() keeping the order it had when saved.
    for (int i = 0; i < list.size() && i < geometry.members.size(); ++i)
        ::restoreGeometry(list.at(i), geometry.members.at(i));
    placeHandles();
    update();
}

QRectF GraphicsItemGroup::boundingRect() const
{
    return m_itemsRect;
}

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (option->state & QStyle::State_Selected)
        paintSelectionOutline(this, painter, option);
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedChange) {
        const QVariant result = shapeItemChange(change, value);
        // A true result marks the group as becoming selected, and only then is it normalised, so
        // its box and origin are current before its handles show.
        if (result.toBool())
            normalizeGeometry();
        return result;
    }
    if (change == ItemSelectedHasChanged)
        emit selectedChange(this);
    return QGraphicsItemGroup::itemChange(change, value);
}

void GraphicsItemGroup::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }
