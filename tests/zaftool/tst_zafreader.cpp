// An icon-font file read back alone: every picture restored to the JPEG the writer was
// given, the fields as written, damage refused, and the sheet that shows the characters.
#include "glyphpictures.h"
#include "jpegrestore.h"
#include "jpegscanbound.h"
#include "sheetcuts.h"
#include "zafdump.h"
#include "zafreader.h"
#include "zafsheet.h"
#include "zafwriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {

// Reads the two bytes at `at` as an unsigned big-endian number, the form of a JPEG segment's
// length field. That length counts its own two bytes but not the marker. The caller must leave two
// bytes after `at`.
int bigEndian16(const QByteArray &bytes, int at)
{
    return quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1));
}

// Returns an empty array when the file cannot be opened; the tests that use it catch this with
// their isEmpty checks.
QByteArray exampleJpeg(const QString &name)
{
    QFile file(QStringLiteral(LUMO_EXAMPLES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Noise encoded with the glyph encoder's settings: tables optimised for each picture.
QByteArray noiseJpeg(int width, int height, int quality, quint32 seed)
{
    QString error;
    return encodeJpeg(pixelsOf(noise(width, height, seed)), quality, &error);
}

// A picture from Qt's own encoder: the standard tables, a JFIF header.
QByteArray qtJpeg()
{
    // Written at quality 85 from a 90 x 50 noise picture with seed 11. The scanBound rows expect
    // exactly that 90 x 50 size.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noise(90, 50, 11).save(&buffer, "JPEG", 85);
    return bytes;
}

// Converted to RGB32 so that pixels are compared in one fixed format.
QImage decoded(const QByteArray &jpeg)
{
    return QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
}

// The file name is derived from the number, so 9 gives "9.jpg".
ZafFontInput fontInput(
    int number, int key, int filter, const QByteArray &jpeg, const QVector<ZafChar> &chars)
{
    ZafFontInput input;
    input.number = number;
    input.encryptionKey = key;
    input.filter = filter;
    input.file = QStringLiteral("%1.jpg").arg(number);
    input.jpeg = jpeg;
    input.chars = chars;
    return input;
}

// Font 2 (scrambled with 0x5A, one character) and font 9 (unscrambled, two), in that order.
QByteArray twoFontFile()
{
    // Font 9 is given first, yet the reader hands back font 2 at position 0, so the file is
    // ordered by number rather than by input. Font 9 comes back with its characters sorted by key,
    // and the 10.7 of its first character comes back as 10.
    const ZafResult result = buildZaf({
        fontInput(9, 0, 0x3F, exampleJpeg(QStringLiteral("zaf/images/2.jpg")),
            { { 0x41, 10.7, 20, 30, 40, 15, 20 }, { 0x00, -3, -1, 5, 5, -2, 4 } }),
        fontInput(2, 0x5A, 0x11, noiseJpeg(47, 20, 75, 2), { { 0xFF, 0, 0, 47, 20, 23, 10 } }),
    });
    return result.bytes;
}

// Gives one line per character: the key as two lowercase hex digits, then x, y, width, height, rcX
// and rcY in decimal. For example, the scrambled font's only character reads "ff 0 0 47 20 23 10".
QStringList fields(const QVector<ZafFileChar> &chars)
{
    QStringList list;
    for (const ZafFileChar &c : chars)
        list.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(c.key, 2, 16, QLatin1Char('0'))
                        .arg(c.x)
                        .arg(c.y)
                        .arg(c.width)
                        .arg(c.height)
                        .arg(c.rcX)
                        .arg(c.rcY));
    return list;
}

// Builds a font as the reader hands one back, with secury fixed at 0x01 and filter at 0x20; the
// sheet tests choose only its position, picture and characters.
ZafFileFont sheetFont(int position, const QByteArray &jpeg, const QVector<ZafFileChar> &chars)
{
    ZafFileFont font;
    font.position = position;
    font.secury = 0x01;
    font.filter = 0x20;
    font.jpeg = jpeg;
    font.chars = chars;
    return font;
}

// `jpeg` with its frame header claiming `width` x `height` pixels, its scan data as it was.
QByteArray claiming(QByteArray jpeg, int width, int height)
{
    // Uses the baseline frame header (FF C0) or, failing that, the progressive one (FF C2). After
    // the marker come a two-byte length and the one-byte sample precision, so height sits at +5
    // and +6 and width at +7 and +8, each big-endian. For example, 8192 is written as 0x20 0x00.
    int frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        frame = jpeg.indexOf("\xFF\xC2");
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width);
    return jpeg;
}

QByteArray withoutEnd(QByteArray jpeg)
{
    // The last FF D9, the end-of-image marker, becomes two zero bytes, so the scan data runs on to
    // the end of the array with no end marker after it.
    return jpeg.replace(jpeg.lastIndexOf("\xFF\xD9"), 2, QByteArray(2, '\0'));
}

QByteArray progressiveJpeg()
{
    // A QBuffer with no array given holds its own, which data() reads back after writing.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Written progressive so that scanBound and the claiming rows cover the frame header FF C2 as
    // well as FF C0.
    writer.setProgressiveScanWrite(true);
    writer.write(noise(90, 50, 12));
    return buffer.data();
}

} // namespace

// Each slot builds its own input, and the translators some slots install are removed again, so no
// slot depends on the order the slots run in.
class TestZafReader : public QObject
{
    Q_OBJECT

private slots:
    void restoresEveryKey_data();
    void restoresEveryKey();
    void ambiguousTableIsLossy();
    void readsTheFieldsWritten();
    void refusals_data();
    void refusals();
    void refusalWording_data();
    void refusalWording();
    void sheetShowsEachCharacterAtItsRectangle();
    void sheetWrapsWithoutOverlap();
    void keyChoosesCharacters();
    void sheetRefusals_data();
    void sheetRefusals();
    void scanBound_data();
    void scanBound();
    void cutShortWording_data();
    void cutShortWording();
    void cutShortPicturesRefusedBeforeDecoding();
};

void TestZafReader::restoresEveryKey_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    // Keys whose scrambled tables hold FF C4: the writer scrambled on from there.
    QTest::addColumn<QList<int>>("ambiguousKeys");
    QTest::newRow("example glyph sheet")
        << exampleJpeg(QStringLiteral("zaf/images/1.jpg")) << QList<int>();
    QTest::newRow("example icon font")
        << exampleJpeg(QStringLiteral("iconfont/images/0.jpg")) << QList<int>();
    // The example pictures and Qt's standard tables restore under every key. Each of these noise
    // pictures, with tables fitted to it, has one or two keys whose scrambled table holds FF C4.
    // The lists are ascending because restoresEveryKey collects refusals from key 0 upwards.
    QTest::newRow("narrow noise") << noiseJpeg(47, 20, 75, 2) << QList<int>({ 181 });
    QTest::newRow("noise") << noiseJpeg(160, 120, 90, 4) << QList<int>({ 143, 210 });
    QTest::newRow("noise at quality 100") << noiseJpeg(64, 64, 100, 6) << QList<int>({ 220 });
    QTest::newRow("standard tables") << qtJpeg() << QList<int>();
}

void TestZafReader::restoresEveryKey()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QList<int>, ambiguousKeys);
    QVERIFY(!jpeg.isEmpty());
    QList<int> refused;
    // Covers all 256 keys, each prepared as if the picture began at offset 3 * 4096, which is
    // where twoFontFile's first picture begins.
    for (int key = 0; key < 256; ++key) {
        const PreparedJpeg prepared = getJpg(jpeg, 3 * 4096, key);
        const RestoredJpeg restored
            = restorePreparedJpeg(prepared.bytes, prepared.fileHeadLen, key);
        if (!restored.ok()) {
            // Named: the table, and the FF C4 inside its scrambled body.
            refused.append(key);
            // A refusal must point at a real table: failedTable must mark a table and innerMarker
            // an FF C4 inside that table's scrambled body.
            const int table = int(restored.failedTable);
            const int inner = int(restored.innerMarker);
            QCOMPARE(prepared.bytes.mid(table, 2), QByteArray("\xFF\xC4"));
            QCOMPARE(prepared.bytes.mid(inner, 2), QByteArray("\xFF\xC4"));
            // The body starts after the two-byte marker and the two-byte length, and ends at table
            // + 2 + length, because the length covers itself but not the marker.
            QVERIFY(inner >= table + 4);
            QVERIFY(inner < table + 2 + bigEndian16(prepared.bytes, table + 2));
            continue;
        }
        // A restored picture must equal the original byte for byte, and everything past the
        // original size must be zero padding.
        QVERIFY2(restored.jpeg.left(jpeg.size()) == jpeg, qPrintable(QString::number(key)));
        QCOMPARE(
            restored.jpeg.mid(jpeg.size()), QByteArray(restored.jpeg.size() - jpeg.size(), '\0'));
    }
    // The lists must match exactly: a refused key that was not expected fails the test, and so
    // does an expected key that restores.
    QCOMPARE(refused, ambiguousKeys);
}

// Why such a table is refused: two different JPEGs give the same bytes in the file.
void TestZafReader::ambiguousTableIsLossy()
{
    // Key 220 on this picture is the ambiguous key of the quality-100 row in
    // restoresEveryKey_data.
    const QByteArray jpeg = noiseJpeg(64, 64, 100, 6);
    const int key = 220;
    const PreparedJpeg prepared = getJpg(jpeg, 0, key);
    const RestoredJpeg restored = restorePreparedJpeg(prepared.bytes, prepared.fileHeadLen, key);
    QVERIFY(restored.innerMarker > 0);
    const int inner = int(restored.innerMarker);
    const int end = inner + 2 + bigEndian16(prepared.bytes, inner + 2);
    const int scan = jpeg.indexOf("\xFF\xDA");
    const int scanStart = scan + 2 + bigEndian16(jpeg, scan + 2);
    // alignment maps a position in the original picture to the same byte in the prepared one, as
    // the difference between where scan data begins in each. end is where the segment starting at
    // the inner FF C4 ends in the prepared bytes, which is as far as the second scrambling
    // reaches.
    const int alignment = prepared.fileHeadLen - scanStart;
    // A 0x00 of the scan data that the second scrambling reached.
    int changed = -1;
    // Searches the scan data from its start for as long as the matching prepared position lies
    // before end. The byte after the 0x00 must be below 0xC0, so the pair formed with the new FF
    // stays below the marker range FF C0 and up.
    for (int at = scanStart; changed < 0 && at + alignment < end && at + 1 < jpeg.size(); ++at) {
        if (jpeg.at(at) == '\0' && quint8(jpeg.at(at + 1)) < 0xC0)
            changed = at;
    }
    QVERIFY(changed > 0);
    QByteArray other = jpeg;
    other[changed] = '\xFF';
    // Changing that 0x00 to 0xFF leaves the prepared bytes unchanged, so no reader could tell
    // which of the two pictures was written.
    QCOMPARE(getJpg(other, 0, key).bytes, prepared.bytes);
}

void TestZafReader::readsTheFieldsWritten()
{
    const QByteArray file = twoFontFile();
    QVERIFY(!file.isEmpty());
    const ZafFile zaf = readZaf(file);
    QVERIFY(zaf.ok());
    QCOMPARE(zaf.fonts.size(), 2);

    const ZafFileFont &scrambled = zaf.fonts.at(0);
    const QByteArray narrow = noiseJpeg(47, 20, 75, 2);
    const PreparedJpeg prepared = getJpg(narrow, 3 * 4096, 0x5A);
    // Position is the font's order in the file, not the number that was given to the writer.
    QCOMPARE(scrambled.position, 0);
    QCOMPARE(scrambled.secury, 0x5A);
    QCOMPARE(scrambled.filter, 0x11);
    // The first picture starts at 3 * 4096, and its length and scan offset are what getJpg reports
    // for the same picture, key and offset.
    QCOMPARE(scrambled.pictureOffset, qint64(3 * 4096));
    QCOMPARE(scrambled.pictureLength, prepared.fileLen);
    QCOMPARE(scrambled.scanOffset, prepared.fileHeadLen);
    QCOMPARE(fields(scrambled.chars), QStringList({ "ff 0 0 47 20 23 10" }));
    // 47 pixels wide: the writer's 8 zero bytes, then its alignment.
    QCOMPARE(scrambled.jpeg.left(narrow.size()), narrow);
    QCOMPARE(
        scrambled.jpeg.mid(narrow.size()), QByteArray(scrambled.jpeg.size() - narrow.size(), '\0'));
    QVERIFY(scrambled.jpeg.size() - narrow.size() >= 8);

    const ZafFileFont &plain = zaf.fonts.at(1);
    const QByteArray example = exampleJpeg(QStringLiteral("zaf/images/2.jpg"));
    QCOMPARE(plain.position, 1);
    QCOMPARE(plain.secury, 0);
    QCOMPARE(plain.filter, 0x3F);
    // The pictures are laid end to end: the second one starts exactly where the first one ends.
    QCOMPARE(plain.pictureOffset, scrambled.pictureOffset + scrambled.pictureLength);
    // The keys come back sorted, 0x00 before 0x41, with 10.7 stored as 10 and the negative values
    // kept as written.
    QCOMPARE(fields(plain.chars), QStringList({ "00 -3 -1 5 5 -2 4", "41 10 20 30 40 15 20" }));
    // The comparison stops at the example's size, since only the bytes up to there are held to the
    // original.
    QCOMPARE(plain.jpeg.left(example.size()), example);
}

void TestZafReader::refusals_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("problem");
    // font is -1 where the refusal concerns the whole file, and otherwise the position of the
    // damaged font: 0 for the scrambled font and 1 for the plain one.
    QTest::addColumn<int>("font");
    const int damaged = int(ZafReadProblem::Damaged);
    QTest::newRow("not an icon-font file") << "magic" << int(ZafReadProblem::NotZafFile) << -1;
    // 12 lies inside the header, 1000 inside the index, and 9000 inside the second 4096-byte
    // descriptor block, which starts at 8192; the pictures start at 12288.
    QTest::newRow("cut in the header") << "cut 12" << damaged << -1;
    QTest::newRow("cut in the index") << "cut 1000" << damaged << -1;
    QTest::newRow("cut in a descriptor") << "cut 9000" << damaged << -1;
    QTest::newRow("cut in a picture") << "cut end" << damaged << -1;
    QTest::newRow("index entry elsewhere") << "index" << damaged << -1;
    QTest::newRow("picture elsewhere") << "picture offset" << damaged << -1;
    QTest::newRow("picture length") << "picture length" << damaged << -1;
    QTest::newRow("another key") << "secury" << int(ZafReadProblem::TableNotRestored) << 0;
    QTest::newRow("scrambled byte changed")
        << "table byte" << int(ZafReadProblem::TableNotRestored) << 0;
    QTest::newRow("scan data elsewhere") << "scan 0" << int(ZafReadProblem::ScanMisplaced) << 0;
    QTest::newRow("scan data elsewhere, unscrambled")
        << "scan 1" << int(ZafReadProblem::ScanMisplaced) << 1;
}

void TestZafReader::refusals()
{
    QFETCH(QString, damage);
    QFETCH(int, problem);
    QFETCH(int, font);
    QByteArray file = twoFontFile();
    // twoFontFile's first picture begins here, and its first FF C4 is the table that the "secury"
    // and "table byte" rows make fail.
    const int picture = 3 * 4096;
    const int firstTable = file.indexOf("\xFF\xC4", picture);
    // Each row either cuts the file or changes one byte. Font 0's descriptor starts at 4096 and
    // font 1's at 8192, with the key at +1 and the bytes for picture offset, picture length and
    // scan at +6, +9 and +11.
    if (damage == QLatin1String("magic"))
        file[3] = 'X';
    else if (damage == QLatin1String("cut end"))
        file.chop(10);
    else if (damage.startsWith(QLatin1String("cut ")))
        file.truncate(damage.mid(4).toInt());
    else if (damage == QLatin1String("index"))
        file[16 + 4 + 2] = '\x30';
    else if (damage == QLatin1String("picture offset"))
        file[4096 + 6] = char(file.at(4096 + 6) + 4);
    else if (damage == QLatin1String("picture length"))
        file[4096 + 9] = char(file.at(4096 + 9) + 4);
    else if (damage == QLatin1String("secury"))
        file[4096 + 1] = '\x5B';
    else if (damage == QLatin1String("table byte"))
        file[firstTable + 4] = char(file.at(firstTable + 4) ^ 0x40);
    else if (damage.startsWith(QLatin1String("scan "))) {
        // "scan 0" changes byte 4096 + 11 in font 0's descriptor, and "scan 1" changes byte 8192 +
        // 11 in font 1's.
        const int at = 4096 * (damage.mid(5).toInt() + 1) + 11;
        file[at] = char(file.at(at) + 4);
    }

    const ZafFile zaf = readZaf(file);
    // Whatever the refusal, no fonts are handed back at all.
    QCOMPARE(int(zaf.refusal.problem), problem);
    QCOMPARE(zaf.refusal.font, font);
    QVERIFY(zaf.fonts.isEmpty());
    if (problem == int(ZafReadProblem::Damaged)) {
        // Where lumo dump stops, in its words.
        const ZafDump dump = dumpZaf(file);
        QVERIFY(!dump.sound());
        QCOMPARE(zaf.refusal.offset, dump.errorOffset);
        QCOMPARE(zaf.refusal.detail, dump.error);
    } else if (problem == int(ZafReadProblem::TableNotRestored)) {
        // A wrong key and a changed table byte both fail at the first table of font 0.
        QCOMPARE(zaf.refusal.offset, qint64(firstTable));
    } else if (problem == int(ZafReadProblem::ScanMisplaced)) {
        // The refused offset is the true scan start, taken from the undamaged file, plus the 4
        // added to the recorded byte.
        const ZafFile sound = readZaf(twoFontFile());
        const ZafFileFont &f = sound.fonts.at(font);
        QCOMPARE(zaf.refusal.offset, f.pictureOffset + f.scanOffset + 4);
    }
}

void TestZafReader::refusalWording_data()
{
    // The texts are checked against the field values refusalWording sets: font 3, offset 4100,
    // inner 4130, and 9000 x 20 pixels.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::newRow("not a file") << int(ZafReadProblem::NotZafFile) << "不是ZAF图标字库文件"
                                << "not an icon-font file (.ZAF)";
    QTest::newRow("damaged")
        << int(ZafReadProblem::Damaged)
        << "第4100字节处出错：the descriptor of font 0 lacks the mark 0x5A"
        << "error at offset 4100: the descriptor of font 0 lacks the mark 0x5A";
    QTest::newRow("table") << int(ZafReadProblem::TableNotRestored)
                           << "字体3在第4100字节处的哈夫曼表无法还原"
                           << "the Huffman table at offset 4100 of font 3 does not restore";
    QTest::newRow("ambiguous table")
        << int(ZafReadProblem::TableAmbiguous)
        << "字体3在第4100字节处的哈夫曼表无法还原：加密后的表在第4130字节处含有FF "
           "C4，生成时从那里起的字节又被加密了一次，其中的0x00与0xFF无法区分"
        << "the Huffman table at offset 4100 of font 3 does not restore: its scrambled bytes "
           "hold FF C4 at offset 4130, from where the bytes were scrambled once more, and there "
           "a 0x00 cannot be told from a 0xFF";
    QTest::newRow("scan data elsewhere")
        << int(ZafReadProblem::ScanMisplaced)
        << "字体3的扫描数据记录在第4100字节处，但扫描开始标记并不在那里结束"
        << "the scan data of font 3 is recorded at offset 4100, which is not where its "
           "start-of-scan header ends";
    QTest::newRow("picture too large")
        << int(ZafReadProblem::PictureTooLarge) << "字体3的图片有9000 x 20像素，超过8192 x 8192"
        << "the picture of font 3 has 9000 x 20 pixels, more than "
           "the 8192 x 8192 a picture may have";
    QTest::newRow("not decoded") << int(ZafReadProblem::NotDecoded)
                                 << "字体3的图片无法解码：Unsupported image format"
                                 << "the picture of font 3 does not decode: Unsupported image "
                                    "format";
    QTest::newRow("sheet too large")
        << int(ZafReadProblem::SheetTooLarge) << "字符图将有9000 x 20像素，超出一张图片的大小"
        << "the sheet would be 9000 x 20 pixels, more than one "
           "picture holds";
}

void TestZafReader::refusalWording()
{
    QFETCH(int, problem);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    ZafReadRefusal refusal;
    refusal.problem = ZafReadProblem(problem);
    refusal.font = 3;
    refusal.offset = 4100;
    refusal.inner = 4130;
    refusal.width = 9000;
    refusal.height = 20;
    // Of these texts, only the Damaged and NotDecoded ones include the detail.
    refusal.detail = problem == int(ZafReadProblem::Damaged)
        ? QStringLiteral("the descriptor of font 0 lacks the mark 0x5A")
        : QStringLiteral("Unsupported image format");
    // Without a translator the text comes out in Chinese.
    QCOMPARE(zafReadRefusalText(refusal), chinese);

    QTranslator translator;
    QVERIFY(loadZafWriterCommandLineCatalogue(&translator));
    // The translator is removed before the comparison, so a failing QCOMPARE, which returns at
    // once, cannot leave it installed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = zafReadRefusalText(refusal);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, english);
}

void TestZafReader::sheetShowsEachCharacterAtItsRectangle()
{
    const QByteArray jpeg = noiseJpeg(60, 40, 90, 21);
    // Inside; over the left and bottom edges; its centre far off; one pixel.
    const ZafFileFont font = sheetFont(4, jpeg,
        { { 0x10, 5, 6, 12, 9, 6, 4 }, { 0x20, -4, 30, 10, 14, 2, 2 },
            { 0x30, 55, -3, 8, 6, 20, -10 }, { 0x40, 0, 0, 1, 1, 0, 0 } });
    const ZafSheet sheet = drawZafSheet({ font });
    QVERIFY(sheet.ok());
    // Drawing the same font twice must give the same image.
    QCOMPARE(sheet.image, drawZafSheet({ font }).image);
    const QImage picture = decoded(jpeg);
    QCOMPARE(sheet.cells.size(), font.chars.size());
    for (int i = 0; i < sheet.cells.size(); ++i) {
        const ZafSheetCell &cell = sheet.cells.at(i);
        const ZafFileChar &c = font.chars.at(i);
        QCOMPARE(cell.font, 4);
        QCOMPARE(cell.key, c.key);
        // Cells keep the order of the characters and their rectangles exactly as stored, including
        // those that overhang the picture.
        QCOMPARE(cell.character, QRect(c.x, c.y, c.width, c.height));
        // The sheet's copy at cell.at is held to expectedCut of the decoded picture, which covers
        // the parts of rectangles that lie outside it.
        QCOMPARE(sheet.image.copy(QRect(cell.at, cell.character.size())),
            expectedCut(picture, cell.character));
    }
    // Ticks on the four sides where the centre lies on the character.
    const QPoint at = sheet.cells.at(0).at;
    // Character 0 is 12 x 9 with its centre at (6, 4). Its ticks sit 3 pixels above and 3 to the
    // left, and at y 11 and x 14, which is two past its height and width.
    for (const QPoint &tick : { QPoint(6, -3), QPoint(6, 9 + 2), QPoint(-3, 4), QPoint(12 + 2, 4) })
        QCOMPARE(sheet.image.pixel(at + tick), zafSheetCentreMark);
    // Lines that cross at a centre off the character.
    QCOMPARE(sheet.image.pixel(sheet.cells.at(2).at + QPoint(20, -10)), zafSheetCentreMark);
}

void TestZafReader::sheetWrapsWithoutOverlap()
{
    QVector<ZafFileChar> chars;
    // Builds 40 characters of 30 x 30 in a grid of 8 columns and 5 rows, filling the 240 x 150
    // picture exactly.
    for (int key = 0; key < 40; ++key)
        chars.append({ key, (key % 8) * 30, (key / 8) * 30, 30, 30, 15, 15 });
    const ZafSheet sheet = drawZafSheet({ sheetFont(0, noiseJpeg(240, 150, 80, 5), chars) });
    QVERIFY(sheet.ok());
    QSet<int> rows;
    for (const ZafSheetCell &cell : sheet.cells) {
        rows.insert(cell.at.y());
        // Each cell, framed with 2 pixels on every side, must stay left of x 1024 and clear of
        // every other cell. Forty 30-pixel cells side by side would need 1200 pixels, so the sheet
        // has to wrap onto more rows.
        const QRect framed = QRect(cell.at, cell.character.size()).adjusted(-2, -2, 2, 2);
        QVERIFY(framed.right() < 1024);
        for (const ZafSheetCell &other : sheet.cells) {
            if (&other != &cell)
                QVERIFY(!framed.intersects(QRect(other.at, other.character.size())));
        }
    }
    QVERIFY(rows.size() > 1);
}

void TestZafReader::keyChoosesCharacters()
{
    const QByteArray jpeg = noiseJpeg(60, 40, 90, 21);
    const QVector<ZafFileFont> fonts = {
        sheetFont(0, jpeg, { { 0x10, 0, 0, 10, 10, 5, 5 } }),
        sheetFont(1, jpeg, { { 0x10, 20, 0, 10, 10, 5, 5 }, { 0x20, 0, 20, 10, 10, 5, 5 } }),
    };
    // Key 0x20 keeps only the one character with that key, found in font 1, while font 0 has no
    // such character and adds no cell.
    const ZafSheet sheet = drawZafSheet(fonts, 0x20);
    QVERIFY(sheet.ok());
    QCOMPARE(sheet.cells.size(), 1);
    QCOMPARE(sheet.cells.at(0).font, 1);
    QCOMPARE(sheet.cells.at(0).key, 0x20);
    // A single cell gives a shorter sheet than drawing all three characters.
    QVERIFY(sheet.image.height() < drawZafSheet(fonts).image.height());
}

void TestZafReader::sheetRefusals_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("remark"); // what the decoder says on the way
    const QByteArray jpeg = noiseJpeg(60, 40, 90, 21);
    // A character 40000 pixels wide makes the sheet too large, and no decoder warning is expected.
    QTest::newRow("sheet too large")
        << jpeg << 40000 << int(ZafReadProblem::SheetTooLarge) << QString();
    QByteArray precision = jpeg;
    // The byte 4 past FF C0 is the sample precision, and setting it to 0 makes the decoder refuse
    // the picture.
    precision[precision.indexOf("\xFF\xC0") + 4] = '\0';
    QTest::newRow("picture does not decode") << precision << 10 << int(ZafReadProblem::NotDecoded)
                                             << "Unsupported JPEG data precision 0";
    // A start-of-image marker followed directly by an end-of-image marker, with nothing between
    // them.
    QTest::newRow("no picture") << QByteArray("\xFF\xD8\xFF\xD9") << 10
                                << int(ZafReadProblem::NotDecoded)
                                << "JPEG datastream contains no image";
    // A frame claiming 8000 x 8000 pixels over 60 x 40 worth of scan data, and a picture lacking
    // its end marker, are both refused as cut short with no decoder warning.
    QTest::newRow("scan data too short for the picture")
        << claiming(jpeg, 8000, 8000) << 10 << int(ZafReadProblem::PictureCutShort) << QString();
    QTest::newRow("scan data without its end")
        << withoutEnd(jpeg) << 10 << int(ZafReadProblem::PictureCutShort) << QString();
}

void TestZafReader::sheetRefusals()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(int, width);
    QFETCH(int, problem);
    QFETCH(QString, remark);
    // QTest fails the slot if an ignored message never arrives, so the remark also checks what the
    // decoder says.
    if (!remark.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(remark));
    // The first font is sound and has no characters, and the refusal must still name the damaged
    // second font by its position, 7.
    const ZafSheet sheet = drawZafSheet({ sheetFont(0, noiseJpeg(20, 20, 90, 1), {}),
        sheetFont(7, jpeg, { { 0x41, 0, 0, width, 10, 0, 0 } }) });
    QCOMPARE(int(sheet.refusal.problem), problem);
    QVERIFY(sheet.image.isNull());
    // For a sheet that is too large, neither the font nor the detail is checked.
    if (problem != int(ZafReadProblem::SheetTooLarge)) {
        QCOMPARE(sheet.refusal.font, 7);
        QCOMPARE(sheet.refusal.detail, remark);
    }
}

void TestZafReader::scanBound_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QSize>("size");
    const QByteArray baseline = noiseJpeg(60, 40, 90, 21);
    QTest::newRow("baseline") << baseline << false << true << QSize(60, 40);
    QTest::newRow("baseline, chroma subsampled") << qtJpeg() << false << true << QSize(90, 50);
    QTest::newRow("progressive") << progressiveJpeg() << false << true << QSize(90, 50);
    // Claimed sizes far beyond what the data holds make cutShort true even though the end marker
    // is still there.
    QTest::newRow("claiming 2000 x 2000")
        << claiming(baseline, 2000, 2000) << true << true << QSize(2000, 2000);
    QTest::newRow("claiming 8192 x 8192")
        << claiming(qtJpeg(), 8192, 8192) << true << true << QSize(8192, 8192);
    QTest::newRow("progressive, claiming 8000 x 8000")
        << claiming(progressiveJpeg(), 8000, 8000) << true << true << QSize(8000, 8000);
    // Without its end the picture still reads as 60 x 40; ended is false and the picture counts as
    // cut short.
    QTest::newRow("without its end") << withoutEnd(baseline) << true << false << QSize(60, 40);
    // With no scan, the picture is neither cut short nor ended, and the invalid size skips the
    // size check.
    QTest::newRow("no scan") << QByteArray("\xFF\xD8\xFF\xD9") << false << false << QSize();
}

// The least scan data is two bits a block of 8 x 8 pixels and component (one bit in a
// progressive picture's first scans): a whole picture always has that much, one whose frame
// claims more pixels than its data can hold was cut short.
void TestZafReader::scanBound()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, cutShort);
    QFETCH(bool, ended);
    QFETCH(QSize, size);
    const JpegScanBound bound = jpegScanBound(jpeg);
    QCOMPARE(bound.cutShort(), cutShort);
    QCOMPARE(bound.ended, ended);
    if (size.isValid())
        QCOMPARE(bound.size, size);
    // leastBytes is only required for a picture that has a scan and its end.
    if (bound.hasScan && ended)
        QVERIFY(bound.leastBytes > 0);
}

void TestZafReader::cutShortWording_data()
{
    QTest::addColumn<qint64>("scanBytes");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    // A scanBytes of -1 gives the wording for a picture without an end marker, which names no byte
    // counts.
    QTest::newRow("no end") << qint64(-1) << "字体3的图片被截断：扫描数据之后没有图片结束标记FF D9"
                            << "the picture of font 3 is cut short: it has no end of picture FF D9 "
                               "after its scan data";
    // 262144 is scanBound's least amount for one component of 8192 x 8192: 1024 x 1024 blocks of 8
    // x 8 at two bits each make 2097152 bits.
    QTest::newRow("too little scan data")
        << qint64(4100)
        << "字体3的图片被截断：4100字节的扫描数据容不下8192 x 8192像素的图片，那至少要262144字节"
        << "the picture of font 3 is cut short: its 4100 bytes of scan data cannot hold a picture "
           "of 8192 x 8192 pixels, which takes 262144 bytes at the least";
}

void TestZafReader::cutShortWording()
{
    QFETCH(qint64, scanBytes);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    ZafReadRefusal refusal;
    refusal.problem = ZafReadProblem::PictureCutShort;
    refusal.font = 3;
    refusal.width = 8192;
    refusal.height = 8192;
    refusal.scanBytes = scanBytes;
    refusal.leastScanBytes = 262144;
    QCOMPARE(zafReadRefusalText(refusal), chinese);
    QTranslator translator;
    QVERIFY(loadZafWriterCommandLineCatalogue(&translator));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = zafReadRefusalText(refusal);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, english);
}

// Forty pictures of a few kilobytes, each claiming 8192 x 8192 pixels: decoded, they took a
// quarter of a second each, the decoder making up what their data lacks; they are refused
// before decoding.
void TestZafReader::cutShortPicturesRefusedBeforeDecoding()
{
    // Every picture is Qt's 90 x 50 noise with its frame rewritten to claim 8192 x 8192: a few
    // kilobytes of data against the 262144 bytes needed at the least.
    QVector<ZafFileFont> fonts;
    for (int position = 0; position < 40; ++position)
        fonts.append(
            sheetFont(position, claiming(qtJpeg(), 8192, 8192), { { 0x41, 0, 0, 10, 10, 5, 5 } }));
    const ZafSheet sheet = drawZafSheet(fonts);
    // The refusal names the first of the forty, at position 0.
    QCOMPARE(int(sheet.refusal.problem), int(ZafReadProblem::PictureCutShort));
    QCOMPARE(sheet.refusal.font, 0);
}

QTEST_MAIN(TestZafReader)
#include "tst_zafreader.moc"
