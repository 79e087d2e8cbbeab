/*
 * Computes the box a rectangle takes when one of its eight handles is dragged, and applies it to a
 * plain rectangle item so that its edges land on whole pixels. resizedBox moves only the edges the
 * handle controls, snaps both corners and puts them back in order. placeOnWholePixels runs it on
 * the item's scene box from before the resize.
 */
#include "resizebox.h"

#include "graphicsrectitem.h"

namespace {

bool movesLeftEdge(int dir)
{
    return dir == Dir_LeftTop || dir == Dir_LeftBottom || dir == Dir_Left;
}

bool movesRightEdge(int dir)
{
    return dir == Dir_RightTop || dir == Dir_Right || dir == Dir_RightBottom;
}

bool movesTopEdge(int dir)
{
    return dir == Dir_LeftTop || dir == Dir_Top || dir == Dir_RightTop;
}

bool movesBottomEdge(int dir)
{
    return dir == Dir_RightBottom || dir == Dir_Bottom || dir == Dir_LeftBottom;
}

} // namespace

QRectF resizedBox(const QRectF &start, int dir, const QPointF &target)
{
    qreal left = start.left(), right = start.right();
    qreal top = start.top(), bottom = start.bottom();
    // A corner handle moves two edges and a side handle one, so Dir_Right moves only the right
    // edge to target.x().
    if (movesLeftEdge(dir))
        left = target.x();
    if (movesRightEdge(dir))
        right = target.x();
    if (movesTopEdge(dir))
        top = target.y();
    if (movesBottomEdge(dir))
        bottom = target.y();
    const QPointF a = wholePixel(QPointF(left, top));
    const QPointF b = wholePixel(QPointF(right, bottom));
    // Min and max keep the box normal after a drag across the opposite edge: dragging the left
    // edge of a box from 0 to 10 over to 20 gives a box from 10 to 20.
    return QRectF(QPointF(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
        QPointF(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

// Stretching by factors leaves the edges a rounding error off the pixels they were
// dragged to: a plain rectangle takes its box exactly instead.
void placeOnWholePixels(
    QGraphicsItem *item, const ShapeGeometry &before, int dir, const QPointF &target)
{
    auto *rect = dynamic_cast<GraphicsRectItem *>(item);
    // Only a top-level rectangle with no transform, rotation or scale has a box that matches scene
    // coordinates, so anything else is left as it is.
    if (!rect || rect->parentItem() || !before.transform.isIdentity() || before.rotation != 0
        || before.scale != 1)
        return;
    // The old box is moved by pos into scene coordinates, and its new top-left becomes the new
    // pos.
    const QRectF box = resizedBox(before.box.translated(before.pos), dir, target);
    rect->setPos(box.topLeft());
    rect->setWidth(box.width());
    rect->setHeight(box.height());
}
