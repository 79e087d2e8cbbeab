#include <algorithm>
#include <array>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>
#include <QtTest>

#include "glyphpictures.h"
#include "jpegencoder.h"
#include "jpegsizeprobe.h"
#include "qualitysearch.h"

namespace {

// Smooth colour fields with some grain and a few sharp edges, as a photograph has.
QImage photo(int width, int height, quint32 seed)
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

// A glyph sheet as users draw it: dark shapes on a flat light ground.
QImage sheet(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(20, 40, 90));
    for (int y = 20; y + 60 < height; y += 90)
        for (int x = 20; x + 60 < width; x += 90)
            ((x + y) % 3) ? painter.drawEllipse(x, y, 60, 60) : painter.drawRect(x, y, 60, 50);
    return image;
}

qint64 sizeAt(const BmpPixels &pixels, int quality)
{
    QString error;
    return encodeJpeg(pixels, quality, &error).size();
}

} // namespace

Q_DECLARE_METATYPE(BmpPixels)

// The fast quality loop against the loop as written: the same quality and the same bytes,
// whatever the picture, the number of threads and where the sizes fall against the limit.
class TestQualitySearch : public QObject
{
    Q_OBJECT

private slots:
    void sameAsPlainLoop_data();
    void sameAsPlainLoop();
    void limitRightAtASize_data();
    void limitRightAtASize();
    void probeNeverOverstates_data();
    void probeNeverOverstates();
    void cappedEncodingStopsPastTheCap();
};

void TestQualitySearch::sameAsPlainLoop_data()
{
    QTest::addColumn<BmpPixels>("pixels");
    QTest::addColumn<int>("lowest"); // the range the answer lies in
    QTest::addColumn<int>("highest");
    QTest::newRow("glyph sheet 960 x 540") << pixelsOf(sheet(960, 540)) << 100 << 100;
    QTest::newRow("photo 1920 x 1080") << pixelsOf(photo(1920, 1080, 1)) << 51 << 99;
    QTest::newRow("photo 1001 x 777, edges off the blocks")
        << pixelsOf(photo(1001, 777, 2)) << 51 << 99;
    QTest::newRow("noise 1920 x 1080") << pixelsOf(noise(1920, 1080, 4)) << 50 << 50;
    QTest::newRow("noise 560 x 420") << pixelsOf(noise(560, 420, 6)) << 51 << 99;
    QTest::newRow("noise 300 x 301") << pixelsOf(noise(300, 301, 7)) << 51 << 99;
    QTest::newRow("noise 13 x 5") << pixelsOf(noise(13, 5, 8)) << 100 << 100;
    QTest::newRow("one pixel") << pixelsOf(noise(1, 1, 9)) << 100 << 100;
}

void TestQualitySearch::sameAsPlainLoop()
{
    QFETCH(BmpPixels, pixels);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const QualityLoopResult plain = plainQualityLoop(pixels);
    QVERIFY2(plain.ok, qPrintable(plain.error));
    QVERIFY2(plain.quality >= lowest && plain.quality <= highest,
        qPrintable(QString::number(plain.quality)));
    for (int threads : { 1, 2, 3 }) {
        const QualityLoopResult fast = compressToLimit(pixels, threads);
        QVERIFY2(fast.ok, qPrintable(fast.error));
        QCOMPARE(fast.quality, plain.quality);
        QVERIFY2(fast.jpeg == plain.jpeg, qPrintable(QStringLiteral("%1 threads").arg(threads)));
    }
}

void TestQualitySearch::limitRightAtASize_data()
{
    QTest::addColumn<BmpPixels>("pixels");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("offset"); // of the limit from the size at `quality`
    const BmpPixels noisy = pixelsOf(noise(400, 300, 10));
    const BmpPixels photograph = pixelsOf(photo(900, 700, 11));
    for (int quality : { 100, 93, 71, 51 }) {
        for (int offset : { 0, -1, 1 }) {
            const QByteArray name = QByteArray::number(quality) + " " + QByteArray::number(offset);
            QTest::newRow("noise at " + name) << noisy << quality << offset;
            QTest::newRow("photo at " + name) << photograph << quality << offset;
        }
    }
}

void TestQualitySearch::limitRightAtASize()
{
    QFETCH(BmpPixels, pixels);
    QFETCH(int, quality);
    QFETCH(int, offset);
    const qint64 limit = sizeAt(pixels, quality) + offset;
    const QualityLoopResult plain = plainQualityLoop(pixels, limit);
    for (int threads : { 1, 2 }) {
        const QualityLoopResult fast = compressToLimit(pixels, threads, limit);
        QVERIFY2(fast.ok, qPrintable(fast.error));
        QCOMPARE(fast.quality, plain.quality);
        QVERIFY(fast.jpeg == plain.jpeg);
    }
}

void TestQualitySearch::probeNeverOverstates_data()
{
    QTest::addColumn<BmpPixels>("pixels");
    QTest::addColumn<bool>("detailed");
    QTest::newRow("noise") << pixelsOf(noise(640, 480, 12)) << true;
    QTest::newRow("noise 641 x 483") << pixelsOf(noise(641, 483, 13)) << true;
    QTest::newRow("photo") << pixelsOf(photo(800, 600, 14)) << false;
    QTest::newRow("sheet") << pixelsOf(sheet(800, 600)) << false;
}

// The probe may only call a JPEG larger than the limit when it is: never at a limit equal
// to the real size, and never for every higher quality when one of them is that size. On a
// detailed picture it must also see a clear excess.
void TestQualitySearch::probeNeverOverstates()
{
    QFETCH(BmpPixels, pixels);
    QFETCH(bool, detailed);
    std::array<qint64, 101> sizes {};
    for (int quality = 50; quality <= 100; ++quality)
        sizes[quality] = sizeAt(pixels, quality);
    for (int quality = 100; quality >= 50; quality -= 7) {
        const qint64 size = sizes[quality];
        const QString where = QStringLiteral("quality %1, %2 bytes").arg(quality).arg(size);
        QVERIFY2(JpegSizeProbe::check(pixels, quality, size) == JpegSizeProbe::Verdict::Unproven,
            qPrintable(where));
        const qint64 smallestAbove = *std::min_element(sizes.begin() + quality, sizes.end());
        QVERIFY2(JpegSizeProbe::check(pixels, quality, smallestAbove, JpegSizeProbe::Reach::Upwards)
                != JpegSizeProbe::Verdict::LargerUpwards,
            qPrintable(where));
        if (detailed)
            QVERIFY2(JpegSizeProbe::check(pixels, quality, size * 9 / 10)
                    != JpegSizeProbe::Verdict::Unproven,
                qPrintable(where));
    }
    // Noise is too detailed for any quality: one probe low down settles all above.
    if (detailed)
        QCOMPARE(JpegSizeProbe::check(pixels, 51, sizes[51] / 3, JpegSizeProbe::Reach::Upwards),
            JpegSizeProbe::Verdict::LargerUpwards);
}

void TestQualitySearch::cappedEncodingStopsPastTheCap()
{
    const BmpPixels pixels = pixelsOf(photo(640, 480, 15));
    JpegEncoder encoder;
    QString error;
    QVERIFY(encoder.encode(pixels, 90, &error));
    const QByteArray whole = encoder.bytes();
    const qint64 size = whole.size();
    for (qint64 cap : { size, size + 1, size * 2 }) {
        QCOMPARE(encoder.encodeWithin(pixels, 90, cap, &error), JpegEncoder::Outcome::Written);
        QVERIFY(encoder.bytes() == whole);
    }
    for (qint64 cap : { size - 1, size / 2, qint64(100), qint64(0) })
        QCOMPARE(encoder.encodeWithin(pixels, 90, cap, &error), JpegEncoder::Outcome::Larger);
    // The encoder is whole again for the next picture.
    QVERIFY(encoder.encode(pixels, 90, &error));
    QVERIFY(encoder.bytes() == whole);
}

QTEST_MAIN(TestQualitySearch)
#include "tst_qualitysearch.moc"
