#pragma once

#include "shaperecord.h"

#include <QPainterPath>
#include <QPen>

// The pen every shape is outlined with: solid, one pixel wide.
QPen shapePen();

// The shape of `path` as stroked by `pen`, plus the path itself.
QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen);

// The outline of a polygon kind through its points: closed for a Polygon, open for the
// others; a Bezier takes its points three at a time as cubic segments.
QPainterPath polygonOutline(ShapeKind kind, const QPolygonF &points);

// The area of an ellipse in `box`: a pie between the two angles (degrees), or the whole
// ellipse when they differ by a multiple of 360. Empty for a box of no size.
QPainterPath ellipseArea(const QRectF &box, int startAngle, int spanAngle);

// The area a shape covers in its own coordinates, as collisions see it: a box's rectangle
// or ellipse (pie), a polygon's outline stroked by the pen. Empty for a group.
QPainterPath shapeArea(const ShapeRecord &shape);

// The rectangle a shape is drawn in, in its own coordinates; a group's is that of its members.
QRectF shapeBounds(const ShapeRecord &shape);

// The corner radii of a rounded rectangle `width` x `height` for its ratios.
double cornerRadius(double ratio, double size);
