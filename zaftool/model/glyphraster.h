#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>

// Draws the glyphs of a font file onto a picture as Qt 5 drew them. Qt 6 draws glyphs with
// other line metrics and other blending, and the pictures go byte for byte into the device
// file, so under Qt 6 small glyphs are rasterised here with FreeType the way Qt 5 did:
// light hinting, a 1/64 pixel nudge to the right (none at the picture's left edge) and
// each channel blended as colour * coverage + background * (255 - coverage), each rounded
// on its own. Larger glyphs Qt draws as outlines, alike in both versions.
// Under Qt 5, Qt draws the glyphs itself, as it always has; the raster stands in for it
// under Qt 6.
constexpr bool glyphRasterInUse = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0);

class GlyphRaster
{
public:
    // The face of `fontBytes` at `pixelSize`; isValid() is false when FreeType cannot read
    // it.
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
    // The face's family and style, as the font file names them, and whether the face is a
    // bold or italic one of its own (not one Qt would make up).
    QString familyName() const;
    QString styleName() const;
    bool isBold() const;
    bool isItalic() const;
    // The glyph of a character, 0 when the font has none.
    quint32 glyphIndex(uint codePoint) const;
    // How far the glyph moves the pen as the font's design gives it, and rounded to whole
    // pixels as Qt 5 measured it.
    qreal designAdvance(quint32 glyph) const;
    int advance(quint32 glyph) const;
    // How many whole pixels the glyph's ink reaches past its hinted advance, as Qt 5 added
    // them to the width of a line that ends in it.
    qreal overhang(quint32 glyph) const;
    // Blends glyph `glyph` in `colour` onto `picture` (RGB32), its origin on the baseline
    // at `origin`; whatever falls outside the picture, or outside `clip` when it is given,
    // is clipped.
    void drawGlyph(QImage *picture, QPoint origin, quint32 glyph, QRgb colour,
        const QRect &clip = QRect()) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
    int m_pixelSize = 0;
};
