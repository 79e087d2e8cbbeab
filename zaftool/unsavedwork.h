#pragma once

#include <QObject>

class QUndoGroup;
class QUndoStack;

namespace zaftool {

// Whether the project differs from its file: a font image's undo history away from where it
// was at the last save or load, or a change no history holds (a scan, a typed key, pictures
// added or deleted). What a history held when it is emptied is kept here as a change.
class UnsavedWork : public QObject
{
    Q_OBJECT

public:
    // `histories` are the font images' undo histories, one of them active.
    explicit UnsavedWork(QUndoGroup *histories, QObject *parent = nullptr);

    bool isModified() const;

public slots:
    // A change that cannot be undone.
    void markChanged();
    // Empties `history`; its steps stay counted as unsaved.
    void clearUndo(QUndoStack *history);
    // The project is what its file holds now (saved, opened or new).
    void markInStep();

signals:
    void modifiedChanged(bool modified);

private:
    void announce();

    QUndoGroup *m_histories;
    bool m_changed = false;
    bool m_announced = false;
};

} // namespace zaftool
