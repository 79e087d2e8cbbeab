#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

#include "shapegeometry.h"

class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsScene;

// Undo commands for the shapes of a scene, each named in the user's words ("Move",
// "Add character"). Most are pushed after the change happened interactively, so their
// first redo() changes nothing.
//
// Ownership: the scene owns its items; a command deletes an item only when, at the
// command's destruction, the item still exists and belongs to no scene (nobody else can
// own it then). Items the scene deleted are recognised and left alone.

// Records an item that was added to the scene (or is added by the first redo, for paste).
// Named after the scene's shapes: "Add character" in the icon-font tool.
class AddShapeCommand : public QUndoCommand
{
public:
    AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item() const { return m_item; }
    QPointF initialPosition() const { return m_initialPosition; }
    // Shapes recorded by add commands since the program started.
    static int createdShapes();

private:
    QGraphicsItem *m_item;
    QPointer<QObject> m_guard;
    QGraphicsScene *m_scene;
    QPointF m_initialPosition;
};

// Takes the scene's selected items out of the scene (the first redo does it): "Delete".
class RemoveShapeCommand : public QUndoCommand
{
public:
    explicit RemoveShapeCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~RemoveShapeCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items() const { return m_items; }

private:
    QGraphicsScene *m_scene;
    QList<QGraphicsItem *> m_items;
    QList<QPointer<QObject>> m_guards;
};

// A move that already happened. Undo and redo put each item exactly where it was and
// where it went.
class MoveShapeCommand : public QUndoCommand
{
public:
    // By `delta`: of the scene's selection, or of one item.
    MoveShapeCommand(QGraphicsScene *scene, const QPointF &delta, QUndoCommand *parent = nullptr);
    MoveShapeCommand(QGraphicsItem *item, const QPointF &delta, QUndoCommand *parent = nullptr);
    // Of `items`, from the positions `from`.
    MoveShapeCommand(const QList<QGraphicsItem *> &items, const QVector<QPointF> &from,
        QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items() const { return m_items; }

private:
    QList<QGraphicsItem *> m_items;
    QVector<QPointF> m_from;
    QVector<QPointF> m_to;
    bool m_moved = true;
};

// Shapes whose geometry a change set: undo puts back exactly what they were, redo what
// they became (taken when the step is first undone, so a change still under way when it
// was pushed is whole by then).
class GeometryCommand : public QUndoCommand
{
public:
    // `before`: the geometry of each of `items` before the change, which has happened.
    GeometryCommand(const QList<QGraphicsItem *> &items, const QVector<ShapeGeometry> &before,
        const QString &text, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items() const { return m_items; }

protected:
    // A later change of the same shapes joins this step: undo goes back to before both,
    // and what they became is taken again.
    void extendToLaterChange() { m_after.clear(); }

private:
    QList<QGraphicsItem *> m_items;
    QVector<ShapeGeometry> m_before;
    QVector<ShapeGeometry> m_after;
};

// A resize by total factors from `handle`: "Resize". Resizes of an item with the same
// handle merge into one step, which undo takes back whole.
class ResizeShapeCommand : public GeometryCommand
{
public:
    enum { Id = 1234 };

    // A resize under way or done, stretched by `scale` from the geometry the item last
    // settled in; undo returns to that geometry.
    ResizeShapeCommand(
        QGraphicsItem *item, int handle, const QPointF &scale, QUndoCommand *parent = nullptr);
    // A finished resize of an item that was `before`.
    ResizeShapeCommand(QGraphicsItem *item, int handle, const QPointF &scale,
        const ShapeGeometry &before, QUndoCommand *parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *other) override;

    QGraphicsItem *item() const { return items().first(); }
    int handle() const { return m_handle; }
    // The handle that stands where `handle` was, once a factor turned the box inside out.
    int flippedHandle() const { return m_flippedHandle; }
    QPointF scale() const { return m_scale; }

private:
    int m_handle;
    int m_flippedHandle;
    QPointF m_scale;
};

// A control point (dir 9 and up: corner radius, angle, vertex) dragged: "Reshape". Drags
// of the same point of an item merge into one step.
class ControlShapeCommand : public GeometryCommand
{
public:
    enum { Id = 1235 };

    // The point dragged from `lastPos` to `newPos`, scene coordinates; undo puts it back
    // as a drag to `lastPos` would.
    ControlShapeCommand(QGraphicsItem *item, int handle, const QPointF &newPos,
        const QPointF &lastPos, QUndoCommand *parent = nullptr);
    // A finished drag of an item that was `before`.
    ControlShapeCommand(QGraphicsItem *item, int handle, const ShapeGeometry &before,
        QUndoCommand *parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    int m_handle;
};

// A rotation from `oldAngle` to the item's rotation at construction, in degrees: "Rotate".
class RotateShapeCommand : public QUndoCommand
{
public:
    RotateShapeCommand(QGraphicsItem *item, qreal oldAngle, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsItem *m_item;
    qreal m_oldAngle;
    qreal m_newAngle;
};

// A group the caller has already built (e.g. with DrawScene::createGroup): "Group".
// Deletes the group at destruction when it is undone (out of the scene, members released).
class GroupShapeCommand : public QUndoCommand
{
public:
    GroupShapeCommand(
        QGraphicsItemGroup *group, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~GroupShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QGraphicsItemGroup *m_group;
    QPointer<QObject> m_guard;
    QGraphicsScene *m_scene;
    QList<QGraphicsItem *> m_items;
    bool m_undone = false;
};

// Dissolves a group; created before the group is dissolved, the first redo dissolves it:
// "Ungroup". Deletes the group at destruction when it is done (out of the scene, members
// released).
class UnGroupShapeCommand : public QUndoCommand
{
public:
    UnGroupShapeCommand(
        QGraphicsItemGroup *group, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~UnGroupShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QGraphicsItemGroup *m_group;
    QPointer<QObject> m_guard;
    QGraphicsScene *m_scene;
    QList<QGraphicsItem *> m_items;
};

// The handle that stands where `handle` was once a drag turned the box inside out
// (a negative factor mirrors it); 0 when the mirroring leaves the handle unchanged.
int mirroredHandle(int handle, qreal sx, qreal sy);
