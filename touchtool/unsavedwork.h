#pragma once

#include <QObject>

class QWidget;
class TouchWorkspace;

namespace touchtool {

// Whether the open project differs from its file: a step in a page's undo history since
// the last save, or a change the histories do not hold (kept by the workspace). Before the
// project is left it asks to save.
class UnsavedWork : public QObject
{
    Q_OBJECT

public:
    // Watches `workspace` (not owned); questions open over `dialogParent`.
    UnsavedWork(TouchWorkspace *workspace, QWidget *dialogParent, QObject *parent = nullptr);

    bool isModified() const;
    // True when the project may be closed: nothing unsaved, saved now, or let go. False when
    // the user cancelled or the save failed (its message shown).
    bool maySetAside();

signals:
    void modifiedChanged(bool modified);

private:
    void announce();

    TouchWorkspace *m_ws;
    QWidget *m_dialogParent;
    bool m_announced = false;
};

} // namespace touchtool
