/*
 * Tool for placing the rotation centre of the single selected shape. A left press on that shape
 * sets the centre at the pointer's pixel, and each move over the shape during the press moves the
 * centre again. A press with any other button returns the scene to selection mode. The press sets
 * gesture.selectMode and the release clears it, so moves act only between the two.
 */
#include "rotatepointtool.h"

#include "drawinglog.h"
#include "drawscene.h"
#include "graphicsitem.h"

#include <QGraphicsSceneMouseEvent>

RotatePointTool::RotatePointTool()
    : DrawTool(rotationPoint)
{
}

GraphicsItem *RotatePointTool::selectedShapeAt(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // Handles keep their screen size, so the lookup needs the view's transform.
    QTransform deviceTransform;
    // Without a widget or a QGraphicsView parent, the identity transform is used.
    if (QWidget *viewport = event->widget()) {
        if (auto *view = qobject_cast<QGraphicsView *>(viewport->parentWidget()))
            deviceTransform = view->transform();
    }
    QGraphicsItem *top = scene->itemAt(event->scenePos(), deviceTransform);
    // Only a selected item of ShapeType on top under the pointer counts; any other item on top
    // gives null.
    if (!top || top->type() != ShapeType || !top->isSelected())
        return nullptr;
    return dynamic_cast<GraphicsItem *>(top);
}

void RotatePointTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    qCDebug(lumoDrawing) << "设置旋转点工具点击了。。。";
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton) {
        scene->setMode(selection);
        return;
    }
    // With no selection or several selected items, the press goes no further.
    if (scene->selectedItems().size() != 1)
        return;
    gesture.selectMode = 6;
    GraphicsItem *shape = selectedShapeAt(event, scene);
    if (shape) {
        // mapFromScene stores the centre in the shape's own coordinates, so it follows the shape
        // when it moves.
        shape->setRotationCentre(shape->mapFromScene(pixelOf(event)));
    }
    // Emitted with null when the press missed the selected shape.
    emit scene->rotatePointChange(shape);
    scene->update();
}

void RotatePointTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    DrawTool::mouseMoveEvent(event, scene);
    if (gesture.selectMode != 6)
        return;
    if (GraphicsItem *shape = selectedShapeAt(event, scene)) {
        // Moves that leave the shape change nothing but still repaint the scene.
        shape->setRotationCentre(shape->mapFromScene(pixelOf(event)));
        emit scene->rotatePointChange(shape);
    }
    scene->update();
}

void RotatePointTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    gesture.selectMode = 0;
}
