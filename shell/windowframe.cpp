/*
 * Gives a frameless window edge resizing, title dragging and double-click maximising through an
 * event filter. The filter follows the widget's Show and WinIdChange events to stay on its current
 * QWindow, and reads the mouse events arriving there. A press picks the mode kept in m_drag. It is
 * a platform resize, a hand-made resize measured from m_startGeometry and m_startGlobal, or a
 * pending title drag. The first move turns that drag into a platform move or leaves it to the bar.
 * A release ends the mode. Between drags, moves only update the edge cursor.
 */
#include "windowframe.h"

#include "eventpoints.h"
#include "frameedges.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowFrame::WindowFrame(QWidget *window, QWidget *title, std::function<void()> toggleMaximised)
    : QObject(window)
    , m_window(window)
    , m_title(title)
    , m_toggleMaximised(std::move(toggleMaximised))
{
    window->installEventFilter(this);
    watchWindowHandle();
}

// A change of window flags gives the widget a new native window, so the filter follows it.
void WindowFrame::watchWindowHandle()
{
    QWindow *handle = m_window->windowHandle();
    // m_handle is a QPointer, so a destroyed handle reads as null here instead of dangling; the
    // old handle's filter is removed before moving on.
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool WindowFrame::resizable() const
{
    // Equal minimum and maximum sizes mean a fixed size; maximised and full-screen windows are not
    // resized from their edges either.
    return m_window->minimumSize() != m_window->maximumSize() && !m_window->isMaximized()
        && !m_window->isFullScreen();
}

bool WindowFrame::onTitle(const QPoint &pos) const
{
    // pos is in window coordinates; mapFrom turns it into the title's own.
    const QPoint inTitle = m_title->mapFrom(m_window, pos);
    if (!m_title->isVisible() || !m_title->rect().contains(inTitle))
        return false;
    // The bar's buttons keep their clicks.
    return !qobject_cast<QAbstractButton *>(m_window->childAt(pos));
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A window has no handle before it is first shown, and a change of native window replaces
        // it.
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindowHandle();
        return false;
    }
    if (watched != m_handle)
        return false;
    // Returning true consumes the event, so the widgets under the pointer never see it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return doubleClick(static_cast<QMouseEvent *>(event));
    case QEvent::Leave:
        // Leaving the window drops the edge cursor.
        showEdgeCursor({});
        return false;
    default:
        return false;
    }
}

bool WindowFrame::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const Qt::Edges edges
        = resizable() ? frameEdgesAt(m_window->size(), eventPos(event), margin) : Qt::Edges();
    if (edges) {
        // When the platform takes the resize, it handles the moves and the release itself.
        // Otherwise the start geometry and pointer are kept for move.
        if (m_handle->startSystemResize(edges))
            return true;
        m_drag = Drag::Resize;
        m_edges = edges;
        m_startGeometry = m_window->geometry();
        m_startGlobal = eventGlobalPos(event);
        return true;
    }
    // The move starts with the pointer's first step, so that clicks and double clicks
    // still reach the bar.
    m_drag = onTitle(eventPos(event)) && !m_window->isMaximized() ? Drag::TitlePressed : Drag::None;
    // The press is not consumed, so the title widget and its buttons still get it.
    return false;
}

bool WindowFrame::move(QMouseEvent *event)
{
    switch (m_drag) {
    case Drag::Resize:
        // Every step starts again from the geometry at the press and the total pointer offset
        // since then, within the window's size limits.
        m_window->setGeometry(
            resizedGeometry(m_startGeometry, m_edges, eventGlobalPos(event) - m_startGlobal,
                m_window->minimumSize(), m_window->maximumSize()));
        return true;
    case Drag::TitlePressed:
        // The left button is no longer held, so the press ended without a drag.
        if (!(event->buttons() & Qt::LeftButton)) {
            m_drag = Drag::None;
            return false;
        }
        // If the platform refuses the move, TitleByBar passes the events on to the title widget's
        // own handling.
        m_drag = m_handle->startSystemMove() ? Drag::TitleByPlatform : Drag::TitleByBar;
        return m_drag == Drag::TitleByPlatform;
    case Drag::TitleByPlatform:
        return true;
    case Drag::TitleByBar:
        return false;
    case Drag::None:
        break;
    }
    // Only a hovering pointer changes the cursor.
    if (event->buttons() == Qt::NoButton)
        showEdgeCursor(
            resizable() ? frameEdgesAt(m_window->size(), eventPos(event), margin) : Qt::Edges());
    return false;
}

bool WindowFrame::release(QMouseEvent *event)
{
    // Only a hand-made resize consumes its release. Only a left release ends a mode, so releasing
    // another button mid-drag keeps it.
    const bool resizing = m_drag == Drag::Resize;
    if (event->button() == Qt::LeftButton)
        m_drag = Drag::None;
    return resizing;
}

bool WindowFrame::doubleClick(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !onTitle(eventPos(event)))
        return false;
    // The second press of the double click left TitlePressed behind; clearing it keeps the next
    // move from starting a system move.
    m_drag = Drag::None;
    m_toggleMaximised();
    return true;
}

void WindowFrame::showEdgeCursor(Qt::Edges edges)
{
    // Skips setting the same cursor on every move.
    if (edges == m_cursorEdges)
        return;
    m_cursorEdges = edges;
    if (edges)
        m_window->setCursor(frameCursor(edges));
    else
        m_window->unsetCursor();
}
