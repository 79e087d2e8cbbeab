/*
 * Lays out icons as a grid picture for a font image, drawn either from the glyphs of a font or
 * from SVG files. makeIconSheet checks the size, then picks fontSheet or svgSheet. Each of these
 * collects the characters, refuses more than 256, places each one in its cell and assigns keys
 * with assignKeys. Each also checks the picture's sides against MaxPictureSide, and only then
 * draws. A refusal comes back as translated text with no picture. parseCodePoints and parseKeyMap
 * read the user's code point list and key table, which the request then carries.
 */
#include "iconsheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "drawnfaceraster.h"
#include "drawnpicture.h"
#include "filebytes.h"
#include "glyphraster.h"
#include "picturelimit.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

QString hexKey(int key)
{
    // Gives at least two hex digits, in upper case: 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0')).toUpper();
}

bool readCodePoint(QString text, uint *value)
{
    text = text.trimmed();
    bool ok = false;
    // A "0x" or "U+" prefix, in either case, reads the rest as hex; anything else is read as
    // decimal. So "U+1F600" gives 0x1F600 and "65" gives 65. Values above 0x10FFFF, the last
    // Unicode code point, are refused.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("U+"), Qt::CaseInsensitive))
        *value = text.mid(2).toUInt(&ok, 16);
    else
        *value = text.toUInt(&ok, 10);
    return ok && *value <= 0x10FFFF;
}

QString sheetRefusal(const char *text, const QString &detail = QString())
{
    // With no detail, the translated text is returned as it is, with nothing filled in for %1.
    return detail.isEmpty() ? tr(text) : tr(text).arg(detail);
}

QString codePointList(const QVector<uint> &codePoints)
{
    QStringList names;
    for (uint codePoint : codePoints)
        names.append(codePointText(codePoint));
    return names.join(QLatin1String(", "));
}

// What each character is called in a message: its code point, or its file.
QString characterName(const IconCharacter &character)
{
    return character.file.isEmpty() ? codePointText(character.codePoint)
                                    : QFileInfo(character.file).fileName();
}

// The key of each character, or the refusal: every key a byte, no key twice.
QString assignKeys(const IconKeys &keys, QVector<IconCharacter> *characters)
{
    // Matches one or two hex digits at the start of the base name, followed by '-', '_', a space,
    // '.' or the end. "0a_star.svg" gives 0x0A. "a1b.svg" gives nothing, because neither "a1" nor
    // "a" is followed by an allowed character.
    static const QRegularExpression leadingHex(QStringLiteral("^([0-9A-Fa-f]{1,2})(?=[-_ .]|$)"));
    QStringList unkeyed;
    for (int i = 0; i < characters->size(); ++i) {
        IconCharacter &character = (*characters)[i];
        switch (keys.kind) {
        case IconKeys::Kind::Consecutive:
            // Keys count up from start in list order. Start 0xF0 with 20 characters gives 0xF0 to
            // 0x103, and the four above 0xFF are refused.
            character.key = keys.start + i;
            if (character.key > 0xFF)
                unkeyed.append(characterName(character));
            break;
        case IconKeys::Kind::Map:
            // A code point missing from the map is refused. Values read by parseKeyMap are already
            // within 0x00 to 0xFF.
            if (keys.map.contains(character.codePoint))
                character.key = keys.map.value(character.codePoint);
            else
                unkeyed.append(characterName(character));
            break;
        case IconKeys::Kind::FileName: {
            const QRegularExpressionMatch match
                = leadingHex.match(QFileInfo(character.file).completeBaseName());
            if (match.hasMatch())
                character.key = match.captured(1).toInt(nullptr, 16);
            else
                unkeyed.append(characterName(character));
            break;
        }
        }
    }
    // Every character without a key is named in one message, before duplicates are looked for.
    if (!unkeyed.isEmpty())
        return sheetRefusal("这些字符没有键值（00到FF）：%1", unkeyed.join(QLatin1String(", ")));
    // Grouping names by key finds each key given more than once. Because the map is ordered, the
    // collisions are listed by ascending key.
    QMap<int, QStringList> byKey;
    for (const IconCharacter &character : qAsConst(*characters))
        byKey[character.key].append(characterName(character));
    QStringList collisions;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            collisions.append(QStringLiteral("0x%1: %2")
                                  .arg(hexKey(it.key()), it.value().join(QLatin1String(", "))));
    }
    if (!collisions.isEmpty())
        return sheetRefusal("键值重复：%1", collisions.join(QLatin1String("; ")));
    return QString();
}

QString tooMany(int count)
{
    // One font image holds at most 256 characters, the number of distinct byte keys.
    return count > 256 ? sheetRefusal("%1个字符，一张图片最多256个", QString::number(count))
                       : QString();
}

// Cells of the grid, each `cell` large, filled row by row.
QPoint cellOrigin(int index, const QSize &cell)
{
    // Cells fill rows left to right: index i goes to column i % iconSheetColumns and row i /
    // iconSheetColumns, each cell offset by whole cell sizes.
    return QPoint(
        index % iconSheetColumns * cell.width(), index / iconSheetColumns * cell.height());
}

QSize gridSize(int count, const QSize &cell)
{
    // A sheet with fewer characters than one row is only as wide as they are. Rows round up, so a
    // partial last row still counts.
    const int columns = std::min(count, iconSheetColumns);
    const int rows = (count + iconSheetColumns - 1) / iconSheetColumns;
    return QSize(columns * cell.width(), rows * cell.height());
}

QImage blankPicture(const QSize &size, const QColor &background)
{
    QImage picture = drawnPicture(size, QImage::Format_RGB32);
    picture.fill(background);
    return picture;
}

// The font the request names, and the bytes of its file when it names one.
QRawFont loadFont(const IconSheetRequest &request, QByteArray *bytes, QString *refusal)
{
    // Qt may substitute another family for a name that is not installed, so a differing family
    // name is refused. The raw font is still returned either way.
    if (!request.fontFamily.isEmpty()) {
        QFont font(request.fontFamily);
        font.setPixelSize(request.size);
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid() || raw.familyName() != request.fontFamily)
            *refusal = sheetRefusal("没有安装字体“%1”", request.fontFamily);
        return raw;
    }
    QString error;
    // The bytes of a font file are kept in `bytes`, so that sheetRaster can build the FreeType
    // raster from the same data.
    if (!readWholeFile(request.fontFile, bytes, &error)) {
        *refusal = sheetRefusal(
            "无法读取字体文件 %1", QStringLiteral("'%1': %2").arg(request.fontFile, error));
        return QRawFont();
    }
    const QRawFont raw(*bytes, request.size);
    if (!raw.isValid())
        *refusal
            = sheetRefusal("%1 不是可读取的字体文件", QStringLiteral("'%1'").arg(request.fontFile));
    return raw;
}

// The raster of the face Qt draws the sheet from: the file given, or the installed file
// that holds the family's face. Null when the file's first face is not the one Qt reads
// (a collection holds others, whose glyphs are numbered otherwise).
std::unique_ptr<GlyphRaster> sheetRaster(const IconSheetRequest &request,
    const QByteArray &fontBytes, const QRawFont &font, const QVector<char32_t> &codePoints)
{
    // For an installed family the raster comes from drawnFaceRaster, which is given the characters
    // that will be drawn.
    if (!request.fontFamily.isEmpty())
        return drawnFaceRaster(
            font, request.size, QString::fromUcs4(codePoints.constData(), codePoints.size()));
    auto raster = std::make_unique<GlyphRaster>(fontBytes, request.size);
    // Matching family and style checks that the raster's face is the one Qt read, so that the
    // glyph indexes mean the same glyphs in both.
    if (raster->familyName() != font.familyName() || raster->styleName() != font.styleName())
        return nullptr;
    return raster;
}

IconSheet fontSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    QByteArray fontBytes;
    const QRawFont font = loadFont(request, &fontBytes, &sheet.refusal);
    if (!sheet.ok())
        return sheet;
    std::set<uint> seen;
    QVector<char32_t> drawnCodePoints;
    QVector<quint32> glyphs;
    QVector<qreal> advances;
    for (uint codePoint : request.codePoints) {
        // A repeated code point is drawn once, at its first place in the list.
        if (!seen.insert(codePoint).second)
            continue;
        // Characters the font lacks are collected, and refused only when none remain to draw.
        if (!font.supportsCharacter(codePoint)) {
            sheet.missing.append(codePoint);
            continue;
        }
        const char32_t text = codePoint;
        const QVector<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&text, 1));
        IconCharacter character;
        character.codePoint = codePoint;
        sheet.characters.append(character);
        drawnCodePoints.append(codePoint);
        // value(0) gives glyph 0 when Qt returns no index for the character.
        glyphs.append(indexes.value(0));
        advances.append(font.advancesForGlyphIndexes(indexes).value(0).x());
    }
    if (sheet.characters.isEmpty()) {
        sheet.refusal = sheetRefusal("字体中没有所选的字符：%1", codePointList(sheet.missing));
        return sheet;
    }
    sheet.refusal = tooMany(sheet.characters.size());
    if (!sheet.ok())
        return sheet;
    // Cut at each glyph's advance box, the line's full height: icons keep the room their
    // designer gave them and share one baseline, as the module draws them in a row. Each
    // cell also holds the ink a glyph puts outside that box, with a pixel of smoothing
    // around it, so that no glyph reaches into its neighbour's box.
    // Whole pixels, as Qt 5 gives them; Qt 6 gives the unrounded line metrics.
    const auto raster
        = glyphRasterInUse ? sheetRaster(request, fontBytes, font, drawnCodePoints) : nullptr;
    // Under Qt 6 the raster's whole-pixel metrics are used; otherwise Qt's metrics are rounded up.
    const qreal ascent = raster ? raster->ascent() : std::ceil(font.ascent());
    const qreal descent = raster ? raster->descent() : std::ceil(font.descent());
    // The line is at least one pixel high, even for a font that reports zero metrics.
    const int lineHeight = std::max(1, int(std::ceil(ascent + descent)));
    // reach starts as a box one pixel wide spanning the line. It grows to cover every glyph's ink
    // and advance box, measured from the baseline origin.
    QRectF reach(0, -ascent, 1, lineHeight);
    for (int i = 0; i < glyphs.size(); ++i)
        reach |= font.boundingRect(glyphs[i]) | QRectF(0, -ascent, advances[i], lineHeight);
    // Places the advance box's top-left corner so that the ink reaching farthest left and up still
    // lies one pixel inside the cell. For example, ink 2.3 pixels left of the origin gives x = 1 +
    // 3 = 4.
    const QPoint boxInCell(
        1 + int(std::ceil(-reach.left())), 1 + int(std::ceil(-reach.top() - ascent)));
    // The cell adds the reach right of the origin and below the ascent line, plus one more pixel
    // each way. For example, box x 4 and ink reaching 9.2 to the right give a width of 4 + 10 + 1
    // = 15.
    const QSize cell(boxInCell.x() + int(std::ceil(reach.right())) + 1,
        boxInCell.y() + int(std::ceil(ascent + reach.bottom())) + 1);
    // A character's rectangle is its advance box, at least one pixel wide, and not the whole cell.
    for (int i = 0; i < sheet.characters.size(); ++i)
        sheet.characters[i].rect = QRect(cellOrigin(i, cell) + boxInCell,
            QSize(std::max(1, int(std::ceil(advances[i]))), lineHeight));
    if (const QString problem = assignKeys(request.keys, &sheet.characters); !problem.isEmpty()) {
        sheet.refusal = problem;
        return sheet;
    }
    const QSize size = gridSize(sheet.characters.size(), cell);
    // The size is checked before blankPicture allocates any pixels.
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        sheet.refusal = sheetRefusal(
            "图片太大：%1", QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        return sheet;
    }
    sheet.picture = blankPicture(size, request.background);
    // The raster draws only when it exists and handles this size. Each glyph's origin is its box's
    // top left moved down by the ascent, onto the baseline.
    if (raster && raster->drawsItself()) {
        for (int i = 0; i < sheet.characters.size(); ++i)
            raster->drawGlyph(&sheet.picture,
                sheet.characters[i].rect.topLeft() + QPoint(0, int(ascent)), glyphs[i],
                request.colour.rgb());
        return sheet;
    }
    QPainter painter(&sheet.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(request.colour);
    for (int i = 0; i < sheet.characters.size(); ++i) {
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({ glyphs[i] });
        // Glyph positions are relative to the point passed to drawGlyphRun, so (0, ascent) sets
        // the glyph on the baseline inside the box.
        run.setPositions({ QPointF(0, ascent) });
        painter.drawGlyphRun(sheet.characters[i].rect.topLeft(), run);
    }
    return sheet;
}

IconSheet svgSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    const QSize cell(request.size, request.size);
    QVector<QByteArray> documents;
    QStringList broken;
    // Every file is read and parsed before any refusal, so that the message names all broken files
    // at once.
    for (const QString &file : request.svgFiles) {
        QByteArray bytes;
        QString error;
        QSvgRenderer renderer;
        if (!readWholeFile(file, &bytes, &error) || !renderer.load(bytes) || !renderer.isValid()) {
            broken.append(file);
            continue;
        }
        IconCharacter character;
        character.file = file;
        sheet.characters.append(character);
        // The bytes are kept so that each icon can be rendered later by a new renderer.
        documents.append(bytes);
    }
    if (!broken.isEmpty()) {
        sheet.refusal = sheetRefusal("无法读取SVG文件：%1", broken.join(QLatin1String(", ")));
        return sheet;
    }
    if (sheet.characters.isEmpty()) {
        sheet.refusal = sheetRefusal("没有选择SVG文件");
        return sheet;
    }
    sheet.refusal = tooMany(sheet.characters.size());
    if (!sheet.ok())
        return sheet;
    for (int i = 0; i < sheet.characters.size(); ++i)
        sheet.characters[i].rect = QRect(cellOrigin(i, cell), cell);
    if (const QString problem = assignKeys(request.keys, &sheet.characters); !problem.isEmpty()) {
        sheet.refusal = problem;
        return sheet;
    }
    const QSize size = gridSize(sheet.characters.size(), cell);
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        sheet.refusal = sheetRefusal(
            "图片太大：%1", QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        return sheet;
    }
    sheet.picture = blankPicture(size, request.background);
    QPainter painter(&sheet.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < sheet.characters.size(); ++i) {
        QSvgRenderer renderer(documents[i]);
        // The icon's own proportions, centred in its square.
        QSizeF fitted = renderer.viewBoxF().size();
        // An SVG without a view box falls back to its default size.
        if (fitted.isEmpty())
            fitted = renderer.defaultSize();
        // Scaling keeps the icon's proportions. A 48 x 24 icon in a 32 pixel cell becomes 32 x 16,
        // with 8 pixels left above and below it.
        fitted.scale(cell, Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(QRectF(sheet.characters[i].rect).center());
        renderer.render(&painter, target);
    }
    return sheet;
}

} // namespace

bool parseCodePoints(const QString &list, QVector<uint> *codePoints, QString *error)
{
    codePoints->clear();
    // Items are separated by commas or whitespace; each item is a code point or a range written
    // first-last.
    const QStringList parts
        = list.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int dash = part.indexOf(QLatin1Char('-'));
        uint first = 0;
        uint last = 0;
        // A single value is read into both ends, which makes a range of one.
        const bool read = dash < 0
            ? readCodePoint(part, &first) && readCodePoint(part, &last)
            : readCodePoint(part.left(dash), &first) && readCodePoint(part.mid(dash + 1), &last);
        if (!read || last < first) {
            *error = sheetRefusal("“%1”不是字符编码或编码范围", part);
            return false;
        }
        // A range beyond what a font image holds is refused later with the count.
        if (last - first > 0x10000) {
            *error = sheetRefusal("编码范围“%1”太大", part);
            return false;
        }
        // last is at most 0x10FFFF, so the increment cannot wrap around and loop forever.
        for (uint codePoint = first; codePoint <= last; ++codePoint)
            codePoints->append(codePoint);
    }
    // Duplicates and overlaps are kept here; fontSheet drops the repeats.
    if (codePoints->isEmpty()) {
        *error = sheetRefusal("没有字符编码");
        return false;
    }
    return true;
}

bool parseKeyMap(const QByteArray &text, QMap<uint, int> *keys, QString *error)
{
    keys->clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        // Anything from '#' onwards is a comment, and a line left empty is skipped.
        line = line.left(line.indexOf(QLatin1Char('#')) < 0 ? line.size()
                                                            : line.indexOf(QLatin1Char('#')))
                   .trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        uint codePoint = 0;
        QString keyText = fields.value(1);
        if (keyText.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            keyText = keyText.mid(2);
        bool keyRead = false;
        const int key = keyText.toInt(&keyRead, 16);
        // Each line must hold exactly a code point and a key. The key is hex, with an optional 0x
        // and at most two digits. "U+E001 0x1f" maps 0xE001 to 0x1F; "0xE001 100" is refused, with
        // lines counted from 1.
        if (fields.size() != 2 || !readCodePoint(fields[0], &codePoint) || !keyRead || key < 0
            || key > 0xFF || keyText.size() > 2) {
            *error = sheetRefusal("键值表第%1行不是“编码 键值”", QString::number(i + 1));
            return false;
        }
        // A code point listed twice keeps the key from its later line.
        keys->insert(codePoint, key);
    }
    return true;
}

QString codePointText(uint codePoint)
{
    // Gives at least four hex digits in upper case, with the prefix kept in lower case: 0xe9 gives
    // "0x00E9".
    return QStringLiteral("0x%1")
        .arg(codePoint, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

IconSheet makeIconSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    // The size is checked before any font or file is read.
    if (request.size < 1 || request.size > iconSheetLargestSize) {
        sheet.refusal
            = sheetRefusal("字符大小%1像素不在1到1024之间", QString::number(request.size));
        return sheet;
    }
    // Whenever SVG files are given, they are used and the font is not.
    sheet = request.svgFiles.isEmpty() ? fontSheet(request) : svgSheet(request);
    // A refused sheet carries no picture.
    if (!sheet.ok())
        sheet.picture = QImage();
    return sheet;
}
