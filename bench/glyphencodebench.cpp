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

    // Growth with the picture's size (pixels of 1920 x 1080 times 1, 2 and 4): a detailed
    // photograph, whose qualities are each settled on their own.
    const int sizes[3] = { 1, 2, 4 };
    double ms[3];
    const QSize dimensions[3] = { { 1920, 1080 }, { 2716, 1527 }, { 3840, 2160 } };
    for (int i = 0; i < 3; ++i) {
        const BmpPixels pixels = pixelsOf(bench::benchPicture(
            bench::PictureKind::Photo, dimensions[i].width(), dimensions[i].height(), 2));
        ms[i] = bench::bestMilliseconds(2, [&] { compressToLimit(pixels); });
    }
    bench::printGrowth("jpeg_loop_photo_growth", sizes, ms);
    return 0;
}
