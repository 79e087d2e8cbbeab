/*
 * Holds the behaviour every tool shares and the helpers they use. A press records the pixel it
 * happened at and clears the scene's edit snapshot. A move records the pointer clamped to the
 * picture bounds. A release that lands on the press pixel hands control back to the selection
 * tool, and a double click on a shape can ask for its editor. DashedOutline keeps at most one
 * preview item in a scene and uses a QPointer to notice when that scene has gone.
 */
#include "drawtool.h"

#include "drawscene.h"
#include "shapevisit.h"

#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPen>
#include <QtGlobal>

namespace {

// A coordinate of the pointer kept inside [0, bound]; the test is on its whole part.
qreal clampToScene(qreal value, int bound)
{
    // Example with bound 100: a value whose whole part is 100 or more gives 100, one whose whole
    // part is below 1 gives 0, and 50.3 stays 50.3.
    const int whole = int(paintable(value));
    if (whole >= bound)
        return bound;
    if (whole < 1)
        return 0;
    return value;
}

} // namespace

DrawTool::DrawTool(DrawShape key)
    : key(key)
{
}

DrawTool::~DrawTool() = default;

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    gesture.down = pixelOf(event);
    gesture.last = gesture.down;
    // The previous gesture's snapshot is dropped, so a new gesture never reports an old edit.
    gesture.edit = ShapeEdit();
}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    const QPointF pos = pixelOf(event);
    gesture.last = QPointF(clampToScene(pos.x(), gesture.bounds.width()),
        clampToScene(pos.y(), gesture.bounds.height()));
}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    ToolState &gesture = scene->toolState();
    // A click without a drag (release on the press pixel) ends the tool, and setMode announces the
    // switch back to selection.
    if (samePoint(pixelOf(event), gesture.down))
        scene->setMode(selection);
    setViewCursor(scene, Qt::ArrowCursor);
}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (!scene->options().doubleClickEditsShape)
        return;
    // Handles keep their screen size, so the hit test needs the view's transform.
    QTransform deviceTransform;
    // Without a view behind the event widget, the identity transform is used for the hit test.
    if (QWidget *viewport = event->widget()) {
        if (auto *view = qobject_cast<QGraphicsView *>(viewport->parentWidget()))
            deviceTransform = view->transform();
    }
    QGraphicsItem *top = scene->itemAt(event->scenePos(), deviceTransform);
    // Only the topmost item counts, and only when it is a shape, so a double click on a handle or
    // a preview asks for nothing.
    if (top && top->type() == ShapeType)
        emit scene->itemAttrSet();
}

QGraphicsItem *DrawTool::singleSelectedItem(QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

int DrawTool::handleAt(QGraphicsItem *item, const QPointF &scenePos)
{
    int dir = Dir_None;
    visitShape(item, [&](auto *shape) {
        const QVector<SizeHandleRect *> &handles = shape->handles();
        // The first handle hit, searching backwards, wins. The return inside the loop leaves only
        // the lambda, and dir carries the result out.
        for (int i = handles.size() - 1; i >= 0; --i) {
            const SizeHandleRect *handle = handles.at(i);
            // The hit test uses the handle's own shape in its local coordinates, so rotation and
            // scale of the handle are accounted for.
            if (handle->shape().contains(handle->mapFromScene(scenePos))) {
                dir = handle->dir();
                return;
            }
        }
    });
    return dir;
}

bool DrawTool::samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-12 && qAbs(a.y() - b.y()) < 1e-12;
}

QPointF DrawTool::pixelOf(const QGraphicsSceneMouseEvent *event)
{
    return wholePixel(event->scenePos());
}

void DrawTool::setViewCursor(QGraphicsScene *scene, const QCursor &cursor)
{
    const QList<QGraphicsView *> views = scene->views();
    for (QGraphicsView *view : views)
        view->setCursor(cursor);
}

void DrawTool::setViewDragMode(QGraphicsScene *scene, QGraphicsView::DragMode mode)
{
    const QList<QGraphicsView *> views = scene->views();
    for (QGraphicsView *view : views)
        view->setDragMode(mode);
}

DashedOutline::~DashedOutline()
{
    clear();
}

void DashedOutline::show(QGraphicsItem *item, QGraphicsScene *scene)
{
    // Any earlier preview is removed first, so at most one outline exists per DashedOutline.
    clear();
    m_item = new QGraphicsPathItem(item->shape());
    m_item->setPen(QPen(Qt::DashLine));
    // Position, origin, transform, rotation, scale and z are all copied, so the outline lies
    // exactly over the item and at its depth.
    m_item->setPos(item->pos());
    m_item->setTransformOriginPoint(item->transformOriginPoint());
    m_item->setTransform(item->transform());
    m_item->setRotation(item->rotation());
    m_item->setScale(item->scale());
    m_item->setZValue(item->zValue());
    scene->addItem(m_item);
    m_scene = scene;
}

void DashedOutline::clear()
{
    // Without its scene the preview is already gone with it.
    if (m_item && m_scene)
        delete m_item;
    m_item = nullptr;
    m_scene = nullptr;
}

QGraphicsPathItem *DashedOutline::item() const
{
    // The stored pointer may still be set after its scene was destroyed, so the scene guard
    // decides what item() returns.
    return m_scene ? m_item : nullptr;
}
