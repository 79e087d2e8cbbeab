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
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

QRgb blend(QRgb colour, QRgb background, uint coverage)
{
    const uint rest = 255 - coverage;
    return qRgb(int(multiplyByte(qRed(colour), coverage) + multiplyByte(qRed(background), rest)),
        int(multiplyByte(qGreen(colour), coverage) + multiplyByte(qGreen(background), rest)),
        int(multiplyByte(qBlue(colour), coverage) + multiplyByte(qBlue(background), rest)));
}

} // namespace

struct GlyphRaster::Face
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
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
    if (FT_Init_FreeType(&m_face->library) != 0) {
        m_face->library = nullptr;
        return;
    }
    if (FT_New_Memory_Face(m_face->library, reinterpret_cast<const FT_Byte *>(fontBytes.constData()),
            FT_Long(fontBytes.size()), 0, &m_face->face)
        != 0) {
        m_face->face = nullptr;
        return;
    }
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
    return int(m_face->face->size->metrics.ascender / 64);
}

int GlyphRaster::descent() const
{
    return int(-m_face->face->size->metrics.descender / 64);
}

bool GlyphRaster::drawsItself() const
{
    return isValid() && FT_IS_SCALABLE(m_face->face) && m_pixelSize <= largestCachedGlyph;
}

void GlyphRaster::drawGlyph(QImage *picture, QPoint origin, quint32 glyph, QRgb colour) const
{
    FT_Face face = m_face->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    FT_Outline_Translate(&face->glyph->outline, 1, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    const int left = origin.x() + face->glyph->bitmap_left;
    const int top = origin.y() - face->glyph->bitmap_top;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < 0 || y >= picture->height())
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(picture->scanLine(y));
        const unsigned char *coverage = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < int(bitmap.width); ++column) {
            const int x = left + column;
            const uint alpha = coverage[column];
            if (alpha == 0 || x < 0 || x >= picture->width())
                continue;
            line[x] = alpha == 255 ? (colour | 0xFF000000u) : blend(colour, line[x], alpha);
        }
    }
}
