#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// Text in a 5 x 7 pixel font of our own: upper-case letters, digits, "x" and a little
// punctuation; other characters leave a gap. Each font pixel is `scale` x `scale` image
// pixels, so the same text gives the same pixels on every machine, whatever fonts it has.
constexpr int pixelGlyphWidth = 5;
constexpr int pixelGlyphHeight = 7;

int pixelTextWidth(const QString &text, int scale);
inline int pixelTextHeight(int scale)
{
    return pixelGlyphHeight * scale;
}

// Draws `text` with its top-left corner at `at`; pixels outside `image` are left out.
// `image` is 32 bits per pixel.
void drawPixelText(QImage *image, const QPoint &at, const QString &text, int scale, QRgb colour);
