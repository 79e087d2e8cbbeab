#include "programrun.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString awesome
    = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");
const QString material = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
const QString materialWoff = QStringLiteral(
    "/usr/share/fonts/woff/material-design-icons-iconfont/MaterialIcons-Regular.woff");

const char homeSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                       "<path d='M12 3l9 8h-3v9h-5v-6h-2v6H6v-9H3z' fill='#4af'/></svg>";
const char dotSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                      "<circle cx='5' cy='10' r='4' fill='red'/></svg>";

// "key x y w h" of every character that `lumo dump` shows of a ZAF file's only font.
QStringList dumpedCharacters(const QByteArray &dump)
{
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
    void init();

    void iconFontBuilds_data();
    void iconFontBuilds();
    void examplePicturesAsMadeWithQt5();
    void svgIconsKeyedByName();
    void addsTheNextFontImage();
    void relativeProjectStaysRelative();
    void refused_data();
    void refused();
    void usage_data();
    void usage();

private:
    ProgramRun run(const QStringList &arguments)
    {
        return runProgram(
            QStringLiteral(LUMO_BINARY), expandFolders(arguments, *m_dir), m_dir->path());
    }
    QString path(const QString &name) const { return m_dir->filePath("out/" + name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLumoGlyphs::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("out/svg"));
    QVERIFY(QDir(m_dir->path()).mkpath("out/nokey"));
    write("nokey/dot.svg", dotSvg);
    write("svg/41-home.svg", homeSvg);
    write("svg/42-dot.svg", dotSvg);
    write("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><path d=");
    write("keys.txt", "# code point, key\n0xF000 41\n0xF001 41\n");
    write("not-a-font.ttf", "plain text");
}

void TestLumoGlyphs::iconFontBuilds_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("codePoints");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Font Awesome, one missing")
        << awesome << "0xF000-0xF003, 0xF00F" << QStringList({ "--key-start", "30" });
    QTest::newRow("Material Icons WOFF") << materialWoff << "0xE88A, 0xE8B8" << QStringList();
}

// The printed characters are the ones the built file carries, at the keys given.
void TestLumoGlyphs::iconFontBuilds()
{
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
    QVERIFY(glyphs.out.startsWith("0\n"));
    QVERIFY2(glyphs.err.isEmpty() == !codePoints.contains("0xF00F"), glyphs.err.constData());
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    const ProgramRun dump = run({ "dump", "@out/x.ZAF" });
    QCOMPARE(dump.exitCode, 0);
    QStringList dumped = dumpedCharacters(dump.out);
    std::sort(dumped.begin(), dumped.end());
    QCOMPARE(dumped, printedCharacters(glyphs.out));
    QCOMPARE(dumped.size(), 4 - int(keys.isEmpty()) * 2);
    if (!keys.isEmpty())
        QVERIFY(dumped.first().startsWith("30 ") && dumped.last().startsWith("33 "));
}

// The icon-font example's pictures were made by lumo glyphs built with Qt 5. Made again,
// by either Qt version, they are the same bytes: Qt 6 rounds line metrics and blends glyphs
// otherwise, and lumo draws the glyphs as Qt 5 drew them.
void TestLumoGlyphs::examplePicturesAsMadeWithQt5()
{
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

void TestLumoGlyphs::svgIconsKeyedByName()
{
    const ProgramRun glyphs
        = run({ "glyphs", "--svg", "@out/svg", "--size", "48", "--add-to", "@out/p/lumo.prozaf" });
    QCOMPARE(glyphs.exitCode, 0);
    QCOMPARE(glyphs.out, QByteArray("0\n41 - 0 0 48 48\n42 - 48 0 48 48\n"));
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    QCOMPARE(dumpedCharacters(run({ "dump", "@out/x.ZAF" }).out),
        QStringList({ "41 0 0 48 48", "42 48 0 48 48" }));
}

// A second sheet becomes the next font image; the project keeps the first.
void TestLumoGlyphs::addsTheNextFontImage()
{
    QCOMPARE(run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16", "--add-to",
                     "@out/p/lumo.prozaf" })
                 .out,
        QByteArray("0\n41 - 0 0 16 16\n"));
    const ProgramRun second = run({ "glyphs", "--svg", "@out/svg/42-dot.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    QCOMPARE(second.out, QByteArray("1\n42 - 0 0 16 16\n"));
    QCOMPARE(QDir(path("p/images")).entryList(QDir::Files), QStringList({ "0.jpg", "1.jpg" }));
    QCOMPARE(run({ "zaf", "@out/p/lumo.prozaf", "-o", "@out/x.ZAF" }).exitCode, 0);
    QVERIFY(run({ "dump", "@out/x.ZAF" }).out.contains("header.fonts 2"));
}

// The icon-font example names its pictures relative to its folder, as a project kept in
// version control does; the sheet added joins them, and the names already there stay.
void TestLumoGlyphs::relativeProjectStaysRelative()
{
    QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/iconfont"), path("p")));
    const QByteArray shipped = fileBytes(path("p/lumo.prozaf"));
    const ProgramRun glyphs = run({ "glyphs", "--svg", "@out/svg/41-home.svg", "--size", "16",
        "--add-to", "@out/p/lumo.prozaf" });
    QVERIFY2(glyphs.exitCode == 0, glyphs.err.constData());
    const QByteArray project = fileBytes(path("p/lumo.prozaf"));
    QVERIFY(project.startsWith(shipped.left(shipped.lastIndexOf("</scenes>"))));
    QVERIFY2(project.contains("file=\"images/2.jpg\" key=\"2\""), project.constData());
    QVERIFY(!project.contains(m_dir->path().toUtf8()));
}

void TestLumoGlyphs::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList font = { "--font", awesome, "--size", "20" };
    QTest::newRow("only missing code points")
        << font + QStringList({ "--codepoints", "0xE000-0xE002" })
        << "the font has none of the chosen characters: 0xE000, 0xE001, 0xE002";
    QTest::newRow("more than 256") << font + QStringList({ "--codepoints", "0xF000-0xF200" })
                                   << "characters; a font image holds at most 256";
    QTest::newRow("keys beyond FF")
        << font + QStringList({ "--codepoints", "0xF000-0xF002", "--key-start", "FE" })
        << "these characters get no key from 00 to FF: 0xF002";
    QTest::newRow("colliding keys from a key map")
        << font + QStringList({ "--codepoints", "0xF000-0xF001", "--keymap", "@out/keys.txt" })
        << "keys given twice: 0x41: 0xF000, 0xF001";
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
}

// Nothing is written: no project, no picture.
void TestLumoGlyphs::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    const ProgramRun result
        = run(QStringList({ "glyphs", "--add-to", "@out/p/lumo.prozaf" }) + arguments);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("lumo glyphs: ") && result.err.contains(message.toUtf8()),
        result.err.constData());
    QVERIFY(!QFileInfo::exists(path("p")));
}

void TestLumoGlyphs::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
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

QTEST_GUILESS_MAIN(TestLumoGlyphs)
#include "tst_lumoglyphs.moc"
