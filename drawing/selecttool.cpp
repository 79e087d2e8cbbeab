/*
 * Handles the selection tool's mouse gestures: rubber-band selection, moving one or several
 * shapes, stretching the single selected shape by a box handle and dragging its control points.
 * The press decides the gesture and stores it in the scene's shared ToolState as selectMode (1
 * rubber band, 2 move, 3 resize, 5 control point). For a move, resize or reshape it also opens the
 * scene's edit record. Moves carry the gesture out, and the release snaps the result to whole
 * pixels, calls finishEdit() and clears the state. A single moved item stays put under a dashed
 * outline until release, while Qt itself drags a multiple selection.
 */
#include "selecttool.h"

#include "drawscene.h"
#include "resizebox.h"
#include "shapevisit.h"

#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QtGlobal>

namespace {

Qt::CursorShape boxHandleCursor(int dir)
{
    switch (dir) {
    case Dir_LeftTop:
    case Dir_RightBottom:
        return Qt::SizeFDiagCursor;
    case Dir_Top:
    case Dir_Bottom:
        return Qt::SizeVerCursor;
    case Dir_RightTop:
    case Dir_LeftBottom:
        return Qt::SizeBDiagCursor;
    default:
        // The left and right edge handles, and any other value.
        return Qt::SizeHorCursor;
    }
}

// The opposite handle of `dir` stays where it is while the box is stretched.
QPointF resizeOrigin(QGraphicsItem *item, int dir)
{
    // An item the visitor does not reach leaves the origin at (0, 0).
    QPointF origin;
    visitShape(item, [&](auto *shape) { origin = shape->oppositeHandlePosition(dir); });
    return origin;
}

QPointF handlePlace(QGraphicsItem *item, int dir)
{
    QPointF place;
    visitShape(item, [&](auto *shape) { place = shape->handlePosition(dir); });
    return place;
}

// Total factor along one axis; an axis that an edge handle does not scale, or a handle
// on the origin's line, gives 1 rather than a meaningless quotient.
double axisFactor(double target, double grip, double origin, bool scaled)
{
    const double span = grip - origin;
    return scaled && span != 0.0 ? (target - origin) / span : 1.0;
}

// A touch area takes a press without Qt's click selection; select it the way Qt selects
// every other shape, so that dragging it moves it and not the previous selection. Areas
// made unselectable (the preview) are left alone.
void selectGrabbedShape(QGraphicsScene *scene, const QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem *grabber = scene->mouseGrabberItem();
    if (!grabber || grabber->isSelected() || !(grabber->flags() & QGraphicsItem::ItemIsSelectable)
        || (event->modifiers() & Qt::ControlModifier))
        return;
    if (grabber->type() != ShapeType && grabber->type() != GroupType)
        return;
    scene->clearSelection();
    grabber->setSelected(true);
}

bool moved(const QPointF &delta)
{
    // A drag of no more than floating-point noise counts as a click.
    return qAbs(delta.x()) > 1e-12 || qAbs(delta.y()) > 1e-12;
}

} // namespace

SelectTool::SelectTool()
    : DrawTool(selection)
{
}

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    // On a handle the press is kept from Qt, so its click selection cannot drop or change the item
    // being stretched.
    if (!hoverHandle) {
        scene->mouseEvent(event);
        if (scene->options().pressSelectsShape)
            selectGrabbedShape(scene, event);
    }
    gesture.dragHandle = Dir_None;
    gesture.selectMode = 0;

    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (QGraphicsItem *item = singleSelectedItem(scene)) {
        pressOnItem(item, event->scenePos(), scene);
        // A control-point drag needs neither the rubber band nor a move record.
        if (gesture.selectMode == 5)
            return;
    } else if (selected.size() > 1) {
        gesture.selectMode = 2;
    }
    // A press that starts no other gesture draws a rubber band.
    if (gesture.selectMode == 0) {
        gesture.selectMode = 1;
        setViewDragMode(scene, QGraphicsView::RubberBandDrag);
    }
    // The move record snapshots the selection's geometry at the press, and dropSeveral() relies on
    // it.
    if (gesture.selectMode == 2)
        scene->beginEdit(ShapeEdit::Move, selected);
}

// A press on the one selected item, or beside it: on a control point, a box handle or
// elsewhere (a move).
void SelectTool::pressOnItem(QGraphicsItem *item, const QPointF &scenePos, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    gesture.dragHandle = handleAt(item, scenePos);
    // Values from Dir_Control upward are control points; the values below them are the box
    // handles.
    if (gesture.dragHandle >= Dir_Control) {
        gesture.selectMode = 5;
        scene->beginEdit(ShapeEdit::Reshape, { item });
    } else if (gesture.dragHandle != Dir_None) {
        gesture.selectMode = 3;
        // Both stay fixed for the whole drag, so the factors computed later are totals since the
        // press, not steps per move.
        opposite = resizeOrigin(item, gesture.dragHandle);
        grip = handlePlace(item, gesture.dragHandle);
        scene->beginEdit(ShapeEdit::Resize, { item });
    } else {
        gesture.selectMode = 2;
        outline.show(item, scene);
        // The item itself is not moved until release; the outline shows where it will land.
        startPos = item->pos();
    }
    gesture.edit.handle = gesture.dragHandle;
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    DrawTool::mouseMoveEvent(event, scene);
    const int selectedCount = scene->selectedItems().size();
    if (QGraphicsItem *item = singleSelectedItem(scene)) {
        if (gesture.selectMode == 3 && gesture.dragHandle != Dir_None) {
            resize(item, scene);
        } else if (gesture.selectMode == 5) {
            visitShape(item,
                [&gesture](auto *shape) { shape->controlTo(gesture.dragHandle, gesture.last); });
            emit scene->itemControl(item, gesture.dragHandle, gesture.last, gesture.down);
        } else {
            hover(item, event->scenePos(), scene);
        }
    }
    if (gesture.selectMode == 2) {
        setViewCursor(scene, Qt::CrossCursor);
        if (QGraphicsPathItem *preview = outline.item())
            preview->setPos(startPos + (gesture.last - gesture.down));
    }
    // While moving, only a multiple selection reaches Qt, so Qt drags all of it. A single item is
    // left for drop(), and a resize never reaches Qt.
    if (gesture.selectMode != 3 && selectedCount > 1)
        scene->mouseEvent(event);
}

QPointF SelectTool::resizeTarget(QGraphicsItem *item, const ToolState &gesture) const
{
    const QPointF dragged = item->mapToScene(grip) + (gesture.last - gesture.down);
    return item->mapFromScene(wholePixel(dragged));
}

void SelectTool::resize(QGraphicsItem *item, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    const QPointF target = resizeTarget(item, gesture);
    const int dir = gesture.dragHandle;
    const bool scalesX = dir != Dir_Top && dir != Dir_Bottom;
    const bool scalesY = dir != Dir_Right && dir != Dir_Left;
    // Example: with opposite (0, 0), grip (100, 50) and target (150, 50) on the right handle, sx =
    // 150 / 100 = 1.5, and sy = 1 because that handle does not scale y.
    const double sx = axisFactor(target.x(), grip.x(), opposite.x(), scalesX);
    const double sy = axisFactor(target.y(), grip.y(), opposite.y(), scalesY);
    const QPointF origin = opposite;
    visitShape(item, [&](auto *shape) { shape->stretchBy(dir, sx, sy, origin); });
    // Kept in the edit record so that the resize undo step has the total factors.
    gesture.edit.scale = QPointF(sx, sy);
    emit scene->itemResize(item, dir, QPointF(sx, sy));
}

void SelectTool::hover(QGraphicsItem *item, const QPointF &scenePos, DrawScene *scene)
{
    const int dir = handleAt(item, scenePos);
    // The box handles lie in the range Dir_LeftTop to Dir_Left. A control point keeps the current
    // cursor.
    if (dir >= Dir_LeftTop && dir <= Dir_Left) {
        setViewCursor(scene, boxHandleCursor(dir));
        hoverHandle = true;
    } else if (dir >= Dir_Control) {
        hoverHandle = true;
    } else {
        setViewCursor(scene, Qt::ArrowCursor);
        hoverHandle = false;
    }
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    if (event->button() != Qt::LeftButton)
        return;
    DrawTool::mouseReleaseEvent(event, scene);
    const QPointF delta = gesture.last - gesture.down;
    const int selectedCount = scene->selectedItems().size();
    if (QGraphicsItem *item = singleSelectedItem(scene)) {
        // A release without movement leaves the geometry as Qt or the press left it.
        if (gesture.selectMode == 2 && moved(delta))
            drop(item, scene);
        else if ((gesture.selectMode == 3 || gesture.selectMode == 5) && moved(delta))
            settle(item, scene);
    } else if (selectedCount > 1 && gesture.selectMode == 2 && moved(delta)) {
        dropSeveral(scene);
    }
    if (gesture.selectMode == 1)
        setViewDragMode(scene, QGraphicsView::NoDrag);
    // Called on every left release, whatever gesture it ends.
    scene->finishEdit();

    outline.clear();
    hoverHandle = false;
    gesture.selectMode = 0;
    gesture.dragHandle = Dir_None;
    // grip is cleared only after settle() has used it.
    opposite = QPointF();
    grip = QPointF();
    scene->mouseEvent(event);
}

void SelectTool::settle(QGraphicsItem *item, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    // Taken in scene coordinates before normalizing, so it names the same point whatever
    // normalizing does to the item's own coordinates.
    const QPointF target = item->mapToScene(resizeTarget(item, gesture));
    visitShape(item, [](auto *shape) { shape->normalizeGeometry(); });
    const ShapeEdit &edit = gesture.edit;
    // Only a resize of exactly this item is placed on whole pixels; a control-point drag keeps its
    // normalized geometry.
    if (edit.kind == ShapeEdit::Resize && edit.items == QList<QGraphicsItem *> { item })
        placeOnWholePixels(item, edit.before.first(), edit.handle, target);
    emit scene->itemSettled(item);
}

void SelectTool::drop(QGraphicsItem *item, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    const QPointF delta = gesture.last - gesture.down;
    QSizeF size;
    visitShape(item, [&](auto *shape) { size = QSizeF(shape->width(), shape->height()); });
    QPointF pos = startPos + delta;
    // The picture's edges hold the item; the upper bounds first, so that 0 wins for an
    // item larger than the picture.
    pos.setX(qMax<qreal>(qMin<qreal>(pos.x(), gesture.bounds.width() - size.width()), 0));
    pos.setY(qMax<qreal>(qMin<qreal>(pos.y(), gesture.bounds.height() - size.height()), 0));
    item->setPos(wholePixel(pos));
    // The exact pointer delta is reported, not the snapped position.
    emit scene->itemMoved(item, delta);
}

// Qt has moved the items along with the exact pointer; they land the whole pixels the
// pointer moved from where they were.
void SelectTool::dropSeveral(DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    const QPointF delta = gesture.last - gesture.down;
    const ShapeEdit &edit = gesture.edit;
    // Entry i of before belongs to item i, as the record was built at the press.
    for (int i = 0; i < edit.items.size(); ++i)
        edit.items.at(i)->setPos(wholePixel(edit.before.at(i).pos + delta));
    // A null item reports a move of several items.
    emit scene->itemMoved(nullptr, delta);
}
