/*
 * Flattens a tree of shape records into a ShapeStack of PlacedShape entries, each with transforms
 * to its parent and to the canvas, and answers geometric questions over that stack. stackShapes
 * places each top-level record and, recursively, its members ahead of their group, setting their
 * parent indexes once the group's own index is known. Entries hold pointers into the records, so
 * the records must outlive the stack and must not be moved while it is used. shapesCollide maps
 * one shape's area into the other's coordinates through their nearest common group, and
 * grownCanvas unites the canvas bounds of all entries.
 */
#include "shapestack.h"

#include "shapepaths.h"
#include "shapeplacement.h"

namespace {

// The transform a shape adds after its parent's: `turn` unless that only carries the
// shape's own transform, then combined as the scene combines them.
QTransform withTurn(
    const ShapeRecord &shape, const QPointF &origin, const QTransform &own, const QTransform &after)
{
    // With no rotation and the origin at zero, the turn carries only `own`. Identity factors are
    // skipped, so `own` identity with a translating `after` returns that translation unchanged.
    if (shape.rotation == 0 && origin.x() == 0 && origin.y() == 0) {
        if (after.isIdentity())
            return own;
        if (own.isIdentity())
            return after;
        return own * after;
    }
    QTransform turn = turnAbout(origin, shape.rotation, own);
    turn *= after;
    return turn;
}

// A top-level shape gets toCanvas from onCanvas. A member gets its turn followed by the group's
// canvas transform shifted by the member's pos.
PlacedShape place(const ShapeRecord &shape, const PlacedShape *group)
{
    const QPointF &origin = shape.origin;
    PlacedShape placed;
    placed.shape = &shape;
    if (!group) {
        placed.turn = turnAbout(origin, shape.rotation, shape.own);
        placed.toParent = toParent(placed.turn, shape.pos);
        placed.toCanvas = onCanvas(placed.turn, shape.pos);
        return placed;
    }
    const QTransform &own = shape.own;
    placed.turn = turnAbout(origin, shape.rotation, own);
    placed.toParent = toParent(placed.turn, shape.pos);
    QTransform after;
    // When the group's canvas transform is at most a translation, the shift is one translation by
    // the summed offsets: a group at (10, 5) and a member pos of (3, 4) give (13, 9). Otherwise
    // translate() applies pos in the group's coordinates, before its transform.
    if (group->toCanvas.type() <= QTransform::TxTranslate) {
        after = QTransform::fromTranslate(
            group->toCanvas.dx() + shape.pos.x(), group->toCanvas.dy() + shape.pos.y());
    } else {
        after = group->toCanvas;
        after.translate(shape.pos.x(), shape.pos.y());
    }
    placed.toCanvas = withTurn(shape, origin, own, after);
    return placed;
}

// Appends `shape` and, before it, its members, the higher first; returns its index.
int stackInto(ShapeStack *stack, const ShapeRecord &shape, const PlacedShape *group)
{
    // The group is placed first because its members are placed relative to it. The last member is
    // stacked first, so it ends up earliest in the stack.
    const PlacedShape placed = place(shape, group);
    QVector<int> members;
    for (int i = shape.members.size() - 1; i >= 0; --i)
        members.append(stackInto(stack, shape.members.at(i), &placed));
    // The group's index is known only after all its members are appended, so their parent fields
    // are set afterwards. Deeper members already point to their own subgroups.
    const int index = stack->size();
    stack->append(placed);
    for (int member : members)
        (*stack)[member].parent = index;
    return index;
}

} // namespace

ShapeStack stackShapes(const ShapeRecords &shapes)
{
    ShapeStack stack;
    for (const ShapeRecord &shape : shapes)
        stackInto(&stack, shape, nullptr);
    return stack;
}

QPointF canvasPosition(const PlacedShape &placed)
{
    return mapOut(placed.toCanvas, QPointF(0, 0));
}

QRectF canvasBounds(const PlacedShape &placed)
{
    const QRectF bounds = shapeBounds(*placed.shape);
    // A pure translation just offsets the rectangle. Otherwise mapRect returns the bounding
    // rectangle of the mapped corners.
    if (placed.toCanvas.type() <= QTransform::TxTranslate)
        return bounds.translated(placed.toCanvas.dx(), placed.toCanvas.dy());
    return placed.toCanvas.mapRect(bounds);
}

namespace {

// Walks parent links upwards from `shape`, which is not its own ancestor. The walk ends at -1
// above a top-level shape.
bool isAncestor(const ShapeStack &stack, int ancestor, int shape)
{
    for (int p = stack.at(shape).parent; p >= 0; p = stack.at(p).parent) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// Tries each ancestor of `a`, nearest first, and returns the first that is `b` or an ancestor of
// `b`. A result of -1 means the two share no group.
int commonAncestor(const ShapeStack &stack, int a, int b)
{
    for (int p = stack.at(a).parent; p >= 0; p = stack.at(p).parent) {
        if (p == b || isAncestor(stack, p, b))
            return p;
    }
    return -1;
}

// From `shape`'s coordinates to those of its ancestor `root`, parent by parent.
QTransform towardsAncestor(const ShapeStack &stack, int shape, int root)
{
    QTransform transform;
    // The walk stops before `root`, so root's own turn and pos are not included. Each step adds a
    // shape's turn and then its pos after the factors of the shapes below it.
    for (int p = shape; p >= 0 && p != root; p = stack.at(p).parent) {
        const PlacedShape &placed = stack.at(p);
        transform *= placed.turn;
        if (!placed.shape->pos.isNull())
            transform *= QTransform::fromTranslate(placed.shape->pos.x(), placed.shape->pos.y());
    }
    return transform;
}

// From the coordinates of shape `from` to those of shape `to`, as the scene maps between
// two items that are not each other's parents.
QTransform shapeToShape(const ShapeStack &stack, int from, int to)
{
    // Siblings share a parent, so it is enough to go up to it through one toParent and back down
    // through the other's inverse.
    if (stack.at(from).parent == stack.at(to).parent)
        return stack.at(from).toParent * stack.at(to).toParent.inverted();
    const int ancestor = commonAncestor(stack, from, to);
    // With no shared group, the mapping goes through the canvas.
    if (ancestor < 0)
        return stack.at(from).toCanvas * stack.at(to).toCanvas.inverted();
    return towardsAncestor(stack, from, ancestor) * towardsAncestor(stack, to, ancestor).inverted();
}

void widenIfFlat(QRectF *rect)
{
    // A zero-width or zero-height rectangle never intersects anything. Widening it by 0.00001 on
    // each side keeps the box of a straight line testable.
    if (!rect->width())
        rect->adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
    if (!rect->height())
        rect->adjust(0, qreal(-0.00001), 0, qreal(0.00001));
}

} // namespace

bool shapesCollide(const ShapeStack &stack, int a, int b)
{
    if (a == b)
        return true;
    // b's area is mapped into a's coordinates, so a's own area can be used untouched.
    const QPainterPath other = shapeToShape(stack, b, a).map(shapeArea(*stack.at(b).shape));
    if (other.isEmpty())
        return false;
    QRectF boundsA = shapeBounds(*stack.at(a).shape);
    widenIfFlat(&boundsA);
    // controlPointRect is cheaper than boundingRect and never smaller, so the quick reject below
    // never drops a real overlap.
    QRectF boundsB = other.controlPointRect();
    widenIfFlat(&boundsB);
    if (!boundsA.intersects(boundsB))
        return false;
    const QPainterPath own = shapeArea(*stack.at(a).shape);
    // An empty area for `a` cannot intersect anything.
    if (own == QPainterPath())
        return false;
    return other.intersects(own);
}

QRectF grownCanvas(const ShapeStack &stack)
{
    // The scene holds a hidden empty rectangle below its shapes, outlined one pixel wide.
    const QRectF hiddenItem = QRectF().adjusted(-0.5, -0.5, 0.5, 0.5);
    QRectF canvas;
    bool hiddenItemCounted = false;
    for (const PlacedShape &placed : stack) {
        // The hidden rectangle is counted once, however many shapes lie below it. The result
        // always includes the 1 x 1 square centred on the origin, even for an empty stack.
        if (!placed.isMember() && placed.shape->z < 0 && !hiddenItemCounted) {
            canvas |= hiddenItem;
            hiddenItemCounted = true;
        }
        canvas |= canvasBounds(placed);
    }
    if (!hiddenItemCounted)
        canvas |= hiddenItem;
    return canvas;
}
