/*
 * Builds the drawing window's edit, clipboard, zoom and undo actions and routes each one to a slot
 * that acts on whatever scene, history and view were last handed in through setScene and setView.
 * The constructor makes every action first, then setKeys gives them their shortcuts, so all action
 * fields are filled before any key is set. The slots check for a missing scene or view and do
 * nothing without one, so the actions can fire before any drawing is open. Undo and redo either
 * come ready-made from the undo group, labelled by a prefix, or are plain actions wired to the
 * group's undo and redo.
 */
#include "editingcommands.h"

#include "commands.h"
#include "drawscene.h"
#include "drawview.h"
#include "makeaction.h"
#include "shapemimedata.h"
#include "shortcuts.h"
#include "viewnavigation.h"

#include <QAction>
#include <QGraphicsView>
#include <QUndoGroup>
#include <QUndoStack>

EditingCommands::EditingCommands(
    QWidget *window, QUndoGroup *histories, const QString &undoPrefix, const QString &redoPrefix)
    : QObject(window)
{
    // Each action is made as a child of the window, its triggered signal is tied to the given slot
    // of this object, and the action is returned so it can be stored in its field.
    const auto command
        = [this, window](const char *name, const char *icon, void (EditingCommands::*slot)()) {
              QAction *action = makeAction(window, name, icon);
              connect(action, &QAction::triggered, this, slot);
              return action;
          };
    actionDelete = command("actionDelete", ":/icons/delete.png", &EditingCommands::deleteSelection);
    actionCut = command("actionCut", ":/icons/cut.png", &EditingCommands::cut);
    actionCopy = command("actionCopy", ":/icons/copy.png", &EditingCommands::copy);
    actionPaste = command("actionPaste", ":/icons/paste.png", &EditingCommands::paste);
    actionZoomIn = command("actionZoomIn", ":/icons/zoomin.png", &EditingCommands::zoomIn);
    actionZoomOut = command("actionZoomOut", ":/icons/zoomout.png", &EditingCommands::zoomOut);
    // Undo and redo are made before setKeys runs, which reads every action field including these
    // two.
    makeUndoActions(window, histories, undoPrefix, redoPrefix);
    actionSelectAll = command("actionSelectAll", nullptr, &EditingCommands::selectAll);
    actionFitPage = command("actionFitPage", nullptr, &EditingCommands::fitPage);
    setKeys();
}

void EditingCommands::makeUndoActions(
    QWidget *window, QUndoGroup *histories, const QString &undoPrefix, const QString &redoPrefix)
{
    // With a prefix, the group's own actions are used, so their text and enabled state follow the
    // active stack; only the object name and icon are set to match the other actions.
    if (!undoPrefix.isEmpty()) {
        actionUndo = histories->createUndoAction(window, undoPrefix);
        actionRedo = histories->createRedoAction(window, redoPrefix);
        actionUndo->setObjectName(QStringLiteral("actionUndo"));
        actionRedo->setObjectName(QStringLiteral("actionRedo"));
        actionUndo->setIcon(QIcon(QStringLiteral(":/icons/undo.png")));
        actionRedo->setIcon(QIcon(QStringLiteral(":/icons/redo.png")));
        return;
    }
    actionUndo = makeAction(window, "actionUndo", ":/icons/undo.png");
    actionRedo = makeAction(window, "actionRedo", ":/icons/redo.png");
    connect(actionUndo, &QAction::triggered, histories, &QUndoGroup::undo);
    connect(actionRedo, &QAction::triggered, histories, &QUndoGroup::redo);
}

void EditingCommands::setKeys()
{
    // Every action but fit-page gets the platform's standard key for its role; fit-page has no
    // standard key and gets Ctrl+0 below.
    const QList<QPair<QAction *, QKeySequence::StandardKey>> standard = {
        { actionUndo, QKeySequence::Undo },
        { actionRedo, QKeySequence::Redo },
        { actionCut, QKeySequence::Cut },
        { actionCopy, QKeySequence::Copy },
        { actionPaste, QKeySequence::Paste },
        { actionDelete, QKeySequence::Delete },
        { actionSelectAll, QKeySequence::SelectAll },
        { actionZoomIn, QKeySequence::ZoomIn },
        { actionZoomOut, QKeySequence::ZoomOut },
    };
    for (const auto &entry : standard)
        setActionShortcut(entry.first, entry.second);
    setActionShortcut(actionFitPage, QKeySequence(Qt::CTRL | Qt::Key_0));
}

void EditingCommands::setScene(DrawScene *scene, QUndoStack *history)
{
    m_scene = scene;
    // Without a scene the history is dropped too, so edits cannot reach a history whose scene is
    // gone.
    m_history = scene ? history : nullptr;
}

void EditingCommands::setShapesToSelect(std::function<QList<QGraphicsItem *>(DrawScene *)> shapes)
{
    m_shapesToSelect = std::move(shapes);
}

void EditingCommands::deleteSelection()
{
    // An empty selection pushes nothing, so the history gains no step that changes nothing.
    if (!m_scene || m_scene->selectedItems().isEmpty())
        return;
    m_history->push(new RemoveShapeCommand(m_scene));
}

void EditingCommands::cut()
{
    if (m_scene)
        cutShapes(m_scene, m_history);
}

void EditingCommands::copy()
{
    if (m_scene)
        copyShapes(m_scene);
}

void EditingCommands::paste()
{
    if (m_scene)
        pasteShapes(m_scene, m_history);
}

void EditingCommands::selectAll()
{
    // Select-all needs both a scene and the function from setShapesToSelect, and only selects
    // shapes that carry the selectable flag.
    if (!m_scene || !m_shapesToSelect)
        return;
    for (QGraphicsItem *item : m_shapesToSelect(m_scene)) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(true);
    }
}

void EditingCommands::zoomIn()
{
    zoom(1.2);
}

void EditingCommands::zoomOut()
{
    // 0.8333… is 1/1.2, so one zoom out undoes one zoom in.
    zoom(0.8333333333333334);
}

void EditingCommands::fitPage()
{
    if (m_view)
        fitPageInView(m_view);
}

void EditingCommands::zoom(qreal factor)
{
    if (!m_view)
        return;
    // Any view is scaled; only a DrawView also has rulers to bring up to date.
    m_view->scale(factor, factor);
    // The rulers follow the scale.
    if (auto *drawView = qobject_cast<DrawView *>(m_view))
        drawView->updateRuler();
}
