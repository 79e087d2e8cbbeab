#pragma once

// Synthetic input for a graphics view, delivered to its viewport as the window system
// would: wheel notches, mouse presses, moves and releases, keys.

#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

// `notches` steps of a common wheel (120 each); positive turns away from the user.
inline void sendWheel(QGraphicsView *view, const QPoint &pos, int notches,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = view->viewport();
    QWheelEvent event(QPointF(pos), QPointF(viewport->mapToGlobal(pos)), QPoint(),
        QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

inline void sendMouse(QGraphicsView *view, QEvent::Type type, Qt::MouseButton button,
    Qt::MouseButtons buttons, const QPoint &pos)
{
    QWidget *viewport = view->viewport();
    QMouseEvent event(
        type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The pointer comes to `from`, presses, moves to `to` in four steps and releases there.
inline void dragOnViewport(
    QGraphicsView *view, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    sendMouse(view, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
    sendMouse(view, QEvent::MouseButtonPress, button, button, from);
    for (int step = 1; step <= 4; ++step)
        sendMouse(view, QEvent::MouseMove, Qt::NoButton, button, from + (to - from) * step / 4);
    sendMouse(view, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

inline void sendKey(QWidget *widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// The view scrolled to the top-left corner of its scene.
inline void scrollToTopLeft(QGraphicsView *view)
{
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}

inline QPoint scrollPosition(const QGraphicsView *view)
{
    return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
}
