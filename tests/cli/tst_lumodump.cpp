// lumo dump on files made by the writers: every field printed, damaged files read as far as
// they are sound.
#include "programrun.h"

#include <initializer_list>

#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "kpxbuilder.h"
#include "touchrecord.h"
#include "zafwriter.h"

namespace {

// Each int is narrowed to a single char, so values from 0x80 to 0xFF land as those raw bytes. This
// lets the samples spell out exact byte sequences without escaped string literals.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Red rises with x, green with y, and blue is (x * y) % 256, so the picture has structure for the
// encoder. For example, width 64 at x = 32 gives red 32 * 255 / 64 = 127. If the writer fails, the
// buffer and the returned array stay empty.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y) % 256));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "JPG").write(image);
    return data;
}

// The picture's file name is the font number plus ".jpg", so font 9 gives "9.jpg". The secury
// argument is stored as the input's encryptionKey.
ZafFontInput font(
    int number, int secury, int filter, const QByteArray &picture, const QVector<ZafChar> &chars)
{
    ZafFontInput input;
    input.number = number;
    input.encryptionKey = secury;
    input.filter = filter;
    input.file = QStringLiteral("%1.jpg").arg(number);
    input.jpeg = picture;
    input.chars = chars;
    return input;
}

// Font images 9 and 4 (placed 4 first): a narrow scrambled picture with two characters
// and a wider plain one with a character dragged off its left edge.
struct ZafSample
{
    // The expected lines report font 4 as font[0], and its chars sorted by code (0x0A before
    // 0x41). Fractions are dropped: w 6.9 prints 6 and rc_x 1.5 prints 1. The x of -3 prints as
    // 65536 - 3 = 65533, an unsigned 16-bit field.
    QVector<ZafFontInput> fonts { font(9, 0, 5, jpeg(64, 32), { { 0xFF, -3, 10, 10, 10, 5, 5 } }),
        font(4, 1, 0x20, jpeg(40, 30),
            { { 0x41, 1, 2, 5, 4, 2, 2 }, { 0x0A, 8, 2, 6.9, 7, 1.5, 6 } }) };
    // This depends on member order: fonts is declared first, so it is fully built before buildZaf
    // reads it.
    QByteArray file = buildZaf(fonts).bytes;

    // What lumo dump must print, picture places taken from the writer's own preparation.
    QStringList lines() const
    {
        // The first picture is prepared to start at 3 * 4096, after the blocks the index points to
        // at 4096 and 8192. The second picture starts right where the first ends. The last
        // argument matches each font's secury, 1 for font 4 and 0 for font 9.
        const PreparedJpeg first = getJpg(fonts[1].jpeg, 3 * 4096, 1);
        const PreparedJpeg second = getJpg(fonts[0].jpeg, first.filePt + first.fileLen, 0);
        return QStringList {
            "format zaf",
            "header.magic ORBI_3",
            "header.id 0x17",
            "header.type ZAF",
            QStringLiteral("header.size %1").arg(second.filePt + second.fileLen),
            "header.fonts 2",
            "index[0].descriptor 4096",
            "index[1].descriptor 8192",
            "font[0].secury 0x01",
            "font[0].filter 0x20",
            QStringLiteral("font[0].picture.offset %1").arg(first.filePt),
            QStringLiteral("font[0].picture.length %1").arg(first.fileLen),
            QStringLiteral("font[0].picture.scan %1").arg(first.fileHeadLen),
            "font[0].chars 2",
            "font[0].char[0x0A] x=8 y=2 w=6 h=7 rc_x=1 rc_y=6",
            "font[0].char[0x41] x=1 y=2 w=5 h=4 rc_x=2 rc_y=2",
            "font[1].secury 0x00",
            "font[1].filter 0x05",
            QStringLiteral("font[1].picture.offset %1").arg(second.filePt),
            QStringLiteral("font[1].picture.length %1").arg(second.fileLen),
            QStringLiteral("font[1].picture.scan %1").arg(second.fileHeadLen),
            "font[1].chars 1",
            "font[1].char[0xFF] x=65533 y=10 w=10 h=10 rc_x=5 rc_y=5",
        };
    }
};

QDateTime stamp()
{
    // A fixed time keeps the header.time line the same on every run.
    return QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7));
}

// Touch records of pages 0 and 2 (the second with one continuation block) and one variable
// record of page 1.
QByteArray kpxSample()
{
    KpxSources sources;
    sources.touchIncluded = true;
    // There are three 16-byte blocks: page 0, page 2, and one led by 0xFE. The expected lines
    // count the 0xFE block with page 2, giving page[2].touch_bytes 32 against 16 for page 0.
    sources.touch = bytes({ 0x00, 0x00 }) + QByteArray(14, 't') + bytes({ 0x00, 0x02 })
        + QByteArray(14, 'u') + bytes({ 0xFE }) + QByteArray(15, 'v');
    sources.variablesIncluded = true;
    // A 28-byte table is followed by one 32-byte record, which is what the expected
    // page[1].variable_bytes 32 reports.
    sources.variables = QByteArray(28, '\0') + QByteArray(32, 'w');
    sources.variables[9] = 2;
    sources.variables[20] = 1; // page 1: one record at offset 28
    sources.variables[23] = 28;
    KpxSettings settings;
    // The start page 1, audio file -1 and audio 5 reappear in kpxSampleLines as header.start_page
    // 1, header.zva -1 and header.audio 5.
    settings.startPageId = 1;
    settings.audioFileId = -1;
    settings.audioId = 5;
    return buildKpx(sources, settings, stamp()).bytes;
}

QByteArray kpxHeaderOnly(KpxSound sound)
{
    KpxSettings settings;
    // With no sources, the output is only the 256-byte header. Its pageFileId 7 shows up as
    // header.rpl 7 in headerOnly.
    settings.pageFileId = 7;
    settings.sound = sound;
    return buildKpx(KpxSources(), settings, stamp()).bytes;
}

QByteArray kpxSpeakerOnly(int audioFileId, int audioId)
{
    KpxSettings settings;
    settings.pageFileId = 7;
    settings.audioFileId = audioFileId;
    settings.audioId = audioId;
    return buildKpx(KpxSources(), settings, stamp()).bytes;
}

// These are the header lines shared by every KPX expectation. The fixed bytes and the time do not
// vary between samples.
QStringList kpxHeaderLines(int size, int page, int rpl, int start)
{
    return { "format kpx", "header.magic ORBI_3", "header.id 0x15", "header.type KPX",
        QStringLiteral("header.size %1").arg(size),
        QStringLiteral("header.highest_page %1").arg(page), "header.fixed 0x10 0x10",
        "header.time 26-03-01T09:05:07", QStringLiteral("header.rpl %1").arg(rpl),
        QStringLiteral("header.start_page %1").arg(start) };
}

// A file without pages: the header alone.
QStringList headerOnly(const QString &sound)
{
    return kpxHeaderLines(256, 0, 7, 0)
        + QStringList { QStringLiteral("header.sound ") + sound, "index.size 0" };
}

QStringList kpxSampleLines()
{
    // Each block starts where the previous one ends: 512 + 48 = 560, 560 + 64 = 624, and 624 + 64
    // = 688, the header size.
    return kpxHeaderLines(688, 2, 32, 1)
        + QStringList { "header.sound speaker", "header.zva -1", "header.audio 5", "index.size 256",
              "index[0].length 48", "index[0].offset 512", "index[1].length 64",
              "index[1].offset 560", "index[2].length 64", "index[2].offset 624",
              "page[0].variable_records 0", "page[0].variable_offset 32",
              "page[0].variable_bytes 0", "page[0].touch_records 1", "page[0].touch_offset 32",
              "page[0].touch_bytes 16", "page[1].variable_records 1", "page[1].variable_offset 32",
              "page[1].variable_bytes 32", "page[1].touch_records 0", "page[1].touch_offset 64",
              "page[1].touch_bytes 0", "page[2].variable_records 0", "page[2].variable_offset 32",
              "page[2].variable_bytes 0", "page[2].touch_records 1", "page[2].touch_offset 32",
              "page[2].touch_bytes 32" };
}

// An area dragged off the left edge, jump page -1 as the window stores "none", and the
// largest command; then an area of page 3.
QByteArray touchSample()
{
    // The expected lines show right as left plus the fourth value minus one, and bottom likewise,
    // after dropping fractions. So 10.7 and 30.9 give 10 + 30 - 1 = 39, and 20.2 and 5.5 give 20 +
    // 5 - 1 = 24.
    return encodeTouchFile({ touchRecordFor(0, -3, 5, 20, 10, -1, 0, 0xFFFF),
        touchRecordFor(3, 10.7, 20.2, 30.9, 5.5, 4, 0, 0x1234) });
}

// Left -3 prints as the unsigned 65533, while picNum -1 prints signed.
const char touchLine0[]
    = "record[0] page=0 left=65533 top=5 right=16 bottom=14 picNum=-1 catoonNum=0 commond=0xFFFF";
const char touchLine1[]
    = "record[1] page=3 left=10 top=20 right=39 bottom=24 picNum=4 catoonNum=0 commond=0x1234";

// The file is taken by value and replaced at equal length, so the caller's copy and the file size
// stay unchanged.
QByteArray patched(QByteArray file, int at, const QByteArray &replacement)
{
    return file.replace(at, replacement.size(), replacement);
}

QStringList lines(const QByteArray &out)
{
    // Empty parts are skipped, so the trailing newline does not add an empty last element.
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestLumoDump : public QObject
{
    Q_OBJECT

private slots:
    void zafFile();
    void kpxFiles_data();
    void kpxFiles();
    void touchFiles_data();
    void touchFiles();
    void damagedFiles_data();
    void damagedFiles();
    void recognition_data();
    void recognition();
    void usageErrors_data();
    void usageErrors();
    void namesOutsideTheEncoding_data();
    void namesOutsideTheEncoding();

private:
    ProgramRun dump(const QByteArray &file, const QStringList &options = {});

    // One temporary directory serves the whole test object, and every dump call overwrites the
    // same file.bin in it.
    QTemporaryDir m_dir;
};

ProgramRun TestLumoDump::dump(const QByteArray &file, const QStringList &options)
{
    const QString path = m_dir.filePath(QStringLiteral("file.bin"));
    QFile out(path);
    // If the sample cannot be written, a default-constructed ProgramRun comes back instead of
    // running the program.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return {};
    out.close();
    // The options follow the path, for example "dump <path> --as hmi". The working directory is
    // the temporary directory.
    return runProgram(QStringLiteral(LUMO_BINARY),
        QStringList { QStringLiteral("dump"), path } + options, m_dir.path());
}

void TestLumoDump::zafFile()
{
    const ZafSample sample;
    // An empty file here would mean the writer failed, and dump would then report an unknown
    // format rather than check fields.
    QVERIFY(!sample.file.isEmpty());
    const ProgramRun run = dump(sample.file);
    // When the exit code is not zero, stderr is shown as the failure message.
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(lines(run.out), sample.lines());
}

void TestLumoDump::kpxFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("pages and variables") << kpxSample() << kpxSampleLines();
    QTest::newRow("buzzer, no pages") << kpxHeaderOnly(KpxSound::Buzzer) << headerOnly("buzzer");
    QTest::newRow("silent, no pages") << kpxHeaderOnly(KpxSound::Silent) << headerOnly("silent");
    // The audio file ID is unsigned but for FF FF, which stands for -1.
    for (int zva : { 32768, 65534 })
        QTest::newRow(qPrintable(QStringLiteral("audio file %1").arg(zva)))
            << kpxSpeakerOnly(zva, 3)
            << kpxHeaderLines(256, 0, 7, 0)
                + QStringList { "header.sound speaker", QStringLiteral("header.zva %1").arg(zva),
                      "header.audio 3", "index.size 0" };
}

void TestLumoDump::kpxFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    const ProgramRun run = dump(file);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(lines(run.out), expected);
}

void TestLumoDump::touchFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // The end mark sits after two 16-byte records, at offset 32. With no records it sits at offset
    // 0.
    QTest::newRow("two records") << touchSample()
                                 << QStringList { "format hmi", touchLine0, touchLine1, "records 2",
                                        "end_mark.offset 32" };
    QTest::newRow("no areas") << encodeTouchFile({})
                              << QStringList { "format hmi", "records 0", "end_mark.offset 0" };
}

void TestLumoDump::touchFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    const ProgramRun run = dump(file);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(lines(run.out), expected);
}

void TestLumoDump::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastLine"); // the last sound field printed

    const ZafSample zaf;
    const QByteArray z = zaf.file;
    // Index 15 is the char[0x41] line, the last line of font 0. The last line of the list is the
    // last line of font 1.
    const QString font0 = zaf.lines().at(15);
    const QString font1 = zaf.lines().last();
    const QStringList none;
    // The size field starts at offset 10, so 12 bytes hold only part of it. The fields before it
    // are still printed.
    QTest::newRow("zaf header cut short")
        << z.left(12) << none << "error at offset 12: the file ends inside the header's size"
        << "header.type ZAF";
    // The three bytes at offset 21 hold the second index entry, now 0xFFFFFF = 16777215. That
    // value is printed before it is rejected.
    QTest::newRow("zaf index outside the file")
        << patched(z, 21, bytes({ 0xFF, 0xFF, 0xFF })) << none
        << "error at offset 21: index entry 1 points at 16777215, past the end"
        << "index[1].descriptor 16777215";
    // Offset 8192 is where font 1's descriptor starts (index[1]), and its first byte must be 0x5A.
    QTest::newRow("zaf descriptor without 5A")
        << patched(z, 8192, bytes({ 0x00 })) << none
        << "error at offset 8192: the descriptor of font 1 lacks the mark 0x5A" << font0;
    // 8292 is 100 bytes into font 1's descriptor, so only font 0 is printed in full.
    QTest::newRow("zaf cut in a descriptor")
        << z.left(8292) << none
        << "error at offset 8292: the file ends inside the descriptor of font 1" << font0;
    // The three bytes at 8199 now give 0x001000 = 4096. Every field of font 1 is printed before
    // the picture is checked against the file end.
    QTest::newRow("zaf picture beyond the end")
        << patched(z, 8199, bytes({ 0x00, 0x10, 0x00 })) << none
        << "error at offset 8199: the picture of font 1 (4096 bytes from" << font1;
    // Dropping 4 bytes shortens the last picture. The error points at the same picture fields at
    // 8199.
    QTest::newRow("zaf picture cut short")
        << z.left(z.size() - 4) << none << "error at offset 8199: the picture of font 1" << font1;
    // The size check comes after every field is printed, so the last line is still font 1's char.
    QTest::newRow("zaf size field") << patched(z, 10, bytes({ 0x00, 0x00, 0x00, 0x01 })) << none
                                    << "error at offset 10: the header gives the size 1" << font1;
    // The reported offset is the original file size, where the extra bytes begin.
    QTest::newRow("zaf bytes after the pictures")
        << z + QByteArray(4, '\0') << none
        << QStringLiteral("error at offset %1: 4 bytes follow the last picture").arg(z.size())
        << font1;

    const QByteArray k = kpxSample();
    QTest::newRow("kpx header cut short")
        << k.left(100) << none << "error at offset 100: the file ends inside the header"
        << "header.audio 5";
    // The error names offset 275 for page 2's block start. That field is overwritten with
    // 16777215, which is printed before being rejected.
    QTest::newRow("kpx block outside the file")
        << patched(k, 256 + 16 + 3, bytes({ 0xFF, 0xFF, 0xFF })) << none
        << "error at offset 275: the block of page 2 starts at 16777215, past the end"
        << "index[2].offset 16777215";
    // 560 is page 1's block start (index[1].offset). Page 0's fields are all printed before the
    // mark is checked.
    QTest::newRow("kpx block without 5A A5")
        << patched(k, 560, bytes({ 0x00 })) << none
        << "error at offset 560: the block of page 1 lacks the mark 5A A5"
        << "page[0].touch_bytes 16";
    // 680 is 8 bytes short of the 688 end, inside page 2's block that starts at 624.
    QTest::newRow("kpx cut in a block")
        << k.left(680) << none << "error at offset 680: the file ends inside the block of page 2"
        << "page[2].touch_bytes 32";
    // The size 688 is 0x2B0. Setting the byte at 13 to 0xB1 gives 689, while the error names the
    // field's start at 10.
    QTest::newRow("kpx size field") << patched(k, 13, bytes({ 0xB1 })) << none
                                    << "error at offset 10: the header gives the size 689"
                                    << "page[2].touch_bytes 32";

    const QByteArray t = touchSample();
    // Forcing hmi is needed because a cut touch file is otherwise not recognised, as the
    // recognition rows show.
    const QStringList hmi { QStringLiteral("--as"), QStringLiteral("hmi") };
    // 21 bytes are one 16-byte record plus 5 bytes of the second.
    QTest::newRow("hmi cut mid-record")
        << t.left(21) << hmi << "error at offset 16: record 1 is cut short: 5 of 16" << touchLine0;
    QTest::newRow("hmi without end mark")
        << t.left(32) << hmi << "error at offset 32: the file ends without the end mark"
        << touchLine1;
    // The end mark takes 2 bytes (32 to 34), and the 2 appended bytes follow it.
    QTest::newRow("hmi bytes after the end mark")
        << t + bytes({ 0x00, 0x01 }) << hmi << "error at offset 34: 2 bytes follow the end mark"
        << touchLine1;
    // The high byte of record 1's page 3 becomes 0xFF, making page 0xFF03.
    QTest::newRow("hmi record read as the end")
        << patched(t, 16, bytes({ 0xFF })) << hmi
        << "error at offset 16: record 1 has the page number 0xFF03" << touchLine0;
}

void TestLumoDump::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QFETCH(QString, lastLine);
    const ProgramRun run = dump(file, options);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // Output printed before the error must survive, and its last line must be the last sound
    // field.
    QCOMPARE(lines(run.out).last(), lastLine);
}

void TestLumoDump::recognition_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("message");

    const QStringList none;
    // Only this prefix of the message is checked, since contains() is used.
    const QString unknown = QStringLiteral("is neither an icon-font file");
    QTest::newRow("text") << QByteArray("not a resource file\n") << none << 1 << QString()
                          << unknown;
    QTest::newRow("empty") << QByteArray() << none << 1 << QString() << unknown;
    // Right 10 left of left 100: an area of 65447 pixels, not one the touch tool draws.
    QTest::newRow("implausible area")
        << encodeTouchFile({ { 0, 100, 0, 10, 5, 0, 0, 0 } }) << none << 1 << QString() << unknown;
    QTest::newRow("touch file cut short")
        << touchSample().left(21) << none << 1 << QString() << unknown;
    // The same implausible bytes pass when the format is forced, with exit 0 and no stderr text
    // required.
    QTest::newRow("implausible area as hmi")
        << encodeTouchFile({ { 0, 100, 0, 10, 5, 0, 0, 0 } }) << QStringList { "--as", "hmi" } << 0
        << "format hmi" << QString();
    // A forced format prints its "format" line before the identification fails.
    QTest::newRow("touch file as kpx")
        << touchSample() << QStringList { "--as", "kpx" } << 1 << "format kpx"
        << "error at offset 0: the identification is not \"ORBI_3\" 0x15 \"KPX\"";
    // KPX and ZAF share the 6-byte magic ORBI_3, so the mismatch shows at offset 6, where the ids
    // 0x15 and 0x17 differ.
    QTest::newRow("kpx as zaf") << kpxSample() << QStringList { "--as", "zaf" } << 1 << "format zaf"
                                << "error at offset 6: the identification";
}

void TestLumoDump::recognition()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(QString, message);
    const ProgramRun run = dump(file, options);
    QCOMPARE(run.exitCode, exitCode);
    // value(0) yields an empty QString when nothing was printed, which an empty firstLine expects.
    QCOMPARE(lines(run.out).value(0), firstLine);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

void TestLumoDump::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Usage errors exit with 2. An unreadable file exits with 1, and stdout stays empty in every
    // case.
    QTest::newRow("no file") << QStringList { "dump" } << 2 << "no file given";
    QTest::newRow("two files") << QStringList { "dump", "a", "b" } << 2
                               << "unexpected argument 'b'";
    QTest::newRow("unknown format") << QStringList { "dump", "a", "--as", "bmp" } << 2
                                    << "--as takes zaf, kpx or hmi, not 'bmp'";
    QTest::newRow("missing file") << QStringList { "dump", "missing.bin" } << 1
                                  << "cannot read 'missing.bin'";
}

void TestLumoDump::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The arguments go to the program unchanged, without writing a file first.
    const ProgramRun run = runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

void TestLumoDump::namesOutsideTheEncoding_data()
{
    QTest::addColumn<QString>("arguments");
    // "测" in GBK, as an archive made on another system unpacks it.
    QTest::newRow("existing input") << "dump \"$(printf '\\262\\342.bin')\"";
    // This runs the jpeg command on dot.png, and the output file must not be created under this
    // name.
    QTest::newRow("output") << "jpeg dot.png -o \"$(printf '\\262\\342.jpg')\"";
}

// Decoded under a UTF-8 locale, such a name would be another file: nothing is read or
// written under it.
void TestLumoDump::namesOutsideTheEncoding()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows names files in UTF-16: every name has its characters there");
#else
    QFETCH(QString, arguments);
    QTemporaryDir dir;
    // The name is kept as raw bytes, since a QString cannot hold bytes that are not valid UTF-8.
    const QByteArray gbkName = QFile::encodeName(dir.path()) + "/\xB2\xE2.bin";
    QFile input;
    // Calling fopen with the byte name avoids Qt's name conversion. AutoCloseHandle lets close()
    // release the FILE, and a null FILE makes open fail.
    QVERIFY(input.open(
        std::fopen(gbkName.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    input.write(touchSample());
    input.close();
    // Qt cannot name it to remove it.
    const auto removeInput = qScopeGuard([&gbkName] { ::unlink(gbkName.constData()); });
    QVERIFY(QImage(1, 1, QImage::Format_RGB32).save(dir.filePath("dot.png")));
    // The entry count before the run, compared afterwards, shows nothing was created or removed.
    const int entries = QDir(dir.path()).count();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Under a UTF-8 locale the program decodes arguments as UTF-8, and these bytes do not decode.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The shell expands $(printf ...) into a raw byte argument, and $0 is the program path. exec
    // replaces the shell, so the exit code is the program's own.
    const ProgramRun run = runProgram(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + arguments,
            QStringLiteral(LUMO_BINARY) },
        dir.path(), environment);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot be represented in this system's character encoding (UTF-8)"),
        run.err.constData());
    QCOMPARE(QDir(dir.path()).count(), uint(entries));
#endif
}

// This generates the main function that runs every private slot of TestLumoDump.
QTEST_GUILESS_MAIN(TestLumoDump)
#include "tst_lumodump.moc"
