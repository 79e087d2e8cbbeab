#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

// Draws the glyphs of a font file onto a picture, the same pixels under every Qt version.
// Qt 6 draws glyphs with other line metrics and other blending than Qt 5, and the icon
// pictures go byte for byte into the device file, so small glyphs are rasterised here with
// FreeType as Qt 5 drew them: light hinting, a 1/64 pixel nudge to the right and each
// channel blended as colour * coverage + background * (255 - coverage), each rounded on
// its own. Larger glyphs Qt draws as outlines, alike in both versions.
class GlyphRaster
{
public:
    // The face of `fontBytes` at `pixelSize`; isValid() is false when FreeType cannot read
    // it. The bytes must outlive the raster.
    GlyphRaster(const QByteArray &fontBytes, int pixelSize);
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster &) = delete;
    GlyphRaster &operator=(const GlyphRaster &) = delete;

    bool isValid() const;
    // The line's ascent and descent in whole pixels, as FreeType rounds them outward.
    int ascent() const;
    int descent() const;
    // Whether drawGlyph draws this size; larger glyphs are left to QPainter.
    bool drawsItself() const;
    // Blends glyph `glyph` in `colour` onto `picture` (RGB32), its origin on the baseline
    // at `origin`; whatever falls outside the picture is clipped.
    void drawGlyph(QImage *picture, QPoint origin, quint32 glyph, QRgb colour) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
    int m_pixelSize = 0;
};
