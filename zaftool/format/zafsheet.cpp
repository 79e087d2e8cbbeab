#include "zafsheet.h"

#include <algorithm>
#include <limits>

#include <QBuffer>
#include <QImageReader>

#include "drawnpicture.h"
#include "jpegscanbound.h"
#include "picturelimit.h"
#include "pixelfont.h"

namespace {

constexpr int kMargin = 16;
constexpr int kGap = 16; // between cells of a row
constexpr int kRowGap = 12;
constexpr int kFontGap = 28; // before each font's heading but the first
constexpr int kHeadingGap = 12; // under a heading
constexpr int kWrap = 1024;
constexpr int kTextScale = 2;
constexpr int kLabelGap = 3; // between a cell's ticks and its key
constexpr int kTick = 7; // how far the rotation centre's ticks reach past the character
constexpr int kReach = 48; // a centre further off the character is drawn at this distance
// A sheet is one picture in memory: 32767 pixels a side at most, and a quarter gigabyte.
constexpr int kSheetSide = 32767;
constexpr qint64 kSheetPixels = qint64(1) << 26;

constexpr QRgb kBackground = 0xFFF2F2F2;
constexpr QRgb kFrame = 0xFF7A7A7A;
constexpr QRgb kText = 0xFF202020;

// A character's cell, in coordinates where the character covers [0, width) x [0, height).
struct CellShape
{
    QRect box; // frame and ticks
    QPoint centre;
    QString label;
    int width = 0;
    int boxLeft = 0; // where the box starts in the cell
};

struct PlacedChar
{
    ZafFileChar c;
    CellShape shape;
    QPoint origin; // the cell's top-left corner on the sheet
    int boxTop = 0; // boxes are centred in their row
    int labelTop = 0; // keys stand on one line under the row
    QPoint at() const { return origin + QPoint(shape.boxLeft, boxTop) - shape.box.topLeft(); }
};

struct PlacedFont
{
    const ZafFileFont *font = nullptr;
    QString heading;
    QPoint headingAt;
    QVector<PlacedChar> chars;
};

CellShape cellShape(const ZafFileChar &c)
{
    CellShape shape;
    shape.centre = QPoint(std::clamp(c.rcX, -kReach, std::max(c.width - 1, 0) + kReach),
        std::clamp(c.rcY, -kReach, std::max(c.height - 1, 0) + kReach));
    shape.box = QRect(-kTick, -kTick, c.width + 2 * kTick, c.height + 2 * kTick)
                    .united(QRect(
                        shape.centre - QPoint(kTick, kTick), QSize(2 * kTick + 1, 2 * kTick + 1)));
    shape.label = QStringLiteral("%1").arg(c.key, 2, 16, QLatin1Char('0')).toUpper();
    shape.width = std::max(shape.box.width(), pixelTextWidth(shape.label, kTextScale));
    shape.boxLeft = (shape.width - shape.box.width()) / 2;
    return shape;
}

QString heading(const ZafFileFont &font, const QSize &picture)
{
    const auto hex = [](int value) {
        return QStringLiteral("0x")
            + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QStringLiteral("FONT %1   SECURY %2   FILTER %3   PICTURE %4 x %5")
        .arg(font.position)
        .arg(hex(font.secury), hex(font.filter))
        .arg(picture.width())
        .arg(picture.height());
}

ZafSheetHeadings withPixelHeadings(ZafSheetHeadings headings)
{
    if (!headings.text)
        headings.text = heading;
    if (!headings.size)
        headings.size = [](const QString &text) {
            return QSize(pixelTextWidth(text, kTextScale), pixelTextHeight(kTextScale));
        };
    if (!headings.draw)
        headings.draw = [](QImage *sheet, const QPoint &at, const QString &text) {
            drawPixelText(sheet, at, text, kTextScale, kText);
        };
    return headings;
}

ZafReadRefusal refusal(ZafReadProblem problem, const ZafFileFont &font)
{
    ZafReadRefusal r;
    r.problem = problem;
    r.font = font.position;
    return r;
}

// The JPEG decoder says why a picture fails only in a warning; Qt's reader then knows no
// more than "Unknown error". While one lives, the last warning is kept (and still passed on).
class DecoderWords
{
public:
    DecoderWords()
    {
        s_last.clear();
        s_previous = qInstallMessageHandler(keep);
    }
    ~DecoderWords() { qInstallMessageHandler(s_previous); }
    DecoderWords(const DecoderWords &) = delete;
    DecoderWords &operator=(const DecoderWords &) = delete;

    // The decoder's reason, else the reader's.
    QString reason(const QImageReader &reader) const
    {
        return s_last.isEmpty() ? reader.errorString() : s_last;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_last = message;
        if (s_previous)
            s_previous(type, context, message);
    }

    static QString s_last;
    static QtMessageHandler s_previous;
};

QString DecoderWords::s_last;
QtMessageHandler DecoderWords::s_previous = nullptr;

// The picture's size as its header gives it, checked against the limit.
bool pictureSize(const ZafFileFont &font, QSize *size, ZafReadRefusal *problem)
{
    QBuffer buffer;
    buffer.setData(font.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const DecoderWords words;
    *size = reader.size();
    if (!size->isValid()) {
        *problem = refusal(ZafReadProblem::NotDecoded, font);
        problem->detail = words.reason(reader);
        return false;
    }
    if (size->width() > MaxPictureSide || size->height() > MaxPictureSide) {
        *problem = refusal(ZafReadProblem::PictureTooLarge, font);
        problem->width = size->width();
        problem->height = size->height();
        return false;
    }
    return true;
}

// False with the refusal when the picture's scan data was cut short: the decoder would make
// up the rest, at the cost of decoding the whole picture the header claims.
bool wholeScan(const ZafFileFont &font, ZafReadRefusal *problem)
{
    const JpegScanBound bound = jpegScanBound(font.jpeg);
    if (!bound.cutShort())
        return true;
    *problem = refusal(ZafReadProblem::PictureCutShort, font);
    problem->width = bound.size.width();
    problem->height = bound.size.height();
    if (bound.ended) {
        problem->scanBytes = bound.scanBytes;
        problem->leastScanBytes = bound.leastBytes;
    }
    return false;
}

// Centres the boxes of the cells [first, end) in their row and puts their keys on one
// line; returns the row's height.
int closeRow(QVector<PlacedChar> *chars, int first, int end)
{
    int boxes = 0;
    for (int i = first; i < end; ++i)
        boxes = std::max(boxes, (*chars)[i].shape.box.height());
    for (int i = first; i < end; ++i) {
        PlacedChar &c = (*chars)[i];
        c.boxTop = (boxes - c.shape.box.height()) / 2;
        c.labelTop = boxes + kLabelGap;
    }
    return boxes + kLabelGap + pixelTextHeight(kTextScale);
}

// Places every cell; false with the refusal when a picture cannot be measured or the sheet
// would be too large.
bool layOut(const QVector<ZafFileFont> &fonts, int key, const ZafSheetHeadings &headings,
    QVector<PlacedFont> *placed, QSize *sheet, ZafReadRefusal *problem)
{
    int wrap = kWrap;
    for (const ZafFileFont &font : fonts) {
        for (const ZafFileChar &c : font.chars) {
            if (key < 0 || c.key == key)
                wrap = std::max(wrap, cellShape(c).width + 2 * kMargin);
        }
    }
    qint64 y = kMargin;
    int width = 2 * kMargin;
    for (const ZafFileFont &font : fonts) {
        PlacedFont f;
        f.font = &font;
        for (const ZafFileChar &c : font.chars) {
            if (key < 0 || c.key == key)
                f.chars.append({ c, cellShape(c), QPoint() });
        }
        if (key >= 0 && f.chars.isEmpty())
            continue;
        QSize picture;
        if (!pictureSize(font, &picture, problem))
            return false;
        if (!placed->isEmpty())
            y += kFontGap;
        f.heading = headings.text(font, picture);
        f.headingAt = QPoint(kMargin, int(std::min<qint64>(y, kSheetSide)));
        const QSize headingSize = headings.size(f.heading);
        width = std::max(width, kMargin + headingSize.width() + kMargin);
        y += headingSize.height() + kHeadingGap;
        int x = kMargin;
        int rowStart = 0;
        for (int i = 0; i < f.chars.size(); ++i) {
            PlacedChar &c = f.chars[i];
            if (x > kMargin && x + c.shape.width > wrap - kMargin) {
                y += closeRow(&f.chars, rowStart, i) + kRowGap;
                x = kMargin;
                rowStart = i;
            }
            c.origin = QPoint(x, int(std::min<qint64>(y, kSheetSide)));
            width = std::max(width, x + c.shape.width + kMargin);
            x += c.shape.width + kGap;
        }
        if (!f.chars.isEmpty())
            y += closeRow(&f.chars, rowStart, f.chars.size());
        placed->append(f);
        if (y > kSheetSide)
            break;
    }
    y += kMargin;
    if (width > kSheetSide || y > kSheetSide || qint64(width) * y > kSheetPixels) {
        problem->problem = ZafReadProblem::SheetTooLarge;
        problem->width = width;
        problem->height = int(std::min<qint64>(y, std::numeric_limits<int>::max()));
        return false;
    }
    *sheet = QSize(width, int(y));
    return true;
}

void setPixel(QImage *image, int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
        reinterpret_cast<QRgb *>(image->scanLine(y))[x] = colour;
}

void drawCharacter(QImage *sheet, const QImage &picture, const PlacedChar &placed)
{
    const ZafFileChar &c = placed.c;
    const QPoint at = placed.at();
    for (int row = 0; row < c.height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(sheet->scanLine(at.y() + row));
        const int y = c.y + row;
        const QRgb *source = y >= 0 && y < picture.height()
            ? reinterpret_cast<const QRgb *>(picture.constScanLine(y))
            : nullptr;
        for (int column = 0; column < c.width; ++column) {
            const int x = c.x + column;
            line[at.x() + column]
                = source && x >= 0 && x < picture.width() ? source[x] : zafSheetOutside(x, y);
        }
    }
}

// The frame one pixel off the character, and the lines through the rotation centre
// wherever they leave the character and that pixel free.
void drawMarks(QImage *sheet, const PlacedChar &placed)
{
    const ZafFileChar &c = placed.c;
    const QPoint at = placed.at();
    const QRect frame(-2, -2, c.width + 4, c.height + 4);
    for (int x = frame.left(); x <= frame.right(); ++x) {
        setPixel(sheet, at.x() + x, at.y() + frame.top(), kFrame);
        setPixel(sheet, at.x() + x, at.y() + frame.bottom(), kFrame);
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        setPixel(sheet, at.x() + frame.left(), at.y() + y, kFrame);
        setPixel(sheet, at.x() + frame.right(), at.y() + y, kFrame);
    }
    const QRect keepOut(-1, -1, c.width + 2, c.height + 2);
    const QRect &box = placed.shape.box;
    const QPoint centre = placed.shape.centre;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (!keepOut.contains(centre.x(), y))
            setPixel(sheet, at.x() + centre.x(), at.y() + y, zafSheetCentreMark);
    }
    for (int x = box.left(); x <= box.right(); ++x) {
        if (!keepOut.contains(x, centre.y()))
            setPixel(sheet, at.x() + x, at.y() + centre.y(), zafSheetCentreMark);
    }
}

void drawCell(QImage *sheet, const QImage &picture, const PlacedChar &placed)
{
    drawCharacter(sheet, picture, placed);
    drawMarks(sheet, placed);
    const CellShape &shape = placed.shape;
    const QPoint label = placed.origin
        + QPoint((shape.width - pixelTextWidth(shape.label, kTextScale)) / 2, placed.labelTop);
    drawPixelText(sheet, label, shape.label, kTextScale, kText);
}

} // namespace

QRgb zafSheetOutside(int x, int y)
{
    // Floor division, so that the squares go on evenly left of and above the picture.
    const auto square = [](int v) { return (v >= 0 ? v : v - 3) / 4; };
    return (square(x) + square(y)) % 2 == 0 ? 0xFFB4B4B4 : 0xFF969696;
}

bool decodeZafPicture(const ZafFileFont &font, QImage *picture, ZafReadRefusal *problem)
{
    QSize size;
    if (!pictureSize(font, &size, problem) || !wholeScan(font, problem))
        return false;
    QBuffer buffer;
    buffer.setData(font.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const DecoderWords words;
    QImage image;
    if (!reader.read(&image)) {
        *problem = refusal(ZafReadProblem::NotDecoded, font);
        problem->detail = words.reason(reader);
        return false;
    }
    *picture = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

ZafSheet drawZafSheet(
    const QVector<ZafFileFont> &fonts, int key, const ZafSheetHeadings &givenHeadings)
{
    const ZafSheetHeadings headings = withPixelHeadings(givenHeadings);
    ZafSheet sheet;
    QVector<PlacedFont> placed;
    QSize size;
    if (!layOut(fonts, key, headings, &placed, &size, &sheet.refusal))
        return sheet;
    QImage image = drawnPicture(size, QImage::Format_RGB32);
    image.fill(kBackground);
    for (const PlacedFont &font : qAsConst(placed)) {
        QImage picture;
        if (!decodeZafPicture(*font.font, &picture, &sheet.refusal))
            return sheet;
        headings.draw(&image, font.headingAt, font.heading);
        for (const PlacedChar &c : font.chars) {
            drawCell(&image, picture, c);
            sheet.cells.append({ font.font->position, c.c.key,
                QRect(c.c.x, c.c.y, c.c.width, c.c.height), c.at() });
        }
    }
    sheet.image = image;
    return sheet;
}
