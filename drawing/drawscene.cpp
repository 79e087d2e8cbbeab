/*
 * Holds the picture's shapes and its tools, and turns user gestures into reported edits. Mouse
 * events go straight to the tool ToolState::shape names, while arrow keys, alignment and grouping
 * are handled here. Each of them moves items first and announces every step by itemMoved or
 * itemResize. The whole change is then reported once by shapesEdited: beginEdit stores a snapshot
 * in m_toolState.edit (or keyPressEvent stores one in m_nudge), and finishEdit or the key release
 * passes it to report. Tools, the scene and this file share one ToolState, so a gesture's snapshot
 * lives in the scene rather than in a tool.
 */
#include "drawscene.h"

#include "drawinglog.h"
#include "graphicsitemgroup.h"
#include "polygontool.h"
#include "recttool.h"
#include "rotatepointtool.h"
#include "rotationtool.h"
#include "selecttool.h"
#include "shapefactory.h"
#include "shapevisit.h"

#include <algorithm>
#include <utility>

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

Q_LOGGING_CATEGORY(lumoDrawing, "lumo.drawing", QtInfoMsg)

namespace {

bool isGroupMember(const QGraphicsItem *item)
{
    // True only when the direct parent is a group; an item nested deeper, or inside some other
    // parent item, is not counted.
    return dynamic_cast<QGraphicsItemGroup *>(item->parentItem()) != nullptr;
}

bool isZero(const QPointF &delta)
{
    return delta.x() == 0.0 && delta.y() == 0.0;
}

// The nearest item that holds every one of `items`; null when they share none.
QGraphicsItem *closestCommonAncestor(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return nullptr;
    // The search starts at the first item's parent, so the first item itself is never the answer.
    // For example, items A and B that are both children of group G give G, even when A is also a
    // parent of B.
    for (QGraphicsItem *ancestor = items.first()->parentItem(); ancestor;
         ancestor = ancestor->parentItem()) {
        const bool holdsAll = std::all_of(items.begin() + 1, items.end(),
            [ancestor](const QGraphicsItem *item) { return ancestor->isAncestorOf(item); });
        if (holdsAll)
            return ancestor;
    }
    return nullptr;
}

// The logical size of a shape; an invalid size for anything that is not one.
QSizeF shapeSize(QGraphicsItem *item)
{
    // (-1, -1) is left in place when visitShape does not call the lambda, so callers test
    // isValid() to tell shapes from other items.
    QSizeF size(-1, -1);
    visitShape(item, [&size](auto *shape) { size = QSizeF(shape->width(), shape->height()); });
    return size;
}

// Resizes a shape to the reference's width (mode 9), height (10) or both (11), keeping the
// opposite edge in place; returns the handle dir of the resize, 0 when nothing changed.
int equaliseSize(QGraphicsItem *item, AlignMode mode, const QSizeF &refSize, QPointF *scale)
{
    int dir = 0;
    visitShape(item, [&](auto *shape) {
        const bool needsWidth = mode != SameHeight;
        const bool needsHeight = mode != SameWidth;
        // A collapsed side has no factor that would give it the reference's size.
        if ((needsWidth && shape->width() == 0) || (needsHeight && shape->height() == 0))
            return;
        const double sx = needsWidth ? refSize.width() / shape->width() : 1;
        const double sy = needsHeight ? refSize.height() / shape->height() : 1;
        if (sx == 1 && sy == 1)
            return;
        dir = mode == SameWidth ? Dir_Right : mode == SameHeight ? Dir_Bottom : Dir_RightBottom;
        shape->stretchBy(dir, sx, sy, shape->oppositeHandlePosition(dir));
        shape->normalizeGeometry();
        *scale = QPointF(sx, sy);
    });
    return dir;
}

} // namespace

DrawScene::DrawScene(QObject *parent)
    : DrawScene(SceneOptions(), parent)
{
}

DrawScene::DrawScene(const SceneOptions &options, QObject *parent)
    : QGraphicsScene(parent)
    , m_options(options)
{
    // The order of emplacement is the order tools() reports, and tool() returns the first match,
    // so a second tool of the same key added later is never used.
    m_tools.emplace_back(new SelectTool);
    m_tools.emplace_back(new RectTool(rectangle));
    m_tools.emplace_back(new RectTool(roundrect));
    m_tools.emplace_back(new RectTool(ellipse));
    m_tools.emplace_back(new PolygonTool(line));
    m_tools.emplace_back(new PolygonTool(polygon));
    m_tools.emplace_back(new PolygonTool(bezier));
    m_tools.emplace_back(new PolygonTool(polyline));
    m_tools.emplace_back(new RotationTool);
    if (options.rotationPointTool)
        m_tools.emplace_back(new RotatePointTool);
    // The scene owns this rectangle once it is added; nothing here deletes it.
    m_emptyItem = new QGraphicsRectItem();
    m_emptyItem->setAcceptHoverEvents(true);
    addItem(m_emptyItem);
}

// The tools' previews are items of this scene; they go with it. Qt takes items out of an
// index it has not built yet one by one, in time quadratic in their number (a large project
// read and never shown); an area query builds it, and the items then go in linear time.
DrawScene::~DrawScene()
{
    // The returned list is thrown away; only the side effect of the query is wanted, and the tiny
    // rectangle keeps the query itself cheap.
    items(QRectF(0, 0, 1, 1));
}

const ShapeFactory &DrawScene::shapeFactory() const
{
    // Falls back to the framework's plain factory when the options named none.
    return m_options.shapes ? *m_options.shapes : ShapeFactory::plain();
}

void DrawScene::setMode(DrawShape shape)
{
    // Setting the current tool again emits nothing, so tools that hand back to selection on every
    // click do not trigger repeated modeChanged signals.
    if (m_toolState.shape == shape)
        return;
    m_toolState.shape = shape;
    emit modeChanged(shape);
}

QList<DrawTool *> DrawScene::tools() const
{
    QList<DrawTool *> list;
    for (const auto &tool : m_tools)
        list.append(tool.get());
    return list;
}

DrawTool *DrawScene::tool(DrawShape key) const
{
    for (const auto &tool : m_tools) {
        if (tool->key == key)
            return tool.get();
    }
    return nullptr;
}

void DrawScene::beginEdit(ShapeEdit::Kind kind, const QList<QGraphicsItem *> &items)
{
    m_toolState.edit = ShapeEdit::of(kind, items);
}

void DrawScene::finishEdit()
{
    // The stored snapshot is swapped out for an empty ShapeEdit before reporting, so a gesture's
    // edit can be reported only once.
    report(std::exchange(m_toolState.edit, ShapeEdit()));
}

void DrawScene::report(const ShapeEdit &edit)
{
    if (edit.changedAnything())
        emit shapesEdited(edit);
}

void DrawScene::align(AlignMode mode)
{
    if (selectedItems().isEmpty())
        return;
    // The snapshot is taken before any item moves, so the reported edit holds the positions from
    // before the alignment.
    beginEdit(ShapeEdit::Align, selectedItems());
    m_toolState.edit.alignMode = mode;
    if (mode == SpaceHorizontally)
        distributeItems(Qt::Horizontal);
    else if (mode == SpaceVertically)
        distributeItems(Qt::Vertical);
    else
        alignItems(mode);
    finishEdit();
}

void DrawScene::alignItems(AlignMode mode)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    // The reference is whatever selectedItems() lists first. align has already returned on an
    // empty selection, so first() has an element.
    QGraphicsItem *reference = selected.first();
    const QRectF R = reference->sceneBoundingRect();
    const QPointF c = R.center();
    // The reference centre is made whole (through paintable) for the edge modes; the centre modes
    // use the exact c instead.
    const int icx = int(paintable(c.x()));
    const int icy = int(paintable(c.y()));
    const QSizeF refSize = shapeSize(reference);

    for (QGraphicsItem *item : selected) {
        // Items inside a group are left out; only items whose parent is not a group are moved or
        // resized here.
        if (isGroupMember(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        const QPointF e = r.center();
        // tx and ty start at the item's own centre. A mode changes only the coordinate it aligns,
        // and the move is the difference afterwards. Example: a reference at y 20 with height 30
        // has icy 35. An item of height 10 under AlignTop gets ty = 35 + (10 - 30) / 2 = 25, which
        // puts its top at 20.
        qreal tx = e.x();
        qreal ty = e.y();
        switch (mode) {
        case AlignTop:
            ty = icy + (r.height() - R.height()) / 2;
            break;
        case AlignHCenter:
            ty = c.y();
            break;
        case AlignVCenter:
            tx = c.x();
            break;
        case AlignBottom:
            ty = icy - (r.height() - R.height()) / 2;
            break;
        case AlignLeft:
            tx = icx - (R.width() - r.width()) / 2;
            break;
        case AlignRight:
            tx = icx + (R.width() - r.width()) / 2;
            break;
        case AlignCenter:
            tx = c.x();
            ty = c.y();
            break;
        case SameWidth:
        case SameHeight:
        // The size modes leave tx and ty untouched, so the delta below is zero and these modes
        // only resize. The reference itself gets factors of 1 and is skipped inside equaliseSize.
        case SameSize: {
            QPointF scale;
            // A reference that is not a shape has no size to copy, so no item is resized.
            if (!refSize.isValid())
                break;
            if (const int dir = equaliseSize(item, mode, refSize, &scale))
                emit itemResize(item, dir, scale);
            break;
        }
        case SpaceHorizontally:
        // The spacing modes are routed to distributeItems by align and never reach this switch
        // with effect.
        case SpaceVertically:
            break;
        }
        const QPointF delta(tx - e.x(), ty - e.y());
        if (!isZero(delta)) {
            item->setPos(item->pos() + delta);
            emit itemMoved(item, delta);
        }
    }
}

void DrawScene::distributeItems(Qt::Orientation orientation)
{
    struct Span
    {
        QGraphicsItem *item;
        qreal start;
        qreal size;
    };
    const bool horizontal = orientation == Qt::Horizontal;
    QList<Span> spans;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (isGroupMember(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        spans.append(
            horizontal ? Span { item, r.x(), r.width() } : Span { item, r.y(), r.height() });
    }
    // With fewer than two spans there is no gap to share. This check also keeps the divisor below
    // from being zero.
    if (spans.size() < 2)
        return;
    // The spans are ordered by centre. The sort is stable, so items with equal centres keep their
    // selection order.
    std::stable_sort(spans.begin(), spans.end(),
        [](const Span &a, const Span &b) { return a.start + a.size / 2 < b.start + b.size / 2; });

    qreal total = 0;
    for (const Span &span : qAsConst(spans))
        total += span.size;
    // The first and last spans stay put, and the free room between them is split evenly. Example:
    // spans (0, 10), (30, 20) and (100, 10) give total 40, extent 110 and gap 35. The middle span
    // then starts at 45 and is shifted by 15.
    const qreal extent = spans.last().start + spans.last().size - spans.first().start;
    const float gap = float(extent - total) / float(spans.size() - 1);

    qreal v = spans.first().start;
    for (const Span &span : qAsConst(spans)) {
        const qreal shift = v - span.start;
        // An item already in place is not reported: no empty undo steps.
        if (shift != 0) {
            const QPointF delta = horizontal ? QPointF(shift, 0) : QPointF(0, shift);
            span.item->setPos(span.item->pos() + delta);
            emit itemMoved(span.item, delta);
        }
        v += span.size + gap;
    }
}

GraphicsItemGroup *DrawScene::createGroup(const QList<QGraphicsItem *> &items, bool addToScene)
{
    QGraphicsItem *ancestor = closestCommonAncestor(items);
    // The group is created as a child of the common ancestor, so it sits in that ancestor's scene.
    // Only a group without an ancestor has to be added to the scene explicitly.
    auto *group = new GraphicsItemGroup(ancestor);
    if (!ancestor && addToScene)
        addItem(group);
    for (QGraphicsItem *item : items) {
        item->setSelected(false);
        // An item that is already a group member stays in its own group, although it is still
        // deselected.
        if (!isGroupMember(item))
            group->addToGroup(item);
    }
    group->normalizeGeometry();
    return group;
}

void DrawScene::destroyGroup(QGraphicsItemGroup *group)
{
    group->setSelected(false);
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        // Handle children are not members. They stay with the group and are deleted along with it.
        if (child->type() == HandleType)
            continue;
        // A member refuses selection while it is inside the group, so it leaves first.
        group->removeFromGroup(child);
        child->setSelected(true);
    }
    // The removal is skipped when the group is not in this scene, but the group is deleted either
    // way; its caller must not use the pointer afterwards.
    if (group->scene() == this)
        removeItem(group);
    delete group;
}

void DrawScene::mouseEvent(QGraphicsSceneMouseEvent *event)
{
    // Event types other than press, move and release are ignored.
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
}

void DrawScene::keyPressEvent(QKeyEvent *event)
{
    // The flag is reset on every key press, so after a non-arrow key the next release reports no
    // move.
    nudged = false;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPointF(-1, 0);
        nudged = true;
        break;
    case Qt::Key_Up:
        step = QPointF(0, -1);
        nudged = true;
        break;
    case Qt::Key_Right:
        step = QPointF(1, 0);
        nudged = true;
        break;
    case Qt::Key_Down:
        step = QPointF(0, 1);
        nudged = true;
        break;
    default:
        break;
    }
    if (nudged) {
        const QList<QGraphicsItem *> selected = selectedItems();
        // The snapshot is taken only on the first arrow press of a gesture; auto-repeated presses
        // just add their steps to nudgeDelta. Example: three Right presses give nudgeDelta (1, 0),
        // then (2, 0), then (3, 0).
        if (!m_nudge)
            m_nudge = ShapeEdit::of(ShapeEdit::Move, selected);
        nudgeDelta += step;
        // A shape between pixels (read from an older project) steps from the pixel it
        // is shown at.
        for (QGraphicsItem *item : selected)
            item->setPos(wholePixel(item->pos()) + step);
    }
    // The press always reaches QGraphicsScene as well, so items with focus still receive every
    // key.
    QGraphicsScene::keyPressEvent(event);
}

void DrawScene::keyReleaseEvent(QKeyEvent *event)
{
    // Some window systems send a release before every auto-repeated press; the gesture
    // ends only with the real release, so held keys give one undoable move.
    if (!event->isAutoRepeat()) {
        // Only the total is reported, with a null item, because a nudge moves the whole selection
        // rather than one item.
        if (nudged && !selectedItems().isEmpty())
            emit itemMoved(nullptr, nudgeDelta);
        nudgeDelta = QPointF();
        if (m_nudge)
            report(*std::exchange(m_nudge, std::nullopt));
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void DrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = currentTool())
        tool->mousePressEvent(event, this);
}

void DrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF at = event->scenePos();
    // The status position is truncated to whole pixels before the tool sees the event.
    emit positionChange(int(wholePixel(at.x())), int(wholePixel(at.y())));
    if (DrawTool *tool = currentTool())
        tool->mouseMoveEvent(event, this);
}

void DrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = currentTool())
        tool->mouseReleaseEvent(event, this);
}

void DrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = currentTool())
        tool->mouseDoubleClickEvent(event, this);
}
