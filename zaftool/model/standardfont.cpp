#include "standardfont.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <memory>

#include "character.h"
#include "drawnfaceraster.h"
#include "filebytes.h"
#include "glyphraster.h"
#include "glyphscene.h"

namespace {

constexpr int kHighestFontNumber = 65535;

int roundUpTo4(int value)
{
    return (value + 3) & ~3;
}

// The characters come from the face's own file, drawn as Qt 5 drew them, so that the
// picture does not change with the desktop's font settings, the Qt version or the
// platform; a bold or italic style the face lacks is made up as Qt 5 made it, bold from its
// bold weight up. A face whose file cannot be found is left to Qt.
std::unique_ptr<GlyphRaster> standardRaster(const QFont &font)
{
    const QFontInfo info(font);
    QString characters;
    for (int code = kFirstStandardChar + 1; code <= kLastStandardChar; ++code)
        characters.append(QChar(code));
    auto raster = drawnFaceRaster(QRawFont::fromFont(font), info.pixelSize(), characters);
    if (raster)
        raster->makeUpStyle(info.weight() >= QFont::Bold, info.style() != QFont::StyleNormal);
    return raster;
}

// The cell as measured in the font file by `raster`, or by Qt when there is none.
QSize cellSize(const QFont &font, const GlyphRaster *raster)
{
    int width = 0;
    int height = 0;
    if (raster) {
        for (int code = kFirstStandardChar + 1; code <= kLastStandardChar; ++code)
            width = qMax(width, raster->advance(raster->glyphIndex(uint(code))));
        height = raster->ascent() + raster->descent();
        return QSize(roundUpTo4(width), roundUpTo4(height));
    }
    const QFontMetrics metrics(font);
    for (int code = kFirstStandardChar + 1; code <= kLastStandardChar; ++code) {
        width = qMax(width, metrics.horizontalAdvance(QChar(code)));
        height = qMax(height, metrics.height());
    }
    return QSize(roundUpTo4(width), roundUpTo4(height));
}

} // namespace

QSize cellPixelSize(const QFont &font)
{
    return cellSize(font, standardRaster(font).get());
}

int nextFontNumber(const FontImageList &images)
{
    if (images.empty())
        return 0;
    const int highest = images.rbegin()->first;
    return highest < kHighestFontNumber ? highest + 1 : -1;
}

QString getFileName(const FontImageList &images)
{
    const int number = nextFontNumber(images);
    return number < 0 ? QString() : QString::number(number) + QStringLiteral(".jpg");
}

QRect standardCell(int code, const QSize &cell)
{
    const int index = code - kFirstStandardChar;
    return QRect((index % kStandardGridColumns) * cell.width(),
        (index / kStandardGridColumns) * cell.height(), cell.width(), cell.height());
}

QImage standardFontPicture(const QFont &font, const QColor &colour)
{
    const auto raster = standardRaster(font);
    const QSize cell = cellSize(font, raster.get());
    // The screen's density, not drawnPicture's: a font in points is drawn at the size the
    // cell was measured for.
    QImage picture(cell * kStandardGridColumns, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (raster) {
        // Each character at the top left of its cell, as Qt draws text into a rectangle:
        // clipped to the cell only when the character's line does not fit in it, at its
        // design width and as far as its ink reaches past its advance; otherwise its ink
        // may reach into the neighbours.
        const int lineHeight = raster->ascent() + raster->descent();
        for (int code = kFirstStandardChar; code <= kLastStandardChar; ++code) {
            const QRect place = standardCell(code, cell);
            const quint32 glyph = raster->glyphIndex(uint(code));
            const QPoint origin = place.topLeft() + QPoint(0, raster->ascent());
            const qreal width = raster->designAdvance(glyph) + raster->overhang(glyph);
            const bool fits = width <= cell.width() && lineHeight <= cell.height();
            raster->drawGlyph(&picture, origin, glyph, colour.rgb(), fits ? QRect() : place);
        }
        return picture;
    }
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(colour);
    for (int code = kFirstStandardChar; code <= kLastStandardChar; ++code)
        painter.drawText(
            standardCell(code, cell), Qt::AlignTop | Qt::AlignLeft, QString(QChar(code)));
    painter.end();
    return picture;
}

bool drawJpg(const QFont &font, const QColor &colour, const QString &strPath, QString *error)
{
    const QImage picture = standardFontPicture(font, colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "jpg", 100)) {
        *error = QStringLiteral("the picture cannot be encoded as JPEG");
        return false;
    }
    return writeWholeFile(strPath, jpeg, error);
}

void stdFontAddRect(FontScene *scene, const QFont &font)
{
    const QSize cell = cellPixelSize(font);
    for (int code = kFirstStandardChar; code <= kLastStandardChar; ++code)
        addCharacter(scene, standardCell(code, cell))->asc = code;
}
