#pragma once

#include <QPainterPath>
#include <QPointF>

#include <ft2build.h>
#include FT_OUTLINE_H

// A glyph's outline (in 1/64 pixels, y up) as a painter path with its origin at `origin`,
// in the arithmetic Qt 5 used, so that QPainter fills it to the very pixels Qt 5 drew: the
// origin added to each point first, a quadratic arc raised to a cubic one, and the point
// between two quadratic control points taken halfway, all in floating point.
QPainterPath outlinePath(const FT_Outline &outline, QPointF origin);
