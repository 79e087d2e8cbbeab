// The glyph encoder's quality loop in memory: the loop as the tool runs it, on every core,
// against the plain loop whose quality and bytes it must give, on detailed pictures that stay
// above the size limit for many qualities; and how its time grows with the picture's size.

#include <QGuiApplication>

#include "benchpictures.h"
#include "benchsupport.h"
#include "jpegencoder.h"
#include "qualitysearch.h"
#include "zaffixtures.h"

namespace {

BmpPixels pixelsOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    BmpPixels pixels;
    pixels.width = rgb.width();
    pixels.height = rgb.height();
    for (int y = 0; y < rgb.height(); ++y)
        pixels.rgb.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return pixels;
}

// The fast loop against the plain one on `pixels`; prints the figures under `name`.
void compare(const QByteArray &name, const BmpPixels &pixels, int repeats)
{
    QualityLoopResult fast;
    const double fastMs = bench::bestMilliseconds(repeats, [&] { fast = compressToLimit(pixels); });
    QualityLoopResult plain;
    const double plainMs = bench::bestMilliseconds(1, [&] { plain = plainQualityLoop(pixels); });
    const bool same
        = fast.ok && plain.ok && fast.quality == plain.quality && fast.jpeg == plain.jpeg;
    bench::print((name + "_encodings").constData(), 101 - plain.quality, "encodings");
    bench::print((name + "_quality").constData(), plain.quality, "quality");
    bench::print((name + "_ms").constData(), fastMs, "ms");
    bench::print((name + "_reference_ms").constData(), plainMs, "ms(plain_loop)");
    bench::print((name + "_ratio").constData(), fastMs / plainMs, "x_reference");
    bench::print((name + "_same").constData(), same ? 1 : 0, "(1=same_quality_and_bytes)");
    if (!same)
        std::fprintf(
            stderr, "glyph_encode_bench: %s differs from the plain loop\n", name.constData());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::dropDebug);
    compare("jpeg_loop_1080p", bench::fixturePixels(7, 1920, 1080, 40), 3);
    compare("jpeg_loop_2160p", bench::fixturePixels(7, 3840, 2160, 40), 2);
    compare("jpeg_loop_noise_1080p",
        pixelsOf(bench::benchPicture(bench::PictureKind::Noise, 1920, 1080, 1)), 3);

    // Growth: noise needs every quality, so the work is the picture's size times 51.
    double single = 0;
    for (const auto &[factor, width, height] :
        { std::tuple { 1, 1920, 1080 }, { 2, 2716, 1527 }, { 4, 3840, 2160 } }) {
        const BmpPixels pixels
            = pixelsOf(bench::benchPicture(bench::PictureKind::Noise, width, height, 2));
        const double ms = bench::bestMilliseconds(2, [&] { compressToLimit(pixels); });
        single = factor == 1 ? ms : single;
        bench::print(
            QByteArray("jpeg_loop_growth_" + QByteArray::number(factor) + "x_ms").constData(), ms,
            "ms");
        if (factor == 4)
            bench::print("jpeg_loop_growth_4x_over_1x", ms / single, "x(linear=4)");
    }
    return 0;
}
