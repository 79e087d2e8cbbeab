#pragma once

#include <QObject>

class QUndoStack;

// Whether the project differs from its file: the undo stack away from where it was at the
// last save or load, or a change the stack does not hold (a scan, a typed key, pictures
// added). The stack is cleared whenever another picture is shown, so what it held is kept
// here as a change.
class UnsavedWork : public QObject
{
    Q_OBJECT

public:
    explicit UnsavedWork(QUndoStack *stack, QObject *parent = nullptr);

    bool isModified() const;

public slots:
    // A change that cannot be undone.
    void markChanged();
    // Empties the stack; its steps stay counted as unsaved.
    void clearUndo();
    // The project is what its file holds now (saved, opened or new).
    void markInStep();

signals:
    void modifiedChanged(bool modified);

private:
    void announce();

    QUndoStack *m_stack;
    bool m_changed = false;
    bool m_announced = false;
};
