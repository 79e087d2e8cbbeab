#pragma once

#include <QPointF>
#include <QRectF>

class QGraphicsItem;
struct ShapeGeometry;

// The box `start` (scene coordinates) with the edges of handle `dir` moved to `target`
// and every edge on a whole pixel; a drag across the opposite side turns it round.
QRectF resizedBox(const QRectF &start, int dir, const QPointF &target);

// Ends the resize of `item`, which was `before`, by handle `dir` to `target` (scene
// coordinates): a plain, unturned rectangle takes the resized box exactly, on whole
// pixels. Other shapes keep what stretching them gave.
void placeOnWholePixels(
    QGraphicsItem *item, const ShapeGeometry &before, int dir, const QPointF &target);
