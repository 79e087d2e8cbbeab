// lumo render on icon-font files: every character cut from the written sheet is the
// character of the project's own picture, damage is refused as lumo dump reports it, and
// --font and --key choose what is drawn.
#include "filebytes.h"
#include "glyphpictures.h"
#include "programrun.h"
#include "sheetcuts.h"
#include "unwritable.h"
#include "zaffixtures.h"
#include "zafreader.h"
#include "zafsheet.h"
#include "zafworkspace.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

QImage png(const QByteArray &bytes)
{
    // Decodes as PNG and converts to one format, so pictures compare by their pixels. Bytes that
    // do not decode give a null image, which differs from any real sheet.
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

// "font key" of every cell.
QSet<QString> cellNames(const QVector<ZafSheetCell> &cells)
{
    QSet<QString> names;
    for (const ZafSheetCell &cell : cells)
        names.insert(QStringLiteral("%1 %2").arg(cell.font).arg(cell.key, 2, 16, QLatin1Char('0')));
    return names;
}

// The same sheet drawn in this process, for where each character went.
ZafSheet sheetOf(const QString &file, int font = -1, int key = -1)
{
    const ZafFile zaf = readZaf(fileBytes(file));
    if (!zaf.ok())
        return ZafSheet();
    // A negative `font` draws every font. Otherwise only the font at that position is drawn,
    // passed alone. An unreadable file gives a default ZafSheet.
    return drawZafSheet(font < 0 ? zaf.fonts : QVector<ZafFileFont>({ zaf.fonts.at(font) }), key);
}

} // namespace

class TestLumoRender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void charactersCutBackExactly_data();
    void charactersCutBackExactly();
    void damagedFiles_data();
    void damagedFiles();
    void choice_data();
    void choice();
    void refusedChoice_data();
    void refusedChoice();
    void sheetToStandardOutput();
    void writeFailure_data();
    void writeFailure();

private:
    // A project of noise pictures with characters inside, on the corner and over the left
    // edge: "scrambled" (fonts 1, 2, 3 with keys 0x01, 0x5A, 0xFF), "plain" (two fonts,
    // key 0) or "narrow" (one picture 40 pixels wide); or a copy of an example.
    QString makeProject(const QString &kind);
    // The icon-font file of the "scrambled" project.
    QString makeZaf();
    ProgramRun lumo(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_p->dir.path());
    }
    QString path(const QString &name) const { return m_p->dir.filePath(name); }

    // Made in init and dropped in cleanup, so every test and data row starts with a new project.
    QScopedPointer<ZafTestProject> m_p;
};

void TestLumoRender::init()
{
    m_p.reset(new ZafTestProject);
}

void TestLumoRender::cleanup()
{
    m_p.reset();
}

QString TestLumoRender::makeProject(const QString &kind)
{
    // "example " is 8 characters, so kind.mid(8) is the example's folder name: "example iconfont"
    // copies "iconfont".
    if (kind.startsWith(QLatin1String("example "))) {
        const QString copy = path(QStringLiteral("example"));
        // The caller's isEmpty check turns a failed copy into a test failure.
        if (!copyFolder(QStringLiteral(LUMO_EXAMPLES "/") + kind.mid(8), copy))
            return QString();
        m_p->ws.loadFile(copy + QStringLiteral("/lumo.prozaf"));
        return m_p->ws.projectFile;
    }
    struct Picture
    {
        int number;
        QSize size;
        int key;
    };
    QVector<Picture> pictures;
    // Pictures are numbered from 1 and are in order, so the fonts at positions 0, 1 and 2 carry
    // keys 0x01, 0x5A and 0xFF. The choice rows rely on these three positions.
    if (kind == QLatin1String("scrambled"))
        pictures = { { 1, QSize(120, 80), 0x01 }, { 2, QSize(60, 50), 0x5A },
            { 3, QSize(90, 40), 0xFF } };
    else if (kind == QLatin1String("plain"))
        pictures = { { 1, QSize(120, 80), 0 }, { 2, QSize(60, 50), 0 } };
    else
        pictures = { { 5, QSize(40, 30), 0x33 } };
    m_p->open();
    QStringList names;
    for (const Picture &picture : pictures) {
        names.append(QStringLiteral("%1.png").arg(picture.number));
        // Each picture's noise is seeded by its number, so every run draws the same pixels.
        noise(picture.size.width(), picture.size.height(), quint32(picture.number))
            .save(m_p->source(names.last()));
    }
    m_p->add(names);
    for (const Picture &picture : pictures) {
        FontScene *scene = m_p->scene(picture.number);
        scene->encryptionKey = picture.key;
        // Character 0x41 lies wholly inside the picture, at (2, 3), 10 x 12.
        addChar(scene, QRect(2, 3, 10, 12), 0x41);
        const QSize size = picture.size;
        // 0x42 fills the last 8 x 6 pixels, touching both the right and bottom edges. For the 120
        // x 80 picture that is the rectangle from (112, 74).
        Character *corner = addChar(scene, QRect(size.width() - 8, size.height() - 6, 8, 6), 0x42);
        characterFields(corner)->rc_x = 1;
        characterFields(corner)->rc_y = 5;
        // 0x43 starts at x = -4, so 4 of its 9 columns lie left of the picture.
        addChar(scene, QRect(-4, 20, 9, 9), 0x43);
    }
    // An empty string tells callers the project could not be saved.
    return m_p->ws.save() ? m_p->ws.projectFile : QString();
}

QString TestLumoRender::makeZaf()
{
    const QString project = makeProject(QStringLiteral("scrambled"));
    const QString file = path(QStringLiteral("icons.ZAF"));
    const ProgramRun run = lumo({ QStringLiteral("zaf"), project, QStringLiteral("-o"), file });
    // Empty when lumo zaf fails; every caller checks this with QVERIFY.
    return run.exitCode == 0 ? file : QString();
}

void TestLumoRender::charactersCutBackExactly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("glyph example") << "example zaf";
    QTest::newRow("icon-font example") << "example iconfont";
    QTest::newRow("scrambled with several keys") << "scrambled";
    QTest::newRow("unscrambled") << "plain";
    QTest::newRow("47 pixels wide or less") << "narrow";
}

void TestLumoRender::charactersCutBackExactly()
{
    QFETCH(QString, kind);
    const QString project = makeProject(kind);
    QVERIFY(!project.isEmpty());
    const QString file = path(QStringLiteral("out.ZAF"));
    ProgramRun run = lumo({ QStringLiteral("zaf"), project, QStringLiteral("-o"), file });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString sheetFile = path(QStringLiteral("sheet.png"));
    // Rendering writes only the sheet file. Both output streams must stay empty.
    run = lumo({ QStringLiteral("render"), file, QStringLiteral("-o"), sheetFile });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());

    const QImage written = png(fileBytes(sheetFile));
    const ZafSheet sheet = sheetOf(file);
    QVERIFY(sheet.ok());
    // The written PNG must equal the sheet drawn in this process, whose cells say where each
    // character was placed.
    QCOMPARE(written, sheet.image);
    // The project's own characters and pictures, read without the file.
    QSet<QString> expected;
    int position = 0;
    for (const auto &entry : m_p->ws.fontImages) {
        const QImage picture
            = QImage(entry.second->file.filePath()).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        for (const ZafChar &c : ZafWorkspace::sceneChars(entry.second->scene)) {
            // Truncation toward zero keeps a negative x as it is: -4.0 stays -4, so the left-edge
            // character keeps its overhang.
            const QRect rect(int(std::trunc(c.x)), int(std::trunc(c.y)), int(std::trunc(c.width)),
                int(std::trunc(c.height)));
            const QString name
                = QStringLiteral("%1 %2").arg(position).arg(c.asc, 2, 16, QLatin1Char('0'));
            expected.insert(name);
            // Characters are found by font position and key. `position` counts the workspace's
            // font images in iteration order, taken to be their order in the file.
            const auto cell = std::find_if(sheet.cells.begin(), sheet.cells.end(),
                [&](const ZafSheetCell &s) { return s.font == position && s.key == c.asc; });
            QVERIFY2(cell != sheet.cells.end(), qPrintable(name));
            QCOMPARE(cell->character, rect);
            // The cell on the sheet must match expectedCut of the project's own picture. The cut
            // is taken independently of the .ZAF file, so an error in writing or reading the file
            // cannot cancel itself out.
            QVERIFY2(written.copy(QRect(cell->at, rect.size())) == expectedCut(picture, rect),
                qPrintable(name));
        }
        ++position;
    }
    // Equal sets also rule out extra cells that no project character accounts for.
    QCOMPARE(cellNames(sheet.cells), expected);
}

void TestLumoRender::damagedFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message"); // empty: as lumo dump says it
    QTest::newRow("not an icon-font file") << "magic"
                                           << "is not an icon-font file (.ZAF)";
    QTest::newRow("cut in the header") << "cut 12" << QString();
    QTest::newRow("cut in the index") << "cut 2000" << QString();
    QTest::newRow("cut in a descriptor") << "cut 10000" << QString();
    QTest::newRow("cut in the first picture") << "cut 16500" << QString();
    QTest::newRow("cut in the last picture") << "cut end" << QString();
    QTest::newRow("index entry elsewhere") << "index" << QString();
    QTest::newRow("picture elsewhere") << "picture offset" << QString();
    QTest::newRow("picture longer") << "picture length" << QString();
    QTest::newRow("another key") << "secury"
                                 << "the Huffman table at offset %1 of font 1 does not restore";
    QTest::newRow("scrambled table changed")
        << "table byte"
        << "the Huffman table at offset %1 of font 1 does not restore";
    QTest::newRow("scan data elsewhere") << "scan"
                                         << "the scan data of font 1 is recorded at offset ";
    QTest::newRow("picture that does not decode") << "precision"
                                                  << "the picture of font 1 does not decode";
    QTest::newRow("picture claiming more than its scan data holds")
        << "claim"
        << "the picture of font 1 is cut short: its ";
    QTest::newRow("picture without its end")
        << "end"
        << "the picture of font 1 is cut short: it has no end of picture FF D9 after its scan "
           "data";
}

void TestLumoRender::damagedFiles()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const QString file = makeZaf();
    QVERIFY(!file.isEmpty());
    QByteArray bytes = fileBytes(file);
    // A big-endian 32-bit number in bytes 8195 to 8198. It is used as the point from which the
    // picture's markers are searched.
    const int picture = int(quint8(bytes.at(8192 + 3)) << 24 | quint8(bytes.at(8192 + 4)) << 16
        | quint8(bytes.at(8192 + 5)) << 8 | quint8(bytes.at(8192 + 6)));
    // The first FF C4 (Huffman table) marker after that point. Its offset fills %1 in the expected
    // messages.
    const int table = bytes.indexOf("\xFF\xC4", picture);
    // Each damage changes a copy of the file's bytes. "cut end" drops the last 20 bytes and "cut
    // N" keeps the first N. "claim" writes 8192 as the height and width after the FF C0 marker.
    // "end" blanks the last FF D9 before the next FF D8; when no FF D8 follows, lastIndexOf starts
    // from -1 and finds the file's last FF D9.
    if (damage == QLatin1String("magic"))
        bytes[1] = 'X';
    else if (damage == QLatin1String("cut end"))
        bytes.chop(20);
    else if (damage.startsWith(QLatin1String("cut ")))
        bytes.truncate(damage.mid(4).toInt());
    else if (damage == QLatin1String("index"))
        bytes[16 + 4 * 2 + 1] = '\x01';
    else if (damage == QLatin1String("picture offset"))
        bytes[8192 + 6] = char(bytes.at(8192 + 6) + 4);
    else if (damage == QLatin1String("picture length"))
        bytes[8192 + 9] = char(bytes.at(8192 + 9) + 4);
    else if (damage == QLatin1String("secury"))
        bytes[8192 + 1] = '\x5B';
    else if (damage == QLatin1String("table byte"))
        bytes[table + 4] = char(bytes.at(table + 4) ^ 0x40);
    else if (damage == QLatin1String("scan"))
        bytes[8192 + 11] = char(bytes.at(8192 + 11) + 4);
    else if (damage == QLatin1String("precision"))
        bytes[bytes.indexOf("\xFF\xC0", picture) + 4] = '\0';
    else if (damage == QLatin1String("claim"))
        bytes.replace(bytes.indexOf("\xFF\xC0", picture) + 5, 4, QByteArray::fromHex("20002000"));
    else if (damage == QLatin1String("end"))
        bytes.replace(bytes.lastIndexOf("\xFF\xD9", bytes.indexOf("\xFF\xD8", picture + 2)), 2,
            QByteArray(2, '\0'));
    QString error;
    QVERIFY(writeWholeFile(file, bytes, &error));
    const QByteArray quoted = QStringLiteral("'%1'").arg(file).toUtf8();
    QByteArray expected;
    // With no message given, lumo render must report the same line lumo dump prints for the
    // damaged file, with only the prefix changed. Dump itself must fail with an offset.
    if (message.isEmpty()) {
        const ProgramRun dump = lumo({ QStringLiteral("dump"), file });
        QCOMPARE(dump.exitCode, 1);
        expected = QByteArray(dump.err).replace("lumo dump: ", "lumo render: ");
        QVERIFY2(expected.startsWith("lumo render: " + quoted + ": error at offset "),
            expected.constData());
    } else {
        // Messages beginning "is" follow the quoted file after a space, giving "lumo render:
        // '…/icons.ZAF' is not an icon-font file (.ZAF)". The others follow it after ": ".
        const char *separator = message.startsWith(QLatin1String("is")) ? " " : ": ";
        expected = "lumo render: " + quoted + separator
            + (message.contains(QLatin1String("%1")) ? message.arg(table) : message).toUtf8();
    }

    // Nothing written where there was nothing, and a file there is kept as it was.
    const QString out = path(QStringLiteral("sheet.png"));
    // The first pass has no sheet.png. The second pass has an "old" one that a refused render must
    // leave alone.
    for (const bool existing : { false, true }) {
        if (existing)
            QVERIFY(writeWholeFile(out, "old", &error));
        const ProgramRun run = lumo({ QStringLiteral("render"), file, QStringLiteral("-o"), out });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(expected), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        // With no file present, fileBytes is expected to give an empty array. The exists check
        // separates that case from an empty file written by lumo.
        QCOMPARE(fileBytes(out), existing ? QByteArray("old") : QByteArray());
        QCOMPARE(QFile::exists(out), existing);
    }
}

void TestLumoRender::choice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("cells");
    // Keys are given in hexadecimal with or without 0x, so "42" chooses 0x42. The expected cells
    // list the font position and key of each cell.
    QTest::newRow("one font") << QStringList({ "--font", "1" }) << 1 << -1
                              << QStringList({ "1 41", "1 42", "1 43" });
    QTest::newRow("one key") << QStringList({ "--key", "42" }) << -1 << 0x42
                             << QStringList({ "0 42", "1 42", "2 42" });
    QTest::newRow("key with 0x") << QStringList({ "--key", "0x43" }) << -1 << 0x43
                                 << QStringList({ "0 43", "1 43", "2 43" });
    QTest::newRow("one character")
        << QStringList({ "--font", "2", "--key", "41" }) << 2 << 0x41 << QStringList({ "2 41" });
}

void TestLumoRender::choice()
{
    QFETCH(QStringList, options);
    QFETCH(int, font);
    QFETCH(int, key);
    QFETCH(QStringList, cells);
    const QString file = makeZaf();
    QVERIFY(!file.isEmpty());
    const QString out = path(QStringLiteral("sheet.png"));
    // The options come after -o, so option order is not fixed.
    const ProgramRun run = lumo(
        QStringList({ QStringLiteral("render"), file, QStringLiteral("-o"), out }) + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const ZafSheet sheet = sheetOf(file, font, key);
    QCOMPARE(png(fileBytes(out)), sheet.image);
    QCOMPARE(cellNames(sheet.cells), QSet<QString>(cells.begin(), cells.end()));
}

void TestLumoRender::refusedChoice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Exit 1 is for a choice the file cannot satisfy: --font 3 fails because the fonts are 0 to 2.
    // Exit 2 is for a value the option does not accept, such as key 0x100, which does not fit in a
    // byte.
    QTest::newRow("font beyond the file")
        << QStringList({ "--font", "3" }) << 1 << "'@file' has 3 fonts, there is no font 3";
    QTest::newRow("key nowhere") << QStringList({ "--key", "7e" }) << 1
                                 << "no font of '@file' has a character with the key 0x7E";
    QTest::newRow("key not in the font") << QStringList({ "--font", "0", "--key", "44" }) << 1
                                         << "font 0 of '@file' has no character with the key 0x44";
    QTest::newRow("font not a position")
        << QStringList({ "--font", "1020" }) << 2 << "--font takes a font's position in the file";
    QTest::newRow("key beyond a byte")
        << QStringList({ "--key", "100" }) << 2 << "--key takes a key in hexadecimal";
}

void TestLumoRender::refusedChoice()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString file = makeZaf();
    QVERIFY(!file.isEmpty());
    const QString out = path(QStringLiteral("sheet.png"));
    const ProgramRun run = lumo(
        QStringList({ QStringLiteral("render"), file, QStringLiteral("-o"), out }) + options);
    QCOMPARE(run.exitCode, exitCode);
    // "@file" stands for the icon-font path and is replaced before comparing. replace changes the
    // fetched copy only.
    QVERIFY2(run.err.startsWith(
                 "lumo render: " + message.replace(QStringLiteral("@file"), file).toUtf8()),
        run.err.constData());
    // A refused choice creates no sheet at all.
    QVERIFY(!QFile::exists(out));
}

void TestLumoRender::sheetToStandardOutput()
{
    const QString file = makeZaf();
    QVERIFY(!file.isEmpty());
    // "-" sends the PNG to standard output, which must equal the sheet of font 0 drawn here.
    const ProgramRun run = lumo({ QStringLiteral("render"), file, QStringLiteral("-o"),
        QStringLiteral("-"), QStringLiteral("--font"), QStringLiteral("0") });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(png(run.out), sheetOf(file, 0).image);
}

void TestLumoRender::writeFailure_data()
{
    addUnwritableRows();
}

void TestLumoRender::writeFailure()
{
    QFETCH(Unwritable, destination);
    const QString file = makeZaf();
    QVERIFY(!file.isEmpty());
    const QString folder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("sheet.png"));
    // Some destinations cannot be blocked on every system or account; those rows are skipped.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    const ProgramRun run
        = lumo({ QStringLiteral("render"), file, QStringLiteral("-o"), target.path() });
    // Unblocking before the checks lets a failing row still leave a folder that can be removed.
    target.unblock();
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("lumo render: cannot write '" + target.path().toUtf8() + "': "),
        run.err.constData());
    // The test expects changes() to report nothing altered at the destination by the failed write.
    QCOMPARE(target.changes(), QString());
}

QTEST_MAIN(TestLumoRender)
#include "tst_lumorender.moc"
