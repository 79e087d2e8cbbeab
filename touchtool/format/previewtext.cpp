/*
 * Turns text into filled glyph outlines. Each character is looked up once, in the bundled font or,
 * for characters it lacks, in a CJK fallback loaded when first needed. The lookup gives glyph
 * indexes and advances, and each glyph's outline is also made once and cached. width sums the
 * advances, path lays the outlines along a pen that moves by each advance, and the two draw
 * helpers fill those paths.
 */
#include "previewtext.h"

#include "installedfont.h"

#include <cmath>

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

namespace {

// Read once; the outlines are made from the bytes for every label.
const QByteArray &fontBytes(bool bold)
{
    // Static locals: both weights are read on the first call only and shared by every PreviewFont.
    static const QByteArray regular = installedFontBytes(QStringLiteral("DejaVu Sans"));
    static const QByteArray heavy = installedFontBytes(QStringLiteral("DejaVu Sans"), true);
    return bold ? heavy : regular;
}

// The default font at the size, for whatever the file lacks.
QFont defaultFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

PreviewFont::PreviewFont(int pixelSize, bool bold)
    : m_font(fontBytes(bold), pixelSize, QFont::PreferNoHinting)
    , m_pixelSize(pixelSize)
    , m_bold(bold)
{
    // No font file to be found: the default font, drawn the same way.
    if (!m_font.isValid())
        m_font = QRawFont::fromFont(defaultFont(pixelSize, bold));
    // Rounded up, so an ascent of 11.2 gives 12; height() is the sum of ascent and descent and
    // serves as the line spacing.
    m_ascent = int(std::ceil(m_font.ascent()));
    m_descent = int(std::ceil(m_font.descent()));
}

const QRawFont &PreviewFont::fontFor(uint character) const
{
    if (m_font.supportsCharacter(character))
        return m_font;
    // DejaVu Sans has no Chinese: the window's Chinese words come from a CJK font, found
    // the first time one is needed.
    if (!m_fallback.isValid())
        m_fallback = QRawFont::fromFont(
            defaultFont(m_pixelSize, m_bold), QFontDatabase::SimplifiedChinese);
    // If no CJK font is found either, the main font is used anyway.
    return m_fallback.isValid() ? m_fallback : m_font;
}

QVector<PreviewFont::Glyph> PreviewFont::glyphs(const QString &text) const
{
    QVector<Glyph> glyphs;
    for (const uint character : text.toUcs4()) {
        auto known = m_glyphs.constFind(character);
        if (known == m_glyphs.constEnd()) {
            const char32_t unit = character;
            const QString one = QString::fromUcs4(&unit, 1);
            const QRawFont &font = fontFor(character);
            const QVector<quint32> indexes = font.glyphIndexesForString(one);
            const QVector<QPointF> advances = font.advancesForGlyphIndexes(indexes);
            QVector<Glyph> found;
            for (int i = 0; i < indexes.size(); ++i)
                found.append({ &font != &m_font, indexes[i], advances.value(i).x() });
            known = m_glyphs.insert(character, found);
        }
        glyphs += known.value();
    }
    return glyphs;
}

QPainterPath PreviewFont::outline(const Glyph &glyph) const
{
    const QPair<bool, quint32> key(glyph.fallback, glyph.index);
    auto known = m_outlines.constFind(key);
    if (known == m_outlines.constEnd()) {
        const QRawFont &font = glyph.fallback ? m_fallback : m_font;
        known = m_outlines.insert(key, font.pathForGlyph(glyph.index));
    }
    return known.value();
}

qreal PreviewFont::width(const QString &text) const
{
    qreal width = 0;
    for (const Glyph &glyph : glyphs(text))
        width += glyph.advance;
    return width;
}

QPainterPath PreviewFont::path(const QString &text, const QPointF &origin) const
{
    QPainterPath path;
    QPointF pen = origin;
    for (const Glyph &glyph : glyphs(text)) {
        // Outlines come with their baseline at zero; translating by the pen places them. Glyphs
        // with advances 7 and 8 drawn from x=10 sit at 10 and 17, leaving the pen at 25.
        path.addPath(outline(glyph).translated(pen));
        pen.rx() += glyph.advance;
    }
    return path;
}

void PreviewFont::drawCentred(
    QPainter *painter, const QRectF &box, const QString &text, const QColor &colour) const
{
    // Centred horizontally by the measured width. Vertically the line box of height() is centred
    // and the baseline goes ascent below its top: a box 40 high at top 0, with ascent 12 and
    // descent 4, gives (40-16)/2+12 = 24.
    const QPointF origin(
        box.center().x() - width(text) / 2, box.top() + (box.height() - height()) / 2 + ascent());
    painter->fillPath(path(text, origin), colour);
}

void PreviewFont::drawLines(
    QPainter *painter, const QRectF &box, const QStringList &lines, const QColor &colour) const
{
    // No extra leading: line i has its baseline at top + i*height() + ascent().
    for (int i = 0; i < lines.size(); ++i)
        painter->fillPath(
            path(lines[i], QPointF(box.left(), box.top() + i * height() + ascent())), colour);
}
