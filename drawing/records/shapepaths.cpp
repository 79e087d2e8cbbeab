/*
 * Computes the geometry of shape records without a scene: polygon outlines, ellipse pies,
 * rounded-corner radii, and from these each kind's covered area and bounds. shapeArea strokes
 * polygon outlines with shapePen through shapeFromPath. shapeBounds uses that area's control-point
 * rectangle, except for boxes, which use their box, and groups, which groupBounds computes from
 * the members.
 */
#include "shapepaths.h"

#include "shapeplacement.h"

#include <QPainterPathStroker>

#include <cstdlib>

QPen shapePen()
{
    QPen pen(Qt::black);
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(1);
    return pen;
}

QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen)
{
    if (path == QPainterPath() || pen.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    // A pen of width zero or less is given a tiny positive width rather than zero.
    stroker.setWidth(pen.widthF() <= 0.0 ? 0.00000001 : pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath shape = stroker.createStroke(path);
    shape.addPath(path);
    return shape;
}

QPainterPath polygonOutline(ShapeKind kind, const QPolygonF &points)
{
    QPainterPath path;
    if (kind == ShapeKind::Polygon) {
        path.addPolygon(points);
        path.closeSubpath();
        return path;
    }
    if (kind == ShapeKind::Line) {
        if (points.size() >= 2) {
            path.moveTo(points.at(0));
            path.lineTo(points.at(1));
        }
        return path;
    }
    if (points.isEmpty())
        return path;
    path.moveTo(points.at(0));
    int i = 1;
    // With 7 points a Bezier gets cubics through points 1–3 and 4–6. With 5 points it gets one
    // cubic and then a straight line to point 4. A Polyline gets only straight lines.
    while (kind == ShapeKind::Bezier && i + 2 < points.size()) {
        path.cubicTo(points.at(i), points.at(i + 1), points.at(i + 2));
        i += 3;
    }
    for (; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

double cornerRadius(double ratio, double size)
{
    // For ratio 0.1 and size 40 the radius is 4.5; a ratio of 0 or less gives square corners.
    return ratio > 0 ? ratio * size + 0.5 : 0;
}

QPainterPath ellipseArea(const QRectF &box, int startAngle, int spanAngle)
{
    QPainterPath path;
    if (box.width() == 0 && box.height() == 0)
        return path;
    // spanAngle is used as the other end of the arc: angles 30 and 120 give a pie from 30 degrees
    // sweeping 90. Equal angles, or angles 360 apart, give the whole ellipse.
    const int low = qMin(startAngle, spanAngle);
    const int sweep = qMin(std::abs(spanAngle - startAngle), 360);
    if (sweep % 360 != 0) {
        path.moveTo(box.center());
        path.arcTo(box, low, sweep);
        path.closeSubpath();
    } else {
        path.addEllipse(box);
    }
    return path;
}

QPainterPath shapeArea(const ShapeRecord &shape)
{
    QPainterPath path;
    switch (shape.kind) {
    case ShapeKind::Rect:
        path.addRect(shape.box());
        return path;
    case ShapeKind::RoundRect:
        path.addRoundedRect(shape.box(), cornerRadius(shape.xRatio, shape.width),
            cornerRadius(shape.yRatio, shape.height));
        return path;
    case ShapeKind::Ellipse:
        return ellipseArea(shape.box(), shape.startAngle, shape.spanAngle);
    case ShapeKind::Group:
        return path;
    default:
        return shapeFromPath(polygonOutline(shape.kind, shape.points), shapePen());
    }
}

QRectF shapeBounds(const ShapeRecord &shape)
{
    switch (shape.kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect:
        return shape.box();
    case ShapeKind::Group:
        return groupBounds(shape);
    default:
        return shapeArea(shape).controlPointRect();
    }
}
