#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

class QGraphicsItem;

// Everything a move, resize, control-point drag or alignment changes about a shape: its
// place, size and outline, kept so that undo and redo put it back exactly.
struct ShapeGeometry
{
    QPointF pos;
    QTransform transform;
    QPointF transformOrigin;
    qreal rotation = 0;
    qreal scale = 1;
    qreal width = 0;
    qreal height = 0;
    QRectF box; // the outline's box, item coordinates (a group's: around its members)
    QRectF initialBox; // the box the next resize stretches from
    QPointF originMark;
    QPolygonF points;
    QPolygonF initialPoints;
    QVector<qreal> details; // what a kind adds: corner ratios, ellipse angles
    QVector<qreal> toolDetails; // what an editor's shape adds: a character's rotation centre
    QVector<ShapeGeometry> members; // a group's shapes, in child order
};

bool operator==(const ShapeGeometry &a, const ShapeGeometry &b);
inline bool operator!=(const ShapeGeometry &a, const ShapeGeometry &b)
{
    return !(a == b);
}

// The geometry of a shape or group; an empty record for any other item.
ShapeGeometry geometryOf(QGraphicsItem *item);
// Puts back a geometry that geometryOf() took from the same item.
void restoreGeometry(QGraphicsItem *item, const ShapeGeometry &geometry);
