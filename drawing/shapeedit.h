#pragma once

#include "alignmode.h"
#include "shapegeometry.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QVector>

class QGraphicsItem;

// One finished gesture that changed shapes, as the scene reports it once: what it did, to
// which shapes, and what they were before it.
struct ShapeEdit
{
    enum Kind {
        Move, // dragged or nudged with the arrow keys
        Resize, // a box handle dragged
        Reshape, // a control point dragged
        Align, // aligned, spaced or given the same size
    };

    // An edit of `items` that starts now: their geometry is kept as it stands.
    static ShapeEdit of(Kind kind, const QList<QGraphicsItem *> &items);

    // Some item is no longer what it was.
    bool changedAnything() const;

    Kind kind = Move;
    int handle = 0; // the handle a resize or reshape dragged
    QPointF scale = QPointF(1, 1); // a resize's total factors
    AlignMode alignMode = AlignTop; // the alignment's mode, for an Align edit
    QList<QGraphicsItem *> items;
    QVector<ShapeGeometry> before;
};

Q_DECLARE_METATYPE(ShapeEdit)
