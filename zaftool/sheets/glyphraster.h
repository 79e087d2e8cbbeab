#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>

class QPainterPath;

// Draws the glyphs of a font file onto a picture, the same on every platform, Qt version
// and desktop: the pictures go byte for byte into the device file, and Qt draws glyphs as
// the desktop's font settings, its scale and its font engine say. They are drawn as Qt 5
// drew them under Debian's default settings. Up to 64 px FreeType rasterises them: light
// hinting, a 1/64 pixel nudge to the right (none at the picture's left edge), each channel
// blended as colour * coverage + background * (255 - coverage), each rounded on its own;
// CFF outlines with darkened stems, blended gamma-corrected. Larger glyphs Qt 5 filled as
// outlines; QPainter fills an outline alike everywhere, so they are filled from the path
// Qt 5 took from the file. Every measure of a glyph comes from here as well.
class GlyphRaster
{
public:
    // Face `faceIndex` of `fontBytes` at `pixelSize`; isValid() is false when FreeType
    // cannot read it.
    GlyphRaster(const QByteArray &fontBytes, int pixelSize, int faceIndex = 0);
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster &) = delete;
    GlyphRaster &operator=(const GlyphRaster &) = delete;

    bool isValid() const;
    // The line's ascent and descent in whole pixels, as FreeType rounds them outward.
    int ascent() const;
    int descent() const;
    // Whether drawGlyph can draw this face: outlines only, no bitmaps embedded for some
    // sizes.
    bool drawsItself() const;
    // The face's family and style, as the font file names them, and whether the face is a
    // bold or italic one of its own (not one Qt would make up).
    QString familyName() const;
    QString styleName() const;
    bool isBold() const;
    bool isItalic() const;
    // Draws the face bold or italic where it is not, as Qt 5 made the style up: a bold
    // outline thickened below 64 px (not for a fixed-width face, nor one already of a bold
    // weight class), an italic one slanted.
    void makeUpStyle(bool bold, bool italic);
    // The face's table `tag` ("head", say) when it is a TrueType or OpenType one; empty
    // otherwise.
    QByteArray table(const char *tag) const;
    // The size of the design's em square, in font units.
    int unitsPerEm() const;
    // Whether FreeType loads the glyph's outline, hinted or not: one that does not is
    // damaged, and Qt would draw it as nothing.
    bool loadsGlyph(quint32 glyph) const;
    // The glyph of a character in the font's own character map, 0 when the font has none;
    // a no-break space the font lacks is its space, as Qt draws it.
    quint32 glyphIndex(uint codePoint) const;
    // How far the glyph moves the pen as the font's design gives it, and rounded to whole
    // pixels as Qt 5 measured it.
    qreal designAdvance(quint32 glyph) const;
    int advance(quint32 glyph) const;
    // How many whole pixels the glyph reaches past its hinted advance, as Qt 5 measured its
    // box and added them to the width of a line that ends in it.
    qreal overhang(quint32 glyph) const;
    // The pixels the glyph inks, from its origin on the baseline (y down), whole pixels
    // around its outline as Qt 5 measured them; of the face as it is, no style made up.
    QRect box(quint32 glyph) const;
    // Blends glyph `glyph` in `colour` onto `picture` (RGB32), its origin on the baseline
    // at `origin`; whatever falls outside the picture, or outside `clip` when it is given,
    // is clipped.
    void drawGlyph(QImage *picture, QPoint origin, quint32 glyph, QRgb colour,
        const QRect &clip = QRect()) const;

private:
    QPainterPath outline(quint32 glyph, QPoint origin) const;

    struct Face;
    std::unique_ptr<Face> m_face;
    int m_pixelSize = 0;
    bool m_embolden = false;
    bool m_oblique = false;
    bool m_darkened = false; // CFF outlines, which Qt 5 darkened and blended gamma-corrected
};
