/*
 * Supplies the touch shape factory, casts items to their touch fields, and builds the rectangle
 * touch area.
 */
#include "toucharea.h"

#include "fieldshapefactory.h"

const ShapeFactory &touchShapes()
{
    // One factory, built on first use and shared by every caller.
    static const FieldShapeFactory<TouchArea, TouchShape> factory;
    return factory;
}

TouchFields *touchFields(QGraphicsItem *item)
{
    return dynamic_cast<TouchFields *>(item);
}

const TouchFields *touchFields(const QGraphicsItem *item)
{
    return dynamic_cast<const TouchFields *>(item);
}

TouchArea::TouchArea(const QRect &rect, bool isRound, QGraphicsItem *parent)
    : TouchShape<GraphicsRectItem>(rect, isRound, parent)
{
}
