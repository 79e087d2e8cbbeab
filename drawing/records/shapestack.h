#pragma once

#include "shaperecord.h"

#include <QPainterPath>
#include <QTransform>

// One shape or group of a canvas with where it lies.
struct PlacedShape
{
    const ShapeRecord *shape = nullptr;
    int parent = -1; // the index of the group it is a member of; -1 at the top level
    QTransform turn; // its turn and own transform, before its position
    QTransform toParent; // from its own coordinates to its group's (the canvas at the top)
    QTransform toCanvas; // from its own coordinates to the canvas's
    bool isMember() const { return parent >= 0; }
};
using ShapeStack = QVector<PlacedShape>;

// Every shape and group of `shapes` (topmost first) as the canvas stacks them, topmost
// first: a group's members lie above the group, the higher first.
ShapeStack stackShapes(const ShapeRecords &shapes);

// Where a shape's own origin lies on the canvas.
QPointF canvasPosition(const PlacedShape &placed);

// The rectangle a shape covers on the canvas.
QRectF canvasBounds(const PlacedShape &placed);

// Whether the shapes `a` and `b` of `stack` share a point, as the editor sees it: their
// areas (see shapeArea) intersect or one holds the other.
bool shapesCollide(const ShapeStack &stack, int a, int b);

// The canvas a picture that cannot be read leaves: it grows to hold every shape.
QRectF grownCanvas(const ShapeStack &stack);
