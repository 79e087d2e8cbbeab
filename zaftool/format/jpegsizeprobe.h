#pragma once

#include <functional>

#include <QtGlobal>

struct BmpPixels;

// Tells, without writing it, that the glyph JPEG of a picture at some quality would be
// larger than a limit. libjpeg computes the picture's quantised DCT coefficients at that
// quality exactly as when it encodes; they are counted here as the Huffman symbols and extra
// bits the file would carry. No prefix code, the file's optimised one included, spends fewer
// bits on those symbols than the best code for their counts, so that cost plus the extra bits
// plus the smallest headers is a lower bound of the file's size. Rows of blocks are taken spread
// over the picture, so the bound grows as the picture's detail does, and counting stops once it
// passes the limit.
class JpegSizeProbe
{
public:
    enum class Verdict {
        LargerUpwards, // sure to be larger at this quality and at every higher one
        Larger, // sure to be larger at this quality
        Unproven, // may fit: only an encoding tells
        Stopped, // `stopped` said so
    };
    // What a probe looks for: a proof for this quality alone (quicker to find), or one that
    // holds for every higher quality too. A coefficient's magnitude never shrinks as the
    // quality rises, so neither do its extra bits, nor the symbols it needs.
    enum class Reach { ThisQuality, Upwards };

    // Whether the glyph JPEG of `pixels` at `quality` is larger than `limit` bytes. Asks
    // `stopped`, when given, between rows of blocks whether the answer is still wanted.
    static Verdict check(const BmpPixels &pixels, int quality, qint64 limit,
        Reach reach = Reach::ThisQuality, const std::function<bool()> &stopped = {});
};
