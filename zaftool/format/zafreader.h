#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One defined character of a font as the file stores it. Positions and the rotation
// centre are signed 16-bit (a character may start left of or above its picture), the size
// unsigned.
struct ZafFileChar
{
    int key = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int rcX = 0; // relative to the rectangle's top-left corner
    int rcY = 0;
};

// One font of an icon-font file, by its position in the file (0 for the first).
struct ZafFileFont
{
    int position = 0;
    int secury = 0;
    int filter = 0;
    qint64 pictureOffset = 0;
    qint64 pictureLength = 0;
    int scanOffset = 0;
    QVector<ZafFileChar> chars; // ascending key
    QByteArray jpeg; // the picture as the writer was given it, with its padding at the end
};

// Why an icon-font file cannot be read back or drawn.
enum class ZafReadProblem {
    None,
    NotZafFile, // no "ORBI_3" 0x17 "ZAF" identification
    Damaged, // the layout is inconsistent at `offset`; `detail` says how, as lumo dump does
    TableNotRestored, // the Huffman table at `offset` of `font` is no table once restored
    TableAmbiguous, // its scrambled body holds FF C4 at `inner`: see jpegrestore.cpp
    ScanMisplaced, // the scan data of `font` is recorded at `offset`, not after its header
    PictureTooLarge, // the picture of `font` is `width` x `height` pixels
    PictureCutShort, // the scan data of `font` ends before the picture: without FF D9, or
                     // `scanBytes` long where its `width` x `height` pixels take `leastScanBytes`
    NotDecoded, // the picture of `font` does not decode; `detail` is the decoder's reason
    SheetTooLarge, // the sheet would be `width` x `height` pixels
};

struct ZafReadRefusal
{
    ZafReadProblem problem = ZafReadProblem::None;
    int font = -1;
    qint64 offset = -1; // absolute file offset
    qint64 inner = -1; // absolute file offset
    int width = 0;
    int height = 0;
    QString detail;
    qint64 scanBytes = -1;
    qint64 leastScanBytes = -1;
};

// The wording of a refusal, translated in the context "ZafReader"; the untranslated text
// is the icon-font tool's Chinese. Damage is told in lumo dump's own English.
QString zafReadRefusalText(const ZafReadRefusal &refusal);

struct ZafFile
{
    QVector<ZafFileFont> fonts; // in file order
    ZafReadRefusal refusal;
    bool ok() const { return refusal.problem == ZafReadProblem::None; }
};

// Reads an icon-font file alone: the layout is checked as lumo dump checks it, and every
// font's picture is restored. The first problem found refuses the whole file; no font is
// returned then. Pictures are not decoded here.
ZafFile readZaf(const QByteArray &bytes);
