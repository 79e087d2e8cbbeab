#include "iconsheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRegularExpression>

#include "drawnpicture.h"
#include "fontdamage.h"
#include "glyphraster.h"
#include "picturelimit.h"
#include "sheetfont.h"
#include "qtremarks.h"
#include "svgicon.h"

namespace {

// Every code point there is, each listed once.
constexpr qint64 allCodePoints = 0x110000;

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

QString hexKey(int key)
{
    return QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0')).toUpper();
}

// Digits only: no sign, no spaces, no other base than the prefix says.
bool readNumber(const QString &digits, int base, uint *value)
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    static const QRegularExpression decimalDigits(QStringLiteral("^[0-9]{1,9}$"));
    if (!(base == 16 ? hexDigits : decimalDigits).match(digits).hasMatch())
        return false;
    bool ok = false;
    *value = digits.toUInt(&ok, base);
    return ok;
}

bool readCodePoint(QString text, uint *value)
{
    text = text.trimmed();
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("U+"), Qt::CaseInsensitive);
    return readNumber(hex ? text.mid(2) : text, hex ? 16 : 10, value) && *value <= 0x10FFFF;
}

// A key: one or two hexadecimal digits, with or without 0x.
bool readKey(QString text, int *key)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    uint value = 0;
    if (text.size() > 2 || !readNumber(text, 16, &value))
        return false;
    *key = int(value);
    return true;
}

QString sheetRefusal(const char *text, const QString &detail = QString())
{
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
    static const QRegularExpression leadingHex(QStringLiteral("^([0-9A-Fa-f]{1,2})(?=[-_ .]|$)"));
    QStringList unkeyed;
    for (int i = 0; i < characters->size(); ++i) {
        IconCharacter &character = (*characters)[i];
        switch (keys.kind) {
        case IconKeys::Kind::Consecutive:
            character.key = keys.start + i;
            if (character.key > 0xFF)
                unkeyed.append(characterName(character));
            break;
        case IconKeys::Kind::Map:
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
    if (!unkeyed.isEmpty())
        return sheetRefusal("这些字符没有键值（00到FF）：%1", unkeyed.join(QLatin1String(", ")));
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

// A sheet larger than one picture the tools take; `what` names what it is made of.
QString sheetSizeProblem(const QString &what, const QSize &size)
{
    if (size.width() <= MaxPictureSide && size.height() <= MaxPictureSide)
        return QString();
    return tr("%1：字符图将有%2 x %3像素，超过一张图片最多的%4 x %4像素")
        .arg(what)
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPictureSide);
}

QString tooMany(int count)
{
    return count > 256 ? sheetRefusal("%1个字符，一张图片最多256个", QString::number(count))
                       : QString();
}

// Cells of the grid, each `cell` large, filled row by row.
QPoint cellOrigin(int index, const QSize &cell)
{
    return QPoint(
        index % iconSheetColumns * cell.width(), index / iconSheetColumns * cell.height());
}

QSize gridSize(int count, const QSize &cell)
{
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

// The font as a message names it: its file, or its family.
QString fontName(const IconSheetRequest &request)
{
    return QStringLiteral("'%1'").arg(
        request.fontFile.isEmpty() ? request.fontFamily : request.fontFile);
}

// Lays the glyphs out and draws them. Cut at each glyph's advance box, the line's full
// height: icons keep the room their designer gave them and share one baseline, as the
// module draws them in a row. Each cell also holds the ink a glyph puts outside that box,
// with a pixel of smoothing around it, so that no glyph reaches into its neighbour's box.
void drawFontSheet(const IconSheetRequest &request, const SheetFont &font,
    const QVector<quint32> &glyphs, IconSheet *sheet)
{
    QVector<qreal> advances;
    for (quint32 glyph : glyphs)
        advances.append(font.advance(glyph));
    const qreal ascent = font.ascent();
    const int lineHeight = std::max(1, int(std::ceil(ascent + font.descent())));
    QRectF reach(0, -ascent, 1, lineHeight);
    for (int i = 0; i < glyphs.size(); ++i)
        reach |= font.box(glyphs[i]) | QRectF(0, -ascent, advances[i], lineHeight);
    const QPoint boxInCell(
        1 + int(std::ceil(-reach.left())), 1 + int(std::ceil(-reach.top() - ascent)));
    const QSize cell(boxInCell.x() + int(std::ceil(reach.right())) + 1,
        boxInCell.y() + int(std::ceil(ascent + reach.bottom())) + 1);
    QVector<IconCharacter> &characters = sheet->characters;
    for (int i = 0; i < characters.size(); ++i)
        characters[i].rect = QRect(cellOrigin(i, cell) + boxInCell,
            QSize(std::max(1, int(std::ceil(advances[i]))), lineHeight));
    sheet->refusal = assignKeys(request.keys, &characters);
    if (sheet->refusal.isEmpty())
        sheet->refusal = sheetSizeProblem(fontName(request), gridSize(characters.size(), cell));
    if (!sheet->ok())
        return;
    sheet->picture = blankPicture(gridSize(characters.size(), cell), request.background);
    if (const GlyphRaster *raster = font.drawingRaster()) {
        for (int i = 0; i < characters.size(); ++i)
            raster->drawGlyph(&sheet->picture,
                characters[i].rect.topLeft() + QPoint(0, int(ascent)), glyphs[i],
                request.colour.rgb());
        return;
    }
    QPainter painter(&sheet->picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(request.colour);
    for (int i = 0; i < characters.size(); ++i) {
        QGlyphRun run;
        run.setRawFont(font.qtFont());
        run.setGlyphIndexes({ glyphs[i] });
        run.setPositions({ QPointF(0, ascent) });
        painter.drawGlyphRun(characters[i].rect.topLeft(), run);
    }
}

// The characters the font has, in the order asked, each once; the others go to `missing`.
void collectGlyphs(const SheetFont &font, const QVector<uint> &codePoints, IconSheet *sheet,
    QVector<quint32> *glyphs)
{
    std::set<uint> seen;
    for (uint codePoint : codePoints) {
        if (!seen.insert(codePoint).second)
            continue;
        const quint32 glyph = font.glyph(codePoint);
        if (glyph == 0) {
            sheet->missing.append(codePoint);
            continue;
        }
        IconCharacter character;
        character.codePoint = codePoint;
        sheet->characters.append(character);
        glyphs->append(glyph);
    }
}

// A damaged font: Qt draws a glyph that does not load as nothing, and says so, if at all,
// only on the console. Null when every glyph asked for loads.
QString damagedGlyphs(
    const GlyphRaster *raster, const QVector<quint32> &glyphs, const IconSheet &sheet)
{
    if (!raster)
        return QString();
    QVector<uint> failed;
    for (int i = 0; i < glyphs.size(); ++i) {
        if (!raster->loadsGlyph(glyphs[i]))
            failed.append(sheet.characters[i].codePoint);
    }
    return failed.isEmpty() ? QString() : tr("字符%1的字形无法加载").arg(codePointList(failed));
}

// Why the font as a whole cannot give the glyphs asked for.
QString fontProblem(const IconSheetRequest &request, const SheetFont &font,
    const QVector<quint32> &glyphs, const IconSheet &sheet)
{
    QString damage = request.fontFile.isEmpty() ? QString() : fontFileDamage(font.fileBytes());
    if (damage.isEmpty())
        damage = damagedGlyphs(font.raster(), glyphs, sheet);
    return damage.isEmpty() ? QString() : tr("%1 已损坏：%2").arg(fontName(request), damage);
}

IconSheet fontSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    const SheetFont font(request);
    sheet.refusal = font.refusal();
    if (!sheet.ok())
        return sheet;
    QVector<quint32> glyphs;
    collectGlyphs(font, request.codePoints, &sheet, &glyphs);
    if (sheet.characters.isEmpty()) {
        sheet.refusal = sheetRefusal("字体中没有所选的字符：%1", codePointList(sheet.missing));
        return sheet;
    }
    sheet.refusal = tooMany(sheet.characters.size());
    if (!sheet.ok())
        return sheet;
    sheet.refusal = fontProblem(request, font, glyphs, sheet);
    if (!sheet.ok())
        return sheet;
    const QtRemarks remarks;
    drawFontSheet(request, font, glyphs, &sheet);
    if (sheet.ok() && !remarks.isEmpty())
        sheet.refusal
            = tr("%1 已损坏：%2").arg(fontName(request), remarks.taken().join(QLatin1String("; ")));
    return sheet;
}

// The document of each SVG file, or the refusal: a file that does not read, refers to
// pictures outside it, or that Qt reads only in part or with remarks, is not drawn.
QString svgDocuments(const QStringList &files, QVector<QByteArray> *documents)
{
    QStringList broken;
    for (const QString &file : files) {
        const SvgIconDocument document = readSvgIcon(file);
        if (!document.problem.isEmpty())
            return document.problem;
        if (document.unreadable)
            broken.append(file);
        documents->append(document.xml);
    }
    if (!broken.isEmpty())
        return sheetRefusal("无法读取SVG文件：%1", broken.join(QLatin1String(", ")));
    return QString();
}

IconSheet svgSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    const QSize cell(request.size, request.size);
    if (request.svgFiles.isEmpty()) {
        sheet.refusal = sheetRefusal("没有选择SVG文件");
        return sheet;
    }
    sheet.refusal = tooMany(request.svgFiles.size());
    if (!sheet.ok())
        return sheet;
    QVector<QByteArray> documents;
    sheet.refusal = svgDocuments(request.svgFiles, &documents);
    if (!sheet.ok())
        return sheet;
    for (const QString &file : request.svgFiles) {
        IconCharacter character;
        character.file = file;
        character.rect = QRect(cellOrigin(sheet.characters.size(), cell), cell);
        sheet.characters.append(character);
    }
    if (const QString problem = assignKeys(request.keys, &sheet.characters); !problem.isEmpty()) {
        sheet.refusal = problem;
        return sheet;
    }
    const QSize size = gridSize(sheet.characters.size(), cell);
    if (const QString problem = sheetSizeProblem(tr("SVG图标"), size); !problem.isEmpty()) {
        sheet.refusal = problem;
        return sheet;
    }
    sheet.picture = blankPicture(size, request.background);
    QPainter painter(&sheet.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < sheet.characters.size(); ++i) {
        sheet.refusal = drawSvgIcon(
            sheet.characters[i].file, documents[i], &painter, sheet.characters[i].rect);
        if (!sheet.ok())
            return sheet;
    }
    return sheet;
}

} // namespace

bool parseCodePoints(const QString &list, QVector<uint> *codePoints, QString *error)
{
    codePoints->clear();
    // "0xF000 - 0xF0FF" is one range, as "0xF000-0xF0FF" is.
    static const QRegularExpression spacedDash(QStringLiteral("\\s*-\\s*"));
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList parts = QString(list)
                                  .replace(spacedDash, QStringLiteral("-"))
                                  .split(separators, Qt::SkipEmptyParts);
    std::vector<std::pair<uint, uint>> ranges;
    qint64 listed = 0;
    for (const QString &part : parts) {
        const int dash = part.indexOf(QLatin1Char('-'));
        uint first = 0;
        uint last = 0;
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
        // Counted before anything is listed out: repeated ranges name more code points
        // than there are, and would fill the memory first.
        listed += qint64(last - first) + 1;
        if (listed > allCodePoints) {
            *error = sheetRefusal(
                "列出的编码超过%1个，比所有的字符编码还多", QString::number(allCodePoints));
            return false;
        }
        ranges.emplace_back(first, last);
    }
    for (const auto &range : ranges) {
        for (uint codePoint = range.first; codePoint <= range.second; ++codePoint)
            codePoints->append(codePoint);
    }
    if (codePoints->isEmpty()) {
        *error = sheetRefusal("没有字符编码");
        return false;
    }
    return true;
}

bool parseKeyMap(const QByteArray &text, QMap<uint, int> *keys, QString *error)
{
    keys->clear();
    QMap<uint, int> lineOf;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        line = line.left(line.indexOf(QLatin1Char('#')) < 0 ? line.size()
                                                            : line.indexOf(QLatin1Char('#')))
                   .trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        uint codePoint = 0;
        int key = 0;
        if (fields.size() != 2 || !readCodePoint(fields[0], &codePoint)
            || !readKey(fields[1], &key)) {
            *error = sheetRefusal("键值表第%1行不是“编码 键值”", QString::number(i + 1));
            return false;
        }
        // Which of two keys the user meant cannot be told.
        if (lineOf.contains(codePoint)) {
            *error = tr("键值表第%1行：编码%2已在第%3行给出")
                         .arg(i + 1)
                         .arg(codePointText(codePoint))
                         .arg(lineOf.value(codePoint));
            return false;
        }
        lineOf.insert(codePoint, i + 1);
        keys->insert(codePoint, key);
    }
    return true;
}

QString codePointText(uint codePoint)
{
    return QStringLiteral("0x%1")
        .arg(codePoint, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

IconSheet makeIconSheet(const IconSheetRequest &request)
{
    IconSheet sheet;
    if (request.size < 1 || request.size > iconSheetLargestSize) {
        sheet.refusal
            = sheetRefusal("字符大小%1像素不在1到1024之间", QString::number(request.size));
        return sheet;
    }
    sheet = request.svgFiles.isEmpty() ? fontSheet(request) : svgSheet(request);
    if (!sheet.ok())
        sheet.picture = QImage();
    return sheet;
}
