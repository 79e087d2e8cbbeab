#pragma once

#include "zafsheet.h"

#include <QImage>
#include <QRect>

// The rectangle `rect` of `picture` as a sheet shows it: the picture's pixels, and the
// sheet's own fill where the rectangle leaves the picture.
inline QImage expectedCut(const QImage &picture, const QRect &rect)
{
    QImage cut(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const QPoint at = rect.topLeft() + QPoint(x, y);
            cut.setPixel(x, y,
                picture.rect().contains(at) ? picture.pixel(at) : zafSheetOutside(at.x(), at.y()));
        }
    }
    return cut;
}
