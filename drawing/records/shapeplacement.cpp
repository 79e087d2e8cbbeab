#include "shapeplacement.h"

#include "shapepaths.h"

#include <algorithm>

namespace {

bool isOrigin(const QPointF &point)
{
    return point.x() == 0 && point.y() == 0;
}

// The point a group turns about: the middle of its members' box.
QPointF turningPoint(const ShapeRecord &shape)
{
    return shape.isGroup() ? groupBounds(shape).center() : QPointF();
}

// What joining a group at the origin leaves of a shape's turn: the shape keeps its own
// rotation and carries the rest as its own transform, which rounding makes almost, not
// exactly, the identity.
QTransform ownTransformAfterJoining(const ShapeRecord &member, const QPointF &origin)
{
    // A shape lies in the group where it lay before; a group inside a group lay at the origin.
    const QPointF before = member.isGroup() ? QPointF() : member.pos;
    QTransform own = toParent(turnAbout(origin, member.rotation), before);
    if (!member.pos.isNull())
        own *= QTransform::fromTranslate(-member.pos.x(), -member.pos.y());
    own.translate(origin.x(), origin.y());
    own.rotate(-member.rotation);
    own.scale(1, 1);
    own.translate(-origin.x(), -origin.y());
    return own;
}

} // namespace

QTransform turnAbout(const QPointF &origin, double rotation, const QTransform &own)
{
    if (rotation == 0 && isOrigin(origin))
        return own;
    QTransform turn(own);
    turn.translate(origin.x(), origin.y());
    turn.rotate(rotation);
    turn.scale(1, 1);
    turn.translate(-origin.x(), -origin.y());
    return turn;
}

QTransform toParent(const QTransform &turn, const QPointF &pos)
{
    QTransform placement;
    placement *= turn;
    if (!pos.isNull())
        placement *= QTransform::fromTranslate(pos.x(), pos.y());
    return placement;
}

QPointF mapOut(const QTransform &placement, const QPointF &point)
{
    if (placement.type() <= QTransform::TxTranslate)
        return QPointF(point.x() + placement.dx(), point.y() + placement.dy());
    return placement.map(point);
}

QPointF mapIn(const QTransform &placement, const QPointF &point)
{
    if (placement.type() <= QTransform::TxTranslate)
        return QPointF(point.x() - placement.dx(), point.y() - placement.dy());
    return placement.inverted().map(point);
}

void centrePolygon(ShapeRecord *shape)
{
    const QTransform placement = toParent(turnAbout(QPointF(), shape->rotation), shape->pos);
    const QPointF origin = mapOut(placement, QPointF(0, 0));
    const QPointF centre = mapOut(placement, shapeBounds(*shape).center());
    const QPointF delta = origin - centre;
    for (QPointF &point : shape->points)
        point = mapIn(placement, mapOut(placement, point) + delta);
    const QRectF box = shape->points.boundingRect();
    shape->width = box.width();
    shape->height = box.height();
    shape->pos = shape->pos - delta;
}

QRectF groupBounds(const ShapeRecord &group)
{
    QRectF box;
    for (const ShapeRecord &member : group.members) {
        const QPointF origin = turningPoint(member);
        // The member's own transform is rebuilt from where it lies in the group, which is
        // where it lay before joining.
        const QTransform own = ownTransformAfterJoining(member, origin);
        const QTransform placement
            = toParent(turnAbout(origin, member.rotation, own), member.pos);
        box |= placement.mapRect(shapeBounds(member));
    }
    return box;
}

ShapeRecord makeGroup(QVector<ShapeRecord> members, double rotation, const QPointF &pos,
    bool nested)
{
    ShapeRecord group;
    group.kind = ShapeKind::Group;
    group.rotation = rotation;
    // A member keeps its place: its position becomes the group's image of its origin.
    for (ShapeRecord &member : members) {
        const QTransform placement
            = toParent(turnAbout(turningPoint(member), member.rotation), member.pos);
        member.pos = placement.map(QPointF(0, 0));
    }
    // Members are listed bottom first, in the order they joined among equals.
    std::stable_sort(members.begin(), members.end(),
        [](const ShapeRecord &a, const ShapeRecord &b) { return a.z < b.z; });
    group.members = members;
    group.pos = nested ? QPointF() : pos;
    return group;
}
