/*
 * Copies, cuts and pastes shapes through the system clipboard as clones, so the clipboard never
 * holds the scene's own items. The mime data owns its clones and deletes them. Each paste clones
 * them again, so one clipboard can be pasted many times.
 */
#include "shapemimedata.h"

#include <QApplication>
#include <QClipboard>
#include <QUndoStack>

#include "commands.h"
#include "drawingtext.h"
#include "drawscene.h"
#include "shapevisit.h"

namespace {

QGraphicsItem *cloneOf(QGraphicsItem *item)
{
    QGraphicsItem *copy = nullptr;
    visitShape(item, [&copy](auto *shape) { copy = shape->clone(); });
    return copy;
}

QList<QGraphicsItem *> clonesOf(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> copies;
    for (QGraphicsItem *item : items) {
        // Items that are not shapes give no clone and are left out.
        if (QGraphicsItem *copy = cloneOf(item))
            copies.append(copy);
    }
    return copies;
}

} // namespace

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem *> &items)
    : m_items(clonesOf(items))
{
}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_items);
}

void copyShapes(DrawScene *scene)
{
    QApplication::clipboard()->setMimeData(new ShapeMimeData(scene->selectedItems()));
}

// The copies are made before the removal, while the selection still exists.
void cutShapes(DrawScene *scene, QUndoStack *stack)
{
    const QList<QGraphicsItem *> copies = clonesOf(scene->selectedItems());
    auto *cut = new RemoveShapeCommand(scene);
    cut->setText(DrawingText::tr("Cut"));
    stack->push(cut);
    if (!copies.isEmpty())
        QApplication::clipboard()->setMimeData(new ShapeMimeData(copies));
    qDeleteAll(copies);
}

void pasteShapes(DrawScene *scene, QUndoStack *stack)
{
    const auto *data = qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData());
    if (!data)
        return;
    scene->clearSelection();
    // One step for the whole paste, however many shapes it brings.
    auto *paste = new QUndoCommand(DrawingText::tr("Paste"));
    for (QGraphicsItem *item : data->items()) {
        QGraphicsItem *copy = cloneOf(item);
        if (!copy)
            continue;
        copy->setSelected(true);
        // Each add is a child of the paste step, and pushing the parent runs its children.
        new AddShapeCommand(copy, scene, paste);
    }
    if (paste->childCount() == 0) {
        delete paste;
        return;
    }
    stack->push(paste);
}
