#include "jpegrestore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

// The writer scrambles a table body byte by byte: t = (c × 19 + key) mod 256, each output
// XORed with the output before it, and a 0x00 taken as 0xFF. It looks for FF C4 over the
// bytes it has already rewritten, from one byte after each table found, so a scrambled
// body that happens to hold FF C4 is scrambled again from there, over as many bytes as
// the two bytes after it say.
//
// Undoing it rests on two facts. First, every FF C4 the writer met is an FF C4 of the
// prepared picture and no other is: a later table only rewrites bytes from four bytes
// past its own FF C4, so each FF C4, its length and all bytes before its body are final
// once the writer has passed them. The tables are therefore found in the final bytes and
// undone last first. Second, a byte that restores as 0xFF was 0x00 or 0xFF. Where the
// writer's input lies in a real Huffman table, 0xFF is no legal value and the byte was
// 0x00. Where it lies in a segment decoders skip (APPn, COM) or after the end of the
// picture, the choice changes no pixel. Anywhere else (the scan data, a header field, or
// a byte that an FF C4 inside a scrambled body scrambled a second time) both values are
// legal, so the picture cannot be known and is refused rather than guessed.

namespace {

// A JPEG has a handful of tables, all in its header; more FF C4, or more bytes rewritten
// than a whole picture may have, is no picture the writer took.
constexpr int kMaxTables = 256;
constexpr qint64 kMaxRewritten = qint64(1) << 24;
// 19 × 27 = 513, which is 1 modulo 256.
constexpr int kInverse19 = 27;

int byteAt(const QByteArray &bytes, int at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

// One FF C4 the writer met: its body [start + 4, end).
struct Table
{
    int start;
    int end;
};

// One marker segment of the restored picture: [start, end), its marker at start + 1.
struct Segment
{
    int marker;
    int start;
    int end;
};

// The 0xFF bytes the writer put before the scan data at `scanOffset`. The start-of-scan
// header ends with the successive-approximation byte, which is never 0xFF.
int alignmentBytes(const QByteArray &prepared, int scanOffset)
{
    int count = 0;
    while (count < 3 && scanOffset - count > 0 && byteAt(prepared, scanOffset - count - 1) == 0xFF)
        ++count;
    return count;
}

// The index of the first table past the limits on tables and on the bytes they rewrite;
// -1 when there is none.
int overBudget(const std::vector<Table> &tables)
{
    qint64 rewritten = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        rewritten += std::max(0, tables[i].end - tables[i].start - 4);
        if (int(i) >= kMaxTables || rewritten > kMaxRewritten)
            return int(i);
    }
    return -1;
}

std::vector<Table> findTables(const QByteArray &bytes)
{
    std::vector<Table> tables;
    const char *data = bytes.constData();
    const int size = bytes.size();
    for (int from = 0; from + 3 < size;) {
        const void *hit = std::memchr(data + from, 0xFF, size_t(size - 3 - from));
        if (!hit)
            break;
        const int at = int(static_cast<const char *>(hit) - data);
        from = at + 1;
        if (byteAt(bytes, at + 1) != 0xC4)
            continue;
        const int length = byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
        tables.push_back({ at, std::min(at + 2 + length, size) });
        if (int(tables.size()) > kMaxTables)
            break;
    }
    return tables;
}

// Called for a byte that restored as 0x00 or 0xFF: its position and the table's index.
using CollapseSink = std::function<void(int position, int table)>;

// Restores the body of `table`, the table at `index`, in place; last byte first, so that
// each byte's scrambled predecessor is still there. Returns the bytes that collapsed.
int unscramble(QByteArray *bytes, const Table &table, int index, int key, const CollapseSink &sink)
{
    char *data = bytes->data();
    int collapsed = 0;
    for (int at = table.end - 1; at >= table.start + 4; --at) {
        const int previous = at > table.start + 4 ? static_cast<unsigned char>(data[at - 1]) : 0;
        const int t = static_cast<unsigned char>(data[at]) ^ previous;
        int c = ((t - key) * kInverse19) & 0xFF;
        if (c == 0xFF) {
            ++collapsed;
            if (sink)
                sink(at, index);
            c = 0;
        }
        data[at] = static_cast<char>(c);
    }
    return collapsed;
}

// Every table undone, last first, into a copy of `bytes`.
QByteArray unscrambleAll(const QByteArray &bytes, const std::vector<Table> &tables, int key,
    const CollapseSink &sink, int *collapsed)
{
    QByteArray restored = bytes;
    *collapsed = 0;
    for (int i = int(tables.size()) - 1; i >= 0; --i)
        *collapsed += unscramble(&restored, tables[size_t(i)], i, key, sink);
    return restored;
}

// Where the next marker after entropy-coded data from `from` begins; -1 when none does.
// Inside such data an FF is followed by a stuffed 00 or a restart marker.
int nextMarker(const QByteArray &jpeg, int from)
{
    for (int at = from; at + 1 < jpeg.size(); ++at) {
        if (byteAt(jpeg, at) != 0xFF)
            continue;
        const int next = byteAt(jpeg, at + 1);
        if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
            return at;
    }
    return -1;
}

// The segments of `jpeg` up to the end-of-image marker, whose end goes to `*end`; as far
// as they go when the structure breaks off first (`*end` is then left alone).
void walkSegments(const QByteArray &jpeg, std::vector<Segment> *segments, int *end)
{
    const int size = jpeg.size();
    if (size < 2 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return;
    int at = 2;
    bool inScan = false;
    for (;;) {
        if (inScan && (at = nextMarker(jpeg, at)) < 0)
            return;
        while (at + 1 < size && byteAt(jpeg, at) == 0xFF && byteAt(jpeg, at + 1) == 0xFF)
            ++at;
        if (at + 1 >= size || byteAt(jpeg, at) != 0xFF)
            return;
        const int marker = byteAt(jpeg, at + 1);
        if (marker == 0xD9) {
            *end = at + 2;
            return;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return;
        const int length = byteAt(jpeg, at + 2) << 8 | byteAt(jpeg, at + 3);
        if (length < 2 || at + 2 + length > size)
            return;
        segments->push_back({ marker, at, at + 2 + length });
        at += 2 + length;
        inScan = marker == 0xDA;
    }
}

// Whether [start + 4, end) holds whole Huffman tables a decoder takes: class 0 or 1,
// identifier 0 to 3, codes that fit their lengths without the all-ones code, and DC
// symbols up to 15.
bool soundTables(const QByteArray &jpeg, const Segment &segment)
{
    int at = segment.start + 4;
    if (at >= segment.end)
        return false;
    while (at < segment.end) {
        if (at + 17 > segment.end)
            return false;
        const int kind = byteAt(jpeg, at) >> 4;
        if (kind > 1 || (byteAt(jpeg, at) & 0x0F) > 3)
            return false;
        int symbols = 0;
        int code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int count = byteAt(jpeg, at + length);
            symbols += count;
            code += count;
            if (code >= 1 << length)
                return false;
            code <<= 1;
        }
        at += 17;
        if (at + symbols > segment.end)
            return false;
        for (int i = 0; kind == 0 && i < symbols; ++i) {
            if (byteAt(jpeg, at + i) > 15)
                return false;
        }
        at += symbols;
    }
    return true;
}

// Whether the restored value 0x00 at `position` is the writer's input or changes no pixel.
// `segments` are in file order.
bool settled(const std::vector<Segment> &segments, int end, int position)
{
    if (position >= end)
        return true;
    const auto after = std::upper_bound(segments.begin(), segments.end(), position,
        [](int at, const Segment &segment) { return at < segment.start; });
    if (after == segments.begin())
        return false;
    const Segment &segment = *(after - 1);
    if (position < segment.start + 4 || position >= segment.end)
        return false;
    const bool skipped
        = (segment.marker >= 0xE0 && segment.marker <= 0xEF) || segment.marker == 0xFE;
    return segment.marker == 0xC4 || skipped;
}

// The writer takes the first FF DA of the picture for its start-of-scan header, even one
// inside another segment, and aligns the scan data after it.
bool scanFollowsHeader(const QByteArray &jpeg, int scanStart)
{
    const int header = jpeg.indexOf("\xFF\xDA");
    return header >= 0 && header + 3 < jpeg.size()
        && header + 2 + (byteAt(jpeg, header + 2) << 8 | byteAt(jpeg, header + 3)) == scanStart;
}

} // namespace

RestoredJpeg restorePreparedJpeg(const QByteArray &prepared, int scanOffset, int key)
{
    RestoredJpeg result;
    const int alignment = alignmentBytes(prepared, scanOffset);
    const int scanStart = scanOffset - alignment;
    QByteArray bytes = prepared;
    bytes.remove(scanStart, alignment);
    key &= 0xFF;
    if (key == 0) {
        result.jpeg = bytes;
        result.scanMisplaced = !scanFollowsHeader(result.jpeg, scanStart);
        return result;
    }
    // An offset in the picture without the alignment bytes, as the file holds it.
    const auto inFile = [&](int at) { return qint64(at < scanStart ? at : at + alignment); };
    // The first failing table in the file; an FF C4 inside it names the cause.
    const auto fail = [&](int table, int inner) {
        const qint64 at = inFile(table);
        if (result.ok() || at < result.failedTable
            || (at == result.failedTable && result.innerMarker < 0)) {
            result.failedTable = at;
            result.innerMarker = inner < 0 ? -1 : inFile(inner);
        }
    };

    const std::vector<Table> tables = findTables(bytes);
    if (const int beyond = overBudget(tables); beyond >= 0) {
        fail(tables[size_t(beyond)].start, -1);
        return result;
    }
    int collapsed = 0;
    result.jpeg = unscrambleAll(bytes, tables, key, {}, &collapsed);
    std::vector<Segment> segments;
    int end = std::numeric_limits<int>::max();
    walkSegments(result.jpeg, &segments, &end);

    if (collapsed > 0) {
        // Undone once more, now that the restored picture tells where each byte lies. A
        // byte scrambled twice was an output of the earlier table, any value at all.
        std::vector<int> coveredUpTo(tables.size(), 0);
        for (size_t i = 1; i < tables.size(); ++i)
            coveredUpTo[i] = std::max(coveredUpTo[i - 1], tables[i - 1].end);
        std::vector<bool> failed(tables.size(), false);
        unscrambleAll(
            bytes, tables, key,
            [&](int position, int index) {
                const bool once = position >= coveredUpTo[size_t(index)];
                if (failed[size_t(index)] || (once && settled(segments, end, position)))
                    return;
                failed[size_t(index)] = true;
                const Table &table = tables[size_t(index)];
                const auto outer = std::find_if(
                    tables.begin(), tables.begin() + index, [&table](const Table &t) {
                        return table.start >= t.start + 4 && table.start < t.end;
                    });
                if (outer != tables.begin() + index)
                    fail(outer->start, table.start);
                else
                    fail(table.start, -1);
            },
            &collapsed);
    }
    for (const Segment &segment : segments) {
        if (segment.marker == 0xC4 && !soundTables(result.jpeg, segment))
            fail(segment.start, -1);
    }
    result.scanMisplaced = !scanFollowsHeader(result.jpeg, scanStart);
    return result;
}
