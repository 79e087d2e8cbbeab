/*
 * Finds the installed font file behind a QRawFont. It loads each installed face with the same
 * family and style into a GlyphRaster and keeps the first one that matches. holdsFaceDrawn is the
 * test: the names, the em square, the head table and the glyph number of each character must all
 * agree with what Qt reports.
 */
#include "drawnfaceraster.h"

#include <QRegularExpression>

#include "filebytes.h"
#include "installedfont.h"

namespace {

bool holdsFaceDrawn(const GlyphRaster &raster, const QRawFont &drawn, const QString &characters)
{
    // drawsItself is checked first, so a face with embedded bitmaps or without outlines never
    // matches.
    if (!raster.drawsItself() || raster.familyName() != familyWithoutFoundry(drawn.familyName())
        || raster.styleName() != drawn.styleName() || raster.unitsPerEm() != drawn.unitsPerEm())
        return false;
    // A TrueType or OpenType face is known by its header, dated and summed; an older one
    // by its glyph numbers alone.
    if (raster.table("head") != drawn.fontTable("head"))
        return false;
    const QVector<uint> codePoints = characters.toUcs4();
    const QVector<quint32> drawnGlyphs = drawn.glyphIndexesForString(characters);
    if (drawnGlyphs.size() != codePoints.size())
        return false;
    // Qt draws a character its face lacks from another font.
    for (int i = 0; i < codePoints.size(); ++i) {
        const quint32 glyph = raster.glyphIndex(codePoints[i]);
        // Glyph 0 means the character is missing from this face's map, so it rejects the face even
        // when Qt also reports 0.
        if (glyph == 0 || glyph != drawnGlyphs[i])
            return false;
    }
    return true;
}

} // namespace

QString familyWithoutFoundry(const QString &family)
{
    // Strips a trailing bracketed part and the whitespace before it; a family with no brackets at
    // its end comes back unchanged.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry);
}

std::unique_ptr<GlyphRaster> drawnFaceRaster(
    const QRawFont &drawn, int pixelSize, const QString &characters)
{
    if (!drawn.isValid())
        return nullptr;
    const QString family = familyWithoutFoundry(drawn.familyName());
    for (const InstalledFace &face : installedFaces(family, drawn.styleName())) {
        QByteArray bytes;
        QString error;
        // An unreadable file is skipped rather than ending the search, and the next installed face
        // is tried.
        if (!readWholeFile(face.file, &bytes, &error))
            continue;
        auto raster = std::make_unique<GlyphRaster>(bytes, pixelSize, face.index);
        if (holdsFaceDrawn(*raster, drawn, characters))
            return raster;
    }
    return nullptr;
}
