/*
 * Runs the built program's check command, and its kpx command to build inputs, on small files
 * written into a fresh temporary folder for each test. It then compares the output lines, JSON
 * records and exit codes. init copies the example pictures and binary files and writes JPEGs with
 * special traits. The helpers build two kinds of XML project: icon-font pages of character rects,
 * and touch pages of areas. findings drives a table of one file per row and its exact expected
 * lines, where @-words match any text. The exit codes expected are 0 for clean or warnings only, 1
 * for any error, and 2 for bad usage.
 */
#include "glyphpictures.h"
#include "jpegencoder.h"
#include "programrun.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The examples folder, given to the build as a macro, like the program path in run.
const QString examples = QStringLiteral(LUMO_EXAMPLES);

// One 240 x 120 font image. The key, secury and filter attributes stay fixed, so rows vary only
// the rects and the picture; two rows replace secury="1" to try other encryption keys.
QByteArray zafProject(const QByteArray &rects, const QByteArray &picture = "images/1.jpg")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Lumo_ZAF_Tool>\n<scenes>\n"
           "<canvas width=\"240\" height=\"120\" file=\""
        + picture + "\" key=\"1\" secury=\"1\" filter=\"32\">\n" + rects + "</canvas>\n</scenes>\n";
}

// Width and height are passed as text so that rows can give "0" or "0.5". Each arg fills the
// lowest remaining %n, so the call order must follow %1 to %5.
QByteArray character(int x, int y, const QByteArray &width, const QByteArray &height, int key)
{
    return QStringLiteral("<rect rotate=\"0\" x=\"%1\" y=\"%2\" z=\"0\" width=\"%3\" height=\"%4\" "
                          "asc=\"%5\" rc_x=\"0\" rc_y=\"0\"/>\n")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(width), QString::fromLatin1(height))
        .arg(key)
        .toUtf8();
}

// Two characters that break no rule, then `more`.
QByteArray zafRects(const QByteArray &more = QByteArray())
{
    // These characters cover x 10..39 and 60..89 with y 10..39, inside the picture and apart from
    // each other.
    return character(10, 10, "30", "30", 0x30) + character(60, 10, "30", "30", 0x31) + more;
}

// Two 480 x 272 pages: page 0 always shows images/0.bmp, and page 1's picture varies by row.
QByteArray touchProject(const QByteArray &page0, const QByteArray &page1 = QByteArray(),
    const QByteArray &picture1 = "images/1.bmp")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Lumo_ZAF_Tool>\n<scenes>\n"
           "<canvas width=\"480\" height=\"272\" file=\"images/0.bmp\" key=\"0\">\n"
        + page0 + "</canvas>\n<canvas width=\"480\" height=\"272\" file=\"" + picture1
        + "\" key=\"1\">\n" + page1 + "</canvas>\n</scenes>\n";
}

QByteArray area(int x, int y, const QByteArray &width, const QByteArray &height, int jump,
    int command, int pressed = -1)
{
    // jump fills picNum (%5), pressed fills catoonNum (%6) and command fills commond (%7). The arg
    // calls follow that order, not the parameter order.
    return QStringLiteral("<rect rotate=\"0\" x=\"%1\" y=\"%2\" z=\"0\" width=\"%3\" height=\"%4\" "
                          "picNum=\"%5\" catoonNum=\"%6\" commond=\"%7\"/>\n")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(width), QString::fromLatin1(height))
        .arg(jump)
        .arg(pressed)
        .arg(command)
        .toUtf8();
}

// Page 0 jumps to page 1 and back, so that both are reached.
QByteArray backArea()
{
    // The area is 50 x 50 at (10, 10), jumps to page 0 and sends 0x200, a command no page-0 area
    // in the rows uses.
    return area(10, 10, "50", "50", 0, 0x200);
}

QByteArray jpeg(const QImage &image, bool progressive = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 100 keeps the encoded size large; on noise, this is what pushes noise.jpg past the
    // size limit.
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // A fixed seed gives the same picture, and so the same file sizes, in every run. The top byte
    // is forced to FF as RGB32 wants.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    return image;
}

} // namespace

// lumo check: each crafted project or file gives exactly its finding and nothing else.
class TestLumoCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void findings_data();
    void findings();
    void examplesCheckClean();
    void warningsFailOnlyUnderWerror();
    void jsonLinesParse();
    void missingPictureInJson();
    void controlCharactersEscaped();
    void usage_data();
    void usage();

private:
    // Every run is given the test's temporary folder, where all the written files lie.
    ProgramRun run(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir->path());
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        // Creates the folders in name first, such as "images" or "bare". A failed QVERIFY returns
        // from this helper only, but the test is still marked failed.
        QVERIFY(QDir(m_dir->path()).mkpath(QFileInfo(m_dir->filePath(name)).path()));
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void copy(const QString &from, const QString &name) { write(name, fileBytes(from)); }
    QStringList lines(const QByteArray &out) const
    {
        QString text = QString::fromUtf8(out);
        // Strips the temporary folder's path so expected lines can use relative names; empty lines
        // are dropped.
        text.replace(m_dir->path() + QLatin1Char('/'), QString());
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLumoCheck::init()
{
    // init runs before each test function, so every test starts in an empty folder with only these
    // files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    copy(examples + "/zaf/images/1.jpg", "images/1.jpg");
    copy(examples + "/touch/images/0.bmp", "images/0.bmp");
    copy(examples + "/touch/images/1.bmp", "images/1.bmp");
    // This copy of the touch file sits in a folder with no pictures beside it. A findings row
    // writes the same bytes as HmiConfig.bin at the top, next to images/0.bmp and 1.bmp.
    copy(examples + "/kpx/13.bin", "bare/HmiConfig.bin");
    copy(examples + "/kpx/14.bin", "14.bin");
    // A picture the writer takes but no decoder draws: its frame says 0 pixels wide.
    QByteArray empty = fileBytes(examples + "/zaf/images/1.jpg");
    // In a baseline frame header, the two bytes after FF C0 give its length, the next byte the
    // precision, then two bytes the height and two the width. frame + 7 and frame + 8 are the
    // width.
    const int frame = empty.indexOf("\xFF\xC0");
    empty[frame + 7] = 0;
    empty[frame + 8] = 0;
    write("images/empty.jpg", empty);
    // A 600 x 600 noise picture at quality 100, for the row about pictures above the size limit.
    write("images/noise.jpg", jpeg(noise(600)));
    // Key 0xB5 scrambles FF C4 into one of this picture's tables.
    QString error;
    write("images/lossy.jpg", encodeJpeg(pixelsOf(noise(47, 20, 2)), 75, &error));
    // A progressive re-encoding of the example picture, so the baseline FF C0 marker the
    // progressive row looks for is absent.
    write("images/progressive.jpg", jpeg(QImage(examples + "/zaf/images/1.jpg"), true));
    // A page picture of a larger screen; its name gives no page number.
    QImage wide(800, 480, QImage::Format_RGB32);
    wide.fill(Qt::white);
    // 800 x 480 against the project's 480 x 272 pages, for the page-size rows.
    QVERIFY(wide.save(m_dir->filePath("images/wide.png")));
}

void TestLumoCheck::findings_data()
{
    // name is the file written and checked; arguments follow "check name"; expected is every
    // output line in order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // none serves both as no extra arguments and as no findings.
    QTest::newRow("icon font: sound") << "p.prozaf" << zafProject(zafRects()) << none << none;
    QTest::newRow("icon font: picture missing")
        << "p.prozaf" << zafProject(zafRects(), "images/9.jpg") << none
        << QStringList { "error p.prozaf: font image 1: picture 'images/9.jpg' is not found, "
                         "neither there nor in the project's images folder" };
    // The absolute folder does not exist, yet the picture's name is found in the project's images
    // folder, so nothing is reported.
    QTest::newRow("icon font: picture moved with its project")
        << "p.prozaf" << zafProject(zafRects(), "/gone/old/images/1.jpg") << none << none;
    QTest::newRow("icon font: progressive picture")
        << "p.prozaf" << zafProject(zafRects(), "images/progressive.jpg") << none
        << QStringList {
               "error p.prozaf: font image 1: picture 'images/progressive.jpg': no baseline "
               "start-of-frame marker FF C0 (progressive or damaged JPEG)"
           };
    QTest::newRow("icon font: picture not decodable")
        << "p.prozaf" << zafProject(zafRects(), "images/empty.jpg") << none
        << QStringList { "warning p.prozaf: font image 1: picture 'images/empty.jpg' cannot be "
                         "decoded: the module shows no glyphs of it" };
    // @SIZE stands in for the byte count, which depends on the JPEG writer.
    QTest::newRow("icon font: picture above the size limit")
        << "p.prozaf" << zafProject(zafRects(), "images/noise.jpg") << none
        << QStringList { "warning p.prozaf: font image 1: picture 'images/noise.jpg' holds "
                         "@SIZE bytes, more than the 255999 a picture may hold on the module" };
    // x 220 plus 30 is 250, past the width of 240, so the character reaches partly outside.
    QTest::newRow("icon font: character reaching outside")
        << "p.prozaf" << zafProject(zafRects(character(220, 10, "30", "30", 0x32))) << none
        << QStringList { "warning p.prozaf: font image 1, character 0x32 at (220, 10): its 30 x "
                         "30 pixels reach outside its picture of 240 x 120" };
    // y 130 lies at or below the height of 120, so every pixel is outside.
    QTest::newRow("icon font: character wholly outside")
        << "p.prozaf" << zafProject(zafRects(character(10, 130, "30", "30", 0x32))) << none
        << QStringList { "warning p.prozaf: font image 1, character 0x32 at (10, 130): all its "
                         "30 x 30 pixels lie outside its picture of 240 x 120" };
    QTest::newRow("icon font: size 0")
        << "p.prozaf" << zafProject(zafRects(character(120, 10, "0", "30", 0x32))) << none
        << QStringList { "warning p.prozaf: font image 1, character 0x32 at (120, 10): its size "
                         "0 x 30 holds no pixel" };
    // A height of 0.5 rounds to no pixel row, even though the width is 20.
    QTest::newRow("icon font: no pixel")
        << "p.prozaf" << zafProject(zafRects(character(120, 10, "20", "0.5", 0x32))) << none
        << QStringList { "warning p.prozaf: font image 1, character 0x32 at (120, 10): its size "
                         "20 x 0.5 holds no pixel" };
    // 0x31 repeats the second character's key; which character is @A and which @B is left open.
    QTest::newRow("icon font: key repeated")
        << "p.prozaf" << zafProject(zafRects(character(120, 10, "30", "30", 0x31))) << none
        << QStringList { "error p.prozaf: font image 1: the characters at @A and @B both have "
                         "the key 0x31" };
    // (30, 30) with 30 x 30 overlaps the first character's 10..39 on both axes.
    QTest::newRow("icon font: overlap")
        << "p.prozaf" << zafProject(zafRects(character(30, 30, "30", "30", 0x32))) << none
        << QStringList { "error p.prozaf: font image 1: the characters at @A and @B overlap" };
    QTest::newRow("icon font: character in a group")
        << "p.prozaf"
        << zafProject(zafRects("<group x=\"0\" y=\"0\" rotate=\"0\">\n"
               + character(120, 10, "30", "30", 0x32) + "</group>\n"))
        << none
        << QStringList { "warning p.prozaf: font image 1, character 0x32 at (120, 10): it is in "
                         "a group: the file leaves it out" };
    // @C leaves the column open; 300 is above the 255 that one byte holds.
    QTest::newRow("icon font: encryption key the file cannot hold")
        << "p.prozaf" << zafProject(zafRects()).replace("secury=\"1\"", "secury=\"300\"") << none
        << QStringList { "error p.prozaf: line 4, column @C: secury=\"300\" is outside 0 ... 255, "
                         "which the file can hold" };
    // Starts with canvas key 1 and no rects, then adds keys 2 to 1021 for 1021 canvases. Each
    // insert ends with "</scenes>" again, so the next replace finds it.
    QByteArray crowded = zafProject(QByteArray());
    for (int key = 2; key <= 1021; ++key)
        crowded.replace("</scenes>",
            "<canvas width=\"240\" height=\"120\" file=\"images/1.jpg\" key=\""
                + QByteArray::number(key) + "\" secury=\"1\" filter=\"32\"/>\n</scenes>");
    QTest::newRow("icon font: more than 1020 font images")
        << "p.prozaf" << crowded << none
        << QStringList { "error p.prozaf: 1021 font images, an icon-font file holds at most 1020" };
    // 181 is the key 0xb5 named in the message and in init.
    QTest::newRow("icon font: encryption key that scrambles too far")
        << "p.prozaf"
        << zafProject(QByteArray(), "images/lossy.jpg").replace("secury=\"1\"", "secury=\"181\"")
        << none
        << QStringList { "warning p.prozaf: font image 1: with the encryption key 0xb5, picture "
                         "'images/lossy.jpg' is scrambled past its Huffman tables and cannot be "
                         "read back from the file; another key avoids that" };
    QTest::newRow("icon font: damaged project")
        << "p.prozaf" << zafProject(zafRects(character(120, 10, "30", "30", 256))) << none
        << QStringList { "error p.prozaf: line 7, column 90: asc=\"256\" is outside 0 ... 255, "
                         "which the file can hold" };

    // Page 0's area jumps to page 1 with 0x101, and page 1's area jumps back.
    QTest::newRow("touch: sound") << "t.hmi"
                                  << touchProject(area(40, 180, "180", "60", 1, 0x101), backArea())
                                  << none << none;
    QTest::newRow("touch: page picture missing")
        << "t.hmi" << touchProject(area(40, 180, "180", "60", 1, 0x101), backArea(), "images/9.bmp")
        << none
        << QStringList { "error t.hmi: page 1: picture 'images/9.bmp' is not found, neither "
                         "there nor in the project's images folder" };
    // The missing Windows-style folder falls back to images/1.bmp, so there is no finding.
    QTest::newRow("touch: page picture moved with its project")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101), backArea(), "C:\\old\\images\\1.bmp")
        << none << none;
    // x 400 plus 100 is 500, past the page width of 480.
    QTest::newRow("touch: area reaching outside")
        << "t.hmi" << touchProject(area(400, 180, "100", "60", 1, 0x101), backArea()) << none
        << QStringList { "warning t.hmi: page 0, area at (400, 180): it reaches outside its page "
                         "picture of 480 x 272" };
    // The second area is 0 wide and jumps nowhere (-1).
    QTest::newRow("touch: area the writer drops")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101) + area(300, 10, "0", "20", -1, 0x102),
               backArea())
        << none
        << QStringList { "warning t.hmi: page 0, area at (300, 10): its size 0 x 20 holds no "
                         "pixel; the touch file leaves it out" };
    // The 20 x 20 area shares the corner of the 180 x 60 area listed before it, so it lies inside
    // it.
    QTest::newRow("touch: area hidden under another")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101) + area(40, 180, "20", "20", -1, 0x102),
               backArea())
        << none
        << QStringList { "warning t.hmi: page 0, area at (40, 180): it lies wholly under the area "
                         "at (40, 180), which the module finds first: it is never touched" };
    // Both areas send 0x101; their positions are left open.
    QTest::newRow("touch: one command twice")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101) + area(300, 10, "20", "20", -1, 0x101),
               backArea())
        << none
        << QStringList { "warning t.hmi: page 0, area at @A: it sends the command 0x0101, as the "
                         "area at @B does" };

    // Jump 5 points past the only pages, 0 and 1.
    QTest::newRow("touch: jump to a missing page")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101) + area(300, 10, "20", "20", 5, 0x102),
               backArea())
        << none
        << QStringList { "warning t.hmi: page 0, area at (300, 10): it jumps to page 5, which does "
                         "not exist" };
    QTest::newRow("touch: pressed look missing")
        << "t.hmi" << touchProject(area(40, 180, "180", "60", 1, 0x101, 6), backArea()) << none
        << QStringList { "warning t.hmi: page 0, area at (40, 180): its pressed look is page 6, "
                         "which does not exist" };
    // Page 0's only area jumps nowhere, so page 1 cannot be reached, whatever its own area does.
    QTest::newRow("touch: page not reachable")
        << "t.hmi" << touchProject(area(40, 180, "180", "60", -1, 0x101), backArea()) << none
        << QStringList { "warning t.hmi: page 1: no jump from the start page 0 leads here" };
    QTest::newRow("touch: page of another size")
        << "t.hmi"
        << touchProject(area(40, 180, "180", "60", 1, 0x101), backArea(), "images/wide.png") << none
        << QStringList { "warning t.hmi: page 1: its picture is 800 x 480 pixels; the project's "
                         "pages are 480 x 272" };
    // With a start page that does not exist, both real pages are reported as unreachable besides
    // the start page itself.
    QTest::newRow("touch: start page missing")
        << "t.hmi" << touchProject(area(40, 180, "180", "60", 1, 0x101), backArea())
        << QStringList { "--start", "7" }
        << QStringList { "warning t.hmi: the start page 7 does not exist",
               "warning t.hmi: page 0: no jump from the start page 7 leads here",
               "warning t.hmi: page 1: no jump from the start page 7 leads here" };

    // The first 40 bytes only; @CUT leaves the reader's wording open.
    QTest::newRow("touch file: cut short")
        << "bare/HmiConfig.bin" << fileBytes(examples + "/kpx/13.bin").left(40) << none
        << QStringList { "error bare/HmiConfig.bin: offset 32: @CUT" };
    // Nothing leads away from a start page without areas.
    QTest::newRow("touch file: start page without areas")
        << "bare/HmiConfig.bin" << fileBytes(examples + "/kpx/13.bin")
        << QStringList { "--start", "3" }
        << QStringList { "warning bare/HmiConfig.bin: the start page 3 has no touch areas in "
                         "this file",
               "warning bare/HmiConfig.bin: page 0: no jump from the start page 3 leads here",
               "warning bare/HmiConfig.bin: page 1: no jump from the start page 3 leads here",
               "warning bare/HmiConfig.bin: page 2: no jump from the start page 3 leads here" };
    // Beside its pictures the file's pages are known: page 3 is not among them.
    QTest::newRow("touch file: pressed look missing")
        << "HmiConfig.bin" << fileBytes(examples + "/kpx/13.bin") << none
        << QStringList { "warning HmiConfig.bin: page 0, area at (40, 180): its pressed look is "
                         "page 3, which does not exist",
               "warning HmiConfig.bin: page 0, area at (260, 180): its pressed look is page 3, "
               "which does not exist" };

    // Nine bytes, one short of the ten needed to reach offset 9.
    QTest::newRow("variable file: too short")
        << "14.bin" << QByteArray(9, '\0') << none
        << QStringList { "error 14.bin: 9 bytes are too few for the highest-page field at "
                         "offsets 8 and 9" };
    QByteArray beyond(20, '\0');
    // With byte 8 zero and byte 9 set to 3, the field reads 3, as the expected message shows.
    beyond[9] = 3;
    QTest::newRow("variable file: pages beyond its data")
        << "14.bin" << beyond << none
        << QStringList { "warning 14.bin: header: declares pages up to 3, but its 20 bytes "
                         "hold the entries of pages up to 0 only" };
    // 4096 zero bytes match no known kind, which is an error.
    QTest::newRow("no file lumo check knows")
        << "blank.bin" << QByteArray(4096, '\0') << none
        << QStringList { "error blank.bin: not recognised: it is no project, no icon-font, KPX or "
                         "touch configuration file, and read as a variable file it declares no "
                         "variable records; nothing is checked" };
    QByteArray past = fileBytes(examples + "/kpx/14.bin");
    // The expected message gives 9 records at offset 28 overrunning the 124-byte file.
    past[16] = 9;
    QTest::newRow("variable file: records past its end")
        << "14.bin" << past << none
        << QStringList { "warning 14.bin: page 0: its 9 variable records at offset 28 run past "
                         "the end of the file (124 bytes)" };
}

void TestLumoCheck::findings()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    write(name, content);
    const ProgramRun result = run(QStringList { "check", name } + arguments);
    // Findings go to standard output only; standard error stays empty even when a finding is an
    // error.
    QCOMPARE(result.err, QByteArray());
    const QStringList found = lines(result.out);
    // The counts are compared first so the loop below can index both lists.
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i) {
        // Places the crafted files leave to the reader (stacking order, sizes, the reader's
        // wording) are matched loosely; everything else word for word.
        QStringList parts = expected[i].split(QRegularExpression("@[A-Z]+"));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))));
        QVERIFY2(pattern.match(found[i]).hasMatch(), qPrintable(found[i]));
    }
    // Exit 1 exactly when some expected line is an error; warnings alone give 0.
    const bool errors = std::any_of(
        expected.begin(), expected.end(), [](const QString &l) { return l.startsWith("error"); });
    QCOMPARE(result.exitCode, errors ? 1 : 0);
}

void TestLumoCheck::examplesCheckClean()
{
    // Builds e.KPX from the example touch and variable files, so the packed output is checked
    // along with every example.
    const ProgramRun kpx = run({ "kpx", "--touch", examples + "/kpx/13.bin", "--var",
        examples + "/kpx/14.bin", "-o", "e.KPX" });
    QCOMPARE(kpx.exitCode, 0);
    const ProgramRun result = run({ "check", examples + "/zaf/lumo.prozaf",
        examples + "/iconfont/lumo.prozaf", examples + "/touch/LMprj.hmi", examples + "/kpx/13.bin",
        examples + "/kpx/14.bin", "e.KPX" });
    // A clean run prints nothing at all on either stream.
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
}

// A KPX file built from other touch data, and one whose start page has no areas: warnings,
// which fail the check only under --werror.
void TestLumoCheck::warningsFailOnlyUnderWerror()
{
    QByteArray other = fileBytes(examples + "/kpx/13.bin");
    other[5] = 0x20; // page 0's first area starts at 0x20 instead of 0x28
    write("other.bin", other);
    QCOMPARE(run({ "kpx", "--touch", "other.bin", "--start", "5", "-o", "o.KPX" }).exitCode, 0);
    const QStringList expected {
        "warning o.KPX: header: the start page 5 has no touch records in this file",
        "warning o.KPX: page 0: its touch records differ from those of 'bare/HmiConfig.bin': the "
        "file "
        "was built from other touch data",
    };
    // The start page 5 comes from o.KPX, so the --start 0 given to check leaves these lines
    // unchanged.
    const ProgramRun plain = run({ "check", "o.KPX", "bare/HmiConfig.bin", "--start", "0" });
    QCOMPARE(lines(plain.out), expected);
    QCOMPARE(plain.exitCode, 0);
    // The same warnings under --werror give exit 1.
    const ProgramRun strict = run({ "check", "--werror", "o.KPX", "bare/HmiConfig.bin" });
    QCOMPARE(lines(strict.out), expected);
    QCOMPARE(strict.exitCode, 1);

    // Built before page 2 had areas: the header ends at page 1.
    write("early.bin", fileBytes(examples + "/kpx/13.bin").left(64) + QByteArray("\xFF\xFF"));
    QCOMPARE(run({ "kpx", "--touch", "early.bin", "-o", "e.KPX" }).exitCode, 0);
    QCOMPARE(lines(run({ "check", "e.KPX", "bare/HmiConfig.bin" }).out),
        QStringList { "warning e.KPX: header: its highest page 1 is below page 2, the highest of "
                      "'bare/HmiConfig.bin': the pages above 1 have no touch records here" });

    QByteArray damaged = fileBytes(m_dir->filePath("o.KPX"));
    // Zeroing byte 512 breaks the mark that the expected error names at that offset.
    damaged[512] = 0;
    write("d.KPX", damaged);
    const ProgramRun refused = run({ "check", "d.KPX" });
    QCOMPARE(lines(refused.out),
        QStringList { "error d.KPX: offset 512: the block of page 0 lacks the mark 5A A5" });
    QCOMPARE(refused.exitCode, 1);
}

void TestLumoCheck::jsonLinesParse()
{
    // Key 0x31 at (30, 30) both overlaps the first character and repeats the second's key. With
    // the unreadable none.hmi, that makes three errors.
    write("p.prozaf", zafProject(zafRects(character(30, 30, "30", "30", 0x31))));
    const ProgramRun result = run({ "check", "--format", "json", "p.prozaf", "none.hmi" });
    QCOMPARE(result.exitCode, 1);
    // trimmed drops the last newline, so the split gives only the records.
    const QList<QByteArray> jsonLines = result.out.trimmed().split('\n');
    QCOMPARE(jsonLines.size(), 3);
    QStringList severities;
    for (const QByteArray &line : jsonLines) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(object.contains("file") && object.contains("where") && object.contains("message"));
        severities.append(object.value("severity").toString());
    }
    QCOMPARE(severities, QStringList({ "error", "error", "error" }));

    write(
        "t.hmi", touchProject(area(40, 180, "180", "60", 1, 0x101), backArea(), "images/wide.png"));
    const ProgramRun sizes = run({ "check", "--format", "json", "t.hmi" });
    // One warning only, so the exit code is 0. The JSON splits the place into "where" and leaves
    // the message without the "warning t.hmi: page 1:" prefix.
    QCOMPARE(sizes.exitCode, 0);
    const QJsonObject size = QJsonDocument::fromJson(sizes.out.trimmed()).object();
    QCOMPARE(size.value("severity").toString(), QStringLiteral("warning"));
    QCOMPARE(size.value("where").toString(), QStringLiteral("page 1"));
    QCOMPARE(size.value("message").toString(),
        QStringLiteral("its picture is 800 x 480 pixels; the project's pages are 480 x 272"));
}

void TestLumoCheck::missingPictureInJson()
{
    // "/gone/9.bmp" exists neither at its own path nor in images, so this is an error, placed at
    // page 1.
    write("t.hmi", touchProject(area(40, 180, "180", "60", 1, 0x101), backArea(), "/gone/9.bmp"));
    const ProgramRun result = run({ "check", "--format", "json", "t.hmi" });
    QCOMPARE(result.exitCode, 1);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(result.out.trimmed(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("severity").toString(), QStringLiteral("error"));
    QCOMPARE(object.value("file").toString(), QStringLiteral("t.hmi"));
    QCOMPARE(object.value("where").toString(), QStringLiteral("page 1"));
    QCOMPARE(object.value("message").toString(),
        QStringLiteral("picture '/gone/9.bmp' is not found, neither there nor in the project's "
                       "images folder"));
}

// A picture named with line breaks made three lines of one finding, one of them a forged
// error; an escape sequence in a file's name reached the terminal.
void TestLumoCheck::controlCharactersEscaped()
{
    // &#10; and &#13; are XML character references, so the parsed picture name holds real line
    // breaks.
    write("p.prozaf", zafProject(zafRects(), "images/x&#10;error p.prozaf: forged&#13;&#10;.jpg"));
    // \x1b is the escape character, placed in a file name on the command line.
    const QString escape = QStringLiteral("none\x1b[31m.bin");
    const ProgramRun text = run({ "check", "p.prozaf", escape });
    QCOMPARE(text.exitCode, 1);
    const QStringList found = lines(text.out);
    QCOMPARE(found.size(), 2);
    // The text output keeps the finding on one line and shows the breaks as \n and \r\n.
    QVERIFY2(found.at(0).startsWith("error p.prozaf: font image 1: ")
            && found.at(0).contains("'images/x\\nerror p.prozaf: forged\\r\\n.jpg'"),
        qPrintable(found.at(0)));
    // Windows refuses such a name outright; Linux finds no such file.
    QFile missing(m_dir->filePath(escape));
    // Opening the same name here yields the platform's own error text, so the expected line holds
    // on either system.
    missing.open(QIODevice::ReadOnly);
    QCOMPARE(found.at(1), "error none\\x1b[31m.bin: cannot read: " + missing.errorString());

    const ProgramRun json = run({ "check", "--format", "json", "p.prozaf" });
    const QList<QByteArray> jsonLines = json.out.trimmed().split('\n');
    QCOMPARE(jsonLines.size(), 1);
    // The JSON message keeps the real characters, leaving their escaping to JSON.
    QVERIFY(QJsonDocument::fromJson(jsonLines.first())
                .object()
                .value("message")
                .toString()
                .contains("x\nerror p.prozaf: forged\r\n.jpg"));
}

void TestLumoCheck::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no input") << QStringList { "check" };
    QTest::newRow("start not a number") << QStringList { "check", "a.hmi", "--start", "x" };
    QTest::newRow("start too large") << QStringList { "check", "a.hmi", "--start", "65536" };
    QTest::newRow("unknown format") << QStringList { "check", "a.hmi", "--format", "xml" };
}

void TestLumoCheck::usage()
{
    QFETCH(QStringList, arguments);
    // Usage mistakes give exit 2, kept apart from the 1 of findings.
    QCOMPARE(run(arguments).exitCode, 2);
}

// The test needs no windows, only a core application; the moc include builds the Q_OBJECT class
// defined in this file.
QTEST_GUILESS_MAIN(TestLumoCheck)
#include "tst_lumocheck.moc"
