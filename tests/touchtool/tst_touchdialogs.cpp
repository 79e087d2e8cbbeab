/*
 * Qt Test cases drive the touch tool's dialogs through their public calls, simulated mouse and key
 * input and signal spies: the open-project record file, the recent-projects dialog, the
 * picture-selection form, the new-project dialog, and the preview dialog with its session. init()
 * gives every case a fresh temporary folder, cleared user settings and a new ScriptedPrompt, so
 * messages(*m_prompt) holds only what that case showed. Pages are picture files in that folder,
 * registered in m_pages by makePages. Preview cases render scenes to images and compare pixels
 * against kPageColour and kAnimationColour. Many cases also check that the editor's own pages,
 * selection and tool are left as they were.
 */
#include "dlgnewpro.h"
#include "dlgpreview.h"
#include "dlgprorecord.h"
#include "frmpicselect.h"
#include "projectrecord.h"

#include "drawscene.h"
#include "drawtool.h"
#include "graphicsitemgroup.h"
#include "graphicspolygonitem.h"
#include "pagescene.h"
#include "previewsession.h"
#include "touchareas.h"
#include "touchfixtures.h"
#include "touchresources.h"
#include "unwritable.h"
#include "usersettings.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace touchtool;

namespace {

const QColor kPageColour(30, 120, 200); // writePicture's colour
// Fill of the one page makePages paints itself, so a pixel of this colour proves the pressed-look
// page is being drawn.
const QColor kAnimationColour(250, 40, 40);

// Reads the whole file as UTF-8, so rows holding non-ASCII paths compare as text rather than
// bytes.
QString readRecord(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

// The command-link buttons of `dialog` in stacking order, which is the record's order.
QList<QCommandLinkButton *> recordButtons(const DlgProRecord &dialog)
{
    return dialog.findChildren<QCommandLinkButton *>();
}

// The image has the scene rect's size and the render maps that rect onto it at scale one, so a
// pixel (x, y) is the scene point at the rect's top-left plus (x, y). The black fill keeps
// anything the scene leaves unpainted a known colour.
QImage sceneImage(QGraphicsScene *scene)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    // Ends painting before the image is returned, so the copy handed back already holds the
    // finished render.
    painter.end();
    return image;
}

// Renders the whole scene to read one pixel; the pages here are only 48 x 32, or 300 x 300 at
// most.
QColor pixelOf(QGraphicsScene *scene, const QPoint &at)
{
    return sceneImage(scene).pixelColor(at);
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows for the case of
// the same name.
class TestTouchDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordOrder_data();
    void recordOrder();
    void recordFailure_data();
    void recordFailure();
    void recordWriteFailure_data();
    void recordWriteFailure();

    void recentButtonsFromRecord();
    void recentFollowsUser();
    void recentClickOpensAndCloses();
    void recentMissingRecordIsCreated();
    void recentUnreadableRecord();

    void pictureGrid_data();
    void pictureGrid();
    void pictureChoice_data();
    void pictureChoice();

    void newProjectNeedsPath();
    void newProjectSendsFolder();
    void newProjectCancelledFolderKeepsPath();
    void newProjectTakesFolderAsGiven_data();
    void newProjectTakesFolderAsGiven();

    void previewStartLeavesEditorAlone();
    void previewStartPage_data();
    void previewStartPage();
    void previewJumpsOnRelease_data();
    void previewJumpsOnRelease();
    void previewPress_data();
    void previewPress();
    void previewPressedLook_data();
    void previewPressedLook();
    void previewPressedLookWhileHeld();
    void previewPressedLookThenJump();
    void previewShowsOtherShapesAsEdited();
    void previewMissingPagesChangeNothing();
    void previewOfNoPages();
    void previewEndLeavesAreasAsTheyWere_data();
    void previewEndLeavesAreasAsTheyWere();
    void previewOutlivesPages();
    void previewDrawsNoArea();
    void runPreviewFollowsJumps();

private:
    // Lies in the per-case temporary folder, so every case starts without a record file.
    QString recordFile() const { return m_dir->filePath(QStringLiteral("record.txt")); }
    // Pages `numbers` with 48 x 32 pictures; page `animated` is painted kAnimationColour.
    void makePages(const QList<int> &numbers, int animated = -1);

    // Replaced in init, so each case works in a new, empty folder.
    QScopedPointer<QTemporaryDir> m_dir;
    // Recreated in init and dropped in cleanup, so queued answers and recorded messages never
    // cross from one case to the next.
    QScopedPointer<ScriptedPrompt> m_prompt;
    // Page map handed to the forms and dialogs; cleared in cleanup after pending events have run.
    PageMap m_pages;
};

void TestTouchDialogs::initTestCase()
{
    // Runs once, before any case.
    initTouchResources();
}

void TestTouchDialogs::init()
{
    // Clears stored settings such as the recentProjects list, so one case's projects or chosen
    // folder do not show up in the next.
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_prompt.reset(new ScriptedPrompt);
}

void TestTouchDialogs::cleanup()
{
    // Lets events the case left queued, such as deferred deletions of closed forms, run before the
    // pages and prompt are dropped.
    QCoreApplication::processEvents();
    m_pages.clear();
    m_prompt.reset();
}

void TestTouchDialogs::makePages(const QList<int> &numbers, int animated)
{
    // Each number becomes "<number>.png" in the case folder. The animated page is a plain 48 x 32
    // fill in kAnimationColour; the others come from writePicture.
    for (int number : numbers) {
        const QString path = m_dir->filePath(QStringLiteral("%1.png").arg(number));
        if (number == animated) {
            QImage image(48, 32, QImage::Format_RGB32);
            image.fill(kAnimationColour);
            // A failed save returns only from this helper; the failure is still recorded against
            // the running case.
            QVERIFY(image.save(path));
        } else {
            writePicture(path);
        }
        // Registers the picture under its page number, which is the key the dialogs use.
        addPage(&m_pages, number, QFileInfo(path));
    }
}

// --- record file ---------------------------------------------------------------------------

void TestTouchDialogs::recordOrder_data()
{
    // recorded is passed to saveOpenRecord one path at a time, in order; expected is the whole
    // record file afterwards.
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << QStringList { "A" } << "A\n";
    // Newest first and at most four lines: after A to E the file is E, D, C, B, and A falls off as
    // the fifth.
    QTest::newRow("newest first, four kept")
        << QStringList { "A", "B", "C", "D", "E" } << "E\nD\nC\nB\n";
    // A path saved again leaves its old place and goes first: E, D, C, B becomes B, E, D, C.
    QTest::newRow("again moves to the top")
        << QStringList { "A", "B", "C", "D", "E", "B" } << "B\nE\nD\nC\n";
    QTest::newRow("same twice once") << QStringList { "A", "A" } << "A\n";
    // Paths are compared case by case, so "a" and "A" are two entries.
    QTest::newRow("case counts") << QStringList { "a", "A" } << "A\na\n";
    QTest::newRow("utf-8") << QStringList { QStringLiteral("/工程/LMprj.hmi") }
                           << QStringLiteral("/工程/LMprj.hmi\n");
}

void TestTouchDialogs::recordOrder()
{
    QFETCH(QStringList, recorded);
    QFETCH(QString, expected);

    // The record file does not exist before the first path.
    for (const QString &path : recorded)
        saveOpenRecord(nullptr, path, recordFile());
    // Every line ends in a newline, the last one included, and a good save shows no message.
    QCOMPARE(readRecord(recordFile()), expected);
    QCOMPARE(messages(*m_prompt), QStringList());
}

void TestTouchDialogs::recordFailure_data()
{
    // record is a path under the case folder; message is the single prompt text expected.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("message");

    // A folder in the record file's place exists but cannot be read as a file.
    QTest::newRow("unreadable") << QStringLiteral("folder")
                                << QStringLiteral("warning||读取工程记录文件打开失败");
    // The "missing" folder is never created, so the record cannot be opened for saving; reading
    // and saving report different warnings.
    QTest::newRow("unwritable") << QStringLiteral("missing/record.txt")
                                << QStringLiteral("warning||保存工程记录文件打开失败");
}

void TestTouchDialogs::recordFailure()
{
    QFETCH(QString, record);
    QFETCH(QString, message);
    // Made for every row; only the "unreadable" row puts the record path on it.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));

    const QString path = m_dir->filePath(record);
    saveOpenRecord(nullptr, QStringLiteral("A"), path);
    QCOMPARE(messages(*m_prompt), QStringList { message });
    // Neither failure leaves a file at the record path.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestTouchDialogs::recordWriteFailure_data()
{
    // Rows come from the fixture; each gives one Unwritable way of blocking the destination.
    addUnwritableRows();
}

void TestTouchDialogs::recordWriteFailure()
{
    QFETCH(Unwritable, destination);
    const QString folder = m_dir->filePath(QStringLiteral("records"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("record.txt"));
    // Where this kind of block cannot be set up, the row is skipped rather than failed.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    saveOpenRecord(nullptr, QStringLiteral("/p/A.hmi"), target.path());
    // Unblocked before any check, so an early return from a failing QCOMPARE cannot leave the
    // destination blocked while the folder is removed.
    target.unblock();
    const QStringList shown = messages(*m_prompt);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("warning||")), qPrintable(shown.first()));
    // changes() is empty when nothing at the destination was written or replaced by the failed
    // save.
    QCOMPARE(target.changes(), QString());
}

// --- recent projects -----------------------------------------------------------------------

void TestTouchDialogs::recentButtonsFromRecord()
{
    QFile file(recordFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Five lines, the second of them empty, with one non-ASCII path.
    file.write(QStringLiteral("/p/E.hmi\n\n/p/工程.hmi\n/p/B.hmi\n/p/A.hmi\n").toUtf8());
    file.close();

    DlgProRecord dialog(nullptr, recordFile());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("打开记录"));
    // The dialog has a fixed size.
    QCOMPARE(dialog.size(), QSize(653, 332));
    const QList<QCommandLinkButton *> buttons = recordButtons(dialog);
    QStringList texts;
    for (int i = 0; i < buttons.size(); ++i) {
        texts.append(buttons[i]->text());
        // Buttons sit at x 30 and step down 50 from y 100, each 600 x 30; the third is at y 200.
        QCOMPARE(buttons[i]->geometry(), QRect(30, 100 + 50 * i, 600, 30));
    }
    // An empty line names no project; the fifth line is not read.
    QCOMPARE(texts, (QStringList { "/p/E.hmi", QStringLiteral("/p/工程.hmi"), "/p/B.hmi" }));
    QCOMPARE(messages(*m_prompt), QStringList());
}

// The user's own list comes first, wherever the program was started; the record file of
// the working directory adds what it does not hold, each project once.
void TestTouchDialogs::recentFollowsUser()
{
    // Ten saves with B twice. Newest first that is B, I, H, G, F, E, D, C, A once the earlier B is
    // dropped; only eight are kept, so A goes.
    for (const char *path : { "/p/A.hmi", "/p/B.hmi", "/p/C.hmi", "/p/D.hmi", "/p/E.hmi",
             "/p/F.hmi", "/p/G.hmi", "/p/H.hmi", "/p/I.hmi", "/p/B.hmi" })
        recordRecentProject(QLatin1String(path));
    QCOMPARE(userSettings().value(QStringLiteral("recentProjects")).toStringList(),
        QStringList({ "/p/B.hmi", "/p/I.hmi", "/p/H.hmi", "/p/G.hmi", "/p/F.hmi", "/p/E.hmi",
            "/p/D.hmi", "/p/C.hmi" }));
    // The working directory's record adds X, which the user list lacks, and I, which it already
    // has.
    QFile file(recordFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("/q/X.hmi\n/p/I.hmi\n");
    file.close();

    DlgProRecord dialog(nullptr, recordFile());
    QStringList texts;
    const QList<QCommandLinkButton *> buttons = recordButtons(dialog);
    for (int i = 0; i < buttons.size(); ++i) {
        texts.append(buttons[i]->text());
        // However many buttons there are, each must lie inside the dialog's rect.
        QVERIFY(dialog.rect().contains(buttons[i]->geometry()));
    }
    QCOMPARE(texts,
        QStringList({ "/p/B.hmi", "/p/I.hmi", "/p/H.hmi", "/p/G.hmi", "/p/F.hmi", "/p/E.hmi",
            "/p/D.hmi", "/p/C.hmi" }));
    QCOMPARE(recentProjects({ "/q/X.hmi", "", "/p/I.hmi" }, 10),
        QStringList({ "/p/B.hmi", "/p/I.hmi", "/p/H.hmi", "/p/G.hmi", "/p/F.hmi", "/p/E.hmi",
            "/p/D.hmi", "/p/C.hmi", "/q/X.hmi" }));
    // The record file is written as it always was.
    QCOMPARE(readRecord(recordFile()), QStringLiteral("/q/X.hmi\n/p/I.hmi\n"));
}

void TestTouchDialogs::recentClickOpensAndCloses()
{
    // Two saves make the record B then A, so the second button is A.
    saveOpenRecord(nullptr, QStringLiteral("/p/A.hmi"), recordFile());
    saveOpenRecord(nullptr, QStringLiteral("/p/B.hmi"), recordFile());

    DlgProRecord dialog(nullptr, recordFile());
    QSignalSpy opened(&dialog, &DlgProRecord::openProject);
    dialog.show();
    const QList<QCommandLinkButton *> buttons = recordButtons(dialog);
    QCOMPARE(buttons.size(), 2);
    // A click on the second button must emit openProject with that button's path.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0][0].toString(), QStringLiteral("/p/A.hmi"));
    // The dialog hides itself once it has emitted the path.
    QVERIFY(!dialog.isVisible());
}

void TestTouchDialogs::recentMissingRecordIsCreated()
{
    // With no record file present the dialog creates an empty one, shows no buttons and warns of
    // nothing.
    DlgProRecord dialog(nullptr, recordFile());
    QVERIFY(recordButtons(dialog).isEmpty());
    QVERIFY(QFileInfo(recordFile()).isFile());
    QCOMPARE(messages(*m_prompt), QStringList());
}

void TestTouchDialogs::recentUnreadableRecord()
{
    // A folder under the record's name makes the record unreadable; the dialog gives its own
    // warning and shows no buttons.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("record.txt")));
    DlgProRecord dialog(nullptr, recordFile());
    QVERIFY(recordButtons(dialog).isEmpty());
    QCOMPARE(messages(*m_prompt), QStringList { QStringLiteral("warning||工程记录文件打开失败") });
}

// --- picture selection ---------------------------------------------------------------------

void TestTouchDialogs::pictureGrid_data()
{
    // count is the number of pages; rows is the number of buttons expected in each grid row of ten
    // columns.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("none") << 0 << QList<int>();
    QTest::newRow("one row") << 10 << QList<int> { 10 };
    // 23 pages fill two rows of ten and leave three on a third.
    QTest::newRow("23 pages") << 23 << QList<int> { 10, 10, 3 };
}

void TestTouchDialogs::pictureGrid()
{
    QFETCH(int, count);
    QFETCH(QList<int>, rows);

    QList<int> numbers;
    // Numbers fall 100, 97, 94 and so on, so insertion order is the reverse of page order.
    for (int i = 0; i < count; ++i)
        numbers.append(100 - 3 * i); // the grid follows the page order, not the insertion
    makePages(numbers);

    // Held through a QPointer because the form can delete itself; the second argument comes back
    // as the first value of sendData.
    QPointer<FrmPicSelect> form = new FrmPicSelect(m_pages, 1);
    QCOMPARE(form->windowTitle(), QStringLiteral("image select"));
    QCOMPARE(form->size(), QSize(592, 400));
    // No buttons exist straight after construction; the wait gives them time to be added before
    // the grid is read.
    QVERIFY(form->findChildren<QToolButton *>().isEmpty());
    QTest::qWait(150);

    auto *grid = form->findChild<QGridLayout *>(QStringLiteral("gridPics"));
    QVERIFY(grid);
    QCOMPARE(grid->count(), count);
    QList<int> rowSizes;
    QList<int> shown;
    for (int n = 0; n < grid->count(); ++n) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(n, &row, &column, &rowSpan, &columnSpan);
        // Item n sits at row n / 10 and column n % 10, so item 22 is at row 2, column 2.
        QCOMPARE(row, n / 10);
        QCOMPARE(column, n % 10);
        if (rowSizes.size() <= row)
            rowSizes.append(0);
        ++rowSizes[row];
        auto *button = qobject_cast<QToolButton *>(grid->itemAt(n)->widget());
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(100, 100));
        QCOMPARE(button->iconSize(), QSize(100, 100));
        QVERIFY(!button->icon().isNull());
        // The button text is the page number; comparing against pageNumbers shows the grid follows
        // that order.
        shown.append(button->text().toInt());
    }
    QCOMPARE(rowSizes, rows);
    QCOMPARE(shown, pageNumbers(m_pages));
    // Never shown or closed, so nothing deletes the form but this call.
    delete form;
}

void TestTouchDialogs::pictureChoice_data()
{
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("clicked"); // index of the picture clicked, -1 for none
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sent"); // page sent, -2 for nothing sent

    // OK with no picture clicked still sends, with page -1.
    QTest::newRow("OK without a click") << 1 << -1 << "btnOk" << -1;
    // With pages 3, 7 and 12, clicking index 1 sends 7.
    QTest::newRow("click then OK") << 2 << 1 << "btnOk" << 7;
    QTest::newRow("last click counts") << 1 << 2 << "btnOk" << 12;
    // Cancel sends nothing at all.
    QTest::newRow("cancel") << 1 << 1 << "btnCancel" << -2;
}

void TestTouchDialogs::pictureChoice()
{
    QFETCH(int, who);
    QFETCH(int, clicked);
    QFETCH(QString, button);
    QFETCH(int, sent);
    makePages({ 3, 7, 12 });

    QPointer<FrmPicSelect> form = new FrmPicSelect(m_pages, who);
    QSignalSpy spy(form.data(), &FrmPicSelect::sendData);
    form->show();
    // Waits until the three picture buttons have been added.
    QTRY_COMPARE(form->findChildren<QToolButton *>().size(), 3);
    auto *grid = form->findChild<QGridLayout *>(QStringLiteral("gridPics"));
    // The "last click counts" row first clicks index 1, then index 2, and expects 12 to be sent.
    if (clicked == 2)
        QTest::mouseClick(grid->itemAt(1)->widget(), Qt::LeftButton);
    if (clicked >= 0)
        QTest::mouseClick(grid->itemAt(clicked)->widget(), Qt::LeftButton);
    // Clicking a picture only chooses it; only OK sends.
    QCOMPARE(spy.size(), 0);

    QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);
    if (sent == -2) {
        QCOMPARE(spy.size(), 0);
    } else {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), who);
        QCOMPARE(spy[0][1].toInt(), sent);
    }
    // Closing deletes the form.
    QTRY_VERIFY(form.isNull());
}

// --- new project ---------------------------------------------------------------------------

void TestTouchDialogs::newProjectNeedsPath()
{
    // OK with an empty path warns, sends nothing and keeps the dialog open.
    DlgNewPro dialog;
    QSignalSpy spy(&dialog, &DlgNewPro::sendData);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(messages(*m_prompt),
        QStringList { QStringLiteral("warning|project path can't null|please select project") });
    QCOMPARE(spy.size(), 0);
    QVERIFY(dialog.isVisible());
}

void TestTouchDialogs::newProjectSendsFolder()
{
    DlgNewPro dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("new project"));
    QVERIFY(!dialog.windowIcon().isNull());
    QSignalSpy spy(&dialog, &DlgNewPro::sendData);
    dialog.show();
    // Queues the folder the next prompted directory dialog will return.
    m_prompt->answer(m_dir->path());
    QTest::mouseClick(
        dialog.findChild<QPushButton *>(QStringLiteral("btnSelectPath")), Qt::LeftButton);
    QCOMPARE(m_prompt->dialogs.size(), 1);
    QCOMPARE(m_prompt->dialogs[0].kind, QStringLiteral("directory"));
    QCOMPARE(m_prompt->dialogs[0].caption, QStringLiteral("change project path"));
    // The first folder dialog opens at the home folder, since init cleared the settings.
    QCOMPARE(m_prompt->dialogs[0].dir, QDir::homePath());

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    // The third value of sendData is the project folder.
    QCOMPARE(spy[0][2].toString(), m_dir->path());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(messages(*m_prompt), QStringList());

    // The next dialog starts where this one left off.
    DlgNewPro next;
    QTest::mouseClick(
        next.findChild<QPushButton *>(QStringLiteral("btnSelectPath")), Qt::LeftButton);
    // The second prompted dialog, index 1, opens in the folder chosen in the first.
    QCOMPARE(m_prompt->dialogs[1].dir, m_dir->path());
}

void TestTouchDialogs::newProjectCancelledFolderKeepsPath()
{
    DlgNewPro dialog;
    QSignalSpy spy(&dialog, &DlgNewPro::sendData);
    dialog.show();
    auto *select = dialog.findChild<QPushButton *>(QStringLiteral("btnSelectPath"));
    m_prompt->answer(QStringLiteral("/first"));
    QTest::mouseClick(select, Qt::LeftButton);
    // No answer is queued this time, so the prompt comes back as cancelled and the first path
    // stays.
    QTest::mouseClick(select, Qt::LeftButton); // cancelled
    QCOMPARE(
        dialog.findChild<QLineEdit *>(QStringLiteral("txtPath"))->text(), QStringLiteral("/first"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(spy.size(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestTouchDialogs::newProjectTakesFolderAsGiven_data()
{
    QTest::addColumn<bool>("typed"); // else chosen with "..."
    QTest::addColumn<QString>("given"); // under the test folder
    QTest::newRow("typed") << true << "a/project";
    // Every row must send the same folder: "<dir>/a/project/" and "<dir>/a//project" both send
    // "<dir>/a/project".
    QTest::newRow("typed with a closing slash") << true << "a/project/";
    QTest::newRow("chosen") << false << "a/project";
    QTest::newRow("chosen with a closing slash") << false << "a/project/";
    QTest::newRow("typed with a doubled slash") << true << "a//project";
}

// Whatever folder is typed or chosen is the project's, never its parent.
void TestTouchDialogs::newProjectTakesFolderAsGiven()
{
    QFETCH(bool, typed);
    QFETCH(QString, given);
    // The expected folder, created so that it exists on disk.
    const QString folder = m_dir->filePath(QStringLiteral("a/project"));
    QVERIFY(QDir().mkpath(folder));
    DlgNewPro dialog;
    QSignalSpy spy(&dialog, &DlgNewPro::sendData);
    dialog.show();
    auto *path = dialog.findChild<QLineEdit *>(QStringLiteral("txtPath"));
    QVERIFY(!path->isReadOnly());
    const QString text = m_dir->path() + QLatin1Char('/') + given;
    if (typed) {
        QTest::keyClicks(path, text);
    } else {
        m_prompt->answer(text);
        QTest::mouseClick(
            dialog.findChild<QPushButton *>(QStringLiteral("btnSelectPath")), Qt::LeftButton);
    }
    // The line edit keeps the text exactly as given; only the path that is sent must match the
    // folder.
    QCOMPARE(path->text(), text);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][2].toString(), folder);
}

// --- preview -------------------------------------------------------------------------------

void TestTouchDialogs::previewStartLeavesEditorAlone()
{
    makePages({ 0, 3 });
    // As these cases use addArea, the fourth argument is the page the area jumps to and the fifth
    // is its pressed-look page.
    GraphicsRectItem *area = addArea(m_pages.at(0)->scene.get(), QPointF(2, 2), QSizeF(10, 10), 3);
    GraphicsRectItem *other = addArea(m_pages.at(3)->scene.get(), QPointF(2, 2), QSizeF(10, 10));
    area->setSelected(true);
    // Editor tool left on rectangle, so the check below shows the preview did not reset it.
    m_pages.at(0)->scene->setMode(rectangle);

    DlgPreview dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("预览"));
    QCOMPARE(dialog.size(), QSize(1000, 600));
    dialog.start(m_pages, 0);
    QCOMPARE(dialog.shownPage(), 0);
    QVERIFY(dialog.view()->scene());
    // The preview's scene takes the 48 x 32 size of page 0's picture.
    QCOMPARE(dialog.view()->scene()->sceneRect(), QRectF(0, 0, 48, 32));
    // The preview shows a scene of its own, never one of the editor's.
    for (const auto &[number, page] : m_pages)
        QVERIFY(dialog.view()->scene() != page->scene.get());
    // The editor's pages stay as they are: areas movable, the selection and the tool kept.
    for (GraphicsRectItem *item : { area, other }) {
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    }
    QVERIFY(area->isSelected());
    QCOMPARE(m_pages.at(0)->scene->mode(), rectangle);
    // Nothing is held when the preview starts.
    QVERIFY(!dialog.session()->pressed());
    dialog.close();
}

void TestTouchDialogs::previewStartPage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("shown");

    QTest::newRow("head") << 0 << 0;
    QTest::newRow("current") << 5 << 5;
    // A start page not in the map falls back to page 0.
    QTest::newRow("missing start page") << 7 << 0;
}

void TestTouchDialogs::previewStartPage()
{
    QFETCH(int, start);
    QFETCH(int, shown);
    makePages({ 0, 3, 5 });

    DlgPreview dialog;
    dialog.start(m_pages, start);
    QCOMPARE(dialog.shownPage(), shown);
    QCOMPARE(dialog.view()->scene(), dialog.session()->scene(shown));
    // Starting the preview adds and removes no pages.
    QCOMPARE(pageNumbers(m_pages), (QList<int> { 0, 3, 5 }));
    dialog.close();
}

void TestTouchDialogs::previewJumpsOnRelease_data()
{
    QTest::addColumn<QPointF>("releasedAt");
    QTest::addColumn<int>("shown");
    // The area spans 4 to 16 on both axes and the press is at (10, 10); letting go at (14, 6) is
    // still on it and jumps to 3, while (30, 20) is off it and stays on 0.
    QTest::newRow("let go on the area") << QPointF(14, 6) << 3;
    QTest::newRow("let go off the area") << QPointF(30, 20) << 0;
}

// As on the module, a touch acts when the finger lifts, and not when it slid off the area.
void TestTouchDialogs::previewJumpsOnRelease()
{
    QFETCH(QPointF, releasedAt);
    QFETCH(int, shown);
    makePages({ 0, 3 });
    PageScene *head = m_pages.at(0)->scene.get();
    addArea(head, QPointF(4, 4), QSizeF(12, 12), 3);
    head->setMode(rectangle); // left over from editing

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    QGraphicsScene *first = dialog.view()->scene();

    // A press inside the area does not jump by itself.
    QTest::mousePress(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(10, 10));
    QCOMPARE(dialog.shownPage(), 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(releasedAt));
    QCOMPARE(dialog.shownPage(), shown);
    QCOMPARE(dialog.view()->scene(), dialog.session()->scene(shown));
    // A press elsewhere afterwards does not make up for the jump.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(40, 28));
    QCOMPARE(dialog.shownPage(), shown);
    // The press left no grab behind on the page it came from, and the editor's pages saw
    // nothing of it.
    QVERIFY(!first->mouseGrabberItem());
    // The head page still has only its one area, and page 3 none: the preview added no shapes to
    // the editor's scenes.
    QCOMPARE(topLevelShapes(head).size(), 1);
    QVERIFY(topLevelShapes(m_pages.at(3)->scene.get()).isEmpty());
    QVERIFY(head->selectedItems().isEmpty());

    dialog.close();
    // After the preview closes, the editor keeps the tool it had.
    QCOMPARE(head->mode(), rectangle);
}

void TestTouchDialogs::previewPress_data()
{
    // kind picks the shape; picNum and pressedPage are set on it; jump is the page expected in
    // jumpRequested; pressed is the session state expected while held.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("picNum");
    QTest::addColumn<int>("pressedPage");
    QTest::addColumn<int>("jump"); // -1: none asked for
    QTest::addColumn<bool>("pressed");

    QTest::newRow("jump and pressed look") << "rect" << 3 << 5 << 3 << true;
    QTest::newRow("no jump") << "rect" << -1 << 5 << -1 << true;
    QTest::newRow("no pressed look") << "rect" << 3 << -1 << 3 << false;
    // Page 0 is a real target; only -1 means none.
    QTest::newRow("page 0 is a page") << "rect" << 0 << 0 << 0 << true;
    QTest::newRow("neither") << "rect" << -1 << -1 << -1 << false;
    QTest::newRow("rounded") << "round" << 3 << 5 << 3 << true;
    QTest::newRow("ellipse") << "ellipse" << 3 << 5 << 3 << true;
    // A press on a polygon or on a grouped area goes to what lies beneath: nothing here.
    QTest::newRow("polygon") << "polygon" << 3 << 5 << -1 << false;
    QTest::newRow("grouped") << "grouped" << 3 << 5 << -1 << false;
}

// What a press on each kind of shape does, with the same fields: the page it asks for when
// let go on it, and whether the areas show their pressed look while it is held.
void TestTouchDialogs::previewPress()
{
    QFETCH(QString, kind);
    QFETCH(int, picNum);
    QFETCH(int, pressedPage);
    QFETCH(int, jump);
    QFETCH(bool, pressed);
    makePages({ 0 });
    PageScene *head = m_pages.at(0)->scene.get();
    QGraphicsItem *shape = nullptr;
    // Every kind covers scene 10..30 by 6..22, so the press at (20, 14) lands in its middle;
    // "rect", "round" and "grouped" all use rect().
    if (kind == QLatin1String("ellipse")) {
        shape = touchShapes().ellipse(QRect(10, 6, 20, 16), false);
    } else if (kind == QLatin1String("polygon")) {
        GraphicsPolygonItem *polygon = touchShapes().polygon();
        polygon->setPoints(QPolygonF(
            QVector<QPointF> { QPointF(10, 6), QPointF(30, 6), QPointF(30, 22), QPointF(10, 22) }));
        shape = polygon;
    } else {
        shape = touchShapes().rect(QRect(10, 6, 20, 16), kind == QLatin1String("round"));
    }
    head->addItem(shape);
    // Fields are set after the shape is in the scene, through the same touchFields access for
    // every kind.
    touchFields(shape)->picNum = picNum;
    touchFields(shape)->pressedPage = pressedPage;
    if (kind == QLatin1String("grouped"))
        head->createGroup({ shape, addArea(head, QPointF(36, 2), QSizeF(4, 4)) });

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    // Spy on the session made by start; the first value of jumpRequested is the page.
    QSignalSpy jumps(dialog.session(), &PreviewSession::jumpRequested);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    const QPoint at = dialog.view()->mapFromScene(20, 14);

    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // The session counts as pressed only when a left press lands on an area with a pressed look.
    QCOMPARE(dialog.session()->pressed(), pressed);
    // As on the module, the area jumps when the press ends on it.
    QCOMPARE(jumps.count(), 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QVERIFY(!dialog.session()->pressed());
    // A jump is asked for only on release, and only for the kinds that take the press.
    QCOMPARE(jumps.count(), jump < 0 ? 0 : 1);
    if (jump >= 0)
        QCOMPARE(jumps.at(0).at(0).toInt(), jump);

    // A press beside the shape does nothing; nor does any other button on it.
    jumps.clear();
    // (44, 28) lies outside the shape.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(44, 28));
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QVERIFY(!dialog.session()->pressed());
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    QCOMPARE(jumps.count(), 0);
    dialog.close();
}

void TestTouchDialogs::previewPressedLook_data()
{
    // pressedPage and width belong to the area being looked at; held says whether the other area,
    // at (200, 200), is pressed; look is what the first area should show.
    QTest::addColumn<int>("pressedPage");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("look"); // "picture" or "nothing"

    QTest::newRow("not pressed") << 5 << 40.0 << false << "nothing";
    QTest::newRow("pressed") << 5 << 40.0 << true << "picture";
    QTest::newRow("pressed, page 0") << 0 << 40.0 << true << "picture";
    QTest::newRow("pressed, no pressed look") << -1 << 40.0 << true << "nothing";
    // A pressed-look page that is not in the map shows nothing.
    QTest::newRow("pressed, missing page") << 9 << 40.0 << true << "nothing";
    // Width 40.5: the piece is 41 pixels wide, halves rounding up.
    QTest::newRow("pressed, half width rounds up") << 5 << 40.5 << true << "picture";
}

// While any area with a pressed look is held, every such area on the page shows the same
// region of its pressed-look page; else the areas show nothing at all.
void TestTouchDialogs::previewPressedLook()
{
    QFETCH(int, pressedPage);
    QFETCH(double, width);
    QFETCH(bool, held);
    QFETCH(QString, look);

    // Every pixel of the pressed-look pages is different, so a misplaced piece shows.
    QImage picture(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    }
    // Pages 0 and 5 get the gradient picture; page 1, the page shown, is a plain 300 x 300
    // writePicture.
    for (int number : { 0, 1, 5 }) {
        const QString path = m_dir->filePath(QStringLiteral("%1.png").arg(number));
        if (number == 1)
            writePicture(path, QSize(300, 300));
        else
            QVERIFY(picture.save(path));
        addPage(&m_pages, number, QFileInfo(path));
    }
    PageScene *head = m_pages.at(1)->scene.get();
    // Covers x from 50 to 50 + width and y from 60 to 90. At width 40.5 the piece covers x 50 to
    // 90, so pixel 90 shows the picture; at width 40 it stops at 89 and pixel 90 shows the page.
    GraphicsRectItem *area = addArea(head, QPointF(50, 60), QSizeF(width, 30), -1, pressedPage);
    area->setSelected(true); // as the editor left it
    addArea(head, QPointF(200, 200), QSizeF(10, 10), -1, 5); // the area held

    DlgPreview dialog;
    dialog.start(m_pages, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    // Holds the other area; its pressed look makes every area with a pressed look show it.
    if (held)
        QTest::mousePress(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(205, 205));
    // The grab covers the whole view with its frame; adding viewport->pos() below turns viewport
    // points into points of this image.
    const QImage shown = dialog.view()->grab().toImage();
    const auto pixel = [&](int x, int y) {
        return shown.pixelColor(dialog.view()->mapFromScene(x, y) + viewport->pos());
    };

    if (look == QLatin1String("picture")) {
        // The piece shown is the area's own rect cut from the pressed-look page, so scene (70, 75)
        // must match picture pixel (70, 75).
        for (const QPoint &p : { QPoint(50, 60), QPoint(51, 61), QPoint(70, 75), QPoint(89, 89) })
            QCOMPARE(pixel(p.x(), p.y()), QColor(picture.pixel(p)));
        if (width != 40.0)
            QCOMPARE(pixel(90, 70), QColor(picture.pixel(90, 70)));
        else
            QCOMPARE(pixel(90, 70), kPageColour);
        // Nothing else: no cross, no outline, no selection.
        QCOMPARE(pixel(45, 60), kPageColour);
        QCOMPARE(pixel(50, 55), kPageColour);
        // (70, 91) is just below the area's bottom edge at 90.
        QCOMPARE(pixel(70, 91), kPageColour);
    } else {
        // Without a pressed look the area is not drawn at all, inside or along its edges.
        for (const QPoint &p : { QPoint(45, 60), QPoint(50, 55), QPoint(50, 60), QPoint(70, 75),
                 QPoint(66, 75), QPoint(89, 89) })
            QCOMPARE(pixel(p.x(), p.y()), kPageColour);
    }
    if (held)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(205, 205));
    dialog.close();
}

void TestTouchDialogs::previewPressedLookWhileHeld()
{
    // Page 5 is the solid kAnimationColour page.
    makePages({ 0, 5 }, 5);
    PageScene *head = m_pages.at(0)->scene.get();
    // The area held: 4..16 on both axes, with page 5 as its pressed look.
    addArea(head, QPointF(4, 4), QSizeF(12, 12), -1, 5);
    // Another area with a pressed look shows it too; one with a missing page stays invisible.
    addArea(head, QPointF(30, 4), QSizeF(8, 8), -1, 5);
    addArea(head, QPointF(30, 20), QSizeF(8, 8), -1, 9);

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    QGraphicsScene *shown = dialog.view()->scene();
    const QPoint at = dialog.view()->mapFromScene(10, 10);

    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QVERIFY(dialog.session()->pressed());
    QCOMPARE(dialog.shownPage(), 0);
    // Held area and the second area show page 5; the area pointing at missing page 9 and the point
    // (2, 2) outside any area show the page.
    QCOMPARE(pixelOf(shown, QPoint(10, 10)), kAnimationColour);
    QCOMPARE(pixelOf(shown, QPoint(33, 7)), kAnimationColour);
    QCOMPARE(pixelOf(shown, QPoint(33, 23)), kPageColour);
    QCOMPARE(pixelOf(shown, QPoint(2, 2)), kPageColour);
    // The editor's page shows its areas as ever.
    QVERIFY(pixelOf(head, QPoint(10, 10)) != kAnimationColour);
    QCOMPARE(pageNumbers(m_pages), (QList<int> { 0, 5 }));

    // Let go anywhere, the look goes.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, dialog.view()->mapFromScene(44, 28));
    QVERIFY(!dialog.session()->pressed());
    QCOMPARE(pixelOf(shown, QPoint(10, 10)), kPageColour);
    dialog.close();
}

// An area that jumps and has a pressed look shows the look while held, then jumps; the
// areas of the page it jumps to are not drawn pressed.
void TestTouchDialogs::previewPressedLookThenJump()
{
    makePages({ 0, 3, 5 }, 5);
    PageScene *head = m_pages.at(0)->scene.get();
    // Jumps to 3 and has page 5 as its pressed look.
    addArea(head, QPointF(4, 4), QSizeF(12, 12), 3, 5);
    PageScene *target = m_pages.at(3)->scene.get();
    // Page 3's area has a pressed look too, at 20..30 by 10..20; it must not show it after the
    // jump.
    addArea(target, QPointF(20, 10), QSizeF(10, 10), -1, 5);

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    const QPoint at = dialog.view()->mapFromScene(10, 10);

    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(dialog.shownPage(), 0);
    // While held, before the jump, the pressed look is on screen.
    QCOMPARE(pixelOf(dialog.view()->scene(), QPoint(10, 10)), kAnimationColour);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(dialog.shownPage(), 3);
    QVERIFY(!dialog.session()->pressed());
    // (25, 15) is inside page 3's area; with nothing held it shows the page.
    QCOMPARE(pixelOf(dialog.view()->scene(), QPoint(25, 15)), kPageColour);
    dialog.close();
}

// Shapes that are not touch areas show in the preview as in the editor, unselected.
void TestTouchDialogs::previewShowsOtherShapesAsEdited()
{
    makePages({ 0 });
    PageScene *head = m_pages.at(0)->scene.get();
    QGraphicsItem *ellipse = touchShapes().ellipse(QRect(4, 4, 20, 14), false);
    head->addItem(ellipse);
    // Rotated so the comparison also covers transformed shapes.
    ellipse->setRotation(30);
    GraphicsPolygonItem *line = touchShapes().line();
    line->setPoints(QPolygonF(QVector<QPointF> { QPointF(2, 28), QPointF(44, 20) }));
    head->addItem(line);
    const QImage edited = sceneImage(head);
    // Selected only after the edited image was taken, so the preview must draw the ellipse
    // unselected to match.
    ellipse->setSelected(true);

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    // The preview's render must equal the editor's unselected render pixel for pixel.
    QCOMPARE(sceneImage(dialog.view()->scene()), edited);
    dialog.close();
}

void TestTouchDialogs::previewMissingPagesChangeNothing()
{
    makePages({ 0, 3 });
    DlgPreview dialog;
    dialog.start(m_pages, 3);
    // Page 42 does not exist, so the jump is ignored and page 3 stays.
    dialog.jumpToPage(42);
    QCOMPARE(dialog.shownPage(), 3);
    QCOMPARE(dialog.view()->scene(), dialog.session()->scene(3));
    QVERIFY(!dialog.session()->scene(42));
    QCOMPARE(dialog.session()->pagePicture(3).size(), QSize(48, 32));
    // A page not in the map has no scene and a null picture.
    QVERIFY(dialog.session()->pagePicture(42).isNull());
    dialog.jumpToPage(0);
    QCOMPARE(dialog.shownPage(), 0);
    QCOMPARE(dialog.view()->scene(), dialog.session()->scene(0));
    QCOMPARE(pageNumbers(m_pages), (QList<int> { 0, 3 }));
    dialog.close();
}

void TestTouchDialogs::previewOfNoPages()
{
    DlgPreview dialog;
    dialog.start(m_pages, 0);
    // With no pages nothing is shown, -1 is reported, and a jump changes nothing.
    QCOMPARE(dialog.shownPage(), -1);
    QVERIFY(!dialog.view()->scene());
    dialog.jumpToPage(0);
    QVERIFY(!dialog.view()->scene());
    QVERIFY(m_pages.empty());
}

void TestTouchDialogs::previewEndLeavesAreasAsTheyWere_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("close") << "close";
    QTest::newRow("escape") << "escape";
    // "hidden" closes a dialog that was never shown; "destroyed" only deletes it.
    QTest::newRow("never shown") << "hidden";
    QTest::newRow("destroyed") << "destroyed";
}

void TestTouchDialogs::previewEndLeavesAreasAsTheyWere()
{
    QFETCH(QString, how);
    makePages({ 0, 3 });
    GraphicsRectItem *area = addArea(m_pages.at(3)->scene.get(), QPointF(2, 2), QSizeF(10, 10));
    GraphicsRectItem *member = addArea(m_pages.at(0)->scene.get(), QPointF(2, 2), QSizeF(5, 5));
    GraphicsRectItem *partner = addArea(m_pages.at(0)->scene.get(), QPointF(20, 2), QSizeF(5, 5));
    QGraphicsItemGroup *group = m_pages.at(0)->scene->createGroup({ member, partner });
    // Recorded so the member's flags, inside its group, can be compared exactly afterwards.
    const QGraphicsItem::GraphicsItemFlags memberFlags = member->flags();

    // On the heap so the "destroyed" row can delete it without closing it first.
    auto *dialog = new DlgPreview;
    dialog->start(m_pages, 0);
    if (how == QLatin1String("close") || how == QLatin1String("escape"))
        dialog->show();
    if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (how != QLatin1String("destroyed"))
        dialog->close();
    QVERIFY(!dialog->isVisible());
    delete dialog;

    // The loose area and the group must still be movable and selectable in the editor, however the
    // preview ended.
    for (QGraphicsItem *item : QList<QGraphicsItem *> { area, group }) {
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    }
    QCOMPARE(member->flags(), memberFlags);
}

// The preview holds what it shows: the pages may go while it runs.
void TestTouchDialogs::previewOutlivesPages()
{
    makePages({ 0, 3, 5 }, 5);
    addArea(m_pages.at(0)->scene.get(), QPointF(4, 4), QSizeF(12, 12), 3);
    addArea(m_pages.at(3)->scene.get(), QPointF(4, 4), QSizeF(12, 12), -1, 5);

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    // Clears the map right after start; the preview must go on using what it took.
    m_pages.clear();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *viewport = dialog.view()->viewport();
    const QPoint at = dialog.view()->mapFromScene(10, 10);

    // Click on page 0's area jumps to 3; a press on page 3's area then shows page 5's colour.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(dialog.shownPage(), 3);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(pixelOf(dialog.view()->scene(), QPoint(10, 10)), kAnimationColour);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    dialog.close();
}

void TestTouchDialogs::previewDrawsNoArea()
{
    makePages({ 0 });
    PageScene *head = m_pages.at(0)->scene.get();
    addArea(head, QPointF(4, 4), QSizeF(12, 12), 3);
    // (4, 10) lies on the area's left edge, where the editor draws its outline.
    const QColor edited = pixelOf(head, QPoint(4, 10));
    QVERIFY(edited != kPageColour); // the outline of the area

    DlgPreview dialog;
    dialog.start(m_pages, 0);
    // The preview draws no outline there, and the editor's scene keeps its own both during the
    // preview and after it.
    QCOMPARE(pixelOf(dialog.view()->scene(), QPoint(4, 10)), kPageColour);
    QCOMPARE(pixelOf(head, QPoint(4, 10)), edited);
    dialog.close();
    QCOMPARE(pixelOf(head, QPoint(4, 10)), edited);
}

void TestTouchDialogs::runPreviewFollowsJumps()
{
    makePages({ 0, 3 });
    addArea(m_pages.at(0)->scene.get(), QPointF(2, 2), QSizeF(10, 10), 3);
    int shownDuring = -1;
    // A zero timer fires once runPreview's modal dialog is running. It clicks the area at (6, 6),
    // inside 2..12, records the page shown and closes the dialog so runPreview returns. With no
    // modal dialog it returns at once and shownDuring stays -1.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<DlgPreview *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTest::mouseClick(
            dialog->view()->viewport(), Qt::LeftButton, {}, dialog->view()->mapFromScene(6, 6));
        shownDuring = dialog->shownPage();
        dialog->close();
    });
    // Blocks until the timer's lambda closes the dialog.
    runPreview(nullptr, m_pages, 0);
    QCOMPARE(shownDuring, 3);
}

// QTEST_MAIN builds the application object and runs every slot above; the moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TestTouchDialogs)
#include "tst_touchdialogs.moc"
