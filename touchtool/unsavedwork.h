#pragma once

#include <QObject>

class QUndoStack;
class QWidget;
class TouchWorkspace;

// Whether the open project differs from its file: a step in the undo history since the
// last save, or a change the history does not hold (kept by the workspace). Before the
// project is left it asks to save.
class UnsavedWork : public QObject
{
    Q_OBJECT

public:
    // Watches `workspace` and `undoStack` (neither owned); questions open over `dialogParent`.
    UnsavedWork(TouchWorkspace *workspace, QUndoStack *undoStack, QWidget *dialogParent,
        QObject *parent = nullptr);

    bool isModified() const;
    // True when the project may be closed: nothing unsaved, saved now, or let go. False when
    // the user cancelled or the save failed (its message shown).
    bool maySetAside();

signals:
    void modifiedChanged(bool modified);

private:
    void announce();

    TouchWorkspace *m_ws;
    QUndoStack *m_undoStack;
    QWidget *m_dialogParent;
    bool m_announced = false;
};
