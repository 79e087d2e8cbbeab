#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QPointF>

// Where a mouse event happened, in the words of the Qt version built with: Qt 6 gives the
// positions as QPointF only, and both round them to QPoint the same way.

inline QPointF eventLocalPoint(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

inline QPoint eventPos(const QMouseEvent *event)
{
    return eventLocalPoint(event).toPoint();
}

inline QPointF eventGlobalPoint(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition();
#else
    return event->screenPos();
#endif
}

inline QPoint eventGlobalPos(const QMouseEvent *event)
{
    return eventGlobalPoint(event).toPoint();
}
