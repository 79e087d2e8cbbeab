/*
 * Checks for the gzip signature and inflates gzip data with zlib, one 64 KiB chunk at a time, into
 * a caller's buffer capped at a byte limit. Each chunk is measured against the limit before it is
 * appended. When a member ends with input left over, the stream is reset to read the next member.
 * On any problem the output is cleared, so a failed call leaves no partial data.
 */
#include "gzipinflate.h"

#include <zlib.h>

namespace {

// Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer rather than a zlib one.
constexpr int gzipWindow = 16 + MAX_WBITS;
constexpr int chunk = 64 * 1024;

} // namespace

bool isGzip(const QByteArray &bytes)
{
    return bytes.size() >= 2 && uchar(bytes[0]) == 0x1F && uchar(bytes[1]) == 0x8B;
}

InflateProblem inflateGzip(const QByteArray &bytes, qint64 largest, QByteArray *inflated)
{
    inflated->clear();
    z_stream stream = {};
    if (inflateInit2(&stream, gzipWindow) != Z_OK)
        return InflateProblem::Damaged;
    // zlib's next_in is not const; inflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    InflateProblem problem = InflateProblem::None;
    char out[chunk];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(out);
        stream.avail_out = chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const qint64 made = chunk - stream.avail_out;
        // Tested before appending: with largest 100000 and 65536 bytes held, a second full chunk
        // would make 131072, so it stops without growing the buffer past the limit.
        if (inflated->size() + made > largest) {
            problem = InflateProblem::TooLarge;
            break;
        }
        inflated->append(out, int(made));
        if (status == Z_STREAM_END) {
            // Another member may follow.
            if (stream.avail_in == 0)
                break;
            // inflateReset keeps next_in and avail_in, so inflate resumes at the next member's
            // header.
            if (inflateReset(&stream) != Z_OK) {
                problem = InflateProblem::Damaged;
                break;
            }
            continue;
        }
        // Input used up before the end, or data that is not deflate.
        if (status != Z_OK || (made == 0 && stream.avail_in == 0)) {
            problem = InflateProblem::Damaged;
            break;
        }
    }
    inflateEnd(&stream);
    // A call that fails, at any step, always returns with `inflated` empty.
    if (problem != InflateProblem::None)
        inflated->clear();
    return problem;
}
