#pragma once

// Pictures of the kinds users add, written once as PNG files into the benchmark data
// folder: detailed photographs (coloured blocks under grain), pure noise, and glyph sheets
// (dark shapes on a flat ground).

#include <random>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include "benchsupport.h"

namespace bench {

enum class PictureKind { Photo, Noise, Sheet };

inline QImage benchPicture(PictureKind kind, int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    if (kind == PictureKind::Sheet) {
        image.fill(QColor(250, 250, 245));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(20 + seed % 40, 40, 90));
        for (int y = 30; y + 80 < height; y += 130)
            for (int x = 30; x + 80 < width; x += 130)
                painter.drawEllipse(x, y, 80, 80);
        return image;
    }
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (kind == PictureKind::Noise) {
                line[x] = 0xFF000000u | (random() & 0xFFFFFFu);
                continue;
            }
            const unsigned cell = (x / 48) * 7919u + (y / 48) * 104729u + unsigned(seed);
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = qBound(
                    0, int((cell >> (c * 5)) * 37u % 200u) + 20 + int(random() % 33u) - 16, 255);
            line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return image;
}

inline const char *kindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Photo:
        return "photo";
    case PictureKind::Noise:
        return "noise";
    case PictureKind::Sheet:
        break;
    }
    return "sheet";
}

// The PNG of such a picture in the data folder, written when missing.
inline QString benchPicturePath(PictureKind kind, int width, int height, int seed)
{
    const QString path = dataFolder(QStringLiteral("pictures"))
        + QStringLiteral("/%1-%2x%3-%4.png").arg(kindName(kind)).arg(width).arg(height).arg(seed);
    if (!QFileInfo::exists(path))
        benchPicture(kind, width, height, seed).save(path, "png");
    return path;
}

} // namespace bench
