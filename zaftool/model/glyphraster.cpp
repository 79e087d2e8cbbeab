/*
 * Rasterises glyphs with FreeType to match Qt 5's output. The constructor loads a face at one
 * pixel size from a copy of the font bytes. Every later query answers 0 or empty once isValid() is
 * false, and the per-glyph queries load the glyph with light hinting. drawGlyph renders the
 * glyph's outline to a coverage bitmap, then blends it pixel by pixel into a 32-bit picture using
 * Qt 5's rounding.
 */
#include "glyphraster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

// Qt draws glyphs up to this pixel size from its glyph cache, larger ones as outlines.
constexpr int largestCachedGlyph = 64;

// x * a / 255, rounded as Qt 5's blending rounds it.
uint multiplyByte(uint x, uint a)
{
    // This divides by 255 with rounding, without a division. For x = 255 and a = 255: t = 65025
    // and t >> 8 = 254, so (65025 + 254 + 128) >> 8 = 255.
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

QRgb blend(QRgb colour, QRgb background, uint coverage)
{
    // Each product is rounded on its own; at coverage 255 the background term is 0 and the colour
    // comes through unchanged.
    const uint rest = 255 - coverage;
    return qRgb(int(multiplyByte(qRed(colour), coverage) + multiplyByte(qRed(background), rest)),
        int(multiplyByte(qGreen(colour), coverage) + multiplyByte(qGreen(background), rest)),
        int(multiplyByte(qBlue(colour), coverage) + multiplyByte(qBlue(background), rest)));
}

// Qt 5 placed a glyph 1/64 pixel right of any origin but the picture's left edge.
FT_Pos nudge(QPoint origin)
{
    // The shift is in FreeType's 26.6 units, so 1 is 1/64 pixel.
    return origin.x() > 0 ? 1 : 0;
}

} // namespace

struct GlyphRaster::Face
{
    // The face reads from this copy, not from the caller's array, so the data lives exactly as
    // long as the face.
    QByteArray bytes; // FreeType reads the face from them while it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face is released before the library that made it.
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

GlyphRaster::GlyphRaster(const QByteArray &fontBytes, int pixelSize)
    : m_face(std::make_unique<Face>())
    , m_pixelSize(pixelSize)
{
    // Every failure leaves the face pointer null, which is all isValid() tests. A library that did
    // start is still released by Face's destructor.
    if (FT_Init_FreeType(&m_face->library) != 0) {
        m_face->library = nullptr;
        return;
    }
    m_face->bytes = fontBytes;
    if (FT_New_Memory_Face(m_face->library,
            reinterpret_cast<const FT_Byte *>(m_face->bytes.constData()),
            FT_Long(m_face->bytes.size()), 0, &m_face->face)
        != 0) {
        m_face->face = nullptr;
        return;
    }
    // A size FreeType cannot set leaves no face at all, so the raster is invalid rather than
    // drawing at another size.
    if (FT_Set_Pixel_Sizes(m_face->face, 0, FT_UInt(pixelSize)) != 0) {
        FT_Done_Face(m_face->face);
        m_face->face = nullptr;
    }
}

GlyphRaster::~GlyphRaster() = default;

bool GlyphRaster::isValid() const
{
    return m_face->face != nullptr;
}

int GlyphRaster::ascent() const
{
    // Size metrics are in 26.6 fixed point, so dividing by 64 gives pixels.
    return isValid() ? int(m_face->face->size->metrics.ascender / 64) : 0;
}

int GlyphRaster::descent() const
{
    // FreeType gives the descender as a negative value; negating it makes the descent positive.
    return isValid() ? int(-m_face->face->size->metrics.descender / 64) : 0;
}

bool GlyphRaster::drawsItself() const
{
    // Bitmap-only faces, and sizes above largestCachedGlyph, are left to the caller's QPainter.
    return isValid() && FT_IS_SCALABLE(m_face->face) && m_pixelSize <= largestCachedGlyph;
}

QString GlyphRaster::familyName() const
{
    return isValid() ? QString::fromUtf8(m_face->face->family_name) : QString();
}

QString GlyphRaster::styleName() const
{
    return isValid() ? QString::fromUtf8(m_face->face->style_name) : QString();
}

bool GlyphRaster::isBold() const
{
    return isValid() && (m_face->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

bool GlyphRaster::isItalic() const
{
    return isValid() && (m_face->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

quint32 GlyphRaster::glyphIndex(uint codePoint) const
{
    return isValid() ? FT_Get_Char_Index(m_face->face, codePoint) : 0;
}

qreal GlyphRaster::designAdvance(quint32 glyph) const
{
    // linearHoriAdvance is in 16.16 fixed point; shifting by 10 leaves 26.6 units, and dividing by
    // 64 turns those into pixels.
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    // To 1/64 pixel, as Qt 5 held it.
    return (m_face->face->glyph->linearHoriAdvance >> 10) / 64.0;
}

int GlyphRaster::advance(quint32 glyph) const
{
    // Adding 32 before the shift by 6 rounds to the nearest pixel. For example, 610 in 26.6 units
    // (9.53 px) gives (610 + 32) >> 6 = 10.
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    // The design advance to 1/64 pixel, then rounded, not the hinter's advance.
    return int(((m_face->face->glyph->linearHoriAdvance >> 10) + 32) >> 6);
}

qreal GlyphRaster::overhang(quint32 glyph) const
{
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    FT_BBox box;
    // The control box bounds the outline's points. Its right edge is rounded up to whole pixels,
    // and the hinted advance is truncated to whole pixels; what lies past the advance is the
    // overhang, never below 0. For example, xMax 700 and advance.x 640 give 11 - 10 = 1.
    FT_Outline_Get_CBox(&m_face->face->glyph->outline, &box);
    const FT_Pos inkRight = (box.xMax + 63) / 64;
    return qMax(FT_Pos(0), inkRight - m_face->face->glyph->advance.x / 64);
}

void GlyphRaster::drawGlyph(
    QImage *picture, QPoint origin, quint32 glyph, QRgb colour, const QRect &clip) const
{
    if (!isValid() || picture->depth() != 32)
        return;
    // A null clip means the whole picture. Any clip is cut to the picture, so the loops below stay
    // on its scan lines.
    const QRect area = clip.isNull() ? picture->rect() : clip & picture->rect();
    FT_Face face = m_face->face;
    // Only outline glyphs are drawn; a glyph the font stores as a bitmap is skipped.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    // The outline is shifted before rendering, so that the 1/64 pixel nudge shows in the coverage
    // values.
    FT_Outline_Translate(&face->glyph->outline, nudge(origin), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    // bitmap_left is the offset from the origin to the bitmap's left edge. bitmap_top is the
    // height of its top row above the baseline, hence the subtraction.
    const int left = origin.x() + face->glyph->bitmap_left;
    const int top = origin.y() - face->glyph->bitmap_top;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < area.top() || y > area.bottom())
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(picture->scanLine(y));
        // Rows lie pitch bytes apart, which need not equal the width.
        const unsigned char *coverage = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < int(bitmap.width); ++column) {
            const int x = left + column;
            const uint alpha = coverage[column];
            if (alpha == 0 || x < area.left() || x > area.right())
                continue;
            // Full coverage writes the colour opaque without blending. Partial coverage blends
            // onto what the picture already holds, so overlapping ink builds up.
            line[x] = alpha == 255 ? (colour | 0xFF000000u) : blend(colour, line[x], alpha);
        }
    }
}
