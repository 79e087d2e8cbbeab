/*
 * Tests how the touch workspace writes its touch areas to HmiConfig.bin through getHmiConfig and
 * reads them back through loadControls. Each test gets a fresh temporary folder holding a project,
 * a ScriptedPrompt that collects the messages shown, and a workspace created on that project.
 * Helpers add picture pages, write raw bytes straight into the config file, and turn file bytes or
 * scene items into lists that can be compared. Expected files are spelled in hex as 16-bit words:
 * page, left, top, right, bottom, jump page, pressed page and command for each record, with FFFF
 * closing the file.
 */
#include "touchworkspace.h"

#include "drawscene.h"
#include "graphicsitemgroup.h"
#include "touchfixtures.h"
#include "touchrecord.h"
#include "unwritable.h"

#include <QTemporaryDir>

namespace {

// The completion message names the file written and its folder.
QString generated(const QString &config)
{
    // The expected text uses the config file's absolute folder with native separators, so it
    // matches on every platform.
    const QFileInfo file(config);
    return QStringLiteral("about|generate hmi config file|generate ok: HmiConfig.bin in folder ")
        + QDir::toNativeSeparators(file.absolutePath());
}

QByteArray hex(const char *text)
{
    // Spaces only group the words for reading; they are stripped before the hex is decoded.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QList<int> recordPages(const QByteArray &bytes)
{
    QList<int> pages;
    // Decoding whole records lets tests check order without spelling out every field.
    for (const TouchRecord &r : decodeTouchFile(bytes))
        pages.append(r.page);
    return pages;
}

QList<int> recordCommands(const QByteArray &bytes)
{
    QList<int> commands;
    for (const TouchRecord &r : decodeTouchFile(bytes))
        commands.append(r.command);
    return commands;
}

// The touch areas of `scene` as "x,y w x h picNum catoonNum commond", topmost first.
QStringList areas(PageScene *scene)
{
    QStringList list;
    // DescendingOrder puts the topmost item first, and any item that is not a GraphicsRectItem,
    // such as a group, is left out.
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        const auto *area = dynamic_cast<const GraphicsRectItem *>(item);
        if (!area)
            continue;
        list.append(QStringLiteral("%1,%2 %3x%4 %5 %6 %7")
                        .arg(area->pos().x())
                        .arg(area->pos().y())
                        .arg(area->width())
                        .arg(area->height())
                        .arg(touchFields(area)->picNum)
                        .arg(touchFields(area)->pressedPage)
                        .arg(touchFields(area)->command));
    }
    return list;
}

} // namespace

class TestHmiConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noPagesNoFile();
    void pagesWithoutAreas();
    void workedExample();
    void pagesAscending();
    void topmostFirst();
    void skippedItems();
    void writeFailureWarns_data();
    void writeFailureWarns();
    void readBackRoundTrip();
    void presentAreaSuppressesRecord();
    void signedAndUnsignedFields();
    void unknownPageSkipped();
    void missingFileIsSilent();
    void damagedFileReadAsFarAsSound_data();
    void damagedFileReadAsFarAsSound();
    void unreadableFileWarns();

private:
    PageScene *page(int number) { return m_ws->pages.at(number)->scene.get(); }
    void addPages(const QList<int> &numbers);
    QString config() const { return m_project + QStringLiteral("/HmiConfig.bin"); }
    void writeConfig(const QByteArray &bytes);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<TouchWorkspace> m_ws;
    QString m_project;
};

void TestHmiConfig::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Every test works in its own project folder, so a config file left by an earlier test cannot
    // be read.
    m_project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(m_project));
    m_prompt.reset(new ScriptedPrompt);
    m_ws.reset(new TouchWorkspace);
    m_ws->createPro(m_project);
}

void TestHmiConfig::cleanup()
{
    // Queued events run while the workspace still exists; the prompt and folder are released after
    // it, in reverse order of creation.
    QCoreApplication::processEvents();
    m_ws.reset();
    m_prompt.reset();
    m_dir.reset();
}

void TestHmiConfig::addPages(const QList<int> &numbers)
{
    QStringList files;
    for (int number : numbers) {
        files.append(m_dir->filePath(QStringLiteral("%1.png").arg(number)));
        writePicture(files.last(), QSize(480, 272));
    }
    // addPic counts the files it could not add; a wrong count means a test starts with fewer pages
    // than it expects.
    int wrong = 0;
    m_ws->addPic(files, wrong);
    QCOMPARE(wrong, 0);
}

void TestHmiConfig::writeConfig(const QByteArray &bytes)
{
    QFile file(config());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write would leave a file other than the one the test describes.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TestHmiConfig::noPagesNoFile()
{
    // With no pages, nothing is written and nothing is reported.
    m_ws->getHmiConfig();
    QVERIFY(!QFile::exists(config()));
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestHmiConfig::pagesWithoutAreas()
{
    addPages({ 1, 2 });
    m_ws->getHmiConfig();
    // Pages without areas still get a file, holding only the FFFF end mark.
    QCOMPARE(fileBytes(config()), hex("FFFF"));
    QCOMPARE(messages(*m_prompt), QStringList { generated(config()) });
}

void TestHmiConfig::workedExample()
{
    addPages({ 3 });
    addArea(page(3), QPointF(10.7, 20.2), QSizeF(30.9, 5.5), 4, 0, 0x1234);
    m_ws->getHmiConfig();
    // Position and size are cut to whole numbers, and right and bottom are the last pixels
    // covered: left 10.7 gives 10, top 20.2 gives 20, right is 10 + 30 - 1 = 39 (0x27), bottom is
    // 20 + 5 - 1 = 24 (0x18).
    QCOMPARE(fileBytes(config()), hex("0003 000A 0014 0027 0018 0004 0000 1234 FFFF"));
}

void TestHmiConfig::pagesAscending()
{
    addPages({ 7, 2, 40 });
    for (int number : { 7, 2, 40 })
        addArea(page(number), QPointF(1, 1), QSizeF(10, 10));
    m_ws->getHmiConfig();
    // Records follow ascending page number, whatever order the pages were added in.
    QCOMPARE(recordPages(fileBytes(config())), QList<int>({ 2, 7, 40 }));
}

void TestHmiConfig::topmostFirst()
{
    addPages({ 1 });
    GraphicsRectItem *first = addArea(page(1), QPointF(0, 0), QSizeF(10, 10), -1, -1, 1);
    addArea(page(1), QPointF(20, 0), QSizeF(10, 10), -1, -1, 2);
    addArea(page(1), QPointF(40, 0), QSizeF(10, 10), -1, -1, 3);
    m_ws->getHmiConfig();
    // Areas added later stack on top, and records run topmost first.
    QCOMPARE(recordCommands(fileBytes(config())), QList<int>({ 3, 2, 1 }));
    // Raising the first area's z value puts its record at the front.
    first->setZValue(1);
    m_ws->getHmiConfig();
    QCOMPARE(recordCommands(fileBytes(config())), QList<int>({ 1, 3, 2 }));
}

void TestHmiConfig::skippedItems()
{
    addPages({ 1 });
    PageScene *scene = page(1);
    // Areas with zero or negative width or height write no record.
    addArea(scene, QPointF(0, 0), QSizeF(0, 10), -1, -1, 1);
    addArea(scene, QPointF(0, 0), QSizeF(10, 0), -1, -1, 2);
    addArea(scene, QPointF(0, 0), QSizeF(10, -4), -1, -1, 3);
    // A selected area still writes one record; the handles drawn around it write none.
    addArea(scene, QPointF(5, 5), QSizeF(10, 10), -1, -1, 4)->setSelected(true); // handles
    GraphicsRectItem *a = addArea(scene, QPointF(50, 0), QSizeF(10, 10), -1, -1, 5);
    GraphicsRectItem *b = addArea(scene, QPointF(70, 0), QSizeF(10, 10), -1, -1, 6);
    // Areas inside a group write no records.
    scene->createGroup({ a, b });
    m_ws->getHmiConfig();
    QCOMPARE(recordCommands(fileBytes(config())), QList<int>({ 4 }));
}

void TestHmiConfig::writeFailureWarns_data()
{
    addUnwritableRows();
}

void TestHmiConfig::writeFailureWarns()
{
    QFETCH(Unwritable, destination);
    addPages({ 1 });
    addArea(page(1), QPointF(1, 2), QSizeF(3, 4), 2, -1, 7);
    UnwritableDestination target(destination, m_project, QStringLiteral("HmiConfig.bin"));
    // The file goes into the project folder, so the folder stands for the destination.
    m_ws->projectPath = QFileInfo(target.path()).path();
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    m_ws->getHmiConfig();
    target.unblock();
    QCOMPARE(m_prompt->messages.size(), 1);
    const ScriptedPrompt::Message message = m_prompt->messages.first();
    QCOMPARE(message.kind, QStringLiteral("warning"));
    QVERIFY2(message.text.startsWith(QStringLiteral("Cannot write file ") + target.path() + ":\n"),
        qPrintable(message.text));
    // A failed write leaves the destination as it was and gives exactly one warning.
    QCOMPARE(target.changes(), QString());
}

void TestHmiConfig::readBackRoundTrip()
{
    addPages({ 2, 5 });
    addArea(page(2), QPointF(10.7, 20.2), QSizeF(30.9, 5.5), 4, 0, 0x1234);
    // The largest signed jump page and an all-ones command go to the file as 7FFF and FFFF.
    addArea(page(2), QPointF(100, 50), QSizeF(1, 1), 32767, -1, 0xFFFF);
    addArea(page(5), QPointF(0, 0), QSizeF(480, 272), -1, 7, 0);
    m_ws->getHmiConfig();
    const QByteArray written = fileBytes(config());

    QList<QGraphicsItem *> drawn;
    for (int number : { 2, 5 }) {
        for (QGraphicsItem *item : page(number)->items()) {
            if (dynamic_cast<GraphicsRectItem *>(item))
                drawn.append(item);
        }
    }
    qDeleteAll(drawn);
    m_ws->loadControls();
    // Each record is added on top, so a page's stacking order comes back reversed.
    QCOMPARE(areas(page(2)), QStringList({ "10,20 30x5 4 0 4660", "100,50 1x1 32767 -1 65535" }));
    QCOMPARE(areas(page(5)), QStringList({ "0,0 480x272 -1 7 0" }));
    QCOMPARE(messages(*m_prompt), QStringList { generated(config()) });

    // Written again after loading, the two records on page 2 swap places, while page 5's record is
    // unchanged.
    m_ws->getHmiConfig();
    QCOMPARE(fileBytes(config()),
        hex("0002 000A 0014 0027 0018 0004 0000 1234"
            "0002 0064 0032 0064 0032 7FFF FFFF FFFF"
            "0005 0000 0000 01DF 010F FFFF 0007 0000 FFFF"));
    QCOMPARE(written,
        hex("0002 0064 0032 0064 0032 7FFF FFFF FFFF"
            "0002 000A 0014 0027 0018 0004 0000 1234"
            "0005 0000 0000 01DF 010F FFFF 0007 0000 FFFF"));
}

void TestHmiConfig::presentAreaSuppressesRecord()
{
    addPages({ 1 });
    // Covers (11, 21), the point probed for the first record, but not (101, 101).
    addArea(page(1), QPointF(5, 15), QSizeF(10, 10), -1, -1, 9);
    // The first record is dropped because an area already covers its probe point; the second is
    // added on top of the area that is already there.
    writeConfig(hex("0001 000A 0014 0027 0018 0004 0000 1234"
                    "0001 0064 0064 006D 006D 0001 0002 0003 FFFF"));
    m_ws->loadControls();
    QCOMPARE(areas(page(1)), QStringList({ "100,100 10x10 1 2 3", "5,15 10x10 -1 -1 9" }));
}

void TestHmiConfig::signedAndUnsignedFields()
{
    addPages({ 1 });
    // Jump and pressed pages are read as signed words (FFFF is -1, FFFE is -2, 8000 is -32768) and
    // commands as unsigned ones; width is right - left + 1, so right 9 gives 10.
    writeConfig(hex("0001 0000 0000 0009 0009 FFFF 8000 FFFF"
                    "0001 0064 0064 006D 006D 7FFF FFFE 8000 FFFF"));
    m_ws->loadControls();
    QCOMPARE(areas(page(1)),
        QStringList({ "100,100 10x10 32767 -2 32768", "0,0 10x10 -1 -32768 65535" }));
}

void TestHmiConfig::unknownPageSkipped()
{
    addPages({ 1 });
    // A record for a page the project lacks is skipped, and no page is created for it.
    writeConfig(hex("0009 0000 0000 0009 0009 0000 0000 0000"
                    "0001 0000 0000 0009 0009 0000 0000 0000 FFFF"));
    m_ws->loadControls();
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 1 });
    QCOMPARE(areas(page(1)).size(), 1);
}

void TestHmiConfig::missingFileIsSilent()
{
    addPages({ 1 });
    // A missing config file adds nothing and shows no message.
    m_ws->loadControls();
    QVERIFY(areas(page(1)).isEmpty());
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestHmiConfig::damagedFileReadAsFarAsSound_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added"); // areas added to page 1
    // Page 1, from (2, 3) to (9, 9), jumping to page 2 with no pressed page and command 0x0101; a
    // file cut after nine bytes still holds one whole record.
    const QByteArray record = hex("0001 0002 0003 0009 0009 0002 FFFF 0101");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("cut inside a record") << record + record.left(9) << 1;
    QTest::newRow("no end mark") << record << 1;
    QTest::newRow("garbage") << QByteArray(1000, '\x5A') << 0;
    QTest::newRow("end mark first") << hex("FFFF") + record << 0;
    // Twenty thousand records on one spot add one area: the others find it there.
    QTest::newRow("oversized") << record.repeated(20000) + hex("FFFF") << 1;
}

// The module reads such a file the same way: whole records up to the end mark.
void TestHmiConfig::damagedFileReadAsFarAsSound()
{
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    addPages({ 1 });
    writeConfig(file);
    // Saving first records the project file, so the test can show that loading a damaged config
    // changes neither file.
    m_ws->save();
    const QByteArray project = fileBytes(m_ws->projectFile);
    m_prompt->messages.clear();
    m_ws->loadControls();
    QCOMPARE(areas(page(1)).size(), added);
    QVERIFY(m_prompt->messages.isEmpty());
    QCOMPARE(fileBytes(config()), file);
    QCOMPARE(fileBytes(m_ws->projectFile), project);
}

void TestHmiConfig::unreadableFileWarns()
{
    addPages({ 1 });
    // A folder in the config file's place cannot be read, so loading warns with the reason and
    // adds nothing.
    QVERIFY(QDir().mkpath(config()));
    m_ws->loadControls();
    QCOMPARE(messages(*m_prompt),
        QStringList { "warning|Qt Drawing|Cannot read file " + config() + ":\nIs a directory." });
    QVERIFY(areas(page(1)).isEmpty());
}

QTEST_MAIN(TestHmiConfig)
#include "tst_hmiconfig.moc"
