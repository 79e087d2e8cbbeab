/*
 * Builds a polygon, polyline, bezier or line point by point from presses in the scene. The first
 * left press creates the shape, and each press appends a point that follows the pointer. Each
 * press also sets the scene's shared tool state to mode 3 with that point's handle, so that mouse
 * moves drag it. A line ends at its first release and the other kinds at a double click; finish()
 * then hands the shape to the scene and returns to selection mode.
 */
#include "polygontool.h"

#include "drawscene.h"
#include "graphicspolygonitem.h"
#include "shapefactory.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// Any other key, line included, gets a line.
GraphicsPolygonItem *createShape(DrawShape key, const ShapeFactory &shapes)
{
    switch (key) {
    case polygon:
        return shapes.polygon();
    case bezier:
        return shapes.bezier(true);
    case polyline:
        return shapes.bezier(false);
    default:
        return shapes.line();
    }
}

} // namespace

PolygonTool::PolygonTool(DrawShape key)
    : DrawTool(key)
{
}

void PolygonTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    // Only a shape's first press creates it; pointCount then counts both points that this press
    // adds.
    if (!item) {
        item = createShape(key, scene->shapeFactory());
        item->setPos(gesture.down);
        scene->addItem(item);
        initialPos = gesture.down;
        item->appendPoint(gesture.down);
        item->setSelected(true);
        ++pointCount;
    }
    // The point that follows the pointer until the next press.
    item->appendPoint(gesture.down + QPointF(1, 0));
    ++pointCount;
    gesture.selectMode = 3;
    gesture.dragHandle = item->handleTotal();
}

void PolygonTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    DrawTool::mouseMoveEvent(event, scene);
    setViewCursor(scene, Qt::CrossCursor);
    if (item && gesture.dragHandle != Dir_None && gesture.selectMode == 3)
        item->controlTo(gesture.dragHandle, gesture.last);
}

void PolygonTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The next press continues from where the button was let go.
    DrawTool::mousePressEvent(event, scene);
    // A line takes just one drag, so its release finishes it.
    if (key == line && item)
        finish(scene);
}

void PolygonTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseDoubleClickEvent(event, scene);
    if (item)
        finish(scene);
}

void PolygonTool::finish(DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    item->finishPoint();
    item->normalizeGeometry();
    emit scene->itemAdded(item);
    // Clearing item and pointCount makes the next press start a new shape.
    item = nullptr;
    pointCount = 0;
    gesture.selectMode = 0;
    scene->setMode(selection);
}
