/*
 * Loads the font an icon sheet asks for, from a file or an installed family, and answers glyph
 * lookups, advances, boxes and line metrics for it. Two back ends are possible: a GlyphRaster that
 * draws itself, and a QRawFont. Each query asks drawingRaster first and falls back to the Qt font
 * only when it returns null. A load problem is kept in m_refusal, not thrown, and leaves the font
 * unusable for queries.
 */
#include "sheetfont.h"

#include <cmath>

#include <QCoreApplication>
#include <QFont>

#include "drawnfaceraster.h"
#include "filebytes.h"
#include "iconsheet.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

// The characters of `codePoints` that Qt draws from `font`: those the installed file that
// holds the face must number as Qt does.
QString drawnCharacters(const QRawFont &font, const QVector<uint> &codePoints)
{
    QVector<char32_t> drawn;
    for (uint codePoint : codePoints) {
        // Only characters the face supports go to the raster, so it is built for no character Qt
        // would not draw.
        if (font.supportsCharacter(codePoint))
            drawn.append(codePoint);
    }
    return QString::fromUcs4(drawn.constData(), drawn.size());
}

} // namespace

SheetFont::SheetFont(const IconSheetRequest &request)
{
    // A family, when given, is preferred over a file.
    if (request.fontFamily.isEmpty())
        loadFile(request);
    else
        loadFamily(request);
}

void SheetFont::loadFile(const IconSheetRequest &request)
{
    QString error;
    if (!readWholeFile(request.fontFile, &m_bytes, &error)) {
        m_refusal = tr("无法读取字体文件 %1")
                        .arg(QStringLiteral("'%1': %2").arg(request.fontFile, error));
        return;
    }
    // The raster is tried first; when it draws itself the Qt font is never loaded and m_qt stays
    // invalid.
    m_raster = std::make_unique<GlyphRaster>(m_bytes, request.size);
    if (m_raster->drawsItself())
        return;
    // A valid raster that does not draw itself is kept beside the Qt font rather than dropped.
    if (!m_raster->isValid())
        m_raster.reset();
    m_qt = QRawFont(m_bytes, request.size);
    if (!m_qt.isValid())
        m_refusal = tr("%1 不是可读取的字体文件").arg(QStringLiteral("'%1'").arg(request.fontFile));
}

void SheetFont::loadFamily(const IconSheetRequest &request)
{
    QFont font(request.fontFamily);
    font.setPixelSize(request.size);
    m_qt = QRawFont::fromFont(font);
    // QFont falls back to another family when the one asked for is missing, so a valid raw font
    // proves nothing until its family name matches.
    if (!m_qt.isValid() || m_qt.familyName() != request.fontFamily) {
        m_refusal = tr("没有安装字体“%1”").arg(request.fontFamily);
        return;
    }
    m_raster = drawnFaceRaster(m_qt, request.size, drawnCharacters(m_qt, request.codePoints));
}

const GlyphRaster *SheetFont::drawingRaster() const
{
    return m_raster && m_raster->drawsItself() ? m_raster.get() : nullptr;
}

quint32 SheetFont::glyph(uint codePoint) const
{
    if (const GlyphRaster *raster = drawingRaster())
        return raster->glyphIndex(codePoint);
    // Glyph 0 is returned for a character the font lacks.
    if (!m_qt.supportsCharacter(codePoint))
        return 0;
    const char32_t text = codePoint;
    return m_qt.glyphIndexesForString(QString::fromUcs4(&text, 1)).value(0);
}

qreal SheetFont::advance(quint32 glyph) const
{
    if (const GlyphRaster *raster = drawingRaster())
        return raster->designAdvance(glyph);
    return m_qt.advancesForGlyphIndexes({ glyph }).value(0).x();
}

QRectF SheetFont::box(quint32 glyph) const
{
    if (const GlyphRaster *raster = drawingRaster())
        return raster->box(glyph);
    return m_qt.boundingRect(glyph);
}

// Whole pixels, as Qt 5 gives them; Qt 6 gives the unrounded line metrics.
qreal SheetFont::ascent() const
{
    if (const GlyphRaster *raster = drawingRaster())
        return raster->ascent();
    // Rounded up: an ascent of 28.4 becomes 29, so glyphs drawn at this height are not clipped.
    return std::ceil(m_qt.ascent());
}

qreal SheetFont::descent() const
{
    if (const GlyphRaster *raster = drawingRaster())
        return raster->descent();
    return std::ceil(m_qt.descent());
}
