#pragma once

#include <QImage>

// Pictures the suite draws say 100 dpi. A new QImage takes the screen's resolution: 100 dpi
// under Qt 5 without a screen, 96 under Qt 6's offscreen screen; the figure goes into the
// PNG, BMP and JPEG headers written from it, so it is set rather than inherited.
constexpr int drawnPictureDotsPerMetre = 3937;

inline QImage drawnPicture(const QSize &size, QImage::Format format)
{
    QImage picture(size, format);
    picture.setDotsPerMeterX(drawnPictureDotsPerMetre);
    picture.setDotsPerMeterY(drawnPictureDotsPerMetre);
    return picture;
}
