#pragma once

#include <QObject>

#include <functional>

class QUndoGroup;
class QUndoStack;
class QWidget;

// Whether a project differs from its file: one of its undo histories away from where it
// was at the last save or load, or a change no history holds (a field typed, pages added,
// a scan). What a history held when it is emptied stays counted as a change.
class UnsavedChanges : public QObject
{
    Q_OBJECT

public:
    // `histories` are the project's undo histories (not owned).
    explicit UnsavedChanges(QUndoGroup *histories, QObject *parent = nullptr);

    bool isModified() const;
    // True when the project may be left: nothing unsaved, or the user saved it now (`save`
    // succeeded) or let it go. False when the user cancelled or the save failed.
    bool settle(QWidget *dialogParent, const QString &title, const QString &question,
        const std::function<bool()> &save);

public slots:
    // A change that no history holds.
    void markChanged();
    // Sets or clears the changes that no history holds.
    void setChangedOutsideHistory(bool changed);
    // Empties `history`; its steps stay counted as unsaved.
    void clearHistory(QUndoStack *history);
    // The project is what its file holds now (saved, opened or new).
    void markSaved();
    // Looks again after histories were added, dropped or marked clean elsewhere.
    void recheck();

signals:
    void modifiedChanged(bool modified);

private:
    QUndoGroup *m_histories;
    bool m_changed = false;
    bool m_announced = false;
};
