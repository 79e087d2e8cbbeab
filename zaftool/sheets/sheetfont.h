#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QRectF>
#include <QVector>

#include <memory>

#include "glyphraster.h"

struct IconSheetRequest;

// The font an icon sheet is drawn from. Every glyph, measure and picture comes from the
// glyph raster of the font's file, so that a sheet is the same on every platform and
// desktop. Qt reads the face only to find an installed family's file, and measures and
// draws it where the raster cannot: a face no installed file holds, or one of bitmaps.
class SheetFont
{
public:
    // The font the request names; refusal() says why there is none.
    explicit SheetFont(const IconSheetRequest &request);

    QString refusal() const { return m_refusal; }
    // The bytes of the font file the request names; empty for an installed family.
    const QByteArray &fileBytes() const { return m_bytes; }
    // The raster that reads the face, also one that cannot draw it; null when none does.
    const GlyphRaster *raster() const { return m_raster.get(); }
    // The raster draws the glyphs, not Qt.
    const GlyphRaster *drawingRaster() const;
    const QRawFont &qtFont() const { return m_qt; }

    // The glyph of a code point, 0 when the font has none.
    quint32 glyph(uint codePoint) const;
    // In pixels, whole ones but for the advance, y down from the baseline.
    qreal advance(quint32 glyph) const;
    QRectF box(quint32 glyph) const;
    qreal ascent() const;
    qreal descent() const;

private:
    void loadFile(const IconSheetRequest &request);
    void loadFamily(const IconSheetRequest &request);

    QByteArray m_bytes;
    QRawFont m_qt;
    std::unique_ptr<GlyphRaster> m_raster;
    QString m_refusal;
};
