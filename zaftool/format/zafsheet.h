#pragma once

#include "zafreader.h"

#include <functional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>

// Where one character landed on a sheet.
struct ZafSheetCell
{
    int font = 0; // position in the file
    int key = 0;
    QRect character; // its rectangle in the font's picture
    QPoint at; // the sheet pixel of the rectangle's top-left corner; drawn at 1:1
};

struct ZafSheet
{
    QImage image; // 32-bit RGB; null when refused
    QVector<ZafSheetCell> cells; // in drawing order
    ZafReadRefusal refusal;
    bool ok() const { return refusal.problem == ZafReadProblem::None; }
};

// How a sheet heads each font: its words (from the font and its picture's size), the room
// they take and how they are drawn at a point of the sheet. Unset, a heading is lumo's own
// line "FONT 0   SECURY 0x01 …" in the sheet's pixel font, the same on every machine.
struct ZafSheetHeadings
{
    std::function<QString(const ZafFileFont &font, const QSize &picture)> text;
    std::function<QSize(const QString &text)> size;
    std::function<void(QImage *sheet, const QPoint &at, const QString &text)> draw;
};

// The colour of the lines that mark a character's rotation centre.
constexpr QRgb zafSheetCentreMark = 0xFFE0301E;

// What a sheet shows for the pixel (x, y) of a character's rectangle that lies outside its
// picture: a grey checker of 4-pixel squares, anchored to the picture's own pixels.
QRgb zafSheetOutside(int x, int y);

// The picture of `font` decoded as a sheet shows it (32-bit RGB). False with the refusal
// when it is too large or does not decode.
bool decodeZafPicture(const ZafFileFont &font, QImage *picture, ZafReadRefusal *refusal);

// One sheet of `fonts`, in their order: per font a heading line (its position, secury,
// filter and picture size), then every character cut out of its picture at its rectangle,
// 1:1, framed, with its key in hexadecimal under it and its rotation centre marked by
// ticks around the frame, in a grid that wraps at 1024 pixels (or the widest character).
// Nothing is drawn over a character's own pixels, and the same fonts give the same pixels
// on every machine. With `key` 0 … 255 only that key's characters are drawn and fonts
// without it are left out. Fonts are decoded one at a time.
ZafSheet drawZafSheet(const QVector<ZafFileFont> &fonts, int key = -1,
    const ZafSheetHeadings &headings = ZafSheetHeadings());
