/*
 * Exercises TouchWorkspace's page handling: it reads page numbers from picture names, adds
 * pictures through a scripted file dialog and copies them into the project's images folder. It
 * also covers warnings for pages of another size or oversized pictures, removing pages, closing
 * the project and building preview data. Before each test, init clears user settings and makes a
 * fresh temporary project and sources folder, a ScriptedPrompt and a workspace with a project
 * created in it. cleanup takes them down in reverse order. The add helper writes the pictures,
 * scripts the dialog's answer and calls chooseAndAddPictures, so tests can check both the
 * resulting pages and the prompts recorded on the way.
 */
#include "hugepicture.h"
#include "touchworkspace.h"

#include "dialogfolder.h"
#include "drawscene.h"
#include "drawtool.h"
#include "pagescene.h"
#include "previewpages.h"
#include "touchfixtures.h"
#include "usersettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>

class TestTouchPages : public QObject
{
    Q_OBJECT

private slots:
    // Clears user settings first, because the add dialog's start folder is remembered; leftovers
    // from an earlier test would break the home-path checks below.
    void init();
    void cleanup();

    void pageNumberFromName_data();
    void pageNumberFromName();
    void addPictures_data();
    void addPictures();
    void addDialogStartsWhereUserWas();
    void otherPageSizeWarns_data();
    void otherPageSizeWarns();
    void unsavedPicturesGoWhenLetGo();
    void picturesCopiedIntoProject();
    void takenNameStoredBeside();
    void addWithoutProjectAsksForOne();
    void cancelledDialogAddsNothing();
    void shownPageGivesPageSize();
    void hugePictureRefused();
    void deleteKeepsPictures();
    void closeEmptiesProject();
    void previewPagesOfTheProject();

private:
    // Only writes pictures that are not already there, so a test can first write one of a chosen
    // size and then add it.
    void add(const QStringList &names);
    QString source(const QString &name) const { return m_sources + QLatin1Char('/') + name; }

    // Owns the temporary folder holding both the project and the sources; resetting it deletes
    // them.
    QScopedPointer<QTemporaryDir> m_dir;
    // Tests script its answers with answer() and read back its recorded dialogs, messages and
    // unanswered count.
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<TouchWorkspace> m_ws;
    QString m_project;
    QString m_sources;
};

void TestTouchPages::init()
{
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_project = m_dir->filePath(QStringLiteral("project"));
    m_sources = m_dir->filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(m_project));
    QVERIFY(QDir().mkpath(m_sources));
    m_prompt.reset(new ScriptedPrompt);
    m_ws.reset(new TouchWorkspace);
    m_ws->createPro(m_project);
    // Drops anything recorded while creating the project, so message checks see only what the test
    // itself caused.
    m_prompt->messages.clear();
}

void TestTouchPages::cleanup()
{
    // Lets events still queued by the test run while the workspace, prompt and folders they may
    // touch still exist.
    QCoreApplication::processEvents();
    // The workspace goes first, before the folder holding its project files is removed.
    m_ws.reset();
    m_prompt.reset();
    m_dir.reset();
}

// Writes the pictures into the source folder and adds them through the dialog.
void TestTouchPages::add(const QStringList &names)
{
    QStringList files;
    for (const QString &name : names) {
        // A .txt name gets an empty file, so it reaches the dialog answer without being a picture.
        if (name.endsWith(QLatin1String(".txt")))
            QVERIFY(QFile(source(name)).open(QIODevice::WriteOnly));
        else if (!QFile::exists(source(name)))
            writePicture(source(name));
        files.append(source(name));
    }
    // The answer is scripted before the call, so the dialog that call opens returns these paths.
    m_prompt->answer(files);
    m_ws->chooseAndAddPictures();
}

void TestTouchPages::pageNumberFromName_data()
{
    // digits is the page-number text expected from the name; an empty string means the name gives
    // no page.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digits");
    QTest::newRow("12.bmp") << "12.bmp"
                            << "12";
    QTest::newRow("00012.bmp") << "00012.bmp"
                               << "00012";
    // Only the leading five digits are read, so "000012" yields "00001", which is page 1 and not
    // page 12.
    QTest::newRow("000012.bmp: five digits") << "000012.bmp"
                                             << "00001";
    QTest::newRow("007_start.png") << "007_start.png"
                                   << "007";
    // 65535 is still read but 70000 is not, so a five-digit run must also stay within this bound.
    QTest::newRow("65535.png") << "65535.png"
                               << "65535";
    QTest::newRow("70000.bmp") << "70000.bmp"
                               << "";
    QTest::newRow("start.png") << "start.png"
                               << "";
    // A full-width digit is not counted as a digit, so the name gives no page.
    QTest::newRow("full-width digit") << QStringLiteral("１2.png") << "";
}

void TestTouchPages::pageNumberFromName()
{
    QFETCH(QString, name);
    QFETCH(QString, digits);
    QCOMPARE(TouchWorkspace::pageNumberDigits(name), digits);
}

void TestTouchPages::addPictures_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QStringList>("shown");
    // 3.png and 3.jpg both claim page 3 and x.png has no number, so only one page 3 results, and a
    // single warning is expected.
    QTest::newRow("3.png, 3.jpg, x.png") << QStringList { "3.png", "3.jpg",
        "x.png" } << QList<int> { 3 } << QStringList { "warning|add images|2image name error" };
    QTest::newRow("capitals") << QStringList { "5.PNG" } << QList<int> { 5 } << QStringList();
    QTest::newRow("not a picture, not counted")
        << QStringList { "5.txt", "6.png" } << QList<int> { 6 } << QStringList();
    QTest::newRow("five digits at most")
        << QStringList { "00012.bmp", "000012.bmp" } << QList<int> { 1, 12 } << QStringList();
    QTest::newRow("ascending whatever the order")
        << QStringList { "7.png", "2.png", "40.png" } << QList<int> { 2, 7, 40 } << QStringList();
}

void TestTouchPages::addPictures()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, shown);
    // Expects exactly one tableChanged per add, however many pictures it brings.
    QSignalSpy table(m_ws.data(), &TouchWorkspace::tableChanged);
    add(names);
    QCOMPARE(pageNumbers(m_ws->pages), pages);
    QCOMPARE(messages(*m_prompt), shown);
    QCOMPARE(table.count(), 1);
    const ScriptedPrompt::Dialog dialog = m_prompt->dialogs.last();
    QCOMPARE(dialog.kind, QStringLiteral("openMany"));
    QCOMPARE(dialog.caption, QStringLiteral("open"));
    // Settings were cleared in init, so the first dialog opens in the home folder.
    QCOMPARE(dialog.dir, QDir::homePath());
    QCOMPARE(dialog.filter, QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"));
}

// The add dialog starts where the user last chose, not in the project's own copies.
void TestTouchPages::addDialogStartsWhereUserWas()
{
    add({ QStringLiteral("1.png") });
    add({ QStringLiteral("2.png") });
    // No answer is scripted for this call or the next, so both dialogs are cancelled.
    m_ws->chooseAndAddPictures(); // cancelled: remembers nothing
    m_ws->chooseAndAddPictures();
    // Dialog 0 opens at home. Once files were chosen from the sources folder, dialogs 1 to 3 open
    // there, including dialog 3, which follows a cancelled one.
    QCOMPARE(m_prompt->dialogs.size(), 4);
    QCOMPARE(m_prompt->dialogs[0].dir, QDir::homePath());
    for (int i : { 1, 2, 3 })
        QCOMPARE(m_prompt->dialogs[i].dir, m_sources);
}

void TestTouchPages::otherPageSizeWarns_data()
{
    QTest::addColumn<QList<QSize>>("first"); // pages 1, 2, ... added before
    QTest::addColumn<QList<QSize>>("then"); // pages 11, 12, ... added together
    QTest::addColumn<QString>("warning"); // empty: none
    const QSize small(480, 272);
    const QSize large(800, 480);
    QTest::newRow("same size") << QList<QSize> { small, small } << QList<QSize> { small }
                               << QString();
    QTest::newRow("larger page")
        << QList<QSize> { small, small } << QList<QSize> { large, small }
        << "11.png is 800 x 480 pixels; the project's pages are 480 x 272.";
    // With no earlier pages, the size most new pages share wins: 12 and 13 are small, so the large
    // 11 is the one named.
    QTest::newRow("new project, the fewer named")
        << QList<QSize>() << QList<QSize> { large, small, small }
        << "11.png is 800 x 480 pixels; the project's pages are 480 x 272.";
    // A single earlier page sets the project size, so both new large pages are named, one line
    // each.
    QTest::newRow("one page before decides")
        << QList<QSize> { small } << QList<QSize> { large, large }
        << "11.png is 800 x 480 pixels; the project's pages are 480 x 272.\n"
           "12.png is 800 x 480 pixels; the project's pages are 480 x 272.";
}

// A page of another size is taken, with a word naming it, its size and the project's.
void TestTouchPages::otherPageSizeWarns()
{
    QFETCH(QList<QSize>, first);
    QFETCH(QList<QSize>, then);
    QFETCH(QString, warning);
    // Writes pictures named from, from+1, … with the given sizes and returns their names in that
    // order.
    const auto pictures = [this](const QList<QSize> &sizes, int from) {
        QStringList names;
        for (int i = 0; i < sizes.size(); ++i) {
            names.append(QStringLiteral("%1.png").arg(from + i));
            writePicture(source(names.last()), sizes[i]);
        }
        return names;
    };
    if (!first.isEmpty())
        add(pictures(first, 1));
    QCOMPARE(messages(*m_prompt), QStringList());
    add(pictures(then, 11));
    // Pages of another size are still added; only a warning marks them.
    QCOMPARE(m_ws->pages.size(), first.size() + then.size());
    QCOMPARE(messages(*m_prompt),
        warning.isEmpty() ? QStringList()
                          : QStringList { QStringLiteral("warning|add images|Pages of another "
                                                         "size than the others were added:\n")
                              + warning });
}

// The copies a session made go when the project is let go unsaved; once saved, they stay.
void TestTouchPages::unsavedPicturesGoWhenLetGo()
{
    const QDir images(m_project + QStringLiteral("/images"));
    add({ QStringLiteral("1.png") });
    // Saving makes 1.png's copy part of the stored project.
    QVERIFY(m_ws->save());
    add({ QStringLiteral("4.png"), QStringLiteral("5.png") });
    // Removing page 1 leaves its copy in the images folder.
    m_ws->removePages({ 1 });
    QCOMPARE(images.entryList(QDir::Files), QStringList({ "1.png", "4.png", "5.png" }));
    // 4.png and 5.png were copied after the save, so closing unsaved removes them while 1.png
    // stays.
    m_ws->closePro();
    QCOMPARE(images.entryList(QDir::Files), QStringList { "1.png" });
    // A file of the user's in the way is never taken over, nor removed.
    QVERIFY(QFile::copy(source(QStringLiteral("4.png")), images.filePath(QStringLiteral("4.png"))));
    m_ws->openByPath(m_project + QStringLiteral("/LMprj.hmi"));
    // The user's own 4.png is already in images. After closing, only 1.png and 4.png remain, so
    // the user's file is kept and the copy made this session is not.
    add({ QStringLiteral("4.png") });
    m_ws->closePro();
    QCOMPARE(images.entryList(QDir::Files), QStringList({ "1.png", "4.png" }));
}

void TestTouchPages::picturesCopiedIntoProject()
{
    add({ QStringLiteral("3.png") });
    // pages is keyed by page number, so at(3) finds the page made from 3.png.
    const PicMsg *page = m_ws->pages.at(3).get();
    QVERIFY(page);
    QCOMPARE(page->number, 3);
    // The page points at the project copy, not the source; the next line checks the bytes match.
    QCOMPARE(page->file.filePath(), m_project + QStringLiteral("/images/3.png"));
    QCOMPARE(fileBytes(page->file.filePath()), fileBytes(source(QStringLiteral("3.png"))));
    QCOMPARE(page->scene->file, page->file.absoluteFilePath());
    QCOMPARE(page->scene->sceneRect(), QRectF(0, 0, 48, 32));
}

void TestTouchPages::takenNameStoredBeside()
{
    // The user's file is written at 8 x 8, so its bytes and size differ from the 4.png being
    // added.
    QVERIFY(QDir().mkpath(m_project + QStringLiteral("/images")));
    const QString users = m_project + QStringLiteral("/images/4.png");
    writePicture(users, QSize(8, 8));
    const QByteArray usersBytes = fileBytes(users);
    add({ QStringLiteral("4.png") });
    // The file already there stays the user's; the page's copy lies beside it, in the
    // project, so that the project moves with its pictures.
    const PicMsg *page = m_ws->pages.at(4).get();
    QCOMPARE(page->file.filePath(), m_project + QStringLiteral("/images/4-2.png"));
    QCOMPARE(fileBytes(page->file.filePath()), fileBytes(source(QStringLiteral("4.png"))));
    QCOMPARE(fileBytes(users), usersBytes);
    // The page size comes from the added picture, not from the user's smaller file of the same
    // name.
    QCOMPARE(pageSize(page->scene.get()), QSize(48, 32));
    // Adding more does not copy a page stored in the project again.
    add({ QStringLiteral("5.png") });
    QCOMPARE(QDir(m_project + QStringLiteral("/images")).entryList(QDir::Files),
        QStringList({ "4-2.png", "4.png", "5.png" }));
}

void TestTouchPages::addWithoutProjectAsksForOne()
{
    // With no project open, adding only emits newProjectRequested once and opens no dialog.
    m_ws->closePro();
    QSignalSpy asked(m_ws.data(), &TouchWorkspace::newProjectRequested);
    m_ws->chooseAndAddPictures();
    QCOMPARE(asked.count(), 1);
    QVERIFY(m_prompt->dialogs.isEmpty());
}

void TestTouchPages::cancelledDialogAddsNothing()
{
    QSignalSpy table(m_ws.data(), &TouchWorkspace::tableChanged);
    m_ws->chooseAndAddPictures();
    // Nothing was scripted, so the dialog counts as unanswered and nothing is added or signalled.
    QCOMPARE(m_prompt->unanswered, 1);
    QVERIFY(m_ws->pages.empty());
    QCOMPARE(table.count(), 0);
}

void TestTouchPages::shownPageGivesPageSize()
{
    // Written at 480 x 272 beforehand; add keeps existing files, so this size is used.
    writePicture(source(QStringLiteral("9.png")), QSize(480, 272));
    QSignalSpy shown(m_ws.data(), &TouchWorkspace::pageShown);
    add({ QStringLiteral("9.png") });
    add({ QStringLiteral("2.png"), QStringLiteral("20.png") });
    // One picture shows its own page; several show the lowest page.
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(0).toInt(), 9);
    // The second add brings pages 2 and 20, and pageShown carries the lower one, 2.
    QCOMPARE(shown.at(1).at(0).toInt(), 2);
    // addScene(9) makes page 9 current and takes its picture's size as the workspace page size.
    m_ws->addScene(9);
    QCOMPARE(m_ws->currentPage, 9);
    QCOMPARE(m_ws->pageSize, QSize(480, 272));
    // The select tool keeps dragged areas on this page.
    QCOMPARE(m_ws->pages.at(9)->scene->toolState().bounds, QSize(480, 272));
    // Page 77 does not exist: the current page stays 9 and no page 77 is created.
    m_ws->addScene(77);
    QCOMPARE(m_ws->currentPage, 9);
    QVERIFY(!m_ws->pages.count(77));
}

// A page whose header claims 20000 x 20000 pixels would decode to 1.6 GB at every paint.
void TestTouchPages::hugePictureRefused()
{
    QFile huge(source(QStringLiteral("8.jpg")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Writes only a JPEG header claiming 20000 x 20000, beyond the 8192 x 8192 limit the message
    // names.
    huge.write(jpegClaiming(20000, 20000));
    huge.close();
    add({ QStringLiteral("8.jpg"), QStringLiteral("9.png") });
    // The refused picture is skipped while 9.png in the same add still becomes a page.
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 9 });
    QCOMPARE(messages(*m_prompt),
        QStringList { QStringLiteral("warning|add images|This picture cannot become a page:\n'%1' "
                                     "has 20000 x 20000 pixels, more than "
                                     "the 8192 x 8192 a picture may have")
                          .arg(QFileInfo(source(QStringLiteral("8.jpg"))).absoluteFilePath()) });
    // A PageScene built straight from the file also reports no size, and pagePicture gives a null
    // picture.
    const PageScene page { QFileInfo(huge) };
    QCOMPARE(page.pageSize(), QSize());
    QVERIFY(pagePicture(page.file).isNull());
}

void TestTouchPages::deleteKeepsPictures()
{
    add({ QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png") });
    // An area on page 2 gives the removed page some content of its own.
    addArea(m_ws->pages.at(2)->scene.get(), QPointF(1, 1), QSizeF(5, 5));
    QSignalSpy dropping(m_ws.data(), &TouchWorkspace::pagesAboutToBeDropped);
    QSignalSpy shown(m_ws.data(), &TouchWorkspace::pageShown);
    QSignalSpy table(m_ws.data(), &TouchWorkspace::tableChanged);
    // Page 99 does not exist and is ignored. The batch emits pagesAboutToBeDropped once, pageShown
    // once with -1 and tableChanged once.
    m_ws->removePages({ 2, 3, 99 });
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 1 });
    // The picture of a removed page stays in the project's images folder.
    QVERIFY(QFile::exists(m_project + QStringLiteral("/images/2.png")));
    QCOMPARE(dropping.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), -1);
    QCOMPARE(table.count(), 1);
}

void TestTouchPages::closeEmptiesProject()
{
    add({ QStringLiteral("1.png") });
    m_ws->closePro();
    QVERIFY(m_ws->projectPath.isEmpty());
    QVERIFY(m_ws->projectFile.isEmpty());
    QVERIFY(m_ws->imagePath.isEmpty());
    QVERIFY(m_ws->configFile.isEmpty());
    QVERIFY(m_ws->pages.empty());
    // Closing does not prompt the user.
    QVERIFY(m_prompt->messages.isEmpty());
}

// What the preview takes of the pages: plain values that outlive them.
void TestTouchPages::previewPagesOfTheProject()
{
    add({ QStringLiteral("1.png"), QStringLiteral("2.png") });
    PageScene *scene = m_ws->pages.at(1)->scene.get();
    // The checks below read 2 as this area's jump and 5 as its pressed page.
    GraphicsRectItem *area = addArea(scene, QPointF(10.5, 4.25), QSizeF(20.5, 8), 2, 5);
    area->setSelected(true); // its handles show
    GraphicsRectItem *member = addArea(scene, QPointF(1, 20), QSizeF(4, 4));
    GraphicsRectItem *partner = addArea(scene, QPointF(8, 20), QSizeF(4, 4));
    scene->createGroup({ member, partner });

    // The preview is taken before closing; it is still read after the pages are gone, so it must
    // not refer to them.
    const PreviewPages pages = previewPages(m_ws->pages);
    m_ws->closePro();
    QVERIFY(m_ws->pages.empty());

    QCOMPARE(int(pages.size()), 2);
    // Page 5 is only named by an area, so the preview holds no page 5.
    QVERIFY(!pages.count(5));
    const PreviewPage &page = pages.at(1);
    QCOMPARE(page.picture, m_project + QStringLiteral("/images/1.png"));
    QCOMPARE(page.size, QSize(48, 32));
    QVector<const PreviewShape *> areas;
    for (const PreviewShape &shape : page.shapes) {
        if (shape.isTouchArea)
            areas.append(&shape);
    }
    QCOMPARE(areas.size(), 3);
    const PreviewShape &first = *areas.at(0);
    QCOMPARE(first.jump, 2);
    QCOMPARE(first.pressedPage, 5);
    QVERIFY(first.takesPress);
    QCOMPARE(first.pressedCut, QRect(10, 4, 21, 8));
    QCOMPARE(first.toPage.map(QPointF(0, 0)), QPointF(10.5, 4.25));
    // The area spans 10.5 to 31 across and 4.25 to 12.25 down, so (30.5, 12) lies just inside its
    // far corner.
    QVERIFY(first.releaseArea.contains(QPointF(30.5, 12)));
    // A press on a grouped area goes to the group, which lets it through.
    QVERIFY(!areas.at(1)->takesPress);
    QVERIFY(!areas.at(2)->takesPress);
    QCOMPARE(areas.at(2)->toPage.map(QPointF(0, 0)), QPointF(8, 20));
    // Page 1 has three more shapes than the untouched page 2: the three areas added above.
    QCOMPARE(pages.at(2).shapes.size(), page.shapes.size() - 3);
}

QTEST_MAIN(TestTouchPages)
#include "tst_touchpages.moc"
