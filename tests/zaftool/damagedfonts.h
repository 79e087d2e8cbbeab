#pragma once

// Icon fonts damaged as files are damaged: cut short in a copy, or with outlines that
// FreeType refuses to load.

#include <QByteArray>
#include <QtEndian>

// The first `length` bytes of a font file: its tables listed, the glyph outlines missing.
inline QByteArray cutShortFont(const QByteArray &font, int length)
{
    return font.left(length);
}

// A TrueType font whose glyphs of two or more contours end each contour before it starts:
// the table directory is whole, but FreeType loads none of those glyphs.
inline QByteArray fontWithDamagedOutlines(QByteArray font)
{
    const auto u16 = [&](int at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const auto u32 = [&](int at) { return qFromBigEndian<quint32>(font.constData() + at); };
    int head = 0, maxp = 0, loca = 0, glyf = 0;
    for (int i = 0; i < u16(4); ++i) {
        const QByteArray tag = font.mid(12 + 16 * i, 4);
        const int offset = int(u32(12 + 16 * i + 8));
        if (tag == "head")
            head = offset;
        else if (tag == "maxp")
            maxp = offset;
        else if (tag == "loca")
            loca = offset;
        else if (tag == "glyf")
            glyf = offset;
    }
    const bool longOffsets = u16(head + 50) != 0;
    for (int glyph = 0; glyph < u16(maxp + 4); ++glyph) {
        const int start = longOffsets ? int(u32(loca + 4 * glyph)) : 2 * u16(loca + 2 * glyph);
        const int end
            = longOffsets ? int(u32(loca + 4 * glyph + 4)) : 2 * u16(loca + 2 * glyph + 2);
        const int at = glyf + start;
        if (end - start < 14 || qint16(u16(at)) < 2)
            continue;
        qToBigEndian<quint16>(500, font.data() + at + 10);
        qToBigEndian<quint16>(3, font.data() + at + 12);
    }
    return font;
}
