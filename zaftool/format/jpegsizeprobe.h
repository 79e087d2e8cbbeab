#pragma once

#include <functional>

#include <QtGlobal>

struct BmpPixels;

// Tells, without writing it, that the glyph JPEG of a picture at some quality would be
// larger than a limit. libjpeg computes the picture's quantised DCT coefficients at that
// quality exactly as when it encodes; they are counted here as the Huffman symbols and extra
// bits the file would carry. No Huffman code, the optimised one included, spends fewer bits
// on those symbols than their entropy, so entropy plus extra bits plus the smallest headers
// is a lower bound of the file's size. Rows of blocks are taken spread over the picture, so
// the bound grows as the picture's detail does, and counting stops once it passes the limit.
class JpegSizeProbe
{
public:
    enum class Verdict {
        Larger, // sure to be larger than the limit
        Unproven, // may fit: only an encoding tells
        Stopped, // `stopped` said so
    };

    // Whether the glyph JPEG of `pixels` at `quality` is larger than `limit` bytes. Asks
    // `stopped`, when given, between rows of blocks whether the answer is still wanted.
    static Verdict check(const BmpPixels &pixels, int quality, qint64 limit,
        const std::function<bool()> &stopped = {});
};
