#pragma once

#include <QList>
#include <QObject>

#include <functional>

class DrawScene;
class QAction;
class QGraphicsItem;
class QGraphicsView;
class QUndoGroup;
class QUndoStack;
class QWidget;

// The edit, clipboard and zoom commands of a drawing window, the same in both editors: their
// object names, icons and keys, and what they do to the scene shown, its history and the
// view. The window gives them their texts and decides when each is enabled.
class EditingCommands : public QObject
{
    Q_OBJECT

public:
    // The actions are children of `window`; undo and redo act on the active history of
    // `histories` (not owned). Given `undoPrefix` and `redoPrefix`, undo and redo name the
    // step they would take after them ("<prefix> <step>") and enable themselves; otherwise
    // the window gives them their texts.
    EditingCommands(QWidget *window, QUndoGroup *histories, const QString &undoPrefix = QString(),
        const QString &redoPrefix = QString());

    // The view zoomed and fitted (not owned).
    void setView(QGraphicsView *view) { m_view = view; }
    // The scene shown and the history its edits go to; null when none is shown.
    void setScene(DrawScene *scene, QUndoStack *history);
    // The shapes of `scene` that select-all selects.
    void setShapesToSelect(std::function<QList<QGraphicsItem *>(DrawScene *)> shapes);

    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionDelete = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionSelectAll = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionFitPage = nullptr;

public slots:
    void deleteSelection();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void zoomIn();
    void zoomOut();
    void fitPage();

private:
    void makeUndoActions(QWidget *window, QUndoGroup *histories, const QString &undoPrefix,
        const QString &redoPrefix);
    void setKeys();
    void zoom(qreal factor);

    QGraphicsView *m_view = nullptr;
    DrawScene *m_scene = nullptr;
    QUndoStack *m_history = nullptr;
    std::function<QList<QGraphicsItem *>(DrawScene *)> m_shapesToSelect;
};
