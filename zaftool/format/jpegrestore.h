#pragma once

#include <QByteArray>

// A prepared picture of an icon-font file turned back into the JPEG the writer was given.
struct RestoredJpeg
{
    QByteArray jpeg; // ends with the writer's zero padding, which decoders ignore
    // Offset, in the prepared picture, of the Huffman table that does not restore; -1 when
    // every table did.
    qint64 failedTable = -1;
    // Offset of an FF C4 inside that table's scrambled body, which the writer took for a
    // table of its own; -1 when the table itself is not sound.
    qint64 innerMarker = -1;
    // The scan data does not start where the writer's start-of-scan header (the first
    // FF DA) ends: the recorded offset is not the writer's.
    bool scanMisplaced = false;
    bool ok() const { return failedTable < 0 && !scanMisplaced; }
};

// Undoes what the writer did to one picture: the 0xFF bytes that align the scan data at
// `scanOffset` are taken out and, for a non-zero `key`, every scrambled Huffman table is
// restored. A table that does not restore to one sound JPEG is refused, never guessed, and
// so is a scan offset that does not follow the start-of-scan header.
RestoredJpeg restorePreparedJpeg(const QByteArray &prepared, int scanOffset, int key);
