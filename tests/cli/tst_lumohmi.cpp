/*
 * Tests the "hmi" command of the lumo program, which reads a saved touch project (an XML file of
 * canvas pages holding rect areas) and writes a binary touch configuration file. Each test gets a
 * fresh temporary folder from init and builds a project there, either through TouchWorkspace or by
 * writing the XML text directly. It then runs the program as a separate process and checks its
 * exit code, stdout, stderr and output bytes. The workspace's own getHmiConfig output is the
 * reference that the command line must match byte for byte. Exit codes separate success (0),
 * refused input (1) and misused arguments (2), and refusals must leave no output file behind.
 */
#include "toucharea.h"
#include "pagescene.h"
#include "testfiles.h"
#include "programrun.h"
#include "unwritable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "drawscene.h"
#include "graphicsrectitem.h"
#include "scriptedprompt.h"
#include "touchworkspace.h"

namespace {

// Fails the running test if the file cannot be opened for writing or if fewer bytes are written
// than given.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The 1x1 rect given to the constructor is only a seed: setWidth, setHeight and setPos then give
// the area its real box, keeping fractions such as 10.7. The three numbers stored through
// touchFields become the jump page, pressed page and command of the area's record.
GraphicsRectItem *addArea(PageScene *scene, const QRectF &box, int picNum, int pressedPage,
    int command, bool round = false)
{
    auto *area = new TouchArea(QRect(0, 0, 1, 1), round);
    area->setWidth(box.width());
    area->setHeight(box.height());
    area->setPos(box.topLeft());
    touchFields(area)->picNum = picNum;
    touchFields(area)->pressedPage = pressedPage;
    touchFields(area)->command = command;
    scene->addItem(area);
    return area;
}

// Pages 7, 2 and 40 with areas of every kind the device file treats apart.
void drawProject(TouchWorkspace *ws)
{
    PageScene *two = ws->pages.at(2)->scene.get();
    addArea(two, QRectF(10.7, 20.2, 30.9, 5.5), 4, 0, 0x1234);
    addArea(two, QRectF(-3.5, 100.25, 50, 20), 7, -1, -1, true);
    addArea(two, QRectF(0, 0, 0, 12), 1, 1, 1);
    GraphicsRectItem *low = addArea(two, QRectF(200, 10, 60.4, 60.6), 40, 2, 0xFFFF);
    low->setZValue(-1);
    PageScene *seven = ws->pages.at(7)->scene.get();
    GraphicsRectItem *a = addArea(seven, QRectF(1, 1, 10, 10), 2, -1, 10);
    GraphicsRectItem *b = addArea(seven, QRectF(20, 1, 10, 10), 2, -1, 11);
    seven->createGroup({ a, b });
    addArea(seven, QRectF(300, 200, 100, 50), 100, 100, 0x00FF)->setRotation(45);
}

} // namespace

class TestLumoHmi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameBytesAsGenerate();
    void workedExample();
    void copiedProjectSameBytes();
    void missingPicturesNamed();
    void refused_data();
    void refused();
    void pageNumbers_data();
    void pageNumbers();
    void damaged_data();
    void damaged();
    void writeFailure_data();
    void writeFailure();
    void usage_data();
    void usage();
    void help();

private:
    // Runs the lumo binary from the temporary folder, so tests pass relative paths such as
    // "in.hmi" and then look for the outputs with path().
    ProgramRun run(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir->path());
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void makeProject(const QList<int> &numbers);

    // Each of these is recreated in init and released in cleanup, so no test sees another test's
    // files or workspace.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<TouchWorkspace> m_ws;
};

// The "project" subfolder is where makeProject creates its project.
void TestLumoHmi::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("project"));
    m_prompt.reset(new ScriptedPrompt);
    m_ws.reset(new TouchWorkspace);
}

// Releases in the reverse order of init, with the temporary folder last, so the workspace and
// prompt are gone before the folder they worked in is removed.
void TestLumoHmi::cleanup()
{
    QCoreApplication::processEvents();
    m_ws.reset();
    m_prompt.reset();
    m_dir.reset();
}

// Writes one 480x272 picture named "<number>.png" per number in the temporary folder and adds them
// to a project in "project". The tests then reach the resulting pages as pages.at(number), for
// example pages.at(2) after makeProject({ 7, 2, 40 }).
void TestLumoHmi::makeProject(const QList<int> &numbers)
{
    m_ws->createPro(path("project"));
    QStringList files;
    for (int number : numbers) {
        files.append(path(QStringLiteral("%1.png").arg(number)));
        QImage picture(480, 272, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(files.last()));
    }
    int wrong = 0;
    m_ws->addPic(files, wrong);
    m_ws->copyPic(m_ws->pages);
}

void TestLumoHmi::sameBytesAsGenerate()
{
    makeProject({ 7, 2, 40 });
    drawProject(m_ws.data());
    m_ws->save();
    m_ws->getHmiConfig();
    const QByteArray generated = fileBytes(path("project/HmiConfig.bin"));
    // Seven areas are drawn, but each record takes 16 bytes (eight 16-bit fields, as workedExample
    // shows) and the file ends with two more bytes. So this size says exactly four of the seven
    // areas yield a record.
    QCOMPARE(generated.size(), 4 * 16 + 2);

    // A successful run must be silent, with nothing on stdout or stderr.
    const ProgramRun result = run({ "hmi", "project/LMprj.hmi", "-o", "out.bin" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(fileBytes(path("out.bin")), generated);

    // The tool's own reading of the saved project writes the same bytes again.
    m_ws->openByPath(path("project/LMprj.hmi"));
    m_ws->getHmiConfig();
    QCOMPARE(fileBytes(path("project/HmiConfig.bin")), generated);
}

void TestLumoHmi::workedExample()
{
    makeProject({ 3 });
    addArea(m_ws->pages.at(3)->scene.get(), QRectF(10.7, 20.2, 30.9, 5.5), 4, 0, 0x1234);
    m_ws->save();
    const ProgramRun result = run({ "hmi", "project/LMprj.hmi", "--output", "HmiConfig.bin" });
    QCOMPARE(result.exitCode, 0);
    // This is one record in big-endian 16-bit words. Page 3 comes first. Then left 0x000A = 10 and
    // top 0x0014 = 20, from x 10.7 and y 20.2. Then right 0x0027 = 39 = 10 + 30 - 1 and bottom
    // 0x0018 = 24 = 20 + 5 - 1, using widths 30.9 and 5.5 cut to whole numbers. Then jump page 4,
    // pressed page 0, command 0x1234 and the closing FFFF.
    QCOMPARE(fileBytes(path("HmiConfig.bin")),
        QByteArray::fromHex("0003000A001400270018000400001234FFFF"));
}

// A project folder copied or cloned elsewhere, its old place gone, builds as it did.
void TestLumoHmi::copiedProjectSameBytes()
{
    makeProject({ 7, 2, 40 });
    drawProject(m_ws.data());
    m_ws->save();
    // The original output is built while the project is still in place, to serve as the reference.
    const ProgramRun original = run({ "hmi", "project/LMprj.hmi", "-o", "original.bin" });
    QVERIFY2(original.exitCode == 0, original.err.constData());
    QVERIFY(copyFolder(path("project"), path("copy")));
    // Once the source folder is deleted, the copy can only build from what lies in its own folder.
    QVERIFY(QDir(path("project")).removeRecursively());

    const ProgramRun result = run({ "hmi", "copy/LMprj.hmi", "-o", "copy.bin" });
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(fileBytes(path("copy.bin")), fileBytes(path("original.bin")));
}

void TestLumoHmi::missingPicturesNamed()
{
    QVERIFY(QDir(m_dir->path()).mkpath("gone/images"));
    QVERIFY(QImage(480, 272, QImage::Format_RGB32).save(path("gone/images/2.png")));
    // Page 1's picture exists nowhere. Page 2's absolute path is gone, but gone/images/2.png
    // exists. Page 3's relative path images/3.png has no file.
    writeFile(path("gone/LMprj.hmi"),
        "<!DOCTYPE Lumo_ZAF_Tool><scenes>"
        "<canvas width=\"480\" height=\"272\" file=\"/nowhere/1.png\" key=\"1\">"
        "<rect rotate=\"0\" x=\"1\" y=\"2\" z=\"0\" width=\"3\" height=\"4\" picNum=\"5\" "
        "catoonNum=\"6\" commond=\"7\"/></canvas>"
        "<canvas width=\"480\" height=\"272\" file=\"/nowhere/2.png\" key=\"2\"/>"
        "<canvas width=\"480\" height=\"272\" file=\"images/3.png\" key=\"3\"/></scenes>");
    const ProgramRun result = run({ "hmi", "gone/LMprj.hmi", "-o", "out.bin" });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    // Both missing pictures are reported in one run, in page order, while page 2 is found through
    // the images folder.
    QCOMPARE(result.err,
        QByteArray("lumo hmi: project file 'gone/LMprj.hmi': picture '/nowhere/1.png' is not "
                   "found, neither there nor in the project's images folder\n"
                   "lumo hmi: project file 'gone/LMprj.hmi': picture 'images/3.png' is not "
                   "found, neither there nor in the project's images folder\n"));
    QVERIFY(!QFile::exists(path("out.bin")));
}

void TestLumoHmi::refused_data()
{
    QTest::addColumn<QByteArray>("project"); // null: no project file at all
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    const QByteArray onePage = "<scenes><canvas file=\"\" key=\"1\"/></scenes>";
    // A null array makes refused() write nothing, so "in.hmi" is absent.
    QTest::newRow("missing") << QByteArray() << "out.bin"
                             << "cannot read project file";
    QTest::newRow("damaged") << QByteArray("<scenes><canvas key=\"1\"><rect x=></canvas>")
                             << "out.bin"
                             << "is damaged at line 1, column";
    QTest::newRow("no pages") << QByteArray("<scenes/>") << "out.bin"
                              << "has no pages";
    // An empty but non-null array writes a zero-length file, and that file is refused as having no
    // pages rather than as damaged.
    QTest::newRow("empty file") << QByteArray("") << "out.bin"
                                << "has no pages";
    // The first 30 characters end inside the canvas tag, in the middle of the key value.
    QTest::newRow("truncated") << onePage.left(30) << "out.bin"
                               << "is damaged at line 1, column";
    // The explicit length keeps the two trailing zero bytes, where the plain C-string constructor
    // would stop at the first one.
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10) << "out.bin"
                             << "is damaged at line 1, column";
    // The output names the "folder" directory that refused() creates, with "kept" inside it.
    QTest::newRow("output is a folder") << onePage << "folder"
                                        << "cannot write";
}

void TestLumoHmi::refused()
{
    QFETCH(QByteArray, project);
    QFETCH(QString, output);
    QFETCH(QString, message);
    if (!project.isNull())
        writeFile(path("in.hmi"), project);
    // This is made for every row: in the folder row it is the output target, and in the others it
    // shows that nothing touched it.
    QVERIFY(QDir(m_dir->path()).mkpath("folder/kept"));
    const ProgramRun result = run({ "hmi", "in.hmi", "-o", output });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("lumo hmi: ") && result.err.contains(message.toUtf8()),
        result.err.constData());
    QVERIFY(!QFile::exists(path("out.bin")));
    QVERIFY(QFileInfo(path("folder/kept")).isDir());
    // QDir::Files leaves out the "project" and "folder" directories, so this checks that the run
    // left no file beside the input.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
        project.isNull() ? QStringList() : QStringList { "in.hmi" });
}

void TestLumoHmi::pageNumbers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("picNum");
    QTest::addColumn<int>("catoonNum");
    QTest::addColumn<QString>("refusal"); // empty: written, and read back the same
    // The area lies at x 10.5, y 20, which the message shows as (10, 20).
    const QString area = QStringLiteral("Page %1, area at (10, 20): ");
    const QString pageRange = QStringLiteral("the page number %1 cannot be stored. Pages with "
                                             "touch areas run from 0 to 65279 (0xFEFF)");
    const QString jumpRange = QStringLiteral("the jump page %1 cannot be stored. Jump pages run "
                                             "from 0 to 32767, or -1 for none");
    const QString pressedRange = QStringLiteral("the animation page %1 cannot be stored. "
                                                "Animation pages run from 0 to 32767, or -1 "
                                                "for none");
    QTest::newRow("page 0") << "0" << 0 << 0 << QString();
    QTest::newRow("page 0xFEFF") << "65279" << 32767 << 32767 << QString();
    QTest::newRow("no targets") << "3" << -1 << -1 << QString();
    // 0xFF00 and 0xFFFF fit in 16 bits and pass parsing, but they lie above the page limit 0xFEFF,
    // so they get the "cannot be stored" refusal.
    QTest::newRow("page 0xFF00") << "65280" << 1 << 1 << area.arg(65280) + pageRange.arg(65280);
    QTest::newRow("page 0xFFFF") << "65535" << 1 << 1 << area.arg(65535) + pageRange.arg(65535);
    // Numbers beyond the 16 bits of a field are refused already as damage to the project.
    const QString beyond
        = QStringLiteral("%1=\"%2\" is outside %3 ... 65535, which the file can hold");
    // A key of -1 or 99999 falls outside the 0 ... 65535 parse range, so it is reported as damage
    // naming the attribute.
    QTest::newRow("page -1") << "-1" << 1 << 1 << beyond.arg("key", "-1", "0");
    QTest::newRow("page 99999") << "99999" << 1 << 1 << beyond.arg("key", "99999", "0");
    QTest::newRow("jump 32768") << "3" << 32768 << -1 << area.arg(3) + jumpRange.arg(32768);
    // 99999 fails picNum's parse range of -32768 ... 65535. 32768 and 0xFF00 pass that range and
    // are refused only by the 0 ... 32767 jump range.
    QTest::newRow("jump 99999") << "3" << 99999 << -1 << beyond.arg("picNum", "99999", "-32768");
    QTest::newRow("jump 0xFF00") << "3" << 0xFF00 << -1 << area.arg(3) + jumpRange.arg(65280);
    // -1 is the only negative jump page accepted, so -2 parses but is refused.
    QTest::newRow("jump -2") << "3" << -2 << -1 << area.arg(3) + jumpRange.arg(-2);
    QTest::newRow("pressed 99999")
        << "3" << -1 << 99999 << beyond.arg("catoonNum", "99999", "-32768");
    // -32768 is the lowest value that parses, and the animation page range still refuses it.
    QTest::newRow("pressed -32768") << "3" << 5 << -32768 << area.arg(3) + pressedRange.arg(-32768);
}

// Page 1 holds a plain 5x5 area, and the page under test holds one area with the row's numbers and
// command 7. Refusals must name the project file and the row's message; accepted rows are read
// back with the "dump" command.
void TestLumoHmi::pageNumbers()
{
    QFETCH(QString, page);
    QFETCH(int, picNum);
    QFETCH(int, catoonNum);
    QFETCH(QString, refusal);
    writeFile(path("in.hmi"),
        QStringLiteral("<scenes><canvas file=\"\" key=\"1\"><rect x=\"0\" y=\"0\" width=\"5\" "
                       "height=\"5\"/></canvas><canvas file=\"\" key=\"%1\"><rect x=\"10.5\" "
                       "y=\"20\" width=\"30\" height=\"40\" picNum=\"%2\" catoonNum=\"%3\" "
                       "commond=\"7\"/></canvas></scenes>")
            .arg(page)
            .arg(picNum)
            .arg(catoonNum)
            .toUtf8());
    const ProgramRun result = run({ "hmi", "in.hmi", "-o", "out.bin" });
    if (!refusal.isEmpty()) {
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith("lumo hmi: project file 'in.hmi'")
                && result.err.contains(refusal.toUtf8()),
            result.err.constData());
        // Range refusals, unlike damage, must end by saying that no file is written.
        if (refusal.contains(QLatin1String("cannot be stored")))
            QVERIFY(result.err.endsWith("No touch configuration file is written.\n"));
        QVERIFY(!QFile::exists(path("out.bin")));
        return;
    }
    QCOMPARE(result.exitCode, 0);
    const ProgramRun dump = run({ "dump", "out.bin" });
    QCOMPARE(dump.exitCode, 0);
    // Read back, x 10.5 with width 30 gives left 10 and right 39, and y 20 with height 40 gives
    // top 20 and bottom 59. The picNum and catoonNum values come back unchanged, -1 included.
    const QByteArray expected = QStringLiteral("page=%1 left=10 top=20 right=39 bottom=59 "
                                               "picNum=%2 catoonNum=%3 commond=0x0007")
                                    .arg(page)
                                    .arg(picNum)
                                    .arg(catoonNum)
                                    .toUtf8();
    QVERIFY2(dump.out.contains(expected), dump.out.constData());
}

// A project that lumo hmi turns into a file when it is sound, damaged once in each row.
const char soundProject[]
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE Lumo_ZAF_Tool>\n"
      "<scenes>\n"
      "    <canvas width=\"480\" height=\"272\" file=\"1.png\" key=\"1\">\n"
      "        <rect rotate=\"0\" x=\"10\" y=\"20\" z=\"0\" width=\"30\" height=\"5\" "
      "picNum=\"4\" catoonNum=\"-1\" commond=\"4660\"/>\n"
      "    </canvas>\n"
      "    <canvas width=\"480\" height=\"272\" file=\"2.png\" key=\"2\"/>\n"
      "</scenes>\n";

// Each row replaces the first occurrence of "from" with "to" in soundProject, and "message" is
// what the first error line must contain. The sound row changes nothing.
void TestLumoHmi::damaged_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // With the rect's other eight attributes, this gives 79, past the limit of 64. The first error
    // line must name that limit rather than the unknown attribute a0.
    QString crowded = QStringLiteral("picNum=\"4\"");
    for (int i = 0; i < 70; ++i)
        crowded += QStringLiteral(" a%1=\"0\"").arg(i);
    QTest::newRow("sound") << QString() << QString() << QString();
    QTest::newRow("jump page not a number") << "picNum=\"4\""
                                            << "picNum=\"4h\""
                                            << "picNum=\"4h\" is not a number";
    QTest::newRow("command beyond 16 bits") << "commond=\"4660\""
                                            << "commond=\"70000\""
                                            << "commond=\"70000\" is outside -32768 ... 65535";
    QTest::newRow("x beyond 16 bits") << "x=\"10\""
                                      << "x=\"70011\""
                                      << "x=\"70011\" is outside -32768 ... 65535";
    QTest::newRow("page key not a number") << "key=\"2\""
                                           << "key=\"2x\""
                                           << "key=\"2x\" is not a number";
    QTest::newRow("rect misspelt") << "<rect"
                                   << "<rekt"
                                   << "unknown element rekt";
    QTest::newRow("attribute misspelt") << "commond"
                                        << "commonb"
                                        << "unknown attribute commonb of rect";
    QTest::newRow("two canvases, one key")
        << "key=\"2\""
        << "key=\"1\""
        << "a second canvas with key 1 replaces the one at line 4";
    QTest::newRow("junk after the root") << "</scenes>"
                                         << "</scenes>junk"
                                         << "Extra content at end of document";
    QTest::newRow("element with too many attributes")
        << "picNum=\"4\"" << crowded << "an element with more than 64 attributes";
}

void TestLumoHmi::damaged()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QString text = QString::fromLatin1(soundProject);
    // With an empty "from", at is -1 and the text stays sound. The line computed next is then
    // unused.
    const int at = from.isEmpty() ? -1 : text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
    const int line = text.left(at).count(QLatin1Char('\n')) + 1;
    writeFile(path("in.hmi"), text.toUtf8());
    // The pictures named by the two canvases are written, so only the damage can cause a refusal.
    for (const char *picture : { "1.png", "2.png" })
        QVERIFY(QImage(480, 272, QImage::Format_RGB32).save(path(picture)));

    const ProgramRun result = run({ "hmi", "in.hmi", "-o", "out.bin" });
    if (from.isEmpty()) {
        QCOMPARE(result.exitCode, 0);
        // A sound project yields one record for page 1, with catoonNum -1 stored as FFFF and
        // commond 4660 as 0x1234, then the closing FFFF.
        QCOMPARE(fileBytes(path("out.bin")),
            QByteArray::fromHex("0001000A0014002700180004FFFF1234FFFF"));
        return;
    }
    QCOMPARE(result.exitCode, 1);
    // Only the first line of stderr has to carry the place and message of the damage.
    const QString first = QString::fromUtf8(result.err.split('\n').first());
    const QRegularExpression place(QStringLiteral(
        "^lumo hmi: project file 'in.hmi' is damaged at line (\\d+), column (\\d+): (.+)$"));
    const QRegularExpressionMatch match = place.match(first);
    QVERIFY2(match.hasMatch(), result.err.constData());
    QCOMPARE(match.captured(1).toInt(), line);
    // The column's exact value is left open; it only has to be positive.
    QVERIFY(match.captured(2).toInt() > 0);
    QVERIFY2(match.captured(3).contains(message), result.err.constData());
    QVERIFY(!QFile::exists(path("out.bin")));
}

void TestLumoHmi::writeFailure_data()
{
    addUnwritableRows();
}

void TestLumoHmi::writeFailure()
{
    QFETCH(Unwritable, destination);
    writeFile(path("in.hmi"),
        "<scenes><canvas file=\"\" key=\"1\"><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" "
        "picNum=\"2\"/></canvas></scenes>");
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    UnwritableDestination target(destination, path("out"), QStringLiteral("HmiConfig.bin"));
    // If this platform cannot make the destination unwritable, the row is skipped rather than
    // counted as passed.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    const ProgramRun result = run({ "hmi", "in.hmi", "-o", target.path() });
    // This unblocks right after the run, before any check can return early, so a failing check
    // still leaves the folder unblocked.
    target.unblock();
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("lumo hmi: ") && result.err.contains(target.path().toUtf8()),
        result.err.constData());
    QCOMPARE(target.changes(), QString());
}

void TestLumoHmi::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row misuses the arguments: no project, no output, two projects, or an unknown option.
    QTest::newRow("nothing") << QStringList { "hmi" };
    QTest::newRow("no output") << QStringList { "hmi", "in.hmi" };
    QTest::newRow("two projects") << QStringList { "hmi", "a.hmi", "b.hmi", "-o", "out.bin" };
    QTest::newRow("unknown option") << QStringList { "hmi", "--pages", "in.hmi", "-o", "out.bin" };
}

void TestLumoHmi::usage()
{
    QFETCH(QStringList, arguments);
    const ProgramRun result = run(arguments);
    // Misuse exits with 2 and points to "lumo hmi --help" on stderr.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY(result.err.contains("lumo hmi --help"));
}

void TestLumoHmi::help()
{
    const ProgramRun result = run({ "hmi", "--help" });
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("Usage: lumo hmi PROJECT.hmi -o HmiConfig.bin\n"));
    QVERIFY(result.out.contains("FF FF"));

    // The program's top-level help must list hmi among its commands.
    const ProgramRun overview = run({ "--help" });
    QCOMPARE(overview.exitCode, 0);
    QVERIFY(overview.out.contains("  hmi "));
}

QTEST_MAIN(TestLumoHmi)
#include "tst_lumohmi.moc"
