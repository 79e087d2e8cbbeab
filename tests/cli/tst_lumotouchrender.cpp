/*
 * Runs the lumo program's render command in a fresh temporary folder and checks which pictures it
 * draws, how it outlines touch areas, and when it refuses to run. init creates the folder before
 * each test and cleanup deletes it afterwards, so no test sees another's files. Each test calls
 * makeInput to lay out page pictures in "pages" and a touch configuration file built by
 * encodeTouchFile from TouchRecord values. run then starts LUMO_BINARY with arguments relative to
 * that folder. The checks read back the exit code, stdout, stderr, the output folder's file list
 * and single pixels of the drawn pictures.
 */
#include "programrun.h"
#include "testfiles.h"
#include "touchrecord.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fill colour of every test picture; a pixel still equal to its rgb() is one the renderer left
// untouched.
const QColor background(40, 80, 120);
// Colour the tests expect the renderer to use for the outline around each touch area.
const QRgb outline = qRgb(255, 0, 255);

// QVERIFY2 and QCOMPARE return from this helper only, not from the calling test, so a failed write
// is recorded but the caller keeps going.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Corners are inclusive: record(0, 10, 20, 99, 89, 1) is expected to have outline pixels at both
// (10, 20) and (99, 89). The jump target goes into picNum, and every record gets pressedPage -1
// and command 0x42.
TouchRecord record(int page, int left, int top, int right, int bottom, int jump)
{
    TouchRecord r;
    r.page = page;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    r.picNum = jump;
    r.pressedPage = -1;
    r.command = 0x42;
    return r;
}

} // namespace

// Qt Test runs each private slot as a test function, calling init before and cleanup after every
// one.
class TestLumoTouchRender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawsEveryPage();
    void pagesWithoutPicture();
    void refused_data();
    void refused();

private:
    // The arguments use paths relative to the temporary folder, and the checks read the results
    // back under m_dir.
    ProgramRun run(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir->path());
    }
    // Valid only between init and cleanup, since m_dir is empty outside them.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Pictures of pages 0, 1 and 2 in "pages"; HmiConfig.bin with an area on page 0 from
    // (10, 20) to (99, 89), one on page 1 and one on page 7, which has no picture.
    void makeInput();

    // Replaced in every init; resetting it destroys the QTemporaryDir, which by default removes
    // the folder and everything in it.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLumoTouchRender::init()
{
    // A folder that could not be created fails the test here, before any test body runs.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestLumoTouchRender::cleanup()
{
    // Removes the folder even when a test failed part way.
    m_dir.reset();
}

void TestLumoTouchRender::makeInput()
{
    QVERIFY(QDir(m_dir->path()).mkpath("pages"));
    // One 160 by 120 picture is saved under three names. The output 1.png shows that
    // "001_menu.bmp" counts as page 1: its leading zeros and the text after the number are
    // ignored, and a BMP source still yields a PNG.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(background);
    for (const char *name : { "pages/0.png", "pages/001_menu.bmp", "pages/2.png" })
        QVERIFY(picture.save(path(QLatin1String(name))));
    // The third record points at page 7, which has no picture, so it cannot be drawn.
    writeFile(path("HmiConfig.bin"),
        encodeTouchFile({ record(0, 10, 20, 99, 89, 1), record(1, 100, 5, 139, 34, 0),
            record(7, 0, 0, 9, 9, 0) }));
}

void TestLumoTouchRender::drawsEveryPage()
{
    makeInput();
    // Overwrites makeInput's file with only the two drawable records, so no warning is printed and
    // stderr stays empty.
    writeFile(path("HmiConfig.bin"),
        encodeTouchFile({ record(0, 10, 20, 99, 89, 1), record(1, 100, 5, 139, 34, 0) }));
    // Neither "out" nor "out/drawn" exists yet, so the program is expected to create the nested
    // output folder.
    const ProgramRun result
        = run({ "render", "HmiConfig.bin", "--pages", "pages", "-o", "out/drawn" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, QByteArray());
    // One output per page picture: page 2 has no areas but still gets a file.
    QCOMPARE(
        QDir(path("out/drawn")).entryList(QDir::Files), QStringList({ "0.png", "1.png", "2.png" }));

    const QImage zero(path("out/drawn/0.png"));
    QCOMPARE(zero.size(), QSize(160, 120));
    // The outline lies on the area's own edge pixels, right and bottom included.
    QCOMPARE(zero.pixel(10, 20), outline);
    // Corners of the area from (10, 20) to (99, 89).
    QCOMPARE(zero.pixel(99, 20), outline);
    QCOMPARE(zero.pixel(10, 89), outline);
    QCOMPARE(zero.pixel(99, 89), outline);
    // With (98, 88) outlined and (97, 87) background, the outline is two pixels thick and is drawn
    // inward from the area's edge.
    QCOMPARE(zero.pixel(98, 88), outline);
    // One pixel past the left, right or bottom edge stays background: nothing is drawn outside the
    // area.
    QCOMPARE(zero.pixel(9, 20), background.rgb());
    QCOMPARE(zero.pixel(100, 89), background.rgb());
    QCOMPARE(zero.pixel(99, 90), background.rgb());
    QCOMPARE(zero.pixel(97, 87), background.rgb());
    // The label, inside at the top left.
    QVERIFY(zero.pixel(14, 24) != background.rgb());

    // Page 1's area from (100, 5) to (139, 34) is outlined at its bottom-right corner in the
    // picture read from the BMP.
    QCOMPARE(QImage(path("out/drawn/1.png")).pixel(139, 34), outline);
    // A page without areas is its picture.
    const QImage two(path("out/drawn/2.png"));
    // Both sides are converted to one format so that only pixels are compared, whatever format
    // each file loads in.
    QCOMPARE(two.convertToFormat(QImage::Format_RGB32),
        QImage(path("pages/2.png")).convertToFormat(QImage::Format_RGB32));
}

// Uses makeInput's file unchanged, including the record for page 7 that has no picture.
void TestLumoTouchRender::pagesWithoutPicture()
{
    makeInput();
    const ProgramRun result = run({ "render", "HmiConfig.bin", "--pages", "pages", "-o", "out" });
    QCOMPARE(result.exitCode, 0);
    // Records are numbered from zero, so the third record is "record 2". The warning names its
    // page and top-left corner, and the exit code stays 0.
    QCOMPARE(result.err,
        QByteArray("lumo render: warning: record 2 (page 7, area at (0, 0)) is not drawn: "
                   "'pages' has no picture of page 7\n"));
    // No 7.png is made for the page without a picture.
    QCOMPARE(QDir(path("out")).entryList(QDir::Files), QStringList({ "0.png", "1.png", "2.png" }));
    // The remaining records are still drawn after the skipped one.
    QCOMPARE(QImage(path("out/0.png")).pixel(99, 89), outline);
}

// Each row gives the touch file, page folder and output argument, plus the text expected right
// after "lumo render: ". The files named here are created by refused before the program runs.
void TestLumoTouchRender::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("no touch file") << "none.bin"
                                   << "pages"
                                   << "out"
                                   << "cannot read 'none.bin'";
    // short.bin is the first 32 bytes of HmiConfig.bin, so the error is reported at offset 32, the
    // point where the data stops.
    QTest::newRow("touch file cut short")
        << "short.bin"
        << "pages"
        << "out"
        << "'short.bin' is not a sound touch configuration file: error at offset 32: the file "
           "ends without the end mark FF FF";
    QTest::newRow("no page folder") << "HmiConfig.bin"
                                    << "nowhere"
                                    << "out"
                                    << "the page folder 'nowhere' is not a folder";
    QTest::newRow("no pictures") << "HmiConfig.bin"
                                 << "empty"
                                 << "out"
                                 << "'empty' holds no page pictures";
    // "./pages/", with its leading dot and trailing slash, must still be recognised as the page
    // folder.
    QTest::newRow("output is the page folder") << "HmiConfig.bin"
                                               << "pages"
                                               << "./pages/"
                                               << "the output folder './pages/' is the page folder";
    QTest::newRow("output is a file") << "HmiConfig.bin"
                                      << "pages"
                                      << "HmiConfig.bin"
                                      << "the output 'HmiConfig.bin' is not a folder";
    // "broken" holds a complete 0.png and a 3.png that is page 2's picture missing its last 20
    // bytes; the message names page 3.
    QTest::newRow("picture cut short") << "HmiConfig.bin"
                                       << "broken"
                                       << "out"
                                       << "cannot read the picture of page 3";
}

void TestLumoTouchRender::refused()
{
    QFETCH(QString, file);
    QFETCH(QString, pages);
    QFETCH(QString, output);
    QFETCH(QString, message);
    makeInput();
    // Every row gets the same set of files, whichever ones it actually uses.
    writeFile(path("short.bin"), fileBytes(path("HmiConfig.bin")).left(32));
    QVERIFY(QDir(m_dir->path()).mkpath("empty"));
    QVERIFY(QDir(m_dir->path()).mkpath("broken"));
    QVERIFY(QFile::copy(path("pages/0.png"), path("broken/0.png")));
    writeFile(path("broken/3.png"), fileBytes(path("pages/2.png")).chopped(20));
    // Snapshots taken before the run, so the end of the test can show that a refusal modified
    // neither the inputs nor the page folder.
    const QByteArray config = fileBytes(path("HmiConfig.bin"));
    const QStringList pictures = QDir(path("pages")).entryList(QDir::Files);

    const ProgramRun result = run({ "render", file, "--pages", pages, "-o", output });
    // Refusals exit with 1 and write nothing to stdout.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    // Only the start of stderr is fixed, so text after the message may vary.
    QVERIFY2(result.err.startsWith("lumo render: " + message.toUtf8()), result.err.constData());
    // No "out" folder may be left behind, so a refusal happens before any output is created.
    QVERIFY(!QFile::exists(path("out")));
    QCOMPARE(QDir(path("pages")).entryList(QDir::Files), pictures);
    QCOMPARE(fileBytes(path("HmiConfig.bin")), config);
}

// QTEST_MAIN supplies main; the .moc include is needed because this Q_OBJECT class is declared in
// the .cpp file.
QTEST_MAIN(TestLumoTouchRender)
#include "tst_lumotouchrender.moc"
