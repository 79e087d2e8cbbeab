// What no lumo command may do, whatever it is given: replace one of its inputs with its
// output, abort short of memory, or leave a folder of outputs half replaced.
#include "programrun.h"
#include "specialfiles.h"
#include "unwritable.h"
#include "testfiles.h"
#include "touchrecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes `bytes` to `path`, replacing any content. A file that will not open or a short write
// fails the current test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every entry below `folder`: a file's bytes, a link's target.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    // Hidden and system entries count too, and subfolders are walked. Comparing two snapshots
    // therefore catches any entry that was added, removed or rewritten anywhere below `folder`.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // isSymLink is checked before isDir, so a link to a folder is recorded by its target and
        // never followed. A hard link is recorded by its bytes like any other file.
        entries.insert(entry.filePath(),
            entry.isSymLink()   ? "-> " + entry.symLinkTarget().toUtf8()
                : entry.isDir() ? QByteArray("folder")
                                : fileBytes(entry.filePath()));
    }
    return entries;
}

// True only when the build defines __SANITIZE_ADDRESS__, which GCC does under -fsanitize=address.
bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

// One touch area on `page`, the rectangle from (4, 4) to (40, 30), which fits inside the 40 x 30
// page pictures the tests draw.
TouchRecord area(int page)
{
    TouchRecord r;
    r.page = page;
    r.left = 4;
    r.top = 4;
    r.right = 40;
    r.bottom = 30;
    r.picNum = 0;
    r.pressedPage = -1;
    // The command differs for each page, 0x100 for page 0 and 0x109 for page 9, so no two records
    // are alike.
    r.command = 0x100 + page;
    return r;
}

} // namespace

class TestLumoHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void outputNeverReplacesAnInput_data();
    void outputNeverReplacesAnInput();
    void standardOutputSentToAnInput();
    void checkWithinAnAddressSpaceLimit();
    void pagesWrittenAllOrNone();
    void largestPagePictureIsDrawn();

private:
    // Runs in the test's temporary folder, so the relative paths in `arguments` resolve there.
    ProgramRun lumo(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir->path());
    }
    // `script` run by sh in the test's folder, with "$0" the lumo program.
    ProgramRun shell(const QString &script)
    {
        // With sh -c, the argument after the script becomes "$0", so the script starts lumo as
        // "$0" without quoting its path into the text.
        return runProgram(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), script, QStringLiteral(LUMO_BINARY) }, m_dir->path());
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void link(const QString &target, const QString &name, bool hard);
    QString missingLinkIn(const QStringList &arguments) const;

    QScopedPointer<QTemporaryDir> m_dir;
    QStringList m_missingLinks; // the symbolic links this system would not make
    // The reason given for the last link in m_missingLinks. It is read only while that list is
    // non-empty.
    QString m_whyNoLinks;
};

void TestLumoHostile::initTestCase()
{
    // Every test runs LUMO_BINARY, so a missing or non-executable build stops the whole run here.
    QVERIFY(QFileInfo(QStringLiteral(LUMO_BINARY)).isExecutable());
}

void TestLumoHostile::link(const QString &target, const QString &name, bool hard)
{
    // A hard link takes both paths inside the test folder. A symbolic link's target is kept as
    // given, relative to the link's own folder: "lumo.prozaf" for "zaf/soft.prozaf" points at
    // zaf/lumo.prozaf.
    const SpecialFile made
        = hard ? makeHardLink(path(target), path(name)) : makeSymbolicLink(target, path(name));
    // A system that cannot make this kind of link is recorded rather than failed, so only the rows
    // that name the link are skipped.
    if (made.result == SpecialFile::NotHere) {
        m_missingLinks.append(name);
        m_whyNoLinks = made.reason;
        return;
    }
    QVERIFY2(made.result == SpecialFile::Made, qPrintable(made.reason));
}

// Why a file or folder named in `arguments` lacks a link this system would not make; empty
// when none does. The first argument is the subcommand, named like an example's folder.
QString TestLumoHostile::missingLinkIn(const QStringList &arguments) const
{
    for (const QString &missing : m_missingLinks) {
        // The subcommand is skipped because "zaf" would otherwise prefix-match every link under
        // zaf/. Each row's arguments decide the match: "zaf/soft.prozaf" matches exactly, and
        // "touch/drawn" matches "touch/drawn/1.png" through the added '/'.
        for (const QString &argument : arguments.mid(1)) {
            if (missing == argument || missing.startsWith(argument + QLatin1Char('/')))
                return m_whyNoLinks;
        }
    }
    return QString();
}

// Copies of the examples, the files lumo makes from them, and other names of their files.
void TestLumoHostile::init()
{
    // init runs before every test function and every data row. Resetting the pointer deletes the
    // previous QTemporaryDir, which removes its folder, so each row starts from fresh copies.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_missingLinks.clear();
    for (const char *example : { "zaf", "touch", "kpx" })
        QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/") + example, path(example)));
    // The generated icons.ZAF and HmiConfig.bin are inputs for the render rows, so they must exist
    // before any link to them is made.
    QCOMPARE(lumo({ "zaf", "zaf/lumo.prozaf", "-o", "zaf/icons.ZAF" }).exitCode, 0);
    QCOMPARE(lumo({ "hmi", "touch/LMprj.hmi", "-o", "touch/HmiConfig.bin" }).exitCode, 0);
    // A PNG copy of a JPEG gives the "jpeg converting" row an input that is not already a JPEG.
    QVERIFY(QImage(path("zaf/images/2.jpg")).save(path("zaf/2.png")));
    link("zaf/lumo.prozaf", "zaf/hard.prozaf", true);
    link("lumo.prozaf", "zaf/soft.prozaf", false);
    link("14.bin", "kpx/soft14.bin", false);
    link("images/0.bmp", "touch/flow.png", false);
    // flow.dot is a byte copy of the touch file, used as the flow input in the "flow over its
    // input" row.
    QVERIFY(QFile::copy(path("touch/HmiConfig.bin"), path("touch/flow.dot")));
    QVERIFY(QDir(path("touch")).mkpath("drawn"));
    // The link into touch/drawn points back at a page picture. Rendering pages into that folder
    // would overwrite the picture through the link.
    link("../images/1.bmp", "touch/drawn/1.png", false);
    QVERIFY(QDir(path("touch")).mkpath("linked"));
    // A hard link named like page 2's drawing shares the touch file's bytes, so writing page 2
    // into touch/linked would replace the touch file.
    link("touch/HmiConfig.bin", "touch/linked/2.png", true);
}

void TestLumoHostile::outputNeverReplacesAnInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Each message is a prefix of the expected error line. Rows ending in "'" leave the rest of
    // the line, such as a resolved path, unchecked.
    QTest::newRow("zaf over its project")
        << QStringList { "zaf", "zaf/lumo.prozaf", "-o", "zaf/lumo.prozaf" }
        << "lumo zaf: the output 'zaf/lumo.prozaf' is the project file 'zaf/lumo.prozaf', which "
           "it would replace; nothing is written";
    QTest::newRow("zaf over its project through ./")
        << QStringList { "zaf", "zaf/lumo.prozaf", "-o", "./zaf/lumo.prozaf" }
        << "lumo zaf: the output './zaf/lumo.prozaf' is the project file";
    QTest::newRow("zaf over its project through a hard link")
        << QStringList { "zaf", "zaf/lumo.prozaf", "-o", "zaf/hard.prozaf" }
        << "lumo zaf: the output 'zaf/hard.prozaf' is the project file";
    QTest::newRow("zaf over its project through a symbolic link")
        << QStringList { "zaf", "zaf/soft.prozaf", "-o", "zaf/lumo.prozaf" }
        << "lumo zaf: the output 'zaf/lumo.prozaf' is the project file 'zaf/soft.prozaf'";
    QTest::newRow("zaf over a picture of the project")
        << QStringList { "zaf", "zaf/lumo.prozaf", "-o", "zaf/images/2.jpg" }
        << "lumo zaf: the output 'zaf/images/2.jpg' is the picture of font image 2 '";
    QTest::newRow("hmi over its project")
        << QStringList { "hmi", "touch/LMprj.hmi", "-o", "touch/LMprj.hmi" }
        << "lumo hmi: the output 'touch/LMprj.hmi' is the project file 'touch/LMprj.hmi'";
    QTest::newRow("hmi over a page picture")
        << QStringList { "hmi", "touch/LMprj.hmi", "-o", "touch/images/3.bmp" }
        << "lumo hmi: the output 'touch/images/3.bmp' is a page picture of the project '";
    QTest::newRow("kpx over the touch file")
        << QStringList { "kpx", "--touch", "kpx/13.bin", "--var", "kpx/14.bin", "-o", "kpx/13.bin" }
        << "lumo kpx: the output 'kpx/13.bin' is the touch file 'kpx/13.bin'";
    QTest::newRow("kpx over the variable file through a link")
        << QStringList { "kpx", "--var", "kpx/14.bin", "-o", "kpx/soft14.bin" }
        << "lumo kpx: the output 'kpx/soft14.bin' is the variable file 'kpx/14.bin'";
    // The "./" and "../" spellings check that paths are compared by the file they name, not by
    // their text.
    QTest::newRow("jpeg copying over its picture")
        << QStringList { "jpeg", "zaf/images/1.jpg", "-o", "zaf/./images/1.jpg" }
        << "lumo jpeg: the output 'zaf/./images/1.jpg' is the picture 'zaf/images/1.jpg'";
    QTest::newRow("jpeg converting over its picture") << QStringList { "jpeg", "zaf/2.png", "-o",
        "zaf/2.png" } << "lumo jpeg: the output 'zaf/2.png' is the picture 'zaf/2.png'";
    QTest::newRow("render over its icon-font file")
        << QStringList { "render", "zaf/icons.ZAF", "-o", "zaf/../zaf/icons.ZAF" }
        << "lumo render: the output 'zaf/../zaf/icons.ZAF' is the icon-font file 'zaf/icons.ZAF'";
    QTest::newRow("render of pages over a page picture") << QStringList {
        "render", "touch/HmiConfig.bin", "--pages", "touch/images", "-o", "touch/drawn"
    } << "lumo render: the output 'touch/drawn/1.png' is the picture of page 1 '";
    QTest::newRow("render of pages over the touch file") << QStringList {
        "render", "touch/HmiConfig.bin", "--pages", "touch/images", "-o", "touch/linked"
    } << "lumo render: the output 'touch/linked/2.png' is the touch file 'touch/HmiConfig.bin'";
    QTest::newRow("flow over a page picture") << QStringList { "flow", "touch/LMprj.hmi", "-o",
        "touch/flow.png" } << "lumo flow: the output 'touch/flow.png' is a page picture '";
    QTest::newRow("flow over its input")
        << QStringList { "flow", "touch/flow.dot", "-o", "touch/flow.dot" }
        << "lumo flow: the output 'touch/flow.dot' is the input 'touch/flow.dot'";
}

void TestLumoHostile::outputNeverReplacesAnInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // A row naming a link this system could not make is skipped, not failed.
    if (const QString whyNot = missingLinkIn(arguments); !whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    // The whole test folder is snapshotted, so a refused run that still touched any other file
    // fails as well.
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    const ProgramRun run = lumo(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(message.toUtf8()), run.err.constData());
    // Exactly one line on standard error, with nothing written to standard output.
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(snapshot(m_dir->path()), before);
}

// `-o -` with standard output sent to the project: appending would break it.
void TestLumoHostile::standardOutputSentToAnInput()
{
    const QByteArray project = fileBytes(path("zaf/lumo.prozaf"));
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    // In Append mode, standard output is the project file itself. Only lumo's own check of where
    // "-" goes can stop it writing there.
    process.setStandardOutputFile(path("zaf/lumo.prozaf"), QIODevice::Append);
    process.start(QStringLiteral(LUMO_BINARY), { "zaf", "zaf/lumo.prozaf", "-o", "-" });
    // Waits up to 60 seconds; a hung run fails here instead of blocking the suite.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
        QByteArray("lumo zaf: the output '-' is the project file 'zaf/lumo.prozaf', which it "
                   "would replace; nothing is written\n"));
    // The project must be byte for byte as before. Anything appended through standard output would
    // show here.
    QCOMPARE(fileBytes(path("zaf/lumo.prozaf")), project);
}

// Every file read took the most a file may hold in address space, 256 MiB (512 MiB under
// Qt 6), and kept it: four small files exhausted a gigabyte and lumo aborted.
void TestLumoHostile::checkWithinAnAddressSpaceLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows limits no process's address space as ulimit -v does");
#endif
    if (sanitized())
        QSKIP("the address sanitizer holds terabytes of address space");
    // ulimit -v takes kibibytes, so 1048576 is 1 GiB of address space for lumo, shared across the
    // five files checked in one run.
    const ProgramRun run = shell("ulimit -v 1048576 && exec \"$0\" check zaf/lumo.prozaf "
                                 "touch/LMprj.hmi touch/HmiConfig.bin kpx/13.bin kpx/14.bin");
    // Any abort or allocation failure would show as error output or a non-zero exit.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
}

// Ten pages drawn into a folder of ten older drawings, with room for the small ones but not
// for page 7 (a file-size limit stands in for a disk that fills up): every older drawing
// stays as it was, and nothing is left beside them.
void TestLumoHostile::pagesWrittenAllOrNone()
{
#ifndef Q_OS_UNIX
    QSKIP(UnwritableDestination::cannotBlock);
#endif
    QVERIFY(QDir(m_dir->path()).mkpath("pages"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    QVector<TouchRecord> records;
    for (int page = 0; page < 10; ++page) {
        // Only page 7 is large, 400 x 300 against 40 x 30, so it alone can exceed the file-size
        // limit.
        QImage picture(page == 7 ? 400 : 40, page == 7 ? 300 : 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (page == 7) {
            // Fixed-seed noise gives every run the same pixels. It also keeps the PNG from
            // compressing, so page 7's file stays far above the limit while the flat-coloured
            // pages stay small.
            QRandomGenerator noise(7);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, noise.generate() | 0xFF000000u);
            }
        }
        QVERIFY(picture.save(path(QStringLiteral("pages/%1.png").arg(page))));
        // Each expected drawing already exists with known bytes, so any replaced, truncated or
        // extra file changes the snapshot.
        writeFile(path(QStringLiteral("out/%1.png").arg(page)), "older drawing");
        records.append(area(page));
    }
    writeFile(path("HmiConfig.bin"), encodeTouchFile(records));
    // Only `out` is snapshotted; the pictures and touch file beside it are inputs and are not
    // expected to change.
    const QMap<QString, QByteArray> before = snapshot(path("out"));

    // Ignoring SIGXFSZ, which exec keeps ignored, turns an oversized write into an error lumo can
    // report instead of a kill. ulimit -f caps each file lumo writes at 100 blocks.
    const ProgramRun run = shell("trap '' XFSZ; ulimit -f 100 && exec \"$0\" render HmiConfig.bin "
                                 "--pages pages -o out");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("lumo render: cannot write 'out/7.png': "), run.err.constData());
    QVERIFY2(run.err.endsWith("; no page is written\n"), run.err.constData());
    // No drawing, 7.png or any earlier page, was replaced, and no temporary file was left in out.
    QCOMPARE(snapshot(path("out")), before);
}

// Qt 6 decodes no more than 128 MiB of picture unless told: about 5790 x 5790 pixels.
void TestLumoHostile::largestPagePictureIsDrawn()
{
    QVERIFY(QDir(m_dir->path()).mkpath("pages"));
    {
        // 8192 x 8192 at four bytes a pixel is 256 MiB, twice Qt 6's default decoding limit. The
        // scope frees the image before lumo runs.
        QImage picture(8192, 8192, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path("pages/0.png")));
    }
    writeFile(path("HmiConfig.bin"), encodeTouchFile({ area(0) }));
    const ProgramRun run = lumo({ "render", "HmiConfig.bin", "--pages", "pages", "-o", "out" });
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // QImageReader::size reads only the header, so the check does not decode the whole drawing.
    QCOMPARE(QImageReader(path("out/0.png")).size(), QSize(8192, 8192));
}

QTEST_GUILESS_MAIN(TestLumoHostile)
#include "tst_lumohostile.moc"
