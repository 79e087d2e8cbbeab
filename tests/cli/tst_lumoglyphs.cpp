/*
 * Checks `lumo glyphs`, which draws chosen characters of an icon font, or keyed SVG icons, into a
 * sheet picture and adds it to a project as a font image that `lumo zaf` then builds. init gives
 * each test a fresh folder whose out/ holds SVGs, key maps and damaged fonts. Arguments written as
 * "@out/..." name the files that path() reaches there. Every run gets TMPDIR and XDG_RUNTIME_DIR
 * inside out/, so a run's lock and leftovers can be inspected. Output is checked against `lumo
 * dump` of the built file, and several tests stop runs with signals to test cleanup and locking.
 */
#include "damagedfonts.h"
#include "programrun.h"
#include "testfiles.h"

#include <functional>

#include <zlib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// These are installed system fonts. Tests that need one skip when it is absent.
const QString awesome
    = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");
const QString material = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
const QString materialWoff = QStringLiteral(
    "/usr/share/fonts/woff/material-design-icons-iconfont/MaterialIcons-Regular.woff");

// A 24 x 24 icon with a single filled path.
const char homeSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                       "<path d='M12 3l9 8h-3v9h-5v-6h-2v6H6v-9H3z' fill='#4af'/></svg>";
// A 10 x 20 picture, not square, holding a red circle.
const char dotSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                      "<circle cx='5' cy='10' r='4' fill='red'/></svg>";

// A small .svgz that inflates to an SVG start tag and `size` bytes of spaces after it.
QByteArray gzipBomb(qint64 size)
{
    // A windowBits of 16 + MAX_WBITS makes deflate write a gzip wrapper, the format .svgz files
    // use, at the highest compression level.
    z_stream stream = {};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed;
    QByteArray out(64 * 1024, '\0');
    // deflate runs again for as long as it fills the whole 64 KiB buffer. A call that leaves room
    // has taken all of its input or, with Z_FINISH, has ended the stream.
    const auto feed = [&](const QByteArray &bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        stream.avail_in = uInt(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            packed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    feed("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>", Z_NO_FLUSH);
    const QByteArray spaces(1024 * 1024, ' ');
    // Spaces go in 1 MiB at a time, with a shorter last chunk. 257 MiB takes 257 full chunks.
    for (qint64 left = size; left > 0; left -= spaces.size())
        feed(spaces.left(int(qMin<qint64>(left, spaces.size()))), Z_NO_FLUSH);
    // Z_FINISH after the closing tag flushes everything and writes the gzip trailer.
    feed("</svg>", Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

// The files in `folder` and below, by their paths inside it.
QStringList filesIn(const QString &folder)
{
    // Hidden and system files count too, and subfolders are searched. A folder that does not exist
    // gives an empty list, which lets tests treat "absent" and "empty" alike.
    QStringList files;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The pictures the canvases of a project file name, by their paths inside `folder`.
QStringList picturesOf(const QString &project, const QString &folder)
{
    // The canvases' file attributes are taken straight from the text, each made relative to
    // `folder` and sorted.
    QStringList pictures;
    const QRegularExpression file(QStringLiteral(" file=\"([^\"]+)\""));
    QRegularExpressionMatchIterator it = file.globalMatch(QString::fromUtf8(fileBytes(project)));
    while (it.hasNext())
        pictures.append(QDir(folder).relativeFilePath(it.next().captured(1)));
    pictures.sort();
    return pictures;
}

// "key x y w h" of every character that `lumo dump` shows of a ZAF file's only font.
QStringList dumpedCharacters(const QByteArray &dump)
{
    // Keys are upper-cased, so "0x4a" gives "4A", to match the hex keys that glyphs prints.
    // MultilineOption lets ^ match at each line start. Only font[0] lines count.
    QStringList characters;
    const QRegularExpression line(
        QStringLiteral(
            "^font\\[0\\]\\.char\\[0x([0-9a-f]{2})\\] x=(\\d+) y=(\\d+) w=(\\d+) h=(\\d+)"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(QString::fromUtf8(dump));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        characters.append(QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(match.captured(1).toUpper(), match.captured(2),
                                  match.captured(3), match.captured(4), match.captured(5)));
    }
    return characters;
}

// The same, from the lines lumo glyphs printed ("key codepoint x y w h").
QStringList printedCharacters(const QByteArray &out)
{
    // The first line is the number of the new font image and is skipped. Field 1, the code point,
    // is dropped: "42 - 48 0 48 48" becomes "42 48 0 48 48", the same form as dumpedCharacters.
    QStringList characters;
    const QList<QByteArray> lines = out.trimmed().split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        characters.append(QString::fromLatin1(
            fields[0] + ' ' + fields[2] + ' ' + fields[3] + ' ' + fields[4] + ' ' + fields[5]));
    }
    std::sort(characters.begin(), characters.end());
    return characters;
}

} // namespace

// lumo glyphs: a font image from an icon font or SVG icons, added to a project that lumo zaf
// then builds.
class TestLumoGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void iconFontBuilds_data();
    void iconFontBuilds();
    void examplePicturesAsMadeWithQt5();
    void samePicturesOnEveryDesktop_data();
    void samePicturesOnEveryDesktop();
    void svgIconsKeyedByName();
    void addsTheNextFontImage();
    void relativeProjectStaysRelative();
    void refused_data();
    void refused();
    void usage_data();
    void usage();
    void picturesNotMadeByItKept();
    void nothingOfTheUsersTouchedWhenTheProjectCannotBeWritten();
    void refusedBeyond1020FontImages();
    void additionsAtOnceBothKept();
    void refusedWithoutALock();
    void stoppedByTermLeavesNothing_data();
    void stoppedByTermLeavesNothing();
    void killedRunClearedByTheNext_data();
    void killedRunClearedByTheNext();

private:
    // lumo keeps the project's lock and notes in the temporary folder: the test's own.
    QProcessEnvironment environment() const
    {
        // Every run and every started process gets this environment. init makes both folders.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), path("tmp"));
        // Else Qt makes its runtime folder in the temporary one.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        return environment;
    }
    ProgramRun run(const QStringList &arguments)
    {
        // The arguments go through expandFolders with the test folder before the program starts.
        return runProgram(QStringLiteral(LUMO_BINARY), expandFolders(arguments, *m_dir),
            m_dir->path(), environment());
    }
    void start(QProcess *process, const QStringList &arguments)
    {
        // This is the asynchronous form of run(), for tests that watch or stop the process while
        // it works, with the same environment and working folder.
        process->setProcessEnvironment(environment());
        process->setWorkingDirectory(m_dir->path());
        process->start(QStringLiteral(LUMO_BINARY), expandFolders(arguments, *m_dir));
        QVERIFY(process->waitForStarted());
    }
    // Stops `process` with SIGTERM (or SIGKILL) as soon as `seen` holds; false when it
    // finished first.
    static bool stopWhen(QProcess *process, const std::function<bool()> &seen, bool kill)
    {
        // waitForFinished(0) polls without blocking, and `seen` is checked about every 100
        // microseconds. After a signal, the wait uses the default timeout.
        while (!process->waitForFinished(0) && process->state() != QProcess::NotRunning) {
            if (seen()) {
                kill ? process->kill() : process->terminate();
                process->waitForFinished();
                return true;
            }
            QThread::usleep(100);
        }
        return false;
    }
    QStringList longAddition() const
    {
        // This adds 256 characters (0xF000 through 0xF0FF) at 64 pixels, a run long enough to be
        // stopped partway.
        return { "glyphs", "--font", awesome, "--codepoints", "0xF000-0xF0FF", "--size", "64",
            "--add-to", "@out/p/lumo.prozaf" };
    }
    // Every file a test touches lives under out/ of the temporary folder.
    QString path(const QString &name) const { return m_dir->filePath("out/" + name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        // The folder must exist already. An existing file is replaced.
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // init replaces this for every test. Resetting it deletes the previous folder with everything
    // a run left in it.
    QScopedPointer<QTemporaryDir> m_dir;
    // This folder lasts for the whole test run, so bomb.svgz is made only once.
    QTemporaryDir m_shared;
};

void TestLumoGlyphs::initTestCase()
{
    QVERIFY(m_shared.isValid());
    // Past the input limit of 256 MiB, from a file of about 260 KiB.
    QFile bomb(m_shared.filePath("bomb.svgz"));
    QVERIFY(bomb.open(QIODevice::WriteOnly));
    // 257 MiB is 269484032 bytes, which is past the 268435456 bytes (256 MiB) named in the
    // refusal.
    bomb.write(gzipBomb(257 * 1024 * 1024));
}

void TestLumoGlyphs::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("out/svg"));
    QVERIFY(QDir(m_dir->path()).mkpath("out/nokey"));
    QVERIFY(QDir(m_dir->path()).mkpath("out/tmp"));
    QVERIFY(QDir(m_dir->path()).mkpath("out/runtime"));
    // The runtime folder is made owner-only because Qt complains on standard error about other
    // permissions. refused() allows exactly one line there.
    QVERIFY(QFile::setPermissions(
        path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir(m_dir->path()).mkpath("out/with-picture"));
    const QByteArray svgOpen = "<svg xmlns='http://www.w3.org/2000/svg' "
                               "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 24 24'>";
    // The SVG refers to a picture beside it, which lumo must refuse.
    write("with-picture/41-picture.svg",
        svgOpen + "<image width='24' height='24' xlink:href='red.ppm'/></svg>");
    write("with-picture/red.ppm", "P3\n1 1\n255\n255 0 0\n");
    // The "Q x 4" has a letter where a number belongs, so Qt loads only part of the path.
    write("truncated.svg", svgOpen + "<path d='M2 2 L20 2 L20 20 Q x 4 Z'/></svg>");
    // The key carries a sign, which the key map's "codepoint key" format refuses.
    write("signed-key.txt", "0xF000 +4\n");
    write("twice.txt", "0xF000 41\n0xF000 42\n");
    const QByteArray font = fileBytes(awesome);
    // cutShortFont and fontWithDamagedOutlines make the two damaged fonts from the installed
    // font's bytes.
    write("cut-short.ttf", cutShortFont(font, 82774));
    write("damaged.ttf", fontWithDamagedOutlines(font));
    write("nokey/dot.svg", dotSvg);
    write("svg/41-home.svg", homeSvg);
    write("svg/42-dot.svg", dotSvg);
    write("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><path d=");
    // Two code points share key 41. The first line is a comment in the key map.
    write("keys.txt", "# code point, key\n0xF000 41\n0xF001 41\n");
    write("not-a-font.ttf", "plain text");
}

void TestLumoGlyphs::iconFontBuilds_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("codePoints");
    QTest::addColumn<QStringList>("keys");
    // The font lacks 0xF00F, so four characters are drawn, keyed 30 through 33.
    QTest::newRow("Font Awesome, one missing")
        << awesome << "0xF000-0xF003, 0xF00F" << QStringList({ "--key-start", "30" });
    // These two code points get default keys, since no key start is given.
    QTest::newRow("Material Icons WOFF") << materialWoff << "0xE88A, 0xE8B8" << QStringList();
    // The same list as the first row with spaces around "-" and ",", which must be accepted.
    QTest::newRow("range with spaces")
        << awesome << "0xF000 - 0xF003 , 0xF00F" << QStringList({ "--key-start", "30" });
}

// The printed characters are the ones the built file carries, at the keys given.
void TestLumoGlyphs::iconFontBuilds()
{
    // In every row, the sheet is added, the project is built, the ZAF is dumped, and the dumped
    // characters must be exactly the ones glyphs printed.
    QFETCH(QString, font);
    QFETCH(QString, codePoints);
    QFETCH(QStringList, keys);
    if (!QFileInfo::exists(font))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    const ProgramRun glyphs
        = run(QStringList({ "glyphs", "--font", font, "--codepoints", codePoints, "--size", "32",
                  "--add-to", "@out/p/lumo.prozaf" })
            + keys);
    QCOMPARE(glyphs.exitCode, 0);
    // The project is new, so the sheet becomes font image 0.
    QVERIFY(glyphs.out.startsWith("0\n"));
    // A warning appears on standard error exactly when the list names the missing 0xF00F.
    QVERIFY2(glyphs.err.isEmpty() == !codePoints.contains("0xF00F"), glyphs.err.constData());
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    const ProgramRun dump = run({ "dump", "@out/x.ZAF" });
    QCOMPARE(dump.exitCode, 0);
    QStringList dumped = dumpedCharacters(dump.out);
    std::sort(dumped.begin(), dumped.end());
    QCOMPARE(dumped, printedCharacters(glyphs.out));
    // Four characters are expected in the rows with --key-start and two in the row without: 4 - 1
    // * 2.
    QCOMPARE(dumped.size(), 4 - int(keys.isEmpty()) * 2);
    if (!keys.isEmpty())
        QVERIFY(dumped.first().startsWith("30 ") && dumped.last().startsWith("33 "));
}

// The icon-font example's pictures were made by lumo glyphs built with Qt 5. Made again,
// by either Qt version, they are the same bytes: Qt 6 rounds line metrics and blends glyphs
// otherwise, and lumo draws the glyphs as Qt 5 drew them.
void TestLumoGlyphs::examplePicturesAsMadeWithQt5()
{
    // The two additions make font images 0 and 1, so their pictures are 0.jpg and 1.jpg. Each is
    // compared byte for byte with the shipped picture of the same name. The order of the two runs
    // fixes which is which.
    if (!QFileInfo::exists(awesome) || !QFileInfo::exists(material))
        QSKIP("the icon fonts are not installed (scripts/install-deps installs them)");
    const QString examples = QStringLiteral(LUMO_EXAMPLES "/iconfont/");
    QCOMPARE(run({ "glyphs", "--font", awesome, "--codepoints", "0xF000-0xF00E, 0xF015", "--size",
                     "32", "--key-start", "41", "--add-to", "@out/p/lumo.prozaf" })
                 .exitCode,
        0);
    QCOMPARE(
        run({ "glyphs", "--font", material, "--codepoints",
                "0xE88A, 0xE8B8, 0xE5CD, 0xE5CA, 0xE145, 0xE15B", "--size", "48", "--colour",
                "40C0FF", "--keymap", examples + "keys.txt", "--add-to", "@out/p/lumo.prozaf" })
            .exitCode,
        0);
    for (const QString name : { "0.jpg", "1.jpg" }) {
        QFile made(path("p/images/" + name));
        QFile shipped(examples + "images/" + name);
        QVERIFY(made.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QVERIFY2(made.readAll() == shipped.readAll(), qPrintable(name));
    }
}

void TestLumoGlyphs::samePicturesOnEveryDesktop_data()
{
    QTest::addColumn<QStringList>("settings"); // NAME=VALUE each
    const QString hintFull
        = QStringLiteral("FONTCONFIG_FILE=" LUMO_FONTCONFIG_DATA "/hintfull.conf");
    // The fontconfig file comes from LUMO_FONTCONFIG_DATA and turns full hinting on for Qt.
    QTest::newRow("full hinting") << QStringList({ hintFull });
    QTest::newRow("scaled twice") << QStringList({ "QT_SCALE_FACTOR=2" });
    QTest::newRow("144 dpi") << QStringList({ "QT_FONT_DPI=144" });
    QTest::newRow("full hinting, scaled twice") << QStringList({ hintFull, "QT_SCALE_FACTOR=2" });
}

// The desktop's font settings and its scale change how Qt draws glyphs; they change
// nothing lumo writes or says: the same pictures, the same ZAF file, the same warnings.
void TestLumoGlyphs::samePicturesOnEveryDesktop()
{
    // Two projects are built, one under out/debian with the test's plain environment and one under
    // out/desktop with the row's settings. Every result must match, result by result.
    QFETCH(QStringList, settings);
    const QString cff = QStringLiteral("/usr/share/fonts/opentype/font-awesome/FontAwesome.otf");
    if (!QFileInfo::exists(awesome) || !QFileInfo::exists(material) || !QFileInfo::exists(cff))
        QSKIP("the icon fonts are not installed (scripts/install-deps installs them)");
    const QList<QStringList> commands {
        { "glyphs", "--font", awesome, "--codepoints", "0xF000-0xF00F, 0xF015", "--size", "32",
            "--key-start", "41", "--add-to", "@out/NAME/lumo.prozaf" },
        { "glyphs", "--font", cff, "--codepoints", "0xF000-0xF00E", "--size", "24", "--colour",
            "40C0FF", "--background", "102030", "--add-to", "@out/NAME/lumo.prozaf" },
        { "glyphs", "--font", material, "--codepoints", "0xE000-0xE00F", "--size", "13", "--add-to",
            "@out/NAME/lumo.prozaf" },
        { "glyphs", "--font", awesome, "--codepoints", "0xF060-0xF063", "--size", "65",
            "--key-start", "61", "--add-to", "@out/NAME/lumo.prozaf" },
        { "zaf", "@out/NAME/lumo.prozaf", "-o", "@out/NAME/lumo.ZAF" },
    };
    QProcessEnvironment desktop = environment();
    for (const QString &setting : qAsConst(settings))
        desktop.insert(setting.section('=', 0, 0), setting.section('=', 1));
    // What each run printed and wrote, in the order of the commands.
    const auto runAll = [&](const QString &name, const QProcessEnvironment &environment) {
        QByteArrayList results;
        // The command is copied, so replacing NAME leaves `commands` unchanged for the second
        // call.
        for (QStringList command : commands) {
            command.replaceInStrings(QStringLiteral("NAME"), name);
            const ProgramRun run = runProgram(QStringLiteral(LUMO_BINARY),
                expandFolders(command, *m_dir), m_dir->path(), environment);
            results << QByteArray::number(run.exitCode) << run.out << run.err;
        }
        // Picture names are relative to each images folder, so both projects give the same names.
        for (const QString &picture : filesIn(path(name + "/images")))
            results << picture.toUtf8() << fileBytes(path(name + "/images/" + picture));
        results << fileBytes(path(name + "/lumo.ZAF"));
        return results;
    };
    const QByteArrayList debian = runAll(QStringLiteral("debian"), environment());
    // The first command asks for 0xF00F, which the font lacks, so a warning must be among the
    // results.
    QVERIFY2(debian.join().contains("warning: the font has no glyph for 0xF00F"),
        debian.join().constData());
    // Five commands give exit code, output and errors each (15 results). Four sheets give name and
    // bytes each (8). The ZAF gives one more, for 24 in all.
    QCOMPARE(debian.size(), 5 * 3 + 4 * 2 + 1);
    const QByteArrayList other = runAll(QStringLiteral("desktop"), desktop);
    for (int i = 0; i < debian.size(); ++i)
        QVERIFY2(other.at(i) == debian.at(i), qPrintable(QStringLiteral("result %1").arg(i)));
}

void TestLumoGlyphs::svgIconsKeyedByName()
{
    // The keys come from the leading hex in the file names 41-home.svg and 42-dot.svg.
    const ProgramRun glyphs
        = run({ "glyphs", "--svg", "@out/svg", "--size", "48", "--add-to", "@out/p/lumo.prozaf" });
    QCOMPARE(glyphs.exitCode, 0);
    // For SVG icons, "-" stands in the code point column. The two 48-pixel cells lie side by side.
    QCOMPARE(glyphs.out, QByteArray("0\n41 - 0 0 48 48\n42 - 48 0 48 48\n"));
    // The canvas is the picture's size, as every added picture's is.
    QVERIFY(fileBytes(path("p/lumo.prozaf")).contains("<canvas width=\"96\" height=\"48\""));
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    QCOMPARE(dumpedCharacters(run({ "dump", "@out/x.ZAF" }).out),
        QStringList({ "41 0 0 48 48", "42 48 0 48 48" }));
}

// A second sheet becomes the next font image; the project keeps the first.
void TestLumoGlyphs::addsTheNextFontImage()
{
    // The first addition makes font image 0.
    QCOMPARE(run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
                     "@out/p/lumo.prozaf" })
                 .out,
        QByteArray("0\n41 - 0 0 16 16\n"));
    const ProgramRun second = run({ "glyphs", "--svg", "@out/svg/42-dot.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    // The new sheet has its own picture, so its first cell starts again at x 0.
    QCOMPARE(second.out, QByteArray("1\n42 - 0 0 16 16\n"));
    QCOMPARE(QDir(path("p/images")).entryList(QDir::Files), QStringList({ "0.jpg", "1.jpg" }));
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    // The built file holds both font images.
    QVERIFY(run({ "dump", "@out/x.ZAF" }).out.contains("header.fonts 2"));
}

// The icon-font example names its pictures relative to its folder, as a project kept in
// version control does; the sheet added joins them, and the names already there stay.
void TestLumoGlyphs::relativeProjectStaysRelative()
{
    // copyFolder brings the example's project and pictures into out/p.
    QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/iconfont"), path("p")));
    const QByteArray shipped = fileBytes(path("p/lumo.prozaf"));
    const ProgramRun glyphs = run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    QVERIFY2(glyphs.exitCode == 0, glyphs.err.constData());
    const QByteArray project = fileBytes(path("p/lumo.prozaf"));
    // Everything before </scenes> is unchanged, so the addition is appended after the existing
    // canvases.
    QVERIFY(project.startsWith(shipped.left(shipped.lastIndexOf("</scenes>"))));
    // The example already uses pictures 0 and 1, so the new one is images/2.jpg, named relative to
    // the project's folder.
    QVERIFY2(project.contains("file=\"images/2.jpg\" key=\"2\""), project.constData());
    // The absolute path of the test folder must appear nowhere in the project.
    QVERIFY(!project.contains(m_dir->path().toUtf8()));
}

void TestLumoGlyphs::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Most rows add this font and size in front of their own options. Every row adds to
    // @out/p/lumo.prozaf.
    const QStringList font = { "--font", awesome, "--size", "20" };
    QTest::newRow("only missing code points")
        << font + QStringList({ "--codepoints", "0xE000-0xE002" })
        << "the font has none of the chosen characters: 0xE000, 0xE001, 0xE002";
    // 0xF000 through 0xF200 is 513 code points.
    QTest::newRow("more than 256") << font + QStringList({ "--codepoints", "0xF000-0xF200" })
                                   << "characters; a font image holds at most 256";
    // With the key start at FE, 0xF000 and 0xF001 get FE and FF, which leaves 0xF002 without a
    // key.
    QTest::newRow("keys beyond FF")
        << font + QStringList({ "--codepoints", "0xF000-0xF002", "--key-start", "FE" })
        << "these characters get no key from 00 to FF: 0xF002";
    QTest::newRow("colliding keys from a key map")
        << font + QStringList({ "--codepoints", "0xF000-0xF001", "--keymap", "@out/keys.txt" })
        << "keys given twice: 0x41: 0xF000, 0xF001";
    // keys.txt names only 0xF000 and 0xF001.
    QTest::newRow("code point missing from the key map")
        << font + QStringList({ "--codepoints", "0xF002", "--keymap", "@out/keys.txt" })
        << "these characters get no key from 00 to FF: 0xF002";
    QTest::newRow("unreadable font")
        << QStringList({ "--font", "@out/not-a-font.ttf", "--size", "20", "--codepoints", "65" })
        << "is not a font file that can be read";
    QTest::newRow("missing font") << QStringList({ "--font", "@out/none.ttf", "--size", "20",
        "--codepoints", "65" }) << "cannot read the font file";
    QTest::newRow("SVG that does not parse")
        << QStringList({ "--svg", "@out/svg/41-home.svg", "@out/broken.svg", "--size", "20" })
        << "cannot read these SVG files:";
    QTest::newRow("SVG without a key in its name")
        << QStringList({ "--svg", "@out/nokey", "--size", "20" })
        << "these characters get no key from 00 to FF: dot.svg";
    QTest::newRow("size 0") << QStringList({ "--svg", "@out/svg", "--size", "0" })
                            << "a size of 0 pixels is not between 1 and 1024";
    QTest::newRow("absurd size") << QStringList({ "--svg", "@out/svg", "--size", "100000" })
                                 << "a size of 100000 pixels is not between 1 and 1024";
    QTest::newRow("not a code point")
        << font + QStringList({ "--codepoints", "0xF000, home" }) << "'home' is not a code point";
    QTest::newRow("font cut short") << QStringList(
        { "--font", "@out/cut-short.ttf", "--size", "32", "--codepoints", "0xF000-0xF0FF" })
                                    << "cut-short.ttf' is damaged: its table";
    QTest::newRow("outlines damaged") << QStringList(
        { "--font", "@out/damaged.ttf", "--size", "32", "--codepoints", "0xF000-0xF0FF" })
                                      << "damaged.ttf' is damaged: the glyphs of 0xF002, 0xF003, ";
    QTest::newRow("sheet beyond a picture")
        << QStringList({ "--font", awesome, "--size", "1024", "--codepoints", "0xF000-0xF0FF" })
        << "fontawesome-webfont.ttf': the sheet would be 21280 x 15420 pixels, more than the "
           "8192 x 8192 a picture may have";
    // Each repetition names 65537 code points, so 12000 repetitions name 786444000. The list is
    // counted with repeats and compared against all 1114112 code points there are.
    QTest::newRow("code points past all there are")
        << font + QStringList({ "--codepoints", QStringLiteral("0-0x10000,").repeated(12000) })
        << "--codepoints: the list names more than 1114112 code points";
    QTest::newRow("key with a sign")
        << font + QStringList({ "--codepoints", "0xF000", "--keymap", "@out/signed-key.txt" })
        << "signed-key.txt': line 1 of the key map is not 'codepoint key'";
    QTest::newRow("code point twice in the key map")
        << font + QStringList({ "--codepoints", "0xF000", "--keymap", "@out/twice.txt" })
        << "twice.txt': line 2 of the key map: the code point 0xF000 is already given on line 1";
    QTest::newRow("picture outside the SVG")
        << QStringList({ "--svg", "@out/with-picture/41-picture.svg", "--size", "24" })
        << "41-picture.svg' refers to the picture 'red.ppm' outside it";
    QTest::newRow("path Qt truncates")
        << QStringList({ "--svg", "@out/truncated.svg", "--size", "24", "--key-start", "41" })
        << "truncated.svg' does not load whole: Invalid path data; path truncated.";
    // bomb.svgz lives in m_shared, so it is given by its full path and not through @out.
    QTest::newRow("svgz inflating past the input limit")
        << QStringList(
               { "--svg", m_shared.filePath("bomb.svgz"), "--size", "24", "--key-start", "41" })
        << "bomb.svgz' inflates to more than 268435456 bytes";
}

// Nothing is written: no project, no picture.
void TestLumoGlyphs::refused()
{
    // The whole test is skipped without the font, even for rows that do not use it.
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    const ProgramRun result
        = run(QStringList({ "glyphs", "--add-to", "@out/p/lumo.prozaf" }) + arguments);
    // Refusals exit with 1, while argument errors exit with 2 in usage().
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("lumo glyphs: ") && result.err.contains(message.toUtf8()),
        result.err.constData());
    // One line of lumo's own, nothing of what Qt remarked on the way.
    QCOMPARE(result.err.count('\n'), 1);
    // Not even the project's folder may be created.
    QVERIFY(!QFileInfo::exists(path("p")));
}

void TestLumoGlyphs::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Usage errors exit with 2 before anything is written. Every row adds to the same project
    // path, which must not appear.
    QTest::newRow("neither font nor svg") << QStringList({ "--size", "20" });
    QTest::newRow("both") << QStringList(
        { "--font", awesome, "--codepoints", "65", "--svg", "@out/svg", "--size", "20" });
    QTest::newRow("font without code points") << QStringList({ "--font", awesome, "--size", "20" });
    QTest::newRow("no size") << QStringList({ "--svg", "@out/svg" });
    QTest::newRow("key map with svg")
        << QStringList({ "--svg", "@out/svg", "--size", "20", "--keymap", "@out/keys.txt" });
    QTest::newRow("bad colour") << QStringList(
        { "--svg", "@out/svg", "--size", "20", "--colour", "red" });
    QTest::newRow("bad key start")
        << QStringList({ "--svg", "@out/svg", "--size", "20", "--key-start", "100" });
}

void TestLumoGlyphs::usage()
{
    QFETCH(QStringList, arguments);
    const ProgramRun result
        = run(QStringList({ "glyphs", "--add-to", "@out/p/lumo.prozaf" }) + arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!QFileInfo::exists(path("p")));
}

// A picture of the user's (here 1.jpg, which no canvas uses) is never replaced: the new
// font image takes a name nothing uses.
void TestLumoGlyphs::picturesNotMadeByItKept()
{
    // The first addition makes images/0.jpg. The user's file then takes the name that the next
    // picture would get.
    const QStringList add = { "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
        "@out/p/lumo.prozaf" };
    QCOMPARE(run(add).exitCode, 0);
    write("p/images/1.jpg", "the user's own");
    const ProgramRun second = run(add);
    QCOMPARE(second.exitCode, 0);
    // The new sheet is still font image 1, even though its picture is not named 1.jpg.
    QVERIFY(second.out.startsWith("1\n"));
    QCOMPARE(fileBytes(path("p/images/1.jpg")), QByteArray("the user's own"));
    QCOMPARE(picturesOf(path("p/lumo.prozaf"), path("p")),
        QStringList({ "images/0.jpg", "images/1-2.jpg" }));
    // The project with the renamed picture still builds.
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
}

// The picture is stored only as part of an addition that succeeds: when the project file
// cannot be written, the user's files are as they were.
void TestLumoGlyphs::nothingOfTheUsersTouchedWhenTheProjectCannotBeWritten()
{
    // The first addition makes the project, images/0.jpg and temp.bmp. The test records them, and
    // the user's 1.jpg, before the refused run.
    const QStringList add = { "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
        "@out/p/lumo.prozaf" };
    QCOMPARE(run(add).exitCode, 0);
    write("p/images/1.jpg", "the user's own");
    const QByteArray project = fileBytes(path("p/lumo.prozaf"));
    const QStringList before = filesIn(path("p"));
    // temp.bmp is one of the files an addition leaves beside the project. Its bytes must be the
    // same afterwards.
    const QByteArray bmp = fileBytes(path("p/temp.bmp"));
    // Even root cannot replace an immutable file.
    if (QProcess::execute("chattr", { "+i", path("p/lumo.prozaf") }) != 0)
        QSKIP("the file system cannot make a file immutable");
    const ProgramRun refused = run({ "glyphs", "--svg", "@out/svg/42-dot.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    // The flag is cleared before any check, because a failing check returns at once and would
    // leave a file the temporary folder cannot remove.
    QProcess::execute("chattr", { "-i", path("p/lumo.prozaf") });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("lumo.prozaf"), refused.err.constData());
    // No file was added or removed in the project's folder.
    QCOMPARE(filesIn(path("p")), before);
    QCOMPARE(fileBytes(path("p/images/1.jpg")), QByteArray("the user's own"));
    QCOMPARE(fileBytes(path("p/lumo.prozaf")), project);
    QCOMPARE(fileBytes(path("p/temp.bmp")), bmp);
}

void TestLumoGlyphs::refusedBeyond1020FontImages()
{
    QCOMPARE(run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
                     "@out/p/lumo.prozaf" })
                 .exitCode,
        0);
    // 1020 font images on the same picture: as many as an icon-font file holds.
    const QString document = QString::fromUtf8(fileBytes(path("p/lumo.prozaf")));
    // The first addition wrote a single canvas, and that canvas is copied.
    const int start = document.indexOf("<canvas");
    // `end` points just past "</canvas>", so mid(start, end - start) is the whole first canvas.
    const int end = document.indexOf("</canvas>") + int(qstrlen("</canvas>"));
    QString canvases;
    // The copies get keys 0 through 1019, each by replacing the key="0" that the first addition
    // wrote; copy 7 gets key="7". All of them name images/0.jpg.
    for (int number = 0; number < 1020; ++number)
        canvases
            += document.mid(start, end - start)
                   .replace(QStringLiteral("key=\"0\""), QStringLiteral("key=\"%1\"").arg(number))
            + '\n';
    write("p/lumo.prozaf", (document.left(start) + canvases + document.mid(end)).toUtf8());
    const QByteArray full = fileBytes(path("p/lumo.prozaf"));
    // 1020 font images still build.
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    const ProgramRun refused = run({ "glyphs", "--svg", "@out/svg/42-dot.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("the project already holds 1020 font images, and an "
                                  "icon-font file holds at most 1020"),
        refused.err.constData());
    // The refused run changes neither the project nor the pictures: only 0.jpg is there.
    QCOMPARE(fileBytes(path("p/lumo.prozaf")), full);
    QCOMPARE(QDir(path("p/images")).entryList(QDir::Files), QStringList({ "0.jpg" }));
}

// Two additions to one project at once: the second waits for the first, and the project
// keeps both, each canvas with its own picture.
void TestLumoGlyphs::additionsAtOnceBothKept()
{
    // Both processes start before either is waited for, so the two additions run at the same time.
    QProcess first;
    QProcess second;
    start(&first,
        { "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "400", "--add-to",
            "@out/p/lumo.prozaf" });
    start(&second,
        { "glyphs", "--svg", "@out/svg/42-dot.svg", "--size", "400", "--add-to",
            "@out/p/lumo.prozaf" });
    QVERIFY(first.waitForFinished() && second.waitForFinished());
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    // Each first output line is a font-image number. Sorted, they must be 0 and 1, whichever run
    // finished first.
    QStringList numbers = { QString::fromLatin1(first.readAllStandardOutput().split('\n')[0]),
        QString::fromLatin1(second.readAllStandardOutput().split('\n')[0]) };
    numbers.sort();
    QCOMPARE(numbers, QStringList({ "0", "1" }));
    QCOMPARE(picturesOf(path("p/lumo.prozaf"), path("p")),
        QStringList({ "images/0.jpg", "images/1.jpg" }));
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    QVERIFY(run({ "dump", "@out/x.ZAF" }).out.contains("header.fonts 2"));
}

// Where no lock can be made, nothing is added, at once: no waiting for a lock no one holds.
void TestLumoGlyphs::refusedWithoutALock()
{
    // Not even root makes a file in an immutable folder.
    if (QProcess::execute("chattr", { "+i", path("tmp") }) != 0)
        QSKIP("the file system cannot make a folder immutable");
    // The lock is made in TMPDIR, which is out/tmp and is now immutable.
    const ProgramRun refused = run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    // The flag is cleared before any check so that the folder can be removed afterwards.
    QProcess::execute("chattr", { "-i", path("tmp") });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("cannot lock '"), refused.err.constData());
    // The run gives up without creating the project's folder.
    QVERIFY(!QFileInfo::exists(path("p")));
}

void TestLumoGlyphs::stoppedByTermLeavesNothing_data()
{
    QTest::addColumn<QString>("watched"); // stopped once something appears there
    // The run is stopped as soon as anything appears in out/tmp.
    QTest::newRow("once it uses the temporary folder") << "tmp";
    // The run is stopped as soon as anything appears in out/p/images.
    QTest::newRow("once it stores the picture") << "p/images";
}

// SIGTERM at any moment: the run's own files are removed, the temporary folder is as it
// was, and the project is either as it was or has the whole addition.
void TestLumoGlyphs::stoppedByTermLeavesNothing()
{
    // stopWhen's result is not used. When the run finished first, the checks still hold because
    // the addition is whole.
    QFETCH(QString, watched);
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    QProcess lumo;
    start(&lumo, longAddition());
    const QString folder = path(watched);
    stopWhen(
        &lumo,
        [&] {
            return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        },
        false);
    // Whatever the run put in the temporary folder must be gone.
    QCOMPARE(filesIn(path("tmp")), QStringList());
    const QStringList left = filesIn(path("p"));
    if (QFileInfo::exists(path("p/lumo.prozaf"))) {
        // A whole addition is its picture, the project and temp.bmp, and the project it left must
        // build.
        QCOMPARE(left, QStringList({ "images/0.jpg", "lumo.prozaf", "temp.bmp" }));
        QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    } else {
        // Without the project, the folder is empty or absent; filesIn gives an empty list for
        // both.
        QCOMPARE(left, QStringList());
    }
}

void TestLumoGlyphs::killedRunClearedByTheNext_data()
{
    QTest::addColumn<QString>("watched"); // killed once a file appears there
    QTest::addColumn<QString>("pattern");
    // The first addition already made 0.jpg, so a file starting with 1 is the picture of the run
    // being killed.
    QTest::newRow("while it stores the picture") << "p/images"
                                                 << "1*";
    // This matches a file beside the project whose name starts with "lumo.prozaf.", seen while the
    // project is saved.
    QTest::newRow("while it saves the project") << "p"
                                                << "lumo.prozaf.*";
}

// A run killed while it stores its addition leaves files the project does not know; the
// next run on that project finds and removes them.
void TestLumoGlyphs::killedRunClearedByTheNext()
{
    // A first addition makes the project. Then up to five long additions are started and each is
    // killed with SIGKILL once the watched file appears.
    QFETCH(QString, watched);
    QFETCH(QString, pattern);
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    const QStringList add = { "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
        "@out/p/lumo.prozaf" };
    QCOMPARE(run(add).exitCode, 0);
    bool killed = false;
    for (int attempt = 0; attempt < 5 && !killed; ++attempt) {
        QProcess lumo;
        start(&lumo, longAddition());
        killed = stopWhen(
            &lumo,
            [&] {
                return !QDir(path(watched))
                            .entryList({ pattern }, QDir::Files | QDir::Hidden)
                            .isEmpty();
            },
            true);
    }
    if (!killed)
        QSKIP("each run finished before it could be killed while saving");
    // This run must succeed despite the files the killed run left.
    const ProgramRun next = run(add);
    QCOMPARE(next.exitCode, 0);
    QStringList expected
        = picturesOf(path("p/lumo.prozaf"), path("p")) + QStringList({ "lumo.prozaf", "temp.bmp" });
    expected.sort();
    QCOMPARE(filesIn(path("p")), expected);
    // Nothing the killed run put in the temporary folder may remain.
    QCOMPARE(filesIn(path("tmp")), QStringList());
}

QTEST_GUILESS_MAIN(TestLumoGlyphs)
#include "tst_lumoglyphs.moc"
