/*
 * Wraps one FreeType face held in memory and answers everything Qt 5 would have measured or drawn
 * for it. The constructor loads the face at m_pixelSize; makeUpStyle sets the flags that overhang,
 * outline and drawGlyph then apply. Every measuring call loads its glyph into the face's single
 * slot, overwriting the previous one, and outline() switches the face to its design size and then
 * restores m_pixelSize. drawGlyph either fills an outline with QPainter above 64 px or blends
 * FreeType's coverage bitmap pixel by pixel.
 */
#include "glyphraster.h"

#include "glyphblend.h"
#include "glyphoutline.h"

#include <QPainter>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_DRIVER_H
#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace {

// Qt draws glyphs up to this pixel size from its glyph cache, larger ones as outlines.
constexpr int largestCachedGlyph = 64;

// Qt 5 placed a glyph 1/64 pixel right of any origin but the picture's left edge.
FT_Pos nudge(QPoint origin)
{
    return origin.x() > 0 ? 1 : 0;
}

// Whole pixels below and above a 26.6 fixed-point value.
FT_Pos pixelFloor(FT_Pos value)
{
    // & -64 clears the six fraction bits: 100 floors to 64 and ceils to 163 & -64 = 128, and a
    // negative value such as -10 floors to -64.
    return value & -64;
}

FT_Pos pixelCeil(FT_Pos value)
{
    return pixelFloor(value + 63);
}

} // namespace

struct GlyphRaster::Face
{
    QByteArray bytes; // FreeType reads the face from them while it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Frees the face before the library that made it; a pointer left null by a failed step is
    // skipped.
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

GlyphRaster::GlyphRaster(const QByteArray &fontBytes, int pixelSize, int faceIndex)
    : m_face(std::make_unique<Face>())
    , m_pixelSize(pixelSize)
{
    // Each failure leaves the object invalid instead of throwing, and every public call checks
    // isValid() and falls back to nothing, zero or empty.
    if (FT_Init_FreeType(&m_face->library) != 0) {
        m_face->library = nullptr;
        return;
    }
    // Qt 5 had FreeType darken the stems of CFF outlines.
    const FT_Bool noStemDarkening = false;
    FT_Property_Set(m_face->library, "cff", "no-stem-darkening", &noStemDarkening);
    m_face->bytes = fontBytes;
    if (FT_New_Memory_Face(m_face->library,
            reinterpret_cast<const FT_Byte *>(m_face->bytes.constData()),
            FT_Long(m_face->bytes.size()), faceIndex, &m_face->face)
        != 0) {
        m_face->face = nullptr;
        return;
    }
    if (FT_Set_Pixel_Sizes(m_face->face, 0, FT_UInt(pixelSize)) != 0) {
        FT_Done_Face(m_face->face);
        m_face->face = nullptr;
        return;
    }
    // CFF, as FreeType names the format, selects gamma-corrected blending in drawGlyph.
    m_darkened = qstrcmp(FT_Get_Font_Format(m_face->face), "CFF") == 0;
}

GlyphRaster::~GlyphRaster() = default;

bool GlyphRaster::isValid() const
{
    return m_face->face != nullptr;
}

int GlyphRaster::ascent() const
{
    return isValid() ? int(m_face->face->size->metrics.ascender / 64) : 0;
}

int GlyphRaster::descent() const
{
    // FreeType's descender is negative, so it is negated to give a positive descent.
    return isValid() ? int(-m_face->face->size->metrics.descender / 64) : 0;
}

bool GlyphRaster::drawsItself() const
{
    return isValid() && FT_IS_SCALABLE(m_face->face) && !FT_HAS_FIXED_SIZES(m_face->face);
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

void GlyphRaster::makeUpStyle(bool bold, bool italic)
{
    if (!isValid())
        return;
    FT_Face face = m_face->face;
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Emboldening needs every condition: bold requested, a face not bold of its own, not fixed
    // width, an OS/2 table with a weight class below 700, and a size drawn from the cache. A face
    // with no OS/2 table is never thickened.
    m_embolden = bold && !isBold() && !FT_IS_FIXED_WIDTH(face) && os2 && os2->usWeightClass < 700
        && m_pixelSize < largestCachedGlyph;
    m_oblique = italic && !isItalic();
}

QByteArray GlyphRaster::table(const char *tag) const
{
    // Only SFNT faces have tables, and the tag must be exactly four characters.
    if (!isValid() || !FT_IS_SFNT(m_face->face) || qstrlen(tag) != 4)
        return QByteArray();
    const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    // The first call, with a null buffer, only asks for the length; the second fills a buffer of
    // that size.
    if (FT_Load_Sfnt_Table(m_face->face, name, 0, nullptr, &length) != 0)
        return QByteArray();
    QByteArray bytes(int(length), '\0');
    if (FT_Load_Sfnt_Table(
            m_face->face, name, 0, reinterpret_cast<FT_Byte *>(bytes.data()), &length)
        != 0)
        return QByteArray();
    return bytes;
}

int GlyphRaster::unitsPerEm() const
{
    return isValid() ? int(m_face->face->units_per_EM) : 0;
}

bool GlyphRaster::loadsGlyph(quint32 glyph) const
{
    if (!isValid())
        return false;
    // Both a light-hinted and an unhinted load must succeed.
    for (const FT_Int32 load : { FT_Int32(FT_LOAD_TARGET_LIGHT), FT_Int32(FT_LOAD_NO_HINTING) }) {
        if (FT_Load_Glyph(m_face->face, glyph, load) != 0)
            return false;
    }
    return true;
}

quint32 GlyphRaster::glyphIndex(uint codePoint) const
{
    constexpr uint noBreakSpace = 0xA0;
    if (!isValid())
        return 0;
    const quint32 glyph = FT_Get_Char_Index(m_face->face, codePoint);
    // A missing U+00A0, for example, falls back to the glyph of U+0020.
    return glyph == 0 && codePoint == noBreakSpace ? FT_Get_Char_Index(m_face->face, ' ') : glyph;
}

qreal GlyphRaster::designAdvance(quint32 glyph) const
{
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    // To 1/64 pixel, as Qt 5 held it.
    return (m_face->face->glyph->linearHoriAdvance >> 10) / 64.0;
}

int GlyphRaster::advance(quint32 glyph) const
{
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    // The design advance to 1/64 pixel, then rounded, not the hinter's advance.
    return int(((m_face->face->glyph->linearHoriAdvance >> 10) + 32) >> 6);
}

qreal GlyphRaster::overhang(quint32 glyph) const
{
    // Qt 5 measured a cached glyph hinted and an outline unhinted. It slanted the box of a
    // made-up italic more steeply than the glyph itself.
    constexpr FT_Fixed boxSlant = 0x6000;
    const FT_Int32 load
        = m_pixelSize > largestCachedGlyph ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, load) != 0)
        return 0;
    FT_GlyphSlot slot = m_face->face->glyph;
    if (m_embolden)
        FT_GlyphSlot_Embolden(slot);
    FT_Pos right = slot->metrics.horiBearingX + slot->metrics.width;
    if (m_oblique)
        right += FT_MulFix(slot->metrics.horiBearingY, boxSlant);
    // The right edge is rounded up to whole pixels and the advance to the nearest pixel; only a
    // positive excess counts.
    const FT_Pos boxRight = (right + 63) >> 6;
    const FT_Pos advance = (slot->advance.x + 32) >> 6;
    return qMax(FT_Pos(0), boxRight - advance);
}

QRect GlyphRaster::box(quint32 glyph) const
{
    const FT_Int32 load
        = m_pixelSize > largestCachedGlyph ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (!isValid() || FT_Load_Glyph(m_face->face, glyph, load) != 0)
        return QRect();
    const FT_Glyph_Metrics &metrics = m_face->face->glyph->metrics;
    // Rounded outward to whole pixels and flipped so y grows down: a bearing y of 700 ceils to
    // 704, which gives top row -11.
    const FT_Pos left = pixelFloor(metrics.horiBearingX);
    const FT_Pos right = pixelCeil(metrics.horiBearingX + metrics.width);
    const FT_Pos top = pixelCeil(metrics.horiBearingY);
    const FT_Pos bottom = pixelFloor(metrics.horiBearingY - metrics.height);
    return QRect(
        int(left / 64), int(-top / 64), int((right - left) / 64), int((top - bottom) / 64));
}

QPainterPath GlyphRaster::outline(quint32 glyph, QPoint origin) const
{
    // As Qt 5 took outlines: loaded at the design's own size, then scaled to the pixel
    // size in FreeType's fixed point.
    FT_Face face = m_face->face;
    // units_per_EM in 26.6 at FreeType's default 72 dpi gives one pixel per font unit, so the
    // loaded points are font units times 64.
    const FT_F26Dot6 designSize = FT_F26Dot6(face->units_per_EM) << 6;
    QPainterPath path;
    if (FT_Set_Char_Size(face, designSize, designSize, 0, 0) == 0
        && FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP) == 0
        && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_oblique)
            FT_GlyphSlot_Oblique(face->glyph);
        FT_Outline &points = face->glyph->outline;
        // The scale is in 16.16: for 16 px and 1000 units it is FT_MulDiv(1024, 1024, 1000) =
        // 1049, and a point at 64000 (1000 units) becomes 1024, which is 16 px.
        const FT_Fixed scale = FT_MulDiv(FT_Long(m_pixelSize) * 64, 1 << 10, face->units_per_EM);
        for (int index = 0; index < points.n_points; ++index) {
            points.points[index].x = FT_MulFix(points.points[index].x, scale);
            points.points[index].y = FT_MulFix(points.points[index].y, scale);
        }
        path = outlinePath(points, origin);
    }
    // Restored on every path, because the face is shared by all the other calls.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(m_pixelSize));
    return path;
}

void GlyphRaster::drawGlyph(
    QImage *picture, QPoint origin, quint32 glyph, QRgb colour, const QRect &clip) const
{
    if (!isValid() || picture->depth() != 32)
        return;
    // A null clip means the whole picture; otherwise only its overlap with the picture is drawn.
    const QRect area = clip.isNull() ? picture->rect() : clip & picture->rect();
    if (m_pixelSize > largestCachedGlyph) {
        QPainter painter(picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(area);
        painter.fillPath(outline(glyph, origin), QColor(colour));
        return;
    }
    FT_Face face = m_face->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    if (m_embolden)
        FT_GlyphSlot_Embolden(face->glyph);
    if (m_oblique)
        FT_GlyphSlot_Oblique(face->glyph);
    // Applied after emboldening and slanting, in 26.6 units, so the shift is 1/64 pixel.
    FT_Outline_Translate(&face->glyph->outline, nudge(origin), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    // bitmap_top counts up from the baseline, so subtracting it from origin.y gives the picture
    // row of the bitmap's first line.
    const int left = origin.x() + face->glyph->bitmap_left;
    const int top = origin.y() - face->glyph->bitmap_top;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < area.top() || y > area.bottom())
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(picture->scanLine(y));
        const unsigned char *coverage = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < int(bitmap.width); ++column) {
            const int x = left + column;
            const uint alpha = coverage[column];
            if (alpha == 0 || x < area.left() || x > area.right())
                continue;
            // Full coverage writes the colour opaque without blending; zero coverage was already
            // skipped above.
            if (alpha == 255)
                line[x] = colour | 0xFF000000u;
            else if (m_darkened)
                line[x] = blendDarkenedGlyphPixel(colour, line[x], alpha);
            else
                line[x] = blendGlyphPixel(colour, line[x], alpha);
        }
    }
}
