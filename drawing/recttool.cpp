/*
 * Drawing tool for rectangles, rounded rectangles and ellipses. A left press creates a 1 x 1 shape
 * at the pointer, selects it and sets up the selection tool as if the shape's bottom-right handle
 * were being dragged. Moves are then forwarded to that tool, which sizes the shape. On release the
 * selection tool finishes the resize. The new shape is discarded if the pointer is back on the
 * press pixel, or announced through itemAdded otherwise, and the scene returns to selection mode.
 * `item` carries the new shape from press to release.
 */
#include "recttool.h"

#include "drawscene.h"
#include "graphicsellipseitem.h"
#include "graphicsrectitem.h"
#include "selecttool.h"
#include "shapefactory.h"
#include "drawinglog.h"

#include <QGraphicsSceneMouseEvent>

namespace {

GraphicsRectItem *createShape(DrawShape key, const ShapeFactory &shapes)
{
    // A 1 x 1 box at (1, 1): its top-left handle stays put while the pointer sizes it.
    const QRect seed(1, 1, 1, 1);
    // Any key other than ellipse gives a rectangle, rounded only for roundrect.
    if (key == ellipse)
        return shapes.ellipse(seed, false);
    return shapes.rect(seed, key == roundrect);
}

} // namespace

RectTool::RectTool(DrawShape key)
    : DrawTool(key)
{
}

SelectTool *RectTool::selectTool(DrawScene *scene)
{
    // Null when the scene's selection tool is not a SelectTool, and every use below checks for
    // that.
    return dynamic_cast<SelectTool *>(scene->tool(selection));
}

void RectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    // Other buttons get only the base handling and create nothing.
    if (event->button() != Qt::LeftButton) {
        DrawTool::mousePressEvent(event, scene);
        return;
    }
    scene->clearSelection();
    DrawTool::mousePressEvent(event, scene);
    GraphicsRectItem *shape = createShape(key, scene->shapeFactory());
    // The release handler subtracts the same (2, 2) before comparing with the pointer to detect a
    // press without a drag.
    gesture.down += QPointF(2, 2);
    shape->setPos(pixelOf(event));
    scene->addItem(shape);
    shape->setSelected(true);
    item = shape;
    // The selection tool's move and release handlers, which this tool forwards to, read these two
    // settings.
    gesture.selectMode = 3;
    gesture.dragHandle = Dir_RightBottom;
    // The resize pivots on the top-left handle, (1, 1), and drags the bottom-right one.
    if (SelectTool *select = selectTool(scene)) {
        select->opposite = shape->oppositeHandlePosition(Dir_RightBottom);
        select->grip = shape->handlePosition(Dir_RightBottom);
    }
}

void RectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    setViewCursor(scene, Qt::CrossCursor);
    if (SelectTool *select = selectTool(scene))
        select->mouseMoveEvent(event, scene);
}

void RectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    if (event->button() != Qt::LeftButton)
        return;
    if (SelectTool *select = selectTool(scene))
        select->mouseReleaseEvent(event, scene);
    if (item) {
        // A release on the press pixel means nothing was drawn, so the 1 x 1 shape is deselected,
        // announced as discarded while still in the scene, then removed and deleted.
        if (samePoint(pixelOf(event), gesture.down - QPointF(2, 2))) {
            qCDebug(lumoDrawing) << "RectTool removeItem:";
            item->setSelected(false);
            emit scene->itemDiscarded(item);
            scene->removeItem(item);
            delete item;
        } else {
            emit scene->itemAdded(item);
        }
        // Cleared in both branches, so a later release without a press leaves the old shape alone.
        item = nullptr;
    }
    scene->setMode(selection);
}
