#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// The edges of a window of `size` that a pointer at `pos` (window coordinates) grabs: those
// within `margin` pixels, two of them in a corner. None outside the window.
Qt::Edges frameEdgesAt(const QSize &size, const QPoint &pos, int margin);

// The pointer shape that announces a resize from `edges`; the arrow for none.
Qt::CursorShape frameCursor(Qt::Edges edges);

// The geometry `start` dragged by `delta` at `edges`, kept within `minimum` and `maximum`;
// the edges not grabbed stay where they were.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
    const QSize &minimum, const QSize &maximum);
