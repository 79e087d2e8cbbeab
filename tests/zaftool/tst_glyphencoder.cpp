/*
 * Tests the glyph encoder: which file suffixes are converted to JPEG, copied or refused, where
 * checkFile stores each result, and what the encoder writes. JPEG output is checked by walking its
 * marker segments up to the start of scan, reading the frame, scan, quantisation and Huffman table
 * headers, and by decoding it again. The quality loop is checked against encoding at each quality
 * by hand, both in memory and through files on disk. Broken BMPs, undecodable sources, an
 * oversized picture that libjpeg refuses and an unwritable output must each fail with an error and
 * leave no output file. Each test gets a fresh temporary directory from init().
 */
#include "debugmessages.h"
#include "testfiles.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "bmptojpeg.h"
#include "filebytes.h"
#include "glyphencoder.h"
#include "glyphpictures.h"
#include "jpegencoder.h"
#include "qualitysearch.h"
#include "zaflog.h"

Q_DECLARE_METATYPE(PictureKind)
Q_DECLARE_METATYPE(GlyphStatus)

namespace {

// One JPEG marker segment: the byte after 0xFF, and the payload that the length field covers.
struct Segment
{
    int marker;
    QByteArray body; // after the length field
};

// Marker segments up to the start of scan.
QVector<Segment> segments(const QByteArray &jpeg)
{
    QVector<Segment> found;
    // Starts at 2 to skip the two-byte start-of-image marker, and stops at the first byte that is
    // not 0xFF or when fewer than the four bytes of marker and length remain.
    int at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg.at(at)) == 0xFF) {
        const int marker = static_cast<unsigned char>(jpeg.at(at + 1));
        // The length is big-endian and counts its own two bytes, so the body is length - 2 bytes
        // and the next marker lies 2 + length bytes on; for example a length of 17 at offset 2
        // gives a 15-byte body at 6 and the next marker at 21.
        const int length = (static_cast<unsigned char>(jpeg.at(at + 2)) << 8)
            | static_cast<unsigned char>(jpeg.at(at + 3));
        found.append({ marker, jpeg.mid(at + 4, length - 2) });
        // The start-of-scan segment is kept, but entropy-coded data follows it with no length
        // fields, so the walk must end here.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return found;
}

// Filters the walk by marker; segment order is kept, which the tests rely on when reading first().
QVector<Segment> segmentsOf(const QByteArray &jpeg, int marker)
{
    QVector<Segment> result;
    for (const Segment &segment : segments(jpeg)) {
        if (segment.marker == marker)
            result.append(segment);
    }
    return result;
}

// Red rises across the width, green down the height and blue wraps every 256, which gives smooth
// but varied content; width and height must not be zero because of the divisions.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    return image;
}

// BMP header fields are little-endian, so the lowest byte goes first: 0x12345678 with count 4
// becomes 78 56 34 12 from offset at onward.
void putLittleEndian(QByteArray *bytes, int at, quint32 value, int count)
{
    for (int i = 0; i < count; ++i)
        (*bytes)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The standard (Annex K) code-length counts of the luminance DC and AC tables.
const QByteArray standardDcBits = QByteArray::fromHex("00010501010101010100000000000000");
const QByteArray standardAcBits = QByteArray::fromHex("0002010303020403050504040000017d");

} // namespace

// Drives checkFile, convertPicture, encodeJpeg, compressToLimit and the BMP reader against files
// kept in a per-test temporary directory.
class TestGlyphEncoder : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pictureKindBySuffix_data();
    void pictureKindBySuffix();
    void checkFileStores_data();
    void checkFileStores();
    void transparentBecomesWhite();
    void jpegCopiedByteForByte();
    void diagnosticsQuietByDefault();
    void encoderSettings_data();
    void encoderSettings();
    void qualityLoopStopsAtFirstFit_data();
    void qualityLoopStopsAtFirstFit();
    void hugeNoiseStaysAt50();
    void loopEqualsWriteEveryStep();
    void undecodableNotStored_data();
    void undecodableNotStored();
    void badBmpRefused_data();
    void badBmpRefused();
    void libraryErrorDoesNotEndProcess();
    void unwritableOutput();

private:
    QString writePicture(const QString &name, const QImage &image, const char *format);
    QString writeBytes(const QString &name, const QByteArray &bytes);
    QStringList storedFiles() const { return QDir(m_folders.imagePath).entryList(QDir::Files); }

    // Owns the temporary directory; resetting it in init() deletes the previous test's files with
    // it.
    QScopedPointer<QTemporaryDir> m_dir;
    // Paths of the project whose images folder receives stored pictures; storedFiles() lists that
    // folder.
    GlyphFolders m_folders;
};

void TestGlyphEncoder::init()
{
    // Qt Test calls init() before each test function, so every test starts with empty folders and
    // no temp.bmp left by another.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Both the project's images folder and the sources folder are made beforehand, so stored files
    // and sources never share a folder.
    QVERIFY(QDir(m_dir->path()).mkpath("project/images"));
    QVERIFY(QDir(m_dir->path()).mkpath("sources"));
    m_folders = GlyphFolders::forProject(m_dir->filePath("project"));
}

QString TestGlyphEncoder::writePicture(const QString &name, const QImage &image, const char *format)
{
    // Sources live outside the project, so a stored file can always be told apart from its source
    // by path; an empty result means Qt could not write the format.
    const QString path = m_dir->filePath("sources/" + name);
    if (!image.save(path, format))
        return QString();
    return path;
}

QString TestGlyphEncoder::writeBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath("sources/" + name);
    QString error;
    // An empty path on failure lets callers catch it with QVERIFY(!source.isEmpty()).
    return writeWholeFile(path, bytes, &error) ? path : QString();
}

void TestGlyphEncoder::pictureKindBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureKind>("kind");
    QTest::newRow("bmp") << "1.bmp" << PictureKind::Converted;
    QTest::newRow("GIF") << "1.GIF" << PictureKind::Converted;
    QTest::newRow("png") << "1.png" << PictureKind::Converted;
    QTest::newRow("Ico") << "1.Ico" << PictureKind::Converted;
    QTest::newRow("jpg") << "1.jpg" << PictureKind::Copied;
    QTest::newRow("JPEG") << "1.JPEG" << PictureKind::Copied;
    QTest::newRow("tif") << "1.tif" << PictureKind::Refused;
    // A name without a dot has no suffix, so the word "png" alone is refused.
    QTest::newRow("no suffix") << "png" << PictureKind::Refused;
    // Only the last suffix counts, so a PNG renamed to .txt is refused.
    QTest::newRow("last suffix counts") << "1.png.txt" << PictureKind::Refused;
}

void TestGlyphEncoder::pictureKindBySuffix()
{
    QFETCH(QString, name);
    QFETCH(PictureKind, kind);
    QCOMPARE(pictureKind(name), kind);
}

void TestGlyphEncoder::checkFileStores_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<GlyphStatus>("status");
    QTest::addColumn<QString>("stored"); // empty: the reference stays the source
    QTest::newRow("7.PNG") << "7.PNG" << QByteArray("png") << GlyphStatus::Converted << "7.jpg";
    // A converted file is stored as the part of its name before the first dot plus ".jpg", so
    // "12.font.png" becomes "12.jpg" and "7.PNG" becomes "7.jpg".
    QTest::newRow("12.font.png") << "12.font.png" << QByteArray("png") << GlyphStatus::Converted
                                 << "12.jpg";
    QTest::newRow("bmp") << "3.bmp" << QByteArray("bmp") << GlyphStatus::Converted << "3.jpg";
    QTest::newRow("gif") << "4.gif" << QByteArray("gif") << GlyphStatus::Converted << "4.jpg";
    QTest::newRow("ico") << "5.ico" << QByteArray("ico") << GlyphStatus::Converted << "5.jpg";
    // A copied JPEG keeps its name and suffix as they are, upper case included.
    QTest::newRow(".JPEG") << "8.JPEG" << QByteArray("jpg") << GlyphStatus::Copied << "8.JPEG";
    // The file holds real PNG data, so refusal here rests on the suffix alone.
    QTest::newRow(".tif") << "9.tif" << QByteArray("png") << GlyphStatus::Refused << QString();
}

void TestGlyphEncoder::checkFileStores()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(GlyphStatus, status);
    QFETCH(QString, stored);
    // Qt writes no GIF, so that one is a one-pixel picture made by hand.
    const QString source = format == "gif"
        ? writeBytes(name,
            QByteArray::fromHex("47494638396101000100800000000000ffffff2c000000"
                                "00010001000002014c003b"))
        : writePicture(name, gradient(32, 24), format.constData());
    QVERIFY(!source.isEmpty());

    QString file = source;
    // checkFile rewrites the path it is given to the stored file on success, and leaves it
    // pointing at the source when the file is refused.
    const GlyphResult result = checkFile(m_folders, &file);
    QCOMPARE(result.status, status);
    QCOMPARE(result.accepted(), status != GlyphStatus::Refused);
    if (stored.isEmpty()) {
        QCOMPARE(file, source);
        QCOMPARE(storedFiles(), QStringList());
        return;
    }
    QCOMPARE(file, m_folders.imagePath + "/" + stored);
    QCOMPARE(result.storedPath, file);
    QCOMPARE(storedFiles(), QStringList { stored });
    if (status == GlyphStatus::Converted) {
        // A 32 x 24 gradient fits the size limit at once, so the loop stops at quality 100.
        QCOMPARE(result.quality, 100);
        // The intermediate BMP stays in the project folder as temp.bmp; byte 28 of a BMP holds its
        // bits per pixel, which must be 24.
        const QByteArray bmp = fileBytes(m_folders.projectPath + "/temp.bmp");
        QVERIFY(bmp.size() > 30);
        QCOMPARE(int(bmp.at(28)), 24);
    } else {
        // A copied file has no encoding quality, so its quality text reads "copied" instead of a
        // number.
        QCOMPARE(result.qualityText(), QString("copied"));
    }
}

void TestGlyphEncoder::transparentBecomesWhite()
{
    // The left 24 columns are fully transparent and the right 16 opaque blue.
    QImage picture(40, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 24; x < 40; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    QString file = writePicture("1.png", picture, "png");
    const GlyphResult result = checkFile(m_folders, &file);
    QCOMPARE(result.status, GlyphStatus::Converted);

    const QByteArray jpeg = fileBytes(file);
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    // Exactly one baseline frame header (0xC0) whose component count, at body byte 5, is 3, so the
    // output is colour and not greyscale.
    const QVector<Segment> frames = segmentsOf(jpeg, 0xC0);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(int(frames.first().body.at(5)), 3);
    QVERIFY(segmentsOf(jpeg, 0xC2).isEmpty());
    // The raw search also covers the bytes after the start of scan, which segments() never reads,
    // so no progressive frame marker may appear anywhere.
    QVERIFY(!jpeg.contains("\xFF\xC2"));

    const QImage back = QImage::fromData(jpeg);
    QCOMPARE(back.size(), picture.size());
    for (const QPoint &point : { QPoint(2, 2), QPoint(10, 8), QPoint(0, 15) }) {
        const QRgb pixel = back.pixel(point);
        // Transparent pixels must come out white, not black; the margin of 248 allows for JPEG
        // rounding.
        QVERIFY2(qRed(pixel) >= 248 && qGreen(pixel) >= 248 && qBlue(pixel) >= 248,
            qPrintable(QString::number(pixel, 16)));
    }
    const QRgb blue = back.pixel(34, 8);
    // The opaque blue keeps its colour within a small JPEG error, so flattening changed only the
    // transparent part.
    QVERIFY(qBlue(blue) >= 240 && qRed(blue) <= 15 && qGreen(blue) <= 15);
}

void TestGlyphEncoder::jpegCopiedByteForByte()
{
    // Two different JPEGs of the same name, one saved as a gradient and one as noise in another
    // folder, so a second copy onto the first can be detected by content.
    const QString first = writePicture("21.jpg", gradient(30, 20), "jpg");
    QVERIFY(QDir(m_dir->path()).mkpath("other"));
    const QString second = m_dir->filePath("other/21.jpg");
    QVERIFY(noise(30, 20, 7).save(second, "jpg"));
    const QByteArray firstBytes = fileBytes(first);
    QVERIFY(firstBytes != fileBytes(second));

    QString file = first;
    const QString destination = m_folders.imagePath + "/21.jpg";
    // Debug output of the "lumo.zaf" category is on while this object lives; each ignoreMessage
    // both swallows the expected line and makes the test fail if it is never logged.
    const DebugMessagesOn diagnostics("lumo.zaf");
    QTest::ignoreMessage(QtDebugMsg, qPrintable("copy ok " + destination));
    const GlyphResult copied = checkFile(m_folders, &file);
    QCOMPARE(copied.status, GlyphStatus::Copied);
    QCOMPARE(file, destination);
    QCOMPARE(fileBytes(destination), firstBytes);

    // The destination already exists, so this copy fails: the result is still accepted, but
    // reports CopyFailed, keeps the source path and leaves the first file's bytes in place.
    file = second;
    QTest::ignoreMessage(QtDebugMsg, qPrintable("copy err " + second));
    const GlyphResult again = checkFile(m_folders, &file);
    QVERIFY(again.accepted());
    QCOMPARE(again.status, GlyphStatus::CopyFailed);
    QVERIFY(!again.error.isEmpty());
    QCOMPARE(file, second);
    QCOMPARE(fileBytes(destination), firstBytes);
}

void TestGlyphEncoder::diagnosticsQuietByDefault()
{
    // Debug lines of the category are off unless a test turns them on, while info lines stay on.
    QVERIFY(!zafLog().isDebugEnabled());
    QVERIFY(zafLog().isInfoEnabled());
    QCOMPARE(QString::fromLatin1(zafLog().categoryName()), QStringLiteral("lumo.zaf"));
}

void TestGlyphEncoder::encoderSettings_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("firstLuminanceStep");
    // libjpeg scales its standard luminance table, whose first step is 16, by 200 - 2 x quality
    // percent from quality 50 up: 50 keeps 16, 75 gives 8, and 100 gives 0, which is raised to the
    // minimum step of 1.
    QTest::newRow("100") << 100 << 1;
    QTest::newRow("75") << 75 << 8;
    QTest::newRow("50") << 50 << 16;
}

void TestGlyphEncoder::encoderSettings()
{
    QFETCH(int, quality);
    QFETCH(int, firstLuminanceStep);
    QString error;
    const QByteArray jpeg = encodeJpeg(pixelsOf(gradient(64, 48)), quality, &error);
    QVERIFY2(!jpeg.isEmpty(), qPrintable(error));
    QVERIFY(jpeg.endsWith("\xFF\xD9"));

    const QVector<Segment> frames = segmentsOf(jpeg, 0xC0);
    QCOMPARE(frames.size(), 1);
    const QByteArray frame = frames.first().body;
    // The frame body holds precision, then height and width as big-endian 16-bit values, so 48 and
    // 64 here are the gradient's size.
    QCOMPARE(int(frame.at(0)), 8); // precision
    QCOMPARE((uchar(frame.at(1)) << 8) | uchar(frame.at(2)), 48);
    QCOMPARE((uchar(frame.at(3)) << 8) | uchar(frame.at(4)), 64);
    QCOMPARE(int(frame.at(5)), 3);
    // Each component has three bytes: id, sampling factors and table; 0x11 is 1 by 1, so no
    // channel is subsampled.
    for (int component = 0; component < 3; ++component)
        QCOMPARE(int(uchar(frame.at(6 + 3 * component + 1))), 0x11);

    const QVector<Segment> scans = segmentsOf(jpeg, 0xDA);
    QCOMPARE(scans.size(), 1);
    // The scan header length counts itself: 2 + 1 for the component count + 2 per component for
    // three components + 3 closing bytes = 12, one scan holding all three channels.
    QCOMPARE(scans.first().body.size() + 2, 12);

    const QVector<Segment> quantisation = segmentsOf(jpeg, 0xDB);
    QVERIFY(!quantisation.isEmpty());
    // The first byte packs precision and table id, so 0 means an 8-bit table numbered 0; its next
    // byte is the first quantisation step.
    QCOMPARE(int(quantisation.first().body.at(0)), 0); // 8-bit table 0: baseline
    QCOMPARE(int(quantisation.first().body.at(1)), firstLuminanceStep);

    // Optimised tables are computed for the picture, so they are not the standard ones.
    const QVector<Segment> tables = segmentsOf(jpeg, 0xC4);
    QVERIFY(!tables.isEmpty());
    bool anyStandard = false;
    for (const Segment &segment : tables) {
        // A Huffman segment can hold several tables, each one byte of class and id, 16 counts of
        // codes per length, then as many symbols as the counts add up to; counts summing to 12
        // move the next table 17 + 12 bytes on.
        for (int at = 0; at + 17 <= segment.body.size();) {
            const QByteArray bits = segment.body.mid(at + 1, 16);
            anyStandard = anyStandard || bits == standardDcBits || bits == standardAcBits;
            int count = 0;
            for (char bit : bits)
                count += uchar(bit);
            at += 17 + count;
        }
    }
    // No table's counts equal the standard luminance DC or AC ones, so the tables are computed for
    // this picture.
    QVERIFY(!anyStandard);
}

void TestGlyphEncoder::qualityLoopStopsAtFirstFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("small: 100") << 120 << 90;
    QTest::newRow("400 x 300") << 400 << 300;
    QTest::newRow("480 x 360") << 480 << 360;
}

void TestGlyphEncoder::qualityLoopStopsAtFirstFit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // A fixed seed makes the noise, and so the encoded sizes, the same on every run.
    const BmpPixels pixels = pixelsOf(noise(width, height, 11));
    const QualityLoopResult loop = compressToLimit(pixels);
    QVERIFY2(loop.ok, qPrintable(loop.error));
    // The loop must have lowered the quality for these sizes yet still fit the limit.
    QVERIFY(loop.quality > glyphLowestQuality);
    QVERIFY(loop.jpeg.size() <= glyphSizeLimit);
    QString error;
    // Encoding is deterministic, so the loop's bytes must equal a fresh encode at the quality it
    // chose.
    QCOMPARE(loop.jpeg, encodeJpeg(pixels, loop.quality, &error));
    // Every higher quality up to the top is over the limit, which shows the loop took the first
    // quality that fits when counting down.
    for (int higher = loop.quality + 1; higher <= glyphTopQuality; ++higher)
        QVERIFY2(encodeJpeg(pixels, higher, &error).size() > glyphSizeLimit,
            qPrintable(QString::number(higher)));
}

void TestGlyphEncoder::hugeNoiseStaysAt50()
{
    // At 720 x 540 noise exceeds the limit even at the lowest quality; the loop still succeeds,
    // stops there and keeps the oversized result.
    const BmpPixels pixels = pixelsOf(noise(720, 540, 5));
    const QualityLoopResult loop = compressToLimit(pixels);
    QVERIFY2(loop.ok, qPrintable(loop.error));
    QCOMPARE(loop.quality, glyphLowestQuality);
    QVERIFY(loop.jpeg.size() > glyphSizeLimit);
    QString error;
    QCOMPARE(loop.jpeg, encodeJpeg(pixels, glyphLowestQuality, &error));
}

void TestGlyphEncoder::loopEqualsWriteEveryStep()
{
    // Noise of 400 x 300 is too large for the top quality, so the loop must take several steps.
    QString file = writePicture("30.png", noise(400, 300, 3), "png");
    const GlyphResult result = checkFile(m_folders, &file);
    QCOMPARE(result.status, GlyphStatus::Converted);
    QVERIFY(result.quality < glyphTopQuality);

    // The loop as it reads on disk: encode the file, look at its size, encode again.
    const QString bmp = m_folders.projectPath + "/temp.bmp";
    const QString everyStep = m_dir->filePath("every-step.jpg");
    // Starts at the top quality and lowers it by one while the file on disk is too big, stopping
    // at the lowest quality even if the file still does not fit.
    int quality = glyphTopQuality;
    QString error;
    QVERIFY2(bmpToJpeg(bmp, everyStep, quality, &error), qPrintable(error));
    while (QFileInfo(everyStep).size() > glyphSizeLimit) {
        --quality;
        QVERIFY(bmpToJpeg(bmp, everyStep, quality, &error));
        if (quality == glyphLowestQuality)
            break;
    }
    // checkFile must end on the same quality and write the same bytes as this file-by-file loop.
    QCOMPARE(result.quality, quality);
    QCOMPARE(fileBytes(file), fileBytes(everyStep));

    const QString once = m_dir->filePath("once.jpg");
    // compressFileToLimit writes its output once, yet must reach the same quality and bytes as
    // rewriting the file at every step.
    const QualityLoopResult loop = compressFileToLimit(bmp, once);
    QVERIFY(loop.ok);
    QCOMPARE(loop.quality, quality);
    QCOMPARE(fileBytes(once), fileBytes(everyStep));
}

void TestGlyphEncoder::undecodableNotStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray random(4000, '\0');
    // A fixed seed keeps the random bytes the same on every run.
    QRandomGenerator generator(99);
    for (char &byte : random)
        byte = static_cast<char>(generator.bounded(256));
    QTest::newRow("random bytes") << "x.png" << random;
    QTest::newRow("empty") << "y.png" << QByteArray();
    // Only the eight-byte PNG signature, with no chunk after it.
    QTest::newRow("cut PNG header") << "z.png" << QByteArray("\x89PNG\r\n\x1a\n", 8);
    // Qt decodes these without complaint, the missing rows left as uninitialised memory.
    for (const QImage::Format format : { QImage::Format_RGB888, QImage::Format_Indexed8 }) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture = picture.convertToFormat(format);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "bmp"));
        // The row name carries the depth, 24 or 8, and the last 40 bytes of pixel rows are cut.
        QTest::addRow("BMP of depth %d cut short", picture.depth())
            << "cut.bmp" << bmp.left(bmp.size() - 40);
    }
    // A JPEG is stored as it is, so the module would show the grey rest of a cut scan.
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "jpg"));
    QTest::newRow("JPEG cut short, end marker put back")
        << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) + "\xFF\xD9";
}

void TestGlyphEncoder::undecodableNotStored()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString source = writeBytes(name, bytes);
    QVERIFY(!source.isEmpty());
    QString file = source;
    const GlyphResult result = checkFile(m_folders, &file);
    // The suffix is accepted, but nothing could be decoded, so the status is Undecodable and
    // nothing is stored.
    QVERIFY(result.accepted());
    QVERIFY(!result.decoded());
    QCOMPARE(result.status, GlyphStatus::Undecodable);
    QVERIFY(!result.stored());
    QVERIFY(result.storedPath.isEmpty());
    // The error names the file, so the user can tell which picture failed.
    QVERIFY(result.error.contains(name));
    QCOMPARE(file, source);
    QCOMPARE(storedFiles(), QStringList());
    // No temp.bmp may be left behind when decoding fails.
    QVERIFY(!QFile::exists(m_folders.projectPath + "/temp.bmp"));
}

void TestGlyphEncoder::badBmpRefused_data()
{
    QTest::addColumn<QByteArray>("bmp");
    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        // A valid 17 x 9 BMP is built first; each bad variant below changes one header field of a
        // copy of it.
        gradient(17, 9).convertToFormat(QImage::Format_ARGB32).save(&buffer, "bmp");
    }
    QByteArray eightBit;
    {
        QBuffer buffer(&eightBit);
        buffer.open(QIODevice::WriteOnly);
        gradient(17, 9).convertToFormat(QImage::Format_Indexed8).save(&buffer, "bmp");
    }
    // Confirms the indexed picture was really saved with 8 bits per pixel, byte 28 of the header.
    QCOMPARE(int(eightBit.at(28)), 8);
    QByteArray topDown = good;
    // A negative height at offset 22 marks rows stored top-down; -9 is written as its 32-bit two's
    // complement.
    putLittleEndian(&topDown, 22, quint32(-9), 4);
    QByteArray hugeWidth = good;
    // Offset 18 is the width; 0x7FFFFFFF is far beyond what the file's bytes can hold.
    putLittleEndian(&hugeWidth, 18, 0x7FFFFFFF, 4);
    QByteArray farOffset = good;
    // Offset 10 gives where the pixel data starts, here far past the end of the file.
    putLittleEndian(&farOffset, 10, 0xFFFFFFF0u, 4);
    QByteArray zeroSize = good;
    putLittleEndian(&zeroSize, 18, 0, 4);

    QTest::newRow("empty") << QByteArray();
    // 54 bytes are the 14-byte file header and the 40-byte info header with no pixel rows.
    QTest::newRow("headers only") << good.left(54);
    QTest::newRow("truncated by one byte") << good.left(good.size() - 1);
    QTest::newRow("half the rows") << good.left(54 + (good.size() - 54) / 2);
    QTest::newRow("8-bit") << eightBit;
    QTest::newRow("top-down") << topDown;
    QTest::newRow("huge width") << hugeWidth;
    QTest::newRow("offset past the end") << farOffset;
    QTest::newRow("zero width") << zeroSize;
    QTest::newRow("not a BMP") << QByteArray(200, 'x');
}

void TestGlyphEncoder::badBmpRefused()
{
    QFETCH(QByteArray, bmp);
    BmpPixels pixels;
    QString error;
    // Each bad input is refused by the reader with an error, by bmpToJpeg from a file, and by the
    // quality loop, and no JPEG file may be left.
    QVERIFY(!readBmp24(bmp, &pixels, &error));
    QVERIFY(!error.isEmpty());

    const QString bmpPath = writeBytes("bad.bmp", bmp);
    const QString jpegPath = m_dir->filePath("bad.jpg");
    error.clear();
    QVERIFY(!bmpToJpeg(bmpPath, jpegPath, 100, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!compressFileToLimit(bmpPath, jpegPath).ok);
    QVERIFY(!QFile::exists(jpegPath));
}

void TestGlyphEncoder::libraryErrorDoesNotEndProcess()
{
    // libjpeg itself refuses a side above 65500 pixels.
    BmpPixels wide;
    wide.width = 70000;
    wide.height = 1;
    wide.rgb = QByteArray(3 * 70000, '\x7F');
    JpegEncoder encoder;
    QString error;
    QVERIFY(!encoder.encode(wide, 90, &error));
    QVERIFY2(error.contains("JPEG"), qPrintable(error));
    // A failed encode leaves no bytes in the encoder.
    QCOMPARE(encoder.size(), std::size_t(0));

    // The same encoder goes on working after the failure.
    QVERIFY(encoder.encode(pixelsOf(gradient(8, 8)), 90, &error));
    QVERIFY(encoder.size() > 0);
    QVERIFY(!encoder.encode(wide, 0, &error));
}

void TestGlyphEncoder::unwritableOutput()
{
    const QString source = writePicture("40.png", gradient(10, 10), "png");
    // The output folder "missing" does not exist, so decoding succeeds but writing the JPEG fails
    // with EncodeFailed.
    const GlyphResult result
        = convertPicture(source, m_dir->filePath("temp.bmp"), m_dir->filePath("missing/40.jpg"));
    QCOMPARE(result.status, GlyphStatus::EncodeFailed);
    QVERIFY(result.decoded());
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("missing/40.jpg")));

    // The source itself does not exist, which is reported as Unreadable before any output is made.
    const GlyphResult missing = convertPicture(
        m_dir->filePath("sources/none.png"), m_dir->filePath("temp.bmp"), m_dir->filePath("a.jpg"));
    QCOMPARE(missing.status, GlyphStatus::Unreadable);
    QVERIFY(!QFile::exists(m_dir->filePath("a.jpg")));
}

QTEST_MAIN(TestGlyphEncoder)
#include "tst_glyphencoder.moc"
