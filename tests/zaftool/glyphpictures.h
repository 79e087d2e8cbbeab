#pragma once

// Pictures for the glyph encoder's tests, and their pixels as the encoder takes them.

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include "jpegencoder.h"

// Every pixel a random colour: detail no quality squeezes much.
inline QImage noise(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

// The picture's pixels through the 24-bit BMP the tool writes.
inline BmpPixels pixelsOf(const QImage &image)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "bmp", 100);
    BmpPixels pixels;
    QString error;
    readBmp24(bmp, &pixels, &error);
    return pixels;
}
