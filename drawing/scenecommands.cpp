/*
 * Connects the scene's reports of finished edits to pushes on an undo stack. Added shapes and
 * shape edits are always recorded. Rotations are recorded only in the fuller mode, and the
 * shapes-only mode drops Reshape edits. Each connection uses the stack as its context, so it ends
 * when the stack is destroyed.
 */
#include "scenecommands.h"

#include <QGraphicsItem>
#include <QUndoStack>

#include "commands.h"
#include "drawingtext.h"
#include "drawscene.h"

namespace {

QString alignText(AlignMode mode)
{
    switch (mode) {
    case SpaceHorizontally:
        return DrawingText::tr("Space horizontally");
    case SpaceVertically:
        return DrawingText::tr("Space vertically");
    case SameWidth:
        return DrawingText::tr("Same width");
    case SameHeight:
        return DrawingText::tr("Same height");
    case SameSize:
        return DrawingText::tr("Same size");
    // Every other mode, the plain alignments among them, is named Align.
    default:
        return DrawingText::tr("Align");
    }
}

QVector<QPointF> positionsOf(const QVector<ShapeGeometry> &geometries)
{
    QVector<QPointF> positions;
    for (const ShapeGeometry &geometry : geometries)
        positions.append(geometry.pos);
    return positions;
}

// The undo step of one finished gesture; null for one that is not recorded.
QUndoCommand *stepFor(const ShapeEdit &edit, RecordedChanges which)
{
    switch (edit.kind) {
    case ShapeEdit::Move:
        // The step restores the positions the items had before the move.
        return new MoveShapeCommand(edit.items, positionsOf(edit.before));
    case ShapeEdit::Resize:
        return new ResizeShapeCommand(
            edit.items.first(), edit.handle, edit.scale, edit.before.first());
    case ShapeEdit::Reshape:
        if (which == RecordedChanges::Shapes)
            return nullptr;
        return new ControlShapeCommand(edit.items.first(), edit.handle, edit.before.first());
    case ShapeEdit::Align:
        return new GeometryCommand(edit.items, edit.before, alignText(edit.alignMode));
    }
    // Reached only for a kind outside the four listed.
    return nullptr;
}

} // namespace

void recordSceneChanges(DrawScene *scene, QUndoStack *stack, RecordedChanges which)
{
    // A drawn shape is one step: the drag that sizes it is part of drawing it.
    QObject::connect(scene, &DrawScene::itemAdded, stack,
        [scene, stack](QGraphicsItem *item) { stack->push(new AddShapeCommand(item, scene)); });
    QObject::connect(scene, &DrawScene::shapesEdited, stack, [stack, which](const ShapeEdit &edit) {
        // A null step, which is a reshape in the shapes-only mode, pushes nothing.
        if (QUndoCommand *step = stepFor(edit, which))
            stack->push(step);
    });
    if (which == RecordedChanges::Shapes)
        return;
    QObject::connect(
        scene, &DrawScene::itemRotate, stack, [stack](QGraphicsItem *item, qreal oldAngle) {
            // A click of the rotation tool reports a rotation that changed nothing.
            if (!qFuzzyCompare(item->rotation(), oldAngle))
                stack->push(new RotateShapeCommand(item, oldAngle));
        });
}
