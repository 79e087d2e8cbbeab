#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

// A font image made from icons users already have: the glyphs of an icon font at chosen
// code points, or a set of SVG files, laid out in a grid on one picture with one character
// each, as if the user had drawn the sheet and marked the characters by hand.

constexpr int iconSheetLargestSize = 1024; // pixels a glyph may have a side
constexpr int iconSheetColumns = 16;

// How the characters get their keys.
struct IconKeys
{
    enum class Kind {
        Consecutive, // from `start` on, in the order of the characters
        Map, // font glyphs: code point to key, from a key map file
        FileName, // SVG files: the hexadecimal number at the start of each file name
    };
    Kind kind = Kind::Consecutive;
    int start = 0;
    QMap<uint, int> map;
};

struct IconSheetRequest
{
    QString fontFile; // a font file, or
    QString fontFamily; // an installed family
    QVector<uint> codePoints; // with a font, in this order
    QStringList svgFiles; // or SVG files, in this order
    int size = 32; // pixel size of the font, or side of an SVG icon's square
    QColor colour = Qt::white;
    QColor background = Qt::black;
    IconKeys keys;
};

// One character of the sheet.
struct IconCharacter
{
    int key = 0;
    uint codePoint = 0; // 0 for an SVG icon
    QString file; // the SVG file of an SVG icon
    QRect rect; // in the picture
};

struct IconSheet
{
    QImage picture;
    QVector<IconCharacter> characters;
    // Code points the font lacks, skipped and reported; never drawn as boxes.
    QVector<uint> missing;
    // Why nothing can be added; empty when the sheet was made.
    QString refusal;

    bool ok() const { return refusal.isEmpty(); }
};

// Code points from a list such as "0xF000-0xF0FF, 0xE001, U+E002, 65": single values and
// ranges, hexadecimal with 0x or U+, else decimal, separated by commas or spaces. False
// with the reason when a part is not a code point.
bool parseCodePoints(const QString &list, QVector<uint> *codePoints, QString *error);

// A key map: one "codepoint key" line each, the code point as parseCodePoints reads one,
// the key in hexadecimal (00 to FF, with or without 0x); empty lines and lines from '#' on
// are left out. False with the line and the reason when a line cannot be read.
bool parseKeyMap(const QByteArray &text, QMap<uint, int> *keys, QString *error);

// "0xF015" for a code point.
QString codePointText(uint codePoint);

// Renders the sheet the request asks for, or says why it cannot be made: no glyph left,
// more than 256 characters, keys that do not fit a byte or collide, a font or SVG file
// that does not load, a size of 0 or above iconSheetLargestSize.
IconSheet makeIconSheet(const IconSheetRequest &request);
