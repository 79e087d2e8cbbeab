// The glyph encoder's quality loop in memory: the loop as the tool runs it, on every core,
// against the plain loop whose quality and bytes it must give, on detailed pictures that stay
// above the size limit for many qualities; and how its time grows with the picture's size.
// 4K pictures that end at the lowest quality are held to the plain loop on 1 to 3 threads
// here: the test suite's pictures reach that quality at 1080p already.

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QtMath>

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

// Smooth colour fields with some grain and a few sharp edges, as a photograph has.
QImage grainyPhoto(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            const int grain = int(random.bounded(24)) - 12;
            const int edge = (x / 97 + y / 61) % 5 == 0 ? 60 : 0;
            line[x] = qRgb(qBound(0, int(128 + 100 * qSin(7 * u + 3 * v)) + grain + edge, 255),
                qBound(0, int(128 + 90 * qCos(5 * v - 2 * u)) + grain, 255),
                qBound(0, int(100 + 80 * qSin(11 * u * v)) + grain - edge, 255));
        }
    }
    return image;
}

// The fast loop on 1, 2 and 3 threads against the plain one, on a picture the plain loop
// takes down to the lowest quality; prints the plain loop's time and whether all agree.
void compareAtEveryThreadCount(const QByteArray &name, const BmpPixels &pixels)
{
    QualityLoopResult plain;
    const double plainMs = bench::bestMilliseconds(1, [&] { plain = plainQualityLoop(pixels); });
    bool same = plain.ok && plain.quality == glyphLowestQuality;
    for (int threads : { 1, 2, 3 }) {
        const QualityLoopResult fast = compressToLimit(pixels, threads);
        same = same && fast.ok && fast.quality == plain.quality && fast.jpeg == plain.jpeg;
    }
    bench::print((name + "_reference_ms").constData(), plainMs, "ms(plain_loop)");
    bench::print((name + "_same").constData(), same ? 1 : 0,
        "(1=lowest_quality_and_same_bytes_on_1_to_3_threads)");
    if (!same)
        std::fprintf(
            stderr, "glyph_encode_bench: %s differs from the plain loop\n", name.constData());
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
    compareAtEveryThreadCount("jpeg_loop_floor_photo_2160p", pixelsOf(grainyPhoto(3840, 2160, 3)));
    compareAtEveryThreadCount("jpeg_loop_floor_noise_2160p",
        pixelsOf(bench::benchPicture(bench::PictureKind::Noise, 3840, 2160, 5)));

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
