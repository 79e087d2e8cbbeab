/*
 * Geometry for resizing a window by hand: frameEdgesAt finds the edges a pointer grabs,
 * frameCursor picks the matching pointer shape, and resizedGeometry moves those edges by a drag
 * distance.
 */
#include "frameedges.h"

#include <QtGlobal>

Qt::Edges frameEdgesAt(const QSize &size, const QPoint &pos, int margin)
{
    Qt::Edges edges;
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= size.width() || pos.y() >= size.height())
        return edges;
    // Left wins over right, and top over bottom, when the margin is more than half the size.
    if (pos.x() < margin)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= size.width() - margin)
        edges |= Qt::RightEdge;
    if (pos.y() < margin)
        edges |= Qt::TopEdge;
    else if (pos.y() >= size.height() - margin)
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape frameCursor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // The top-left and bottom-right corners share the falling diagonal.
        const bool falling
            = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
    const QSize &minimum, const QSize &maximum)
{
    QRect rect = start;
    const auto clampWidth = [&](int w) { return qBound(minimum.width(), w, maximum.width()); };
    const auto clampHeight = [&](int h) { return qBound(minimum.height(), h, maximum.height()); };
    // The grabbed left or top edge moves while the opposite one stays put: start (0, 0, 100, 50),
    // left edge dragged by x 30, minimum width 80 gives width 80 and left 99 + 1 - 80 = 20.
    if (edges & Qt::LeftEdge)
        rect.setLeft(start.right() + 1 - clampWidth(start.width() - delta.x()));
    else if (edges & Qt::RightEdge)
        rect.setWidth(clampWidth(start.width() + delta.x()));
    if (edges & Qt::TopEdge)
        rect.setTop(start.bottom() + 1 - clampHeight(start.height() - delta.y()));
    else if (edges & Qt::BottomEdge)
        rect.setHeight(clampHeight(start.height() + delta.y()));
    return rect;
}
