#include "jpegsizeprobe.h"

#include <array>
#include <functional>
#include <queue>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "jpegencoder.h"

// The entropy encoder's interface, to count the blocks libjpeg hands it.
#define JPEG_INTERNALS
#include <jerror.h>
#include <jpeglib.h>

#include "jpegglyphsettings.h"

namespace {

// Position in the block of the n-th coefficient in zigzag order.
constexpr std::array<int, 64> zigzag = { 0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12,
    19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29,
    22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63 };

// Bytes every glyph JPEG has besides its entropy-coded data, at the least: start and end of
// picture, two quantisation tables, the frame and scan headers, and four Huffman tables
// without their symbols.
constexpr qint64 fixedHeaderBytes = 2 + 2 * (4 + 65) + 19 + 4 * (4 + 1 + 16) + 14 + 2;

// For each byte of a mask over the block in natural order, the same bits moved to their
// zigzag positions: eight lookups instead of sixty-four.
struct ZigzagBits
{
    quint64 table[8][256];

    ZigzagBits()
    {
        quint64 bitOf[64];
        for (int k = 0; k < 64; ++k)
            bitOf[zigzag[k]] = quint64(1) << k;
        for (int byte = 0; byte < 8; ++byte) {
            for (int value = 0; value < 256; ++value) {
                quint64 bits = 0;
                for (int b = 0; b < 8; ++b)
                    if (value & (1 << b))
                        bits |= bitOf[byte * 8 + b];
                table[byte][value] = bits;
            }
        }
    }
};

const ZigzagBits zigzagBits;

// Bit n set when the block's n-th coefficient in zigzag order is not zero.
quint64 zigzagNonzero(const JCOEF *block)
{
    quint64 natural = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * i + 8));
        const __m128i zeros
            = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
        natural |= quint64(quint16(~_mm_movemask_epi8(zeros))) << (16 * i);
    }
#else
    for (int n = 0; n < 64; ++n)
        natural |= quint64(block[n] != 0) << n;
#endif
    quint64 bits = 0;
    for (int byte = 0; byte < 8; ++byte)
        bits |= zigzagBits.table[byte][(natural >> (8 * byte)) & 0xFF];
    return bits;
}

int bitLength(unsigned value)
{
    return value == 0 ? 0 : 32 - __builtin_clz(value);
}

// Symbols and extra bits of the blocks counted so far, per Huffman table: the luminance
// tables serve the first component, the chrominance tables the two others.
struct SymbolCounts
{
    std::array<std::array<quint32, 256>, 2> dc {};
    std::array<std::array<quint32, 256>, 2> ac {};
    quint64 extraBits = 0;
    // What every higher quality spends at least on the same blocks: each AC coefficient's
    // magnitude only grows with the quality, so its extra bits and its symbol (at least a
    // bit, and at least one symbol a block) stay; each block keeps a DC symbol of a bit.
    quint64 higherQualityBits = 0;

    void addBlock(const JCOEF *block, int table, int dcDifference, bool dcKnown)
    {
        if (dcKnown) {
            const int size = bitLength(unsigned(std::abs(dcDifference)));
            ++dc[table][size];
            extraBits += size;
        }
        // The nonzero coefficients in zigzag order, as bits 1 to 63.
        const quint64 nonzero = zigzagNonzero(block) & ~quint64(1);
        const quint64 extraBefore = extraBits;
        auto &counts = ac[table];
        int last = 0;
        for (quint64 left = nonzero; left;) {
            const int k = __builtin_ctzll(left);
            left &= left - 1;
            int run = k - last - 1;
            last = k;
            for (; run > 15; run -= 16)
                ++counts[0xF0];
            const int size = bitLength(unsigned(std::abs(int(block[zigzag[k]]))));
            ++counts[(run << 4) + size];
            extraBits += size;
        }
        if (last != 63)
            ++counts[0x00];
        higherQualityBits
            += 1 + std::max(1, __builtin_popcountll(nonzero)) + extraBits - extraBefore;
    }

    // Bits of the entropy-coded data no Huffman code goes below: per table, what the best
    // prefix code for these very counts spends (at least a bit a symbol). The file's code,
    // made for the whole picture, can only spend more on them.
    quint64 lowerBoundBits() const
    {
        quint64 bits = extraBits;
        for (const auto *tables : { &dc, &ac })
            for (const auto &table : *tables)
                bits += leastCodeBits(table);
        return bits;
    }

    static quint64 leastCodeBits(const std::array<quint32, 256> &counts)
    {
        std::priority_queue<quint64, std::vector<quint64>, std::greater<quint64>> weights;
        for (const quint32 n : counts)
            if (n)
                weights.push(n);
        if (weights.size() == 1)
            return weights.top();
        quint64 bits = 0;
        while (weights.size() > 1) {
            const quint64 first = weights.top();
            weights.pop();
            const quint64 merged = first + weights.top();
            weights.pop();
            bits += merged;
            weights.push(merged);
        }
        return bits;
    }

    // Each symbol in use is listed once in its Huffman table.
    qint64 symbolsInUse() const
    {
        qint64 used = 0;
        for (const auto *tables : { &dc, &ac })
            for (const auto &table : *tables)
                for (const quint32 n : table)
                    used += n != 0;
        return used;
    }
};

struct Probe
{
    jpeg_compress_struct cinfo;
    JpegErrorJump errors;
    jpeg_destination_mgr destination;
    JOCTET discard[4096];
    SymbolCounts counts;
    std::array<int, 3> lastDc {};
    JDIMENSION mcuInRow = 0;

    static Probe *of(j_compress_ptr cinfo) { return static_cast<Probe *>(cinfo->client_data); }

    // Headers and the standard tables go nowhere: only the counts matter.
    static void initDestination(j_compress_ptr cinfo)
    {
        Probe *probe = of(cinfo);
        cinfo->dest->next_output_byte = probe->discard;
        cinfo->dest->free_in_buffer = sizeof probe->discard;
    }
    static boolean emptyDestination(j_compress_ptr cinfo)
    {
        initDestination(cinfo);
        return TRUE;
    }
    static void termDestination(j_compress_ptr) { }

    // Takes the place of the entropy encoder: one call per MCU, one block per component.
    static boolean countMcu(j_compress_ptr cinfo, JBLOCKROW *data)
    {
        Probe *probe = of(cinfo);
        // Rows of blocks are not passed in picture order, so the first block of a row
        // has no known predecessor and its DC symbol is left out of the count.
        const bool dcKnown = probe->mcuInRow != 0;
        for (int component = 0; component < cinfo->blocks_in_MCU; ++component) {
            const JCOEF *block = data[component][0];
            probe->counts.addBlock(
                block, component == 0 ? 0 : 1, block[0] - probe->lastDc[component], dcKnown);
            probe->lastDc[component] = block[0];
        }
        if (++probe->mcuInRow == cinfo->MCUs_per_row)
            probe->mcuInRow = 0;
        return TRUE;
    }

    double lowerBoundBytes() const
    {
        return fixedHeaderBytes + counts.symbolsInUse() + counts.lowerBoundBits() / 8.0;
    }

    double higherQualityBoundBytes() const
    {
        return fixedHeaderBytes + counts.higherQualityBits / 8.0;
    }
};

// Whole rows of 8 x 8 blocks in an order that spreads them over the picture (bit-reversed
// indices), so that any first part of it looks like the whole. A last row of fewer than 8
// pixel rows stays last: the library repeats the picture's last pixel row below it.
std::vector<int> bandOrder(int height)
{
    const int whole = height / 8;
    int bits = 0;
    while ((1 << bits) < whole)
        ++bits;
    std::vector<int> order;
    order.reserve(whole + 1);
    for (int i = 0; i < (1 << bits); ++i) {
        int reversed = 0;
        for (int b = 0; b < bits; ++b)
            reversed |= ((i >> b) & 1) << (bits - 1 - b);
        if (reversed < whole)
            order.push_back(reversed);
    }
    if (height % 8)
        order.push_back(whole);
    return order;
}

} // namespace

JpegSizeProbe::Verdict JpegSizeProbe::check(const BmpPixels &pixels, int quality, qint64 limit,
    Reach reach, const std::function<bool()> &stopped)
{
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.rgb.size() != qint64(pixels.width) * pixels.height * 3)
        return Verdict::Unproven;
    auto probe = std::make_unique<Probe>();
    jpeg_compress_struct &cinfo = probe->cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    probe->errors.install(&cinfo);
    if (setjmp(probe->errors.jump)) {
        // The encoding itself will report what the library refused.
        jpeg_destroy_compress(&cinfo);
        return Verdict::Unproven;
    }
    jpeg_create_compress(&cinfo);
    cinfo.client_data = probe.get();
    probe->destination.init_destination = Probe::initDestination;
    probe->destination.empty_output_buffer = Probe::emptyDestination;
    probe->destination.term_destination = Probe::termDestination;
    cinfo.dest = &probe->destination;
    setGlyphParameters(&cinfo, pixels, quality);
    // The coefficients are the same either way; without optimised tables the library
    // keeps no copy of them.
    cinfo.optimize_coding = FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    cinfo.entropy->encode_mcu = Probe::countMcu;

    const std::vector<int> order = bandOrder(pixels.height);
    const int checkEvery = std::max<int>(1, int(order.size()) / 64);
    const qint64 rowBytes = qint64(pixels.width) * 3;
    auto *first = reinterpret_cast<JSAMPLE *>(const_cast<char *>(pixels.rgb.constData()));
    Verdict verdict = Verdict::Unproven;
    for (size_t i = 0; i < order.size(); ++i) {
        if (stopped && stopped()) {
            verdict = Verdict::Stopped;
            break;
        }
        std::array<JSAMPROW, 8> rows;
        const int top = order[i] * 8;
        const int count = std::min(8, pixels.height - top);
        for (int r = 0; r < count; ++r)
            rows[r] = first + rowBytes * (top + r);
        for (int done = 0; done < count;)
            done += int(jpeg_write_scanlines(&cinfo, rows.data() + done, JDIMENSION(count - done)));
        if ((i + 1) % checkEvery != 0 && i + 1 != order.size())
            continue;
        const double upwards = probe->higherQualityBoundBytes();
        if (upwards > limit) {
            verdict = Verdict::LargerUpwards;
            break;
        }
        const double here = probe->lowerBoundBytes();
        if (here > limit) {
            verdict = Verdict::Larger;
            if (reach == Reach::ThisQuality)
                break;
        }
        // Far below the limit after a fair part of the picture, a bound will not pass it.
        const double part = double(i + 1) / order.size();
        if (part >= 0.125 && (reach == Reach::ThisQuality ? here : upwards) / part < 0.85 * limit)
            break;
    }
    jpeg_abort_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return verdict;
}
