#pragma once

#include <QLatin1String>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

// The element kinds of shapes in project files.
enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Bezier, Polyline, Line, Group };

// One attribute an editor adds to each of its shapes (a character's key, an area's jump).
struct ShapeField
{
    QLatin1String name;
    bool integer = true; // written as a whole number; else as a real
};
using ShapeFields = QVector<ShapeField>;

// One shape of a project document as it stands once read: what the editors' shapes are
// made from and what is written back. Positions, sizes and points are those the editor's
// shape would hold after reading the same element.
struct ShapeRecord
{
    ShapeKind kind = ShapeKind::Rect;
    QPointF pos;
    double rotation = 0;
    double z = 0;
    double width = 0;
    double height = 0;
    double xRatio = 0; // corner rounding of a RoundRect, as a share of the width
    double yRatio = 0;
    int startAngle = 0; // Ellipse, degrees
    int spanAngle = 0;
    QPolygonF points; // polygon kinds, in the shape's own coordinates
    // The point it turns about, in its own coordinates: the origin, or the middle of a
    // group's members.
    QPointF origin;
    // What the shape carries besides position and rotation: the identity, but for the
    // rounding that centring a polygon or joining a group can leave.
    QTransform own;
    QVector<double> fields; // the editor's attributes, in the order of its ShapeFields
    QVector<ShapeRecord> members; // a Group's members in the order they are written

    bool isBox() const
    {
        return kind == ShapeKind::Rect || kind == ShapeKind::RoundRect
            || kind == ShapeKind::Ellipse;
    }
    bool isPolygonal() const { return !isBox() && kind != ShapeKind::Group; }
    bool isGroup() const { return kind == ShapeKind::Group; }

    // The shape's box in its own coordinates.
    QRectF box() const { return QRectF(0, 0, width, height); }
};

// The records of one canvas, topmost first.
using ShapeRecords = QVector<ShapeRecord>;
