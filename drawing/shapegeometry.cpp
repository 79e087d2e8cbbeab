/*
 * Takes and restores a shape's geometry through the shape's own save and restore methods, and
 * compares two records field by field.
 */
#include "shapegeometry.h"

#include "shapevisit.h"

bool operator==(const ShapeGeometry &a, const ShapeGeometry &b)
{
    // The comparison is exact, so any change at all in a field, a group member's included, counts
    // as a change.
    return a.pos == b.pos && a.transform == b.transform && a.transformOrigin == b.transformOrigin
        && a.rotation == b.rotation && a.scale == b.scale && a.width == b.width
        && a.height == b.height && a.box == b.box && a.initialBox == b.initialBox
        && a.originMark == b.originMark && a.points == b.points
        && a.initialPoints == b.initialPoints && a.details == b.details
        && a.toolDetails == b.toolDetails && a.members == b.members;
}

ShapeGeometry geometryOf(QGraphicsItem *item)
{
    ShapeGeometry geometry;
    visitShape(item, [&geometry](auto *shape) { shape->saveGeometryTo(&geometry); });
    return geometry;
}

void restoreGeometry(QGraphicsItem *item, const ShapeGeometry &geometry)
{
    visitShape(item, [&geometry](auto *shape) { shape->restoreGeometryFrom(geometry); });
}
