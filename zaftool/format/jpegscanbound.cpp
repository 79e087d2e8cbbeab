/*
 * Walks a JPEG's marker segments from offset 2 to the first start-of-scan header, reading the
 * first frame header's claimed size and sampling on the way, and from them derives the fewest
 * bytes its scan data could take. A segment cut short, or with a length below 2, ends the walk
 * with whatever was found so far.
 */
#include "jpegscanbound.h"

#include <algorithm>

namespace {

int byteAt(const QByteArray &bytes, qint64 at)
{
    return at < bytes.size() ? static_cast<unsigned char>(bytes.at(int(at))) : -1;
}

int word(const QByteArray &bytes, qint64 at)
{
    const int high = byteAt(bytes, at);
    const int low = byteAt(bytes, at + 1);
    return high < 0 || low < 0 ? -1 : high << 8 | low;
}

qint64 ceilDivide(qint64 value, qint64 by)
{
    return (value + by - 1) / by;
}

// The blocks of a frame header's components, each at its own sampling.
qint64 frameBlocks(const QByteArray &jpeg, qint64 frame, const QSize &size)
{
    // Component specs start at offset 10 from the FF as identifier, sampling byte (horizontal in
    // the high nibble, vertical in the low) and table, so component c's sampling byte sits at 11 +
    // 3c.
    const int components = byteAt(jpeg, frame + 9);
    if (components <= 0 || frame + 11 + 3 * components > jpeg.size())
        return 0; // a frame header cut short
    int widest = 1;
    int tallest = 1;
    for (int c = 0; c < components; ++c) {
        widest = std::max(widest, byteAt(jpeg, frame + 11 + 3 * c) >> 4);
        tallest = std::max(tallest, byteAt(jpeg, frame + 11 + 3 * c) & 0x0F);
    }
    qint64 blocks = 0;
    for (int c = 0; c < components; ++c) {
        const int sampling = byteAt(jpeg, frame + 11 + 3 * c);
        // Example: 16 x 16 with Y at 0x22 and chroma at 0x11 gives widest = tallest = 2, so 2 x 2
        // Y blocks plus one block for each chroma component, 6 in all; baseline then needs 12
        // bits, 2 bytes.
        const qint64 width = ceilDivide(qint64(size.width()) * (sampling >> 4), widest);
        const qint64 height = ceilDivide(qint64(size.height()) * (sampling & 0x0F), tallest);
        blocks += ceilDivide(width, 8) * ceilDivide(height, 8);
    }
    return blocks;
}

// Bits every block takes at the least under the frame `marker`; 0 when unknown.
int leastBitsPerBlock(int marker)
{
    switch (marker) {
    case 0xC0: // baseline
    case 0xC1: // extended sequential
        return 2;
    case 0xC2: // progressive: the first DC scan alone
        return 1;
    default:
        return 0;
    }
}

bool isFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

JpegScanBound jpegScanBound(const QByteArray &jpeg)
{
    JpegScanBound bound;
    qint64 frame = -1;
    qint64 at = 2;
    while (byteAt(jpeg, at) == 0xFF) {
        const int marker = byteAt(jpeg, at + 1);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        const int length = word(jpeg, at + 2);
        if (marker < 0 || length < 2)
            return bound;
        if (isFrameMarker(marker) && frame < 0) {
            frame = at;
            // Height sits at offset 5 and width at 7, after the length and the precision byte.
            bound.size = QSize(word(jpeg, at + 7), word(jpeg, at + 5));
            bound.leastBytes
                = ceilDivide(frameBlocks(jpeg, at, bound.size) * leastBitsPerBlock(marker), 8);
        }
        if (marker == 0xDA) {
            const qint64 scan = at + 2 + length;
            // The last FF D9 anywhere in the buffer; when it lies before the scan, the scan counts
            // as unended and runs to the buffer's end.
            const qint64 end = jpeg.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
            bound.hasScan = frame >= 0;
            bound.ended = end >= scan;
            bound.scanBytes = std::max<qint64>(0, (bound.ended ? end : jpeg.size()) - scan);
            return bound;
        }
        at += 2 + length;
    }
    return bound;
}
