#include "shapeplacement.h"

#include "shapepaths.h"

#include <algorithm>

namespace {

bool isOrigin(const QPointF &point)
{
    return point.x() == 0 && point.y() == 0;
}

} // namespace

QPointF movedTo(const QPointF &current, const QPointF &wanted)
{
    return current == wanted ? current : wanted;
}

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

QTransform onCanvas(const QTransform &turn, const QPointF &pos)
{
    QTransform placement(turn);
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
    const QTransform placement
        = onCanvas(turnAbout(QPointF(), shape->rotation, shape->own), shape->pos);
    const QPointF origin = mapOut(placement, QPointF(0, 0));
    const QPointF centre = mapOut(placement, shapeBounds(*shape).center());
    const QPointF delta = origin - centre;
    for (QPointF &point : shape->points)
        point = mapIn(placement, mapOut(placement, point) + delta);
    const QRectF box = shape->points.boundingRect();
    shape->width = box.width();
    shape->height = box.height();
    // The move is made and taken back on the shape's own transform; a move too small for
    // the transform to count is not taken back.
    shape->own = QTransform(shape->own).translate(delta.x(), delta.y());
    shape->pos = movedTo(shape->pos, shape->pos - delta);
    shape->own = QTransform(shape->own).translate(-delta.x(), -delta.y());
}

QRectF groupBounds(const ShapeRecord &group)
{
    QRectF box;
    for (const ShapeRecord &member : group.members) {
        const QTransform placement
            = toParent(turnAbout(member.origin, member.rotation, member.own), member.pos);
        box |= placement.mapRect(shapeBounds(member));
    }
    return box;
}

ShapeRecord makeGroup(
    QVector<ShapeRecord> members, double rotation, const QPointF &pos, bool nested)
{
    ShapeRecord group;
    group.kind = ShapeKind::Group;
    group.rotation = rotation;
    // A member keeps its place: its position becomes the group's image of its origin, and
    // its own transform takes what is left of its turn, which rounding makes almost, not
    // exactly, nothing.
    for (ShapeRecord &member : members) {
        const QPointF origin = member.origin;
        const QTransform placement
            = toParent(turnAbout(origin, member.rotation, member.own), member.pos);
        member.pos = movedTo(member.pos, placement.map(QPointF(0, 0)));
        QTransform own = placement;
        if (!member.pos.isNull())
            own *= QTransform::fromTranslate(-member.pos.x(), -member.pos.y());
        own.translate(origin.x(), origin.y());
        own.rotate(-member.rotation);
        own.scale(1, 1);
        own.translate(-origin.x(), -origin.y());
        member.own = own;
    }
    // Members are listed bottom first, in the order they joined among equals.
    std::stable_sort(members.begin(), members.end(),
        [](const ShapeRecord &a, const ShapeRecord &b) { return a.z < b.z; });
    group.members = members;
    // The group turns about the middle of its members; its position makes up for moving
    // the turning point there, unturned, and once more when turned.
    const QPointF centre = groupBounds(group).center();
    group.origin = centre;
    QPointF position;
    const auto settle = [&](const QPointF &from, double turn) {
        const QPointF before = mapOut(onCanvas(turnAbout(from, turn), position), centre);
        const QPointF after = mapOut(onCanvas(turnAbout(centre, turn), position), centre);
        position = movedTo(position, position + before - after);
    };
    settle(QPointF(), 0);
    settle(centre, rotation);
    group.pos = nested ? position : movedTo(position, pos);
    return group;
}
