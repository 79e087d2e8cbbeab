#pragma once

#include <QByteArray>
#include <QSize>

// How much scan data a JPEG has against what its frame header claims. Every 8 x 8 block of
// a sequential Huffman-coded picture takes two bits at the least (its DC difference and its
// end of block), every block of a progressive one a bit: scan data shorter than that was cut
// short, and a decoder would make up the rest of the picture, at the cost of decoding all of
// it (a few kilobytes claiming 8192 x 8192 pixels take a quarter of a second each).
struct JpegScanBound
{
    bool hasScan = false; // a frame header and a start-of-scan header were found
    bool ended = false; // FF D9 follows the scan data
    QSize size; // as the frame header claims
    qint64 scanBytes = 0; // from the end of the first start-of-scan header to the last FF D9
    qint64 leastBytes = 0; // what the claimed picture takes at the least; 0 when unknown
    bool cutShort() const { return hasScan && (!ended || scanBytes < leastBytes); }
};

// Measures `jpeg`; arithmetic-coded and other rare frames have no least size here.
JpegScanBound jpegScanBound(const QByteArray &jpeg);
