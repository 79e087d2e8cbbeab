/*
 * Turns uncompressed 24-bit BMPs into JPEGs with libjpeg for the glyph format. readBmp24 unpacks
 * the file into top-down RGB rows in a BmpPixels. JpegEncoder::encodeWithin then sets up
 * JpegErrorJump and JpegDestination, applies setGlyphParameters and feeds rows through
 * writeAllRows. The destination callbacks write into the encoder's own buffer and enforce its byte
 * cap, and every library error longjmps back to encodeWithin's setjmp. plainQualityLoop reuses one
 * encoder while lowering quality, and bmpBytesNeeded separately works out how many bytes any
 * uncompressed BMP's pixels need.
 */
#include "jpegencoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "zaflog.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "jpegglyphsettings.h"

namespace {

// The BMP file header is 14 bytes and the info header 40, so pixel fields sit at offset 14 plus
// their place in the info header.
constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
// JPEG frame sizes are 16-bit, and libjpeg refuses more than this.
constexpr int largestJpegSide = 65500;
constexpr std::size_t initialBufferSize = 512 * 1024;

// Reads `count` bytes from `at`, the first as least significant, by folding in from the last byte
// down; for example 36 00 gives 0x0036 = 54. The caller must make sure `at + count` lies within
// `bytes`.
quint32 littleEndian(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// libjpeg's default error handler ends the process; this one jumps back to the caller.
void onError(j_common_ptr cinfo)
{
    // The cast holds because `pub` is JpegErrorJump's first member and install() points cinfo->err
    // at it. The message is formatted before the jump, while cinfo is still intact.
    auto *manager = reinterpret_cast<JpegErrorJump *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings would otherwise go to stderr; a glyph encoding has no one to read them.
void ignoreMessage(j_common_ptr) { }

} // namespace

void JpegErrorJump::install(jpeg_compress_struct *cinfo)
{
    cinfo->err = jpeg_std_error(&pub);
    pub.error_exit = onError;
    pub.output_message = ignoreMessage;
}

void setGlyphParameters(jpeg_compress_struct *cinfo, const BmpPixels &pixels, int quality)
{
    cinfo->image_width = static_cast<JDIMENSION>(pixels.width);
    cinfo->image_height = static_cast<JDIMENSION>(pixels.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    // jpeg_set_defaults depends on in_color_space, so it must come after that line, and the
    // sampling overrides must follow it or the defaults would replace them.
    jpeg_set_defaults(cinfo);
    cinfo->comp_info[0].h_samp_factor = 1;
    cinfo->comp_info[0].v_samp_factor = 1;
    jpeg_set_quality(cinfo, quality, TRUE);
    cinfo->optimize_coding = TRUE;
    cinfo->dct_method = JDCT_FLOAT;
}

bool writeAllRows(
    jpeg_compress_struct *cinfo, const BmpPixels &pixels, const std::function<bool()> &stopped)
{
    const qint64 rowBytes = qint64(pixels.width) * 3;
    auto *first = reinterpret_cast<JSAMPLE *>(const_cast<char *>(pixels.rgb.constData()));
    while (cinfo->next_scanline < cinfo->image_height) {
        // With 1 x 1 sampling, 8 scanlines make one row of 8 x 8 blocks, so `stopped` is asked
        // once per block row.
        if (stopped && cinfo->next_scanline % 8 == 0 && stopped())
            return false;
        JSAMPROW row = first + rowBytes * cinfo->next_scanline;
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    return true;
}

// Writes into the encoder's buffer, growing it when full and keeping it for the next
// encoding.
struct JpegDestination
{
    jpeg_destination_mgr pub;
    JpegEncoder *encoder;

    // Valid only because `pub` is the first member and cinfo->dest is set to &destination.pub.
    static JpegDestination *of(j_compress_ptr cinfo)
    {
        return reinterpret_cast<JpegDestination *>(cinfo->dest);
    }

    static void grow(j_compress_ptr cinfo, std::size_t capacity)
    {
        JpegEncoder *encoder = of(cinfo)->encoder;
        // If realloc fails, the old block stays valid and owned by the encoder, and ERREXIT leaves
        // through onError.
        void *grown = std::realloc(encoder->m_data, capacity);
        if (!grown)
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
        encoder->m_data = static_cast<unsigned char *>(grown);
        encoder->m_capacity = capacity;
    }

    // The buffer offered ends one byte past the size cap, so that the library asks for
    // more room exactly when the output is sure to pass it.
    static std::size_t offeredEnd(const JpegEncoder *encoder)
    {
        // With a capacity of 524288 and a cap of 1000, the library is offered 1001 bytes, so
        // output of exactly 1000 bytes never triggers empty().
        return encoder->m_cap < 0 ? encoder->m_capacity
                                  : std::min(encoder->m_capacity, std::size_t(encoder->m_cap) + 1);
    }

    static void init(j_compress_ptr cinfo)
    {
        JpegEncoder *encoder = of(cinfo)->encoder;
        if (encoder->m_capacity == 0)
            grow(cinfo, initialBufferSize);
        cinfo->dest->next_output_byte = encoder->m_data;
        cinfo->dest->free_in_buffer = offeredEnd(encoder);
    }

    static boolean empty(j_compress_ptr cinfo)
    {
        JpegEncoder *encoder = of(cinfo)->encoder;
        // The library calls this only when the whole offered range is full, so `used` equals the
        // previous offeredEnd. Passing the cap is then certain, and otherwise a full buffer
        // doubles, 512 KiB to 1 MiB.
        const std::size_t used = offeredEnd(encoder);
        if (encoder->m_cap >= 0 && used > std::size_t(encoder->m_cap)) {
            encoder->m_overCap = true;
            ERREXIT(cinfo, JERR_BUFFER_SIZE);
        }
        if (used == encoder->m_capacity)
            grow(cinfo, used * 2);
        cinfo->dest->next_output_byte = encoder->m_data + used;
        cinfo->dest->free_in_buffer = offeredEnd(encoder) - used;
        return TRUE;
    }

    static void term(j_compress_ptr cinfo)
    {
        JpegEncoder *encoder = of(cinfo)->encoder;
        // Only a finished compression reaches here, so m_size stays 0 after a stop or an error.
        encoder->m_size = std::size_t(cinfo->dest->next_output_byte - encoder->m_data);
    }
};

qint64 bmpBytesNeeded(const QByteArray &bytes)
{
    // 26 bytes cover the core header's fields; the 40-byte header's compression field needs 34.
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return 0;
    const quint32 headerSize = littleEndian(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    // A 12-byte header holds unsigned 16-bit sizes. Larger headers hold signed 32-bit ones, where
    // a negative height means top-down, hence the std::abs below.
    if (headerSize == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitCount = static_cast<int>(littleEndian(bytes, 24, 2));
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        const quint32 compression = littleEndian(bytes, 30, 4);
        if (compression != 0 && compression != 3) // RGB or bit fields
            return 0;
        width = static_cast<qint32>(littleEndian(bytes, 18, 4));
        height = static_cast<qint32>(littleEndian(bytes, 22, 4));
        bitCount = static_cast<int>(littleEndian(bytes, 28, 2));
    } else {
        return 0;
    }
    // Beyond these Qt refuses the picture anyway; the bound keeps the product in range.
    const qint64 largest = qint64(1) << 24;
    if (bitCount > 64 || std::abs(width) > largest || std::abs(height) > largest)
        return 0;
    // Each row is padded to whole 32-bit words: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const qint64 stride = (std::abs(width) * bitCount + 31) / 32 * 4;
    return littleEndian(bytes, 10, 4) + stride * std::abs(height);
}

bool readBmp24(const QByteArray &bmp, BmpPixels *pixels, QString *error)
{
    if (bmp.size() < fileHeaderSize + infoHeaderSize || bmp.at(0) != 'B' || bmp.at(1) != 'M') {
        *error = QStringLiteral("not a BMP file (no complete BMP header)");
        return false;
    }
    const qint64 offset = littleEndian(bmp, 10, 4);
    const qint32 width = static_cast<qint32>(littleEndian(bmp, fileHeaderSize + 4, 4));
    const qint32 height = static_cast<qint32>(littleEndian(bmp, fileHeaderSize + 8, 4));
    const int bitCount = static_cast<int>(littleEndian(bmp, fileHeaderSize + 14, 2));
    if (bitCount != 24) {
        *error
            = QStringLiteral("the BMP has %1 bits per pixel; only 24 can be encoded").arg(bitCount);
        return false;
    }
    // A negative height, the top-down layout, is refused here too.
    if (width <= 0 || height <= 0 || width > largestJpegSide || height > largestJpegSide) {
        *error = QStringLiteral("the BMP is %1 x %2 pixels; a bottom-up picture of 1 to %3 "
                                "pixels a side is needed")
                     .arg(width)
                     .arg(height)
                     .arg(largestJpegSide);
        return false;
    }
    // Here a width of 5 gives 15 bytes, padded to 16.
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    // The product is taken in qint64. An offset of at least 54 keeps the header out of the pixel
    // rows.
    if (offset < fileHeaderSize + infoHeaderSize || offset + stride * height > bmp.size()) {
        *error = QStringLiteral("the BMP is truncated: its pixel data does not fit in %1 bytes")
                     .arg(bmp.size());
        return false;
    }
    const int rowBytes = width * 3;
    QByteArray rgb(rowBytes * height, Qt::Uninitialized);
    for (int row = 0; row < height; ++row) {
        // File rows run bottom-up, so picture row `row` is file row height - 1 - row, and each
        // pixel's BGR order is swapped to RGB.
        const char *source = bmp.constData() + offset + stride * (height - 1 - row);
        char *target = rgb.data() + qint64(row) * rowBytes;
        for (int x = 0; x < rowBytes; x += 3) {
            target[x] = source[x + 2];
            target[x + 1] = source[x + 1];
            target[x + 2] = source[x];
        }
    }
    pixels->width = width;
    pixels->height = height;
    pixels->rgb = rgb;
    return true;
}

JpegEncoder::~JpegEncoder()
{
    std::free(m_data);
}

QByteArray JpegEncoder::bytes() const
{
    return QByteArray(reinterpret_cast<const char *>(m_data), static_cast<int>(m_size));
}

bool JpegEncoder::encode(const BmpPixels &pixels, int quality, QString *error)
{
    return encodeWithin(pixels, quality, -1, error) == Outcome::Written;
}

JpegEncoder::Outcome JpegEncoder::encodeWithin(const BmpPixels &pixels, int quality, qint64 cap,
    QString *error, const std::function<bool()> &stopped)
{
    // Reset first, so every early return leaves bytes() empty and the cap of an earlier call
    // unused.
    m_size = 0;
    m_cap = cap;
    m_overCap = false;
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.rgb.size() != qint64(pixels.width) * pixels.height * 3) {
        *error = QStringLiteral("no picture to encode");
        return Outcome::Failed;
    }
    if (quality < 1 || quality > 100) {
        *error = QStringLiteral("quality %1 is outside 1 to 100").arg(quality);
        return Outcome::Failed;
    }
    jpeg_compress_struct cinfo;
    // Zeroed so that destroying after a failure inside jpeg_create_compress is safe.
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegErrorJump errors;
    errors.install(&cinfo);
    JpegDestination destination;
    destination.encoder = this;
    destination.pub.init_destination = JpegDestination::init;
    destination.pub.empty_output_buffer = JpegDestination::empty;
    destination.pub.term_destination = JpegDestination::term;
    // Returns nonzero when onError jumps back. m_overCap tells a passed cap, set by
    // JpegDestination::empty, apart from a real library error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        m_size = 0;
        if (m_overCap)
            return Outcome::Larger;
        *error = QStringLiteral("JPEG encoding failed: %1").arg(QLatin1String(errors.message));
        return Outcome::Failed;
    }
    jpeg_create_compress(&cinfo);
    // Set after jpeg_create_compress and before jpeg_start_compress, which calls init and so
    // allocates the first buffer.
    cinfo.dest = &destination.pub;
    setGlyphParameters(&cinfo, pixels, quality);
    jpeg_start_compress(&cinfo, TRUE);
    if (!writeAllRows(&cinfo, pixels, stopped)) {
        jpeg_destroy_compress(&cinfo);
        return Outcome::Stopped;
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Output of exactly cap + 1 bytes fills the offered range at the very end without another call
    // to empty(), and this check catches it.
    return m_cap >= 0 && m_size > std::size_t(m_cap) ? Outcome::Larger : Outcome::Written;
}

QByteArray encodeJpeg(const BmpPixels &pixels, int quality, QString *error)
{
    JpegEncoder encoder;
    if (!encoder.encode(pixels, quality, error))
        return QByteArray();
    return encoder.bytes();
}

QualityLoopResult plainQualityLoop(const BmpPixels &pixels, qint64 limit)
{
    QualityLoopResult result;
    JpegEncoder encoder;
    int quality = glyphTopQuality;
    if (!encoder.encode(pixels, quality, &result.error))
        return result;
    // The size is logged before each step down; for example 300000 bytes at quality 100 leads to
    // an encoding at 99.
    while (encoder.size() > std::size_t(limit)) {
        qCDebug(zafLog).nospace() << "compress quality=" << quality;
        qCDebug(zafLog).nospace() << "file size=" << encoder.size();
        --quality;
        if (!encoder.encode(pixels, quality, &result.error))
            return result;
        // Checked after encoding, so quality 50 is always returned once reached, with `ok` set
        // even when the JPEG still exceeds `limit`.
        if (quality == glyphLowestQuality)
            break;
    }
    result.ok = true;
    result.quality = quality;
    result.jpeg = encoder.bytes();
    return result;
}
