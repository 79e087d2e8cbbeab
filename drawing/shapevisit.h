#pragma once

#include "graphicsitem.h"
#include "graphicsitemgroup.h"

// Calls `visit` with the item as its shape class (GraphicsItem* or GraphicsItemGroup*), so
// that code can use the shared shape operations on either. Returns false for any other
// item (handles, pictures) and for null.
template <typename Visit> bool visitShape(QGraphicsItem *item, Visit &&visit)
{
    // The item type says the class, as for qgraphicsitem_cast: saving visits every shape,
    // and a dynamic_cast across the shapes' two bases costs more than writing one.
    if (!item)
        return false;
    if (item->type() == ShapeType) {
        visit(static_cast<GraphicsItem *>(item));
        return true;
    }
    if (item->type() == GroupType) {
        visit(static_cast<GraphicsItemGroup *>(item));
        return true;
    }
    return false;
}
