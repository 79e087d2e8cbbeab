/*
 * Turns drawing edits (add, delete, move, resize, reshape, rotate, group, ungroup) into undoable
 * steps that share a few helpers. Geometry steps record the state before an edit and read the
 * state after it lazily, so a step pushed after the change was already made does not apply it
 * twice. Steps that take items out of the scene own them while they are out. They use a QObject
 * guard so that they delete an item only if it still exists and no scene holds it. Resize and
 * reshape steps merge consecutive drags of one handle into a single undo step.
 */
#include "commands.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>

#include "drawingtext.h"
#include "drawscene.h"
#include "drawtypes.h"
#include "graphicsitemgroup.h"
#include "shapevisit.h"

// The catalogue of the step names lives in this static library; it is registered here,
// with the steps, so that every program that records them can load it.
static void registerDrawingCatalogue()
{
    Q_INIT_RESOURCE(drawing_cn);
}
Q_CONSTRUCTOR_FUNCTION(registerDrawingCatalogue)

namespace {

// Only AddShapeCommand's constructor increments this, and createdShapes() reports it; nothing in
// this file lowers it.
int s_createdShapes = 0;

// Shapes are QObjects: the guard tells whether the scene deleted the item meanwhile.
QPointer<QObject> guardOf(QGraphicsItem *item)
{
    // The cast gives null for items that are not QObjects, so their guard is empty from the start
    // and deleteOrphan never touches them.
    return dynamic_cast<QObject *>(item);
}

// Deletes an item that still exists and that no scene owns any more. Items that are not
// QObjects cannot be checked and are left alone.
void deleteOrphan(QGraphicsItem *item, const QPointer<QObject> &guard)
{
    // The guard being non-null means the item has not been deleted elsewhere, and a null scene
    // means it is out of the scene, so deleting it here cannot double-free.
    if (guard && !item->scene())
        delete item;
}

bool isGroupMember(const QGraphicsItem *item)
{
    // Members are handled through their group, so add and remove steps skip them.
    return dynamic_cast<QGraphicsItemGroup *>(item->parentItem()) != nullptr;
}

void repaint(QGraphicsScene *scene)
{
    if (scene)
        scene->update();
}

void normalize(QGraphicsItem *item)
{
    visitShape(item, [](auto *shape) { shape->normalizeGeometry(); });
}

// What the scene's shapes are called in the step that adds one.
QString addedText(const QGraphicsScene *scene)
{
    const auto *drawScene = qobject_cast<const DrawScene *>(scene);
    // A scene that is not a DrawScene falls back to the generic shape wording.
    switch (drawScene ? drawScene->options().noun : ShapeNoun::Shape) {
    case ShapeNoun::Character:
        return DrawingText::tr("Add character");
    case ShapeNoun::TouchArea:
        return DrawingText::tr("Add touch area");
    default:
        return DrawingText::tr("Add shape");
    }
}

// The geometry that `change` would leave, worked out on the item and then taken back.
template <typename Change> ShapeGeometry geometryAfter(QGraphicsItem *item, Change &&change)
{
    // The item ends exactly as it began: the change and the normalizing are applied, read off and
    // then undone by restoring the saved record.
    const ShapeGeometry now = geometryOf(item);
    visitShape(item, [&change](auto *shape) {
        change(shape);
        shape->normalizeGeometry();
    });
    const ShapeGeometry after = geometryOf(item);
    restoreGeometry(item, now);
    return after;
}

// A resize stretches from what the item last settled in; factors of 1 give it back.
ShapeGeometry stretchBase(QGraphicsItem *item, int dir)
{
    // Factors of 1 about the opposite handle change nothing but still normalize, so this gives the
    // settled geometry without moving the item; resize steps use it as their before state.
    return geometryAfter(item,
        [dir](auto *shape) { shape->stretchBy(dir, 1, 1, shape->oppositeHandlePosition(dir)); });
}

ShapeGeometry controlledTo(QGraphicsItem *item, int dir, const QPointF &scenePos)
{
    // Called with the drag's previous position, so the recorded before state is the shape with its
    // control point where it last was.
    return geometryAfter(item, [&](auto *shape) { shape->controlTo(dir, scenePos); });
}

QVector<ShapeGeometry> geometriesOf(const QList<QGraphicsItem *> &items)
{
    QVector<ShapeGeometry> list;
    for (QGraphicsItem *item : items)
        list.append(geometryOf(item));
    return list;
}

void restoreAll(const QList<QGraphicsItem *> &items, const QVector<ShapeGeometry> &geometries)
{
    // Both lists must be in the same order and of the same length; a shorter geometry list would
    // index out of range.
    for (int i = 0; i < items.size(); ++i)
        restoreGeometry(items.at(i), geometries.at(i));
}

QList<QGraphicsItem *> membersOf(const QGraphicsItemGroup *group)
{
    QList<QGraphicsItem *> list;
    for (QGraphicsItem *child : group->childItems()) {
        // Handles are child items of the group as well, and they must not be treated as members.
        if (child->type() != HandleType)
            list.append(child);
    }
    return list;
}

// Members leave before they are selected: inside a group they refuse selection.
void releaseMembers(
    QGraphicsItemGroup *group, const QList<QGraphicsItem *> &members, bool normalizeMembers)
{
    group->setSelected(false);
    for (QGraphicsItem *member : members) {
        // A member that has already left this group is skipped, so a release after partial changes
        // does not disturb it.
        if (member->parentItem() != group)
            continue;
        // It must leave before setSelected: while inside the group, shapeItemChange would refuse
        // the selection.
        group->removeFromGroup(member);
        member->setSelected(true);
        if (normalizeMembers)
            normalize(member);
    }
}

// The group goes back first, so members join a group that is in their scene.
void regroupMembers(
    QGraphicsItemGroup *group, QGraphicsScene *scene, const QList<QGraphicsItem *> &members)
{
    if (!group->scene() && scene)
        scene->addItem(group);
    for (QGraphicsItem *member : members) {
        // Deselected first so that a selected member does not carry its own handles into the
        // group.
        member->setSelected(false);
        if (!isGroupMember(member))
            group->addToGroup(member);
    }
}

void restoreGroup(QGraphicsItemGroup *group, QGraphicsScene *scene)
{
    if (!group->scene() && scene)
        scene->addItem(group);
    group->setSelected(true);
    repaint(scene);
}

void dropGroup(QGraphicsItemGroup *group, QGraphicsScene *scene)
{
    if (group->scene())
        group->scene()->removeItem(group);
    repaint(scene);
}

} // namespace

int mirroredHandle(int handle, qreal sx, qreal sy)
{
    // Each table maps a handle index 1..8 to its mirror; index 0 only pads the table so that
    // indices can be used directly.
    static const int leftRight[] = { 0, 3, 2, 1, 8, 7, 6, 5, 4 };
    static const int topBottom[] = { 0, 7, 6, 5, 4, 3, 2, 1, 8 };
    // The range check keeps the index inside the nine-entry tables; anything else means no flip.
    if (handle < Dir_LeftTop || handle > Dir_Left)
        return 0;
    int mirrored = handle;
    if (sx < 0)
        mirrored = leftRight[mirrored];
    if (sy < 0)
        mirrored = topBottom[mirrored];
    // Example: handle 1 with sx and sy both negative goes to leftRight[1] = 3, then topBottom[3] =
    // 5, so the result is 5. Handle 2 with only sx negative maps to itself and gives 0, meaning no
    // flip.
    return mirrored == handle ? 0 : mirrored;
}

AddShapeCommand::AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(addedText(scene), parent)
    , m_item(item)
    , m_guard(guardOf(item))
    , m_scene(scene)
    , m_initialPosition(item->pos())
{
    ++s_createdShapes;
}

AddShapeCommand::~AddShapeCommand()
{
    // Deletes the shape only when it is out of the scene, which is the case after undo, and only
    // while it still exists.
    deleteOrphan(m_item, m_guard);
}

int AddShapeCommand::createdShapes()
{
    return s_createdShapes;
}

void AddShapeCommand::undo()
{
    if (m_item->scene())
        m_item->scene()->removeItem(m_item);
    repaint(m_scene);
}

void AddShapeCommand::redo()
{
    if (!m_item->scene())
        m_scene->addItem(m_item);
    // Every redo puts the item back at the position it had when the command was made.
    m_item->setPos(m_initialPosition);
    repaint(m_scene);
}

RemoveShapeCommand::RemoveShapeCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(DrawingText::tr("Delete"), parent)
    , m_scene(scene)
    , m_items(scene->selectedItems())
{
    for (QGraphicsItem *item : qAsConst(m_items))
        m_guards.append(guardOf(item));
}

// Done, the command is the last holder of the items it took out of the scene.
RemoveShapeCommand::~RemoveShapeCommand()
{
    for (int i = 0; i < m_items.size(); ++i)
        deleteOrphan(m_items.at(i), m_guards.at(i));
}

void RemoveShapeCommand::undo()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        // Group members return with their group, and items already in a scene are not added twice.
        if (!isGroupMember(item) && !item->scene())
            m_scene->addItem(item);
    }
    repaint(m_scene);
}

void RemoveShapeCommand::redo()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (!isGroupMember(item) && item->scene() == m_scene)
            m_scene->removeItem(item);
    }
    repaint(m_scene);
}

MoveShapeCommand::MoveShapeCommand(
    QGraphicsScene *scene, const QPointF &delta, QUndoCommand *parent)
    : MoveShapeCommand(scene->selectedItems(), {}, parent)
{
    // Example: an item now at (30, 40) with delta (10, 0) gets from = (20, 40).
    for (const QPointF &to : qAsConst(m_to))
        m_from.append(to - delta);
}

MoveShapeCommand::MoveShapeCommand(QGraphicsItem *item, const QPointF &delta, QUndoCommand *parent)
    : MoveShapeCommand(QList<QGraphicsItem *> { item }, { item->pos() - delta }, parent)
{
}

MoveShapeCommand::MoveShapeCommand(
    const QList<QGraphicsItem *> &items, const QVector<QPointF> &from, QUndoCommand *parent)
    : QUndoCommand(DrawingText::tr("Move"), parent)
    , m_items(items)
    , m_from(from)
{
    for (QGraphicsItem *item : items)
        m_to.append(item->pos());
}

void MoveShapeCommand::undo()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setPos(m_from.at(i));
    // Clearing the flag makes every redo after an undo apply the stored positions; while it is
    // set, redo does nothing.
    m_moved = false;
}

void MoveShapeCommand::redo()
{
    if (m_moved)
        return;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setPos(m_to.at(i));
    if (!m_items.isEmpty())
        repaint(m_items.first()->scene());
}

GeometryCommand::GeometryCommand(const QList<QGraphicsItem *> &items,
    const QVector<ShapeGeometry> &before, const QString &text, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_items(items)
    , m_before(before)
{
}

void GeometryCommand::undo()
{
    // The after state is taken at the first undo, when the items still show the finished change;
    // later undos keep that record.
    if (m_after.isEmpty())
        m_after = geometriesOf(m_items);
    restoreAll(m_items, m_before);
}

// The first redo, at the push, finds the change made already.
void GeometryCommand::redo()
{
    // An empty record means the change is already on the items, so there is nothing to reapply.
    if (!m_after.isEmpty())
        restoreAll(m_items, m_after);
}

// The flipped handle is known from the start: a single step may already cross the
// opposite side.
ResizeShapeCommand::ResizeShapeCommand(
    QGraphicsItem *item, int handle, const QPointF &scale, QUndoCommand *parent)
    : ResizeShapeCommand(item, handle, scale, stretchBase(item, handle), parent)
{
}

ResizeShapeCommand::ResizeShapeCommand(QGraphicsItem *item, int handle, const QPointF &scale,
    const ShapeGeometry &before, QUndoCommand *parent)
    : GeometryCommand({ item }, { before }, DrawingText::tr("Resize"), parent)
    , m_handle(handle)
    , m_flippedHandle(mirroredHandle(handle, scale.x(), scale.y()))
    , m_scale(scale)
{
}

// Consecutive resizes with the same handle are one step; undo goes back to before the
// first of them, exactly.
bool ResizeShapeCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != Id)
        return false;
    const auto *resize = static_cast<const ResizeShapeCommand *>(other);
    // Only drags of the same item with the same handle merge; a different handle starts a new
    // step.
    if (resize->item() != item() || resize->m_handle != m_handle)
        return false;
    // The newer scale replaces this one while m_before stays as the first drag left it.
    m_scale = resize->m_scale;
    m_flippedHandle = mirroredHandle(m_handle, m_scale.x(), m_scale.y());
    extendToLaterChange();
    return true;
}

ControlShapeCommand::ControlShapeCommand(QGraphicsItem *item, int handle, const QPointF &newPos,
    const QPointF &lastPos, QUndoCommand *parent)
    : ControlShapeCommand(item, handle, controlledTo(item, handle, lastPos), parent)
{
    // Only the previous position is used, to compute the before state.
    Q_UNUSED(newPos)
}

ControlShapeCommand::ControlShapeCommand(
    QGraphicsItem *item, int handle, const ShapeGeometry &before, QUndoCommand *parent)
    : GeometryCommand({ item }, { before }, DrawingText::tr("Reshape"), parent)
    , m_handle(handle)
{
}

bool ControlShapeCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != Id)
        return false;
    const auto *controlled = static_cast<const ControlShapeCommand *>(other);
    // The whole item lists are compared, so the same single item is required.
    if (controlled->items() != items() || controlled->m_handle != m_handle)
        return false;
    extendToLaterChange();
    return true;
}

RotateShapeCommand::RotateShapeCommand(QGraphicsItem *item, qreal oldAngle, QUndoCommand *parent)
    : QUndoCommand(DrawingText::tr("Rotate"), parent)
    , m_item(item)
    , m_oldAngle(oldAngle)
    , m_newAngle(item->rotation())
{
}

void RotateShapeCommand::undo()
{
    m_item->setRotation(m_oldAngle);
    repaint(m_item->scene());
}

void RotateShapeCommand::redo()
{
    m_item->setRotation(m_newAngle);
    m_item->update();
}

GroupShapeCommand::GroupShapeCommand(
    QGraphicsItemGroup *group, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(DrawingText::tr("Group"), parent)
    , m_group(group)
    , m_guard(guardOf(group))
    , m_scene(scene)
    , m_items(membersOf(group))
{
}

GroupShapeCommand::~GroupShapeCommand()
{
    // Only an undone group is out of the scene and owned here; a group that is done belongs to the
    // scene.
    if (m_undone)
        deleteOrphan(m_group, m_guard);
}

void GroupShapeCommand::undo()
{
    // Members keep their current geometry on undo; ungroup's redo normalizes them instead.
    releaseMembers(m_group, m_items, false);
    dropGroup(m_group, m_scene);
    m_undone = true;
}

void GroupShapeCommand::redo()
{
    // The first redo, at the push, finds the group already formed, so regrouping is needed only
    // after an undo.
    if (m_undone)
        regroupMembers(m_group, m_scene, m_items);
    m_undone = false;
    restoreGroup(m_group, m_scene);
}

UnGroupShapeCommand::UnGroupShapeCommand(
    QGraphicsItemGroup *group, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(DrawingText::tr("Ungroup"), parent)
    , m_group(group)
    , m_guard(guardOf(group))
    , m_scene(scene)
    , m_items(membersOf(group))
{
}

UnGroupShapeCommand::~UnGroupShapeCommand()
{
    // A group with no members left is in its ungrouped state; after undo it holds members again
    // and stays alive.
    if (m_guard && membersOf(m_group).isEmpty())
        deleteOrphan(m_group, m_guard);
}

void UnGroupShapeCommand::undo()
{
    regroupMembers(m_group, m_scene, m_items);
    restoreGroup(m_group, m_scene);
}

void UnGroupShapeCommand::redo()
{
    releaseMembers(m_group, m_items, true);
    dropGroup(m_group, m_scene);
}
