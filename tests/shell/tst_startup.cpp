/*
 * Tests the startup steps of the shell. The language setting is read from config.ini, and a
 * catalogue rule then decides whether to load a translation. Other tests check that the config
 * file is looked up only beside the program, that catalogues resolve from resources, and that an
 * installed translator reaches the window title. The remaining tests cover picking a project file
 * from the command line and the byte conversion `intToBytes`. Temporary folders and a guard for
 * the working directory keep each test from touching real files or the process state.
 */
#include "inttobytes.h"
#include "kpxresources.h"
#include "specialfiles.h"
#include "startup.h"
#include "title.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Writes `content` as config.ini in `dir`; a null content writes nothing.
QString writeConfig(const QTemporaryDir &dir, const QByteArray &content)
{
    // The path is returned even when nothing is written, so the "no file" row reads a path that
    // does not exist.
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    if (!content.isNull()) {
        QFile file(path);
        // On a failed open or a short write it returns an empty string, which callers check with
        // isEmpty.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
    }
    return path;
}

// Restores the working directory when the test leaves, even through a failed check.
class CurrentDirGuard
{
public:
    CurrentDirGuard()
        : m_saved(QDir::currentPath())
    {
    }
    // The destructor runs however the scope is left, including the early return of a failed
    // QVERIFY or QCOMPARE.
    ~CurrentDirGuard() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languageSetting_data();
    void languageSetting();
    void loadCatalogueCondition_data();
    void loadCatalogueCondition();
    void failedLoadLeavesTranslatorEmpty();
    void configIsReadBesideProgramOnly();
    void catalogueResourceBothPathForms();
    void installedCatalogueReachesTitle();
    void projectOnTheCommandLine_data();
    void projectOnTheCommandLine();

    void intToBytes_data();
    void intToBytes();
};

// Runs once before every other test. The catalogues and resource paths used below depend on both
// resource sets being registered.
void TestStartup::initTestCase()
{
    initShellResources();
    initKpxResources();
}

void TestStartup::languageSetting_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");

    // A missing file gives the same 0 as an explicit en=0.
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("en=0") << QByteArray("[language]\nen=0\n") << 0;
    QTest::newRow("en=1") << QByteArray("[language]\nen=1\n") << 1;
    QTest::newRow("en=2") << QByteArray("[language]\nen=2\n") << 2;
    // A negative value is passed through unchanged rather than being clamped.
    QTest::newRow("en=-3") << QByteArray("[language]\nen=-3\n") << -3;
    // Only a plain base-10 integer counts. "abc", "0x1", "1.0" and an empty value all read as 0.
    QTest::newRow("en=abc") << QByteArray("[language]\nen=abc\n") << 0;
    QTest::newRow("not base 10") << QByteArray("[language]\nen=0x1\n") << 0;
    QTest::newRow("not an integer") << QByteArray("[language]\nen=1.0\n") << 0;
    QTest::newRow("empty value") << QByteArray("[language]\nen=\n") << 0;
    QTest::newRow("section without key") << QByteArray("[language]\nzh=1\n") << 0;
    QTest::newRow("key in another section") << QByteArray("[general]\nen=1\n") << 0;
    QTest::newRow("key outside any section") << QByteArray("en=1\n") << 0;
    // The en=2 under [general] is ignored, and the en in [language] gives 1.
    QTest::newRow("other keys beside it")
        << QByteArray("[general]\nen=2\n[language]\nzh=0\nen=1\n") << 1;
}

// The setting read from a file, and what the KPX rule makes of it.
void TestStartup::languageSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeConfig(dir, content);
    QVERIFY(!path.isEmpty());

    const int language = ::languageSetting(path);
    QCOMPARE(language, expected);

    QTranslator translator;
    const bool loaded = loadCatalogue(&translator, language, kpxCatalogue);
    // The KPX rule loads only on 1, so only the "en=1" and "other keys" rows load a catalogue.
    QCOMPARE(loaded, expected == 1);
    if (loaded) {
        QCOMPARE(translator.translate("Title", "KPX工具"), QStringLiteral("KPX Tool"));
        QCOMPARE(translator.translate("kpxtool::MainWindow", "13文件未找到！"),
            QStringLiteral("13 file no find"));
        // Looked up by context: the same text under another class is not translated.
        QCOMPARE(translator.translate("Title", "Form"), QStringLiteral("Form"));
        // QTranslator gives an empty string when it has no entry for a context, unlike the
        // source-text fallback seen through QCoreApplication::translate.
        QVERIFY(translator.translate("kpxtool::MainWindow", "Form").isEmpty());
    } else {
        QVERIFY(translator.isEmpty());
    }
}

// A rule loads its catalogue exactly when the setting equals its condition (TouchTool
// loads on 0, the other programs on 1).
void TestStartup::loadCatalogueCondition_data()
{
    QTest::addColumn<int>("loadWhen");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("loads");

    QTest::newRow("rule 1, setting 1") << 1 << 1 << true;
    QTest::newRow("rule 1, setting 0") << 1 << 0 << false;
    QTest::newRow("rule 1, setting 2") << 1 << 2 << false;
    QTest::newRow("rule 0, setting 0") << 0 << 0 << true;
    QTest::newRow("rule 0, setting 1") << 0 << 1 << false;
    QTest::newRow("rule 0, setting -1") << 0 << -1 << false;
}

void TestStartup::loadCatalogueCondition()
{
    QFETCH(int, loadWhen);
    QFETCH(int, language);
    QFETCH(bool, loads);

    // Reuses the KPX catalogue file under a different load condition, so only the condition varies
    // between rows.
    const CatalogueRule rule { kpxCatalogue.resource, loadWhen };
    QTranslator translator;
    QCOMPARE(loadCatalogue(&translator, language, rule), loads);
    // The translator holds a catalogue exactly when the load succeeded.
    QCOMPARE(translator.isEmpty(), !loads);
}

void TestStartup::failedLoadLeavesTranslatorEmpty()
{
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    QVERIFY(!translator.isEmpty());

    const CatalogueRule missing { QStringLiteral("://translate/missing.qm"), 1 };
    // A failed load onto a translator that already holds a catalogue leaves it empty rather than
    // keeping the old one.
    QVERIFY(!loadCatalogue(&translator, 1, missing));
    QVERIFY(translator.isEmpty());
}

void TestStartup::configIsReadBesideProgramOnly()
{
    QCOMPARE(configPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini"));
    // A real file beside the program would make the expected 0 below wrong, so the test is skipped
    // instead.
    if (QFile::exists(configPath()))
        QSKIP("a config.ini lies beside the test program");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!writeConfig(dir, "[language]\nen=1\n").isEmpty());

    CurrentDirGuard guard;
    QVERIFY(QDir::setCurrent(dir.path()));
    // The file itself is valid: read by its relative name it gives 1.
    QCOMPARE(::languageSetting(QStringLiteral("config.ini")), 1);
    // The same valid file in the working directory is ignored when read through `configPath`,
    // which gives 0 because nothing lies beside the program.
    QCOMPARE(::languageSetting(configPath()), 0);
}

void TestStartup::catalogueResourceBothPathForms()
{
    // Both the "://" and ":/" forms name the same resource.
    QVERIFY(QFile::exists(QStringLiteral("://translate/en.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/translate/en.qm")));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translate/en.qm")));
}

// Installed before the window exists, the catalogue translates the texts its constructor sets.
void TestStartup::installedCatalogueReachesTitle()
{
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The label text is set once, in the constructor, so removing the translator afterwards does
    // not undo it.
    Title title;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(title.titleLabel->text(), QStringLiteral("KPX Tool"));

    Title untranslated;
    QCOMPARE(untranslated.titleLabel->text(), QStringLiteral("KPX工具"));
}

void TestStartup::projectOnTheCommandLine_data()
{
    // Each "@" is replaced with the temporary folder's path before use.
    QTest::addColumn<QStringList>("arguments"); // after the program's name; "@" the folder
    QTest::addColumn<QString>("project"); // likewise; empty: none
    QTest::newRow("a project") << QStringList { "@/p.prozaf" } << "@/p.prozaf";
    // The suffix is matched regardless of case.
    QTest::newRow("suffix in capitals") << QStringList { "@/P.PROZAF" } << "@/P.PROZAF";
    QTest::newRow("missing, said so") << QStringList { "@/gone.prozaf" } << "@/gone.prozaf";
    QTest::newRow("a folder, said so") << QStringList { "@" } << "@";
    QTest::newRow("a device, said so") << QStringList { "/dev/zero" } << "/dev/zero";
    QTest::newRow("a FIFO, said so") << QStringList { "@/fifo" } << "@/fifo";
    // A file without the project suffix gives an empty result rather than being passed on.
    QTest::newRow("another file left alone") << QStringList { "@/notes.txt" } << "";
    // An argument starting with "-" is skipped, and the next argument is still considered as the
    // project.
    QTest::newRow("options left alone") << QStringList { "-style", "@/p.prozaf" } << "@/p.prozaf";
    QTest::newRow("nothing") << QStringList() << "";
}

// A project named on the command line reaches the window, also when it cannot be opened,
// so that the window says why instead of starting as if none was named.
void TestStartup::projectOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, project);
    QTemporaryDir dir;
    QVERIFY(QFile(dir.filePath("p.prozaf")).open(QIODevice::WriteOnly));
    QVERIFY(QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly));
    // The FIFO is made only for the row that names it.
    if (arguments.contains("@/fifo"))
        MAKE_SPECIAL_FILE(makeFifo(dir.filePath("fifo")));
    if (arguments.contains("/dev/zero"))
        NEED_ENDLESS_DEVICE();
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), dir.path());
    project.replace(QLatin1Char('@'), dir.path());
    // "ZAFTool" stands in the program-name position, so the rows list only the real arguments.
    QCOMPARE(fileArgument(QStringList { "ZAFTool" } + arguments, ".prozaf"), project);
}

void TestStartup::intToBytes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("expected");

    // Order 1 means little-endian; every other order value, including 0, 2 and -1, gives
    // big-endian.
    QTest::newRow("order 1 little-endian") << 0x1234 << 2 << 1 << QByteArray::fromHex("3412");
    QTest::newRow("order 0 big-endian") << 0x1234 << 2 << 0 << QByteArray::fromHex("1234");
    QTest::newRow("order 2 big-endian") << 0x1234 << 2 << 2 << QByteArray::fromHex("1234");
    QTest::newRow("order -1 big-endian") << 0x1234 << 2 << -1 << QByteArray::fromHex("1234");
    QTest::newRow("-1 in 2 bytes") << -1 << 2 << 0 << QByteArray::fromHex("ffff");
    QTest::newRow("-2 in 4 bytes LE") << -2 << 4 << 1 << QByteArray::fromHex("feffffff");
    QTest::newRow("minimum in 4 bytes")
        << int(0x80000000) << 4 << 0 << QByteArray::fromHex("80000000");
    // Only the low `count` bytes are kept. 0x12345678 in 3 bytes drops 0x12, giving 34 56 78.
    QTest::newRow("wide value BE keeps low bytes")
        << 0x12345678 << 3 << 0 << QByteArray::fromHex("345678");
    QTest::newRow("wide value LE keeps low bytes")
        << 0x12345678 << 3 << 1 << QByteArray::fromHex("785634");
    QTest::newRow("count 4 BE") << 0x12345678 << 4 << 0 << QByteArray::fromHex("12345678");
    QTest::newRow("count 4 LE") << 0x12345678 << 4 << 1 << QByteArray::fromHex("78563412");
    // 0x1ff in one byte keeps only ff, so byte order makes no difference.
    QTest::newRow("count 1 BE") << 0x1ff << 1 << 0 << QByteArray::fromHex("ff");
    QTest::newRow("count 1 LE") << 0x1ff << 1 << 1 << QByteArray::fromHex("ff");
    QTest::newRow("small value padded BE") << 5 << 4 << 0 << QByteArray::fromHex("00000005");
    // A count of 0 gives an empty array.
    QTest::newRow("count 0") << 0x12 << 0 << 0 << QByteArray();
}

void TestStartup::intToBytes()
{
    QFETCH(int, value);
    QFETCH(int, count);
    QFETCH(int, order);
    QFETCH(QByteArray, expected);

    // Comparing hex strings makes a failure message show readable bytes.
    QCOMPARE(::intToBytes(value, count, order).toHex(), expected.toHex());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
