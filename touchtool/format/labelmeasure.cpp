#include "labelmeasure.h"

#include <QVector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace {

constexpr double pointsPerInch = 72.0;
constexpr double dotsPerInch = 96.0;
// Pango's fixed-point unit: 1024 to a pixel.
constexpr qint64 unitsPerPixel = 1024;

// Font units to pango units at a size in points, rounded as HarfBuzz scales them.
class EmScale
{
public:
    EmScale(double points, int unitsPerEm)
    {
        const auto scale = qint64(points * dotsPerInch / pointsPerInch * unitsPerPixel);
        m_multiplier = (scale << 16) / unitsPerEm;
    }
    qint64 operator()(qint64 fontUnits) const { return (fontUnits * m_multiplier + 32768) >> 16; }

private:
    qint64 m_multiplier = 0;
};

// Hinted metrics: positions fall on whole pixels, halves rounded up.
qint64 wholePixels(qint64 units)
{
    return (units + unitsPerPixel / 2) & ~(unitsPerPixel - 1);
}

double unitsToPoints(qint64 units)
{
    return units * pointsPerInch / (dotsPerInch * unitsPerPixel);
}

} // namespace

struct LabelMeasure::Face
{
    QByteArray bytes; // FreeType reads the file from here for as long as the face lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    qint64 advance(FT_UInt glyph) const
    {
        FT_Fixed units = 0;
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
        return units;
    }
    qint64 kerning(FT_UInt left, FT_UInt right) const
    {
        FT_Vector units { 0, 0 };
        if (FT_HAS_KERNING(face))
            FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &units);
        return units.x;
    }
};

LabelMeasure::LabelMeasure(const QByteArray &fontBytes)
    : m_face(new Face)
{
    m_face->bytes = fontBytes;
    if (FT_Init_FreeType(&m_face->library) != 0) {
        m_face->library = nullptr;
        return;
    }
    const auto *data = reinterpret_cast<const FT_Byte *>(m_face->bytes.constData());
    if (FT_New_Memory_Face(m_face->library, data, m_face->bytes.size(), 0, &m_face->face) != 0)
        m_face->face = nullptr;
}

LabelMeasure::~LabelMeasure()
{
    if (m_face->face)
        FT_Done_Face(m_face->face);
    if (m_face->library)
        FT_Done_FreeType(m_face->library);
    delete m_face;
}

bool LabelMeasure::isValid() const
{
    return m_face->face != nullptr;
}

QSizeF LabelMeasure::lineSize(const QString &text, double points) const
{
    if (!isValid())
        return QSizeF();
    const EmScale scale(points, m_face->face->units_per_EM);
    QVector<FT_UInt> glyphs;
    for (const uint character : text.toUcs4())
        glyphs.append(FT_Get_Char_Index(m_face->face, character));
    qint64 width = 0;
    for (int i = 0; i < glyphs.size(); ++i) {
        qint64 advance = m_face->advance(glyphs.at(i));
        // A pair's kerning widens or narrows the first glyph of the pair.
        if (i + 1 < glyphs.size())
            advance += m_face->kerning(glyphs.at(i), glyphs.at(i + 1));
        width += wholePixels(scale(advance));
    }
    if (width <= 0)
        return QSizeF();
    // Rounded up so that a label is never too small; the height of a line from its size alone.
    return QSizeF(int(unitsToPoints(width) + 1), int(points * 1.1 + 0.5));
}

double LabelMeasure::ascent(double points) const
{
    if (!isValid())
        return 0;
    const EmScale scale(points, m_face->face->units_per_EM);
    return unitsToPoints(wholePixels(scale(m_face->face->ascender)));
}
