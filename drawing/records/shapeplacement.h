#pragma once

#include "shaperecord.h"

#include <QTransform>

// Where shapes lie, computed as the scene computes it for the editors' shapes, operation for
// operation, so that a document read without a scene holds the very numbers an editor would.

// Where a shape at `current` ends up when moved to `wanted`: the scene ignores a move its
// own comparison of points takes for none.
QPointF movedTo(const QPointF &current, const QPointF &wanted);

// A shape's turn about `origin` (its own coordinates) by `rotation` degrees, after `own`,
// its own transform: what an item holds besides its position.
QTransform turnAbout(const QPointF &origin, double rotation, const QTransform &own = QTransform());

// From a shape's own coordinates to its parent's: `turn` (see turnAbout), then the position.
QTransform toParent(const QTransform &turn, const QPointF &pos);

// From a top-level shape's own coordinates to the canvas's: the same as toParent(), but
// for a turn whose move rounding makes too small for Qt's transforms to count.
QTransform onCanvas(const QTransform &turn, const QPointF &pos);

// Maps between a shape's coordinates and its parent's by `placement` (see toParent); a
// placement that only moves adds and subtracts, as the scene does.
QPointF mapOut(const QTransform &placement, const QPointF &point);
QPointF mapIn(const QTransform &placement, const QPointF &point);

// A polygon kind read at the top level: its points are moved so that their box is centred
// on the position's origin, and the position makes up for the move.
void centrePolygon(ShapeRecord *shape);

// A group read from `members` (each read as a top-level shape) turned by `rotation`; null
// members leave no group. `nested`: inside another group, where its position comes from
// joining it.
ShapeRecord makeGroup(
    QVector<ShapeRecord> members, double rotation, const QPointF &pos, bool nested);

// The box of a group's members in the group's coordinates.
QRectF groupBounds(const ShapeRecord &group);
