#pragma once

#include <QColor>
#include <QHash>
#include <QPair>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// The words on the pictures of a touch configuration: area labels, page names, notes and
// commands. They are filled outlines of DejaVu Sans's glyphs at their design advances, so a
// picture comes out the same under Qt 5 and Qt 6 (whose text drawing and line metrics
// differ), on screen and in PNG or SVG, and an SVG shows them without the font.
class PreviewFont
{
public:
    explicit PreviewFont(int pixelSize, bool bold = false);

    qreal width(const QString &text) const;
    // Whole pixels above and below the baseline, rounded outward as Qt 5 gives them.
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }
    int height() const { return m_ascent + m_descent; }

    // The outline of `text` with its baseline starting at `origin`.
    QPainterPath path(const QString &text, const QPointF &origin) const;
    // `text` in `colour`, centred in `box`.
    void drawCentred(
        QPainter *painter, const QRectF &box, const QString &text, const QColor &colour) const;
    // `lines` in `colour`, one under the other from the top-left corner of `box`.
    void drawLines(
        QPainter *painter, const QRectF &box, const QStringList &lines, const QColor &colour) const;

private:
    struct Glyph
    {
        bool fallback; // of m_fallback rather than m_font
        quint32 index;
        qreal advance;
    };
    QVector<Glyph> glyphs(const QString &text) const;
    const QRawFont &fontFor(uint character) const;
    QPainterPath outline(const Glyph &glyph) const;

    QRawFont m_font;
    mutable QRawFont m_fallback;
    // Looked up and outlined once for all the words drawn: FreeType runs a glyph's
    // instructions each time it is asked.
    mutable QHash<uint, QVector<Glyph>> m_glyphs; // by character
    mutable QHash<QPair<bool, quint32>, QPainterPath> m_outlines;
    int m_pixelSize = 0;
    bool m_bold = false;
    int m_ascent = 0;
    int m_descent = 0;
};
