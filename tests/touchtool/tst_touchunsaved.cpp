/*
 * Drives a MainWindow whose prompts a ScriptedPrompt answers from queued answers, in a fresh
 * temporary folder that is made the current directory for each test. Each test opens a saved
 * two-page project through openSavedProject, makes one change or leaves the project, and checks
 * isModified, the trailing "*" in both titles, the bytes of the project file and the prompts
 * recorded. init builds the folder, the prompt and then the window, and cleanup destroys them in
 * the reverse order. Modal dialogs are answered by single-shot timers, which must be armed before
 * the action that opens the dialog.
 */
#include "mainwindow.h"

#include "dlgnewpro.h"
#include "drawscene.h"
#include "filebytes.h"
#include "title.h"
#include "touchareas.h"
#include "touchfixtures.h"
#include "touchresources.h"
#include "touchworkspace.h"
#include "usersettings.h"

#include <QAction>
#include <QApplication>
#include <QCommandLinkButton>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace touchtool;

namespace {

// One edit per value, each carried out by changesMarkTheProject on the first area or on the pages;
// SelectOnly is the one row expected to leave the project unmodified.
enum class Change {
    Delete,
    DeleteThenShowOtherPage,
    JumpPage,
    PressedPage,
    Command,
    X,
    AddPage,
    RemovePage,
    Align,
    LoadAreas,
    SelectOnly
};

// Ways of leaving the open project: the new command, the open command, picking a project in the
// recent-project dialog, and dropping a project file on the view.
enum class Leave { New, Open, Record, Drop };

// What stands at the target path before the new command: None cancels the dialog so no path is
// given, File puts a plain file there, Missing puts nothing, Empty makes an empty folder,
// WithProject makes a folder that already holds a project file.
enum class NewFolder { None, File, Missing, Empty, WithProject };

// Closes the next modal dialog as soon as it runs, remembering its class; `click` names a
// command-link button to press instead.
void closeNextDialog(QString *seen, const QString &click = QString())
{
    // A zero-delay timer fires only once an event loop runs, which is inside the modal dialog's
    // own loop; if no modal widget is active by then, nothing is recorded and `seen` keeps its
    // value.
    QTimer::singleShot(0, [seen, click] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        *seen = QLatin1String(dialog->metaObject()->className());
        // The text must equal `click` exactly; when no button matches, the dialog is just closed.
        for (QCommandLinkButton *button : dialog->findChildren<QCommandLinkButton *>()) {
            if (button->text() == click) {
                button->click();
                return;
            }
        }
        dialog->close();
    });
}

// Answers the next new-project dialog with `folder`, or cancels it when `folder` is empty.
void answerNewProject(const QString &folder)
{
    // Same timing as closeNextDialog: it acts on the dialog the following action opens, and does
    // nothing if that dialog is not a DlgNewPro.
    QTimer::singleShot(0, [folder] {
        auto *dialog = qobject_cast<DlgNewPro *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typing the path and pressing OK runs the dialog's own handling of the chosen folder, so
        // the questions about that folder come from the window itself.
        dialog->findChild<QLineEdit *>(QStringLiteral("txtPath"))->setText(folder);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
}

} // namespace

// QTest::addColumn and QFETCH need these enum classes registered as meta-types.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(NewFolder)

// Unsaved work: the project knows when it differs from its file, says so in its titles and
// asks before the work is lost.
class TestTouchUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changesMarkTheProject_data();
    void changesMarkTheProject();
    void undoBackToSavedClearsMarker();
    void closeAsks_data();
    void closeAsks();
    void leavingAsks_data();
    void leavingAsks();
    void eachPageKeepsItsHistory();
    void discardLeavesFolderAsSaved_data();
    void discardLeavesFolderAsSaved();
    void newKeepsProjectUntilMade_data();
    void newKeepsProjectUntilMade();

private:
    // A saved project with pages 1 and 2; page 1 shown with two areas.
    void openSavedProject();
    // The project file always has the fixed name LMprj.hmi inside the project folder.
    QString projectFile() const { return m_project + QStringLiteral("/LMprj.hmi"); }
    bool marked() const;

    // Set by openSavedProject; its last path component "project" is the name the titles and the
    // save question show.
    QString m_project;
    // The two areas of page 1 as openSavedProject made them; the first carries non-default fields.
    QList<GraphicsRectItem *> m_areas;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<MainWindow> m_window;
};

// Resources are set up once, before any test function runs.
void TestTouchUnsaved::initTestCase()
{
    initTouchResources();
}

void TestTouchUnsaved::init()
{
    // Recent projects and dialog folders of earlier tests do not count.
    userSettings().clear();
    // A new folder per test, made current so relative paths such as record.txt land inside it and
    // go with it.
    m_dir.reset(new QTemporaryDir);
    QDir::setCurrent(m_dir->path());
    // The prompt exists before the window is built and outlives it, since cleanup resets the
    // window first.
    m_prompt.reset(new ScriptedPrompt);
    m_window.reset(new MainWindow);
}

void TestTouchUnsaved::cleanup()
{
    m_window.reset();
    m_prompt.reset();
    m_dir.reset();
}

// The pictures are written outside the project folder and offered through the prompt's answer to
// the file dialog, so adding them copies them into the project; page 1 is shown afterwards. Saving
// and then clearing the recorded messages and dialogs means each test sees only the prompts its
// own steps cause.
void TestTouchUnsaved::openSavedProject()
{
    m_project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(m_project));
    m_window->workspace()->createPro(m_project);
    // A project just created counts as saved.
    QVERIFY(!m_window->isModified());
    for (const char *name : { "1.png", "2.png" })
        writePicture(m_dir->filePath(QLatin1String(name)), QSize(480, 272));
    m_prompt->answer(QStringList(
        { m_dir->filePath(QStringLiteral("1.png")), m_dir->filePath(QStringLiteral("2.png")) }));
    m_window->btnAddPic->click();
    PageScene *scene = m_window->currentScene();
    QVERIFY(scene);
    m_areas = { addArea(scene, QPointF(10, 20), QSizeF(30, 40), 2, -1, 0x1F),
        addArea(scene, QPointF(100, 20), QSizeF(30, 40)) };
    // Adding pages and areas marks the project before the save clears it.
    QVERIFY(m_window->isModified());
    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
    QVERIFY(!marked());
    m_prompt->messages.clear();
    m_prompt->dialogs.clear();
}

// Both the title bar label and the frame's window title must end with "project*"; if only one
// does, a warning is logged and the project counts as unmarked.
bool TestTouchUnsaved::marked() const
{
    const bool title = m_window->title->titleLabel->text().endsWith(QLatin1String("project*"));
    const bool frame = m_window->frame()->windowTitle().endsWith(QLatin1String("project*"));
    if (title != frame)
        qWarning("title bar and frame disagree");
    return title && frame;
}

void TestTouchUnsaved::changesMarkTheProject_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("modifies");
    QTest::newRow("delete, undoable") << Change::Delete << true;
    QTest::newRow("delete, then another page") << Change::DeleteThenShowOtherPage << true;
    QTest::newRow("jump page") << Change::JumpPage << true;
    QTest::newRow("pressed page") << Change::PressedPage << true;
    QTest::newRow("command typed") << Change::Command << true;
    QTest::newRow("x typed") << Change::X << true;
    QTest::newRow("page added") << Change::AddPage << true;
    QTest::newRow("page removed") << Change::RemovePage << true;
    QTest::newRow("aligned") << Change::Align << true;
    QTest::newRow("areas loaded") << Change::LoadAreas << true;
    QTest::newRow("selection only") << Change::SelectOnly << false;
}

// The first area is selected before each change, so the spin boxes and text fields act on it.
// Afterwards the marker must match `modifies` while the file on disk stays as saved; a save must
// then clear the marker and leave the plain title.
void TestTouchUnsaved::changesMarkTheProject()
{
    QFETCH(Change, change);
    QFETCH(bool, modifies);
    openSavedProject();
    QByteArray saved = fileBytes(projectFile());
    m_areas[0]->setSelected(true);
    switch (change) {
    case Change::Delete:
    case Change::DeleteThenShowOtherPage:
        m_window->actionDelete->trigger();
        if (change == Change::DeleteThenShowOtherPage) {
            m_window->tableWidget->selectRow(1);
            // Page 2 shows an empty history, yet the delete on page 1 still counts as unsaved.
            QCOMPARE(m_window->workspace()->currentPage, 2);
            // Each page has its own history; the change stays unsaved all the same.
            QCOMPARE(m_window->undoStack()->count(), 0);
        }
        break;
    case Change::JumpPage:
        m_window->sp_pixNum->setValue(5);
        break;
    case Change::PressedPage:
        m_window->sp_cartoon->setValue(1);
        break;
    case Change::Command:
        QTest::keyClicks(m_window->txt_com, QStringLiteral("2"));
        break;
    case Change::X:
        QTest::keyClicks(m_window->txt_x, QStringLiteral("5"));
        break;
    case Change::AddPage:
        writePicture(m_dir->filePath(QStringLiteral("3.png")));
        m_prompt->answer(QStringList { m_dir->filePath(QStringLiteral("3.png")) });
        m_window->btnAddPic->click();
        QCOMPARE(m_window->workspace()->pages.size(), 3);
        break;
    case Change::RemovePage:
        m_window->tableWidget->selectRow(1);
        m_window->btnDelPic->click();
        QCOMPARE(m_window->workspace()->pages.size(), 1);
        break;
    // With both areas selected, updateActions is called so the actions follow the new selection.
    // Both areas are 40 high at y 20, so aligning their bottoms first moves nothing; after the
    // second is made 10 high the bottoms differ and at least one area must move.
    case Change::Align:
        m_areas[1]->setSelected(true);
        m_window->updateActions();
        m_window->findChild<QAction *>(QStringLiteral("actionAlignBottom"))->trigger();
        // Of the same height and level: nothing moves.
        QVERIFY(!m_window->isModified());
        m_areas[1]->setHeight(10);
        m_window->findChild<QAction *>(QStringLiteral("actionAlignBottom"))->trigger();
        QVERIFY(m_areas[0]->pos() != QPointF(10, 20) || m_areas[1]->pos() != QPointF(100, 20));
        break;
    // The generate command runs with the prompt's go-ahead, the first area is deleted outside the
    // history and the project saved, so the file now holds one area; loading then brings back two,
    // which must count as a change against that newer file.
    case Change::LoadAreas:
        m_prompt->answer(generateAnyway());
        m_window->actionGenerate->trigger();
        delete m_areas.takeFirst();
        m_window->actionSave->trigger();
        QVERIFY(!m_window->isModified());
        saved = fileBytes(projectFile());
        m_window->actionLoad->trigger();
        QCOMPARE(topLevelShapes(m_window->currentScene()).size(), 2);
        break;
    case Change::SelectOnly:
        m_areas[1]->setSelected(true);
        m_areas[0]->setSelected(false);
        break;
    }
    QCOMPARE(m_window->isModified(), modifies);
    QCOMPARE(marked(), modifies);
    // None of the changes is written until a save.
    QCOMPARE(fileBytes(projectFile()), saved);

    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
    QVERIFY(!marked());
    QCOMPARE(m_window->title->titleLabel->text(),
        QStringLiteral("Lumo QV command set touch configuration generation tool - project"));
}

// Undo back to the saved point clears the marker and redo sets it again, so the marker follows the
// position in the history rather than a one-way flag.
void TestTouchUnsaved::undoBackToSavedClearsMarker()
{
    openSavedProject();
    m_areas[0]->setSelected(true);
    m_window->actionDelete->trigger();
    QVERIFY(marked());
    m_window->actionUndo->trigger();
    QVERIFY(!marked());
    m_window->actionRedo->trigger();
    QVERIFY(marked());
    // Another project loaded starts unmarked.
    m_prompt->answer(1); // an empty project in place of the one there
    m_window->workspace()->createPro(m_project);
    QVERIFY(!m_window->isModified());
    QVERIFY(!marked());
}

// Each row gives the choice at the save question, whether writing the file fails, and whether the
// frame should close and the file change.
void TestTouchUnsaved::closeAsks_data()
{
    QTest::addColumn<SaveChoice>("choice");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("cancel") << SaveChoice::Cancel << false << false << false;
    QTest::newRow("discard") << SaveChoice::Discard << false << true << false;
    QTest::newRow("save") << SaveChoice::Save << false << true << true;
    QTest::newRow("save fails") << SaveChoice::Save << true << false << false;
}

void TestTouchUnsaved::closeAsks()
{
    QFETCH(SaveChoice, choice);
    QFETCH(bool, saveFails);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    openSavedProject();
    const QByteArray saved = fileBytes(projectFile());
    m_areas[0]->setSelected(true);
    m_window->actionDelete->trigger();
    if (saveFails) {
        // A folder where the project file goes cannot be replaced by a file.
        QVERIFY(QFile::remove(projectFile()));
        QVERIFY(QDir().mkpath(projectFile()));
    }
    QWidget *frame = m_window->frame();
    QVERIFY(frame->isVisible());

    // The answer is queued before close(), because closing asks at once.
    m_prompt->answer(QVariant::fromValue(choice));
    QCOMPARE(frame->close(), closes);
    QCOMPARE(frame->isVisible(), !closes);
    QVERIFY(!m_prompt->messages.isEmpty());
    QCOMPARE(m_prompt->messages.first().kind, QStringLiteral("askToSave"));
    QCOMPARE(m_prompt->messages.first().title, QStringLiteral("unsaved changes"));
    QCOMPARE(m_prompt->messages.first().text,
        QStringLiteral("The project project has changes that are not saved.\nSave them?"));
    // A failed save adds a warning and keeps the window open; a good save adds no second box, only
    // a status bar message; cancel and discard leave the file as saved.
    if (saveFails) {
        QCOMPARE(m_prompt->messages.size(), 2);
        QCOMPARE(m_prompt->messages[1].kind, QStringLiteral("warning"));
        QVERIFY(m_prompt->messages[1].text.startsWith(
            QStringLiteral("Cannot write file %1").arg(projectFile())));
    } else if (written) {
        QVERIFY(fileBytes(projectFile()) != saved);
        QVERIFY(!m_window->isModified());
        // The save says so in the status bar; no box stands between the user and closing.
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("save ok")));
    } else {
        QCOMPARE(fileBytes(projectFile()), saved);
    }
    // Whatever stays open is as it was.
    if (!closes) {
        QVERIFY(m_window->isModified());
        QCOMPARE(m_window->workspace()->pages.size(), 2);
        QCOMPARE(m_window->undoStack()->count(), 1);
    }
}

// Only cancel and discard are tried, for each of the four ways of leaving.
void TestTouchUnsaved::leavingAsks_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<SaveChoice>("choice");
    const QList<QPair<const char *, SaveChoice>> choices
        = { { "cancel", SaveChoice::Cancel }, { "discard", SaveChoice::Discard } };
    for (const auto &choice : choices) {
        QTest::addRow("new, %s", choice.first) << Leave::New << choice.second;
        QTest::addRow("open, %s", choice.first) << Leave::Open << choice.second;
        QTest::addRow("recent project, %s", choice.first) << Leave::Record << choice.second;
        QTest::addRow("dropped project, %s", choice.first) << Leave::Drop << choice.second;
    }
}

void TestTouchUnsaved::leavingAsks()
{
    QFETCH(Leave, leave);
    QFETCH(SaveChoice, choice);
    openSavedProject();
    // Setting the jump page with no area selected changes nothing; the same value set with the
    // first area selected does change the project.
    m_window->sp_pixNum->setValue(7); // nothing selected: no change
    QVERIFY(!m_window->isModified());
    m_areas[0]->setSelected(true);
    m_window->sp_pixNum->setValue(7);
    QVERIFY(m_window->isModified());
    // The other project is an empty LMprj.hmi in its own folder, and record.txt in the current
    // folder lists its path for the recent-project dialog.
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    const QString otherFile = other + QStringLiteral("/LMprj.hmi");
    QString error;
    QVERIFY(writeWholeFile(otherFile, QByteArray(), &error));
    QVERIFY(writeWholeFile(QStringLiteral("record.txt"), otherFile.toUtf8() + '\n', &error));

    // The answer to the save question is queued first, since every way of leaving asks before
    // anything else.
    m_prompt->answer(QVariant::fromValue(choice));
    QString dialog;
    switch (leave) {
    case Leave::New:
        // The new-project dialog opens only after a discard; with cancel nothing opens and
        // `dialog` stays empty.
        if (choice == SaveChoice::Discard)
            closeNextDialog(&dialog);
        m_window->actionNew->trigger();
        break;
    case Leave::Open:
        // The file dialog's answer comes second; after a cancel it is never used.
        m_prompt->answer(otherFile);
        m_window->actionOpen->trigger();
        break;
    case Leave::Record:
        // The recent-project dialog shows the other project's path as a command-link button, which
        // is pressed.
        closeNextDialog(&dialog, otherFile);
        m_window->actionRecord->trigger();
        QCOMPARE(dialog, QStringLiteral("touchtool::DlgProRecord"));
        break;
    case Leave::Drop: {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(otherFile) });
        QWidget *view = m_window->graphicsView->viewport();
        // The view must accept the drag before the drop is sent to its viewport.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drop);
        break;
    }
    }
    QVERIFY(!m_prompt->messages.isEmpty());
    QCOMPARE(m_prompt->messages.first().kind, QStringLiteral("askToSave"));
    const bool left = choice == SaveChoice::Discard;
    if (leave == Leave::New) {
        QCOMPARE(dialog, left ? QStringLiteral("touchtool::DlgNewPro") : QString());
        // Even after a discard the new command keeps the old project, because its dialog was
        // closed without a folder.
        QCOMPARE(m_window->workspace()->projectFile, projectFile());
    } else {
        QCOMPARE(m_window->workspace()->projectFile, left ? otherFile : projectFile());
    }
    // A cancel leaves everything as it was: both pages, the picNum of 7 and the marker.
    if (!left) {
        QCOMPARE(m_window->workspace()->pages.size(), 2);
        QCOMPARE(touchFields(m_areas[0])->picNum, 7);
        QVERIFY(marked());
    }
    // The open command was not offered when the question was cancelled.
    QCOMPARE(m_prompt->remainingAnswers(), leave == Leave::Open && !left ? 1 : 0);
}

// Each page has its own history: undo acts on the page shown, and the project is unsaved
// while any page's history is away from the saved state.
void TestTouchUnsaved::eachPageKeepsItsHistory()
{
    openSavedProject();
    PageScene *first = m_window->currentScene();
    m_areas[0]->setSelected(true);
    m_window->actionDelete->trigger();
    QCOMPARE(m_window->undoStack()->count(), 1);

    // Showing page 2 gives it its own empty history, with undo disabled.
    m_window->tableWidget->selectRow(1);
    PageScene *second = m_window->currentScene();
    QVERIFY(second != first);
    QCOMPARE(m_window->undoStack()->count(), 0);
    QVERIFY(!m_window->actionUndo->isEnabled());
    // The area added here bypasses the history; only its deletion is recorded on page 2.
    addArea(second, QPointF(5, 5), QSizeF(20, 20))->setSelected(true);
    m_window->actionDelete->trigger();
    QVERIFY(topLevelShapes(second).isEmpty());

    // Back on page 1, its delete can still be undone.
    m_window->tableWidget->selectRow(0);
    QVERIFY(m_window->actionUndo->isEnabled());
    m_window->actionUndo->trigger();
    QCOMPARE(topLevelShapes(first).size(), 2);
    QVERIFY(topLevelShapes(second).isEmpty());
    // Page 1 is as saved; page 2 is not.
    QVERIFY(m_window->isModified());
    QVERIFY(marked());

    // Once page 2's delete is undone, both histories are at their saved points, and the project
    // reads as unmodified although page 2 now holds an area that was never saved.
    m_window->tableWidget->selectRow(1);
    m_window->actionUndo->trigger();
    QCOMPARE(topLevelShapes(second).size(), 1);
    QVERIFY(!m_window->isModified());
    QVERIFY(!marked());
    m_window->actionRedo->trigger();
    QVERIFY(marked());
    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
}

void TestTouchUnsaved::discardLeavesFolderAsSaved_data()
{
    QTest::addColumn<bool>("close"); // else another project is opened
    QTest::newRow("window closed") << true;
    QTest::newRow("another project opened") << false;
}

// Pictures added but not saved go with a Discard; a page removed but not saved keeps its
// picture: nothing on disk changes before a save.
void TestTouchUnsaved::discardLeavesFolderAsSaved()
{
    QFETCH(bool, close);
    openSavedProject();
    // Pictures of pages are kept in the project's images folder; after the save it holds just
    // 1.png and 2.png.
    const QDir images(m_project + QStringLiteral("/images"));
    const QStringList saved = images.entryList(QDir::Files);
    QCOMPARE(saved, QStringList({ "1.png", "2.png" }));
    for (const char *name : { "4.bmp", "5.bmp" })
        writePicture(m_dir->filePath(QLatin1String(name)));
    m_prompt->answer(QStringList(
        { m_dir->filePath(QStringLiteral("4.bmp")), m_dir->filePath(QStringLiteral("5.bmp")) }));
    m_window->btnAddPic->click();
    m_window->tableWidget->selectRow(0);
    m_window->btnDelPic->click();
    // Adding copies the new pictures into images at once, and removing page 1 leaves 1.png in
    // place.
    QCOMPARE(pageNumbers(m_window->workspace()->pages), QList<int>({ 2, 4, 5 }));
    QCOMPARE(images.entryList(QDir::Files), QStringList({ "1.png", "2.png", "4.bmp", "5.bmp" }));

    m_prompt->answer(QVariant::fromValue(SaveChoice::Discard));
    if (close) {
        QVERIFY(m_window->frame()->close());
    } else {
        // An empty project file elsewhere is opened after the discard.
        const QString other = m_dir->filePath(QStringLiteral("other.hmi"));
        QString error;
        QVERIFY(writeWholeFile(other, QByteArray(), &error));
        m_prompt->answer(other);
        m_window->actionOpen->trigger();
        QCOMPARE(m_window->workspace()->projectFile, other);
    }
    // After the discard, the added copies are gone and 1.png is still there.
    QCOMPARE(images.entryList(QDir::Files), saved);
}

// The answer column is the index given to the question about the chosen folder, such as 0 to make
// a missing folder or 1 to replace an existing project; -1 means no question is expected.
void TestTouchUnsaved::newKeepsProjectUntilMade_data()
{
    QTest::addColumn<NewFolder>("folder");
    QTest::addColumn<int>("answer"); // to the question about the folder; -1: none asked
    QTest::addColumn<bool>("made"); // else the project open stays
    QTest::newRow("dialog cancelled") << NewFolder::None << -1 << false;
    QTest::newRow("a file, not a folder") << NewFolder::File << -1 << false;
    QTest::newRow("missing folder, left") << NewFolder::Missing << 1 << false;
    QTest::newRow("missing folder, made") << NewFolder::Missing << 0 << true;
    QTest::newRow("empty folder") << NewFolder::Empty << -1 << true;
    QTest::newRow("folder with a project, cancelled") << NewFolder::WithProject << 2 << false;
    QTest::newRow("folder with a project, replaced") << NewFolder::WithProject << 1 << true;
}

// The new-project command leaves the project open until the new one is made.
void TestTouchUnsaved::newKeepsProjectUntilMade()
{
    QFETCH(NewFolder, folder);
    QFETCH(int, answer);
    QFETCH(bool, made);
    openSavedProject();
    const QString target = m_dir->filePath(QStringLiteral("new"));
    // The bytes of an existing project at the target, checked again to show that the new command
    // does not write them.
    const QByteArray other("<scenes/>\n");
    QString error;
    switch (folder) {
    case NewFolder::None:
    case NewFolder::Missing:
        break;
    case NewFolder::File:
        QVERIFY(writeWholeFile(target, "not a folder", &error));
        break;
    case NewFolder::Empty:
        QVERIFY(QDir().mkpath(target));
        break;
    case NewFolder::WithProject:
        QVERIFY(QDir().mkpath(target));
        QVERIFY(writeWholeFile(target + QStringLiteral("/LMprj.hmi"), other, &error));
        break;
    }
    // The answer is queued only when a question is expected, and remainingAnswers being 0
    // afterwards shows it was used.
    if (answer >= 0)
        m_prompt->answer(answer);
    // The dialog gets the target path in every row but None, where it is cancelled.
    answerNewProject(folder == NewFolder::None ? QString() : target);
    m_window->actionNew->trigger();
    QCOMPARE(m_prompt->remainingAnswers(), 0);

    const QString file = made ? target + QStringLiteral("/LMprj.hmi") : projectFile();
    QCOMPARE(m_window->workspace()->projectFile, file);
    // A project just made has no pages; otherwise the old project with its two pages stays open.
    QCOMPARE(m_window->workspace()->pages.size(), made ? 0 : 2);
    if (folder == NewFolder::WithProject)
        QCOMPARE(fileBytes(target + QStringLiteral("/LMprj.hmi")), other);
    // Save writes the project that is open, into its own file.
    const QByteArray before = fileBytes(projectFile());
    // A project that stays open writes its own file, which names page 2; a new project writes to
    // its own file without it, and the old file keeps the bytes it had before the save.
    m_window->actionSave->trigger();
    QCOMPARE(fileBytes(file).contains("key=\"2\""), !made);
    if (made)
        QCOMPARE(fileBytes(projectFile()), before);
}

QTEST_MAIN(TestTouchUnsaved)
#include "tst_touchunsaved.moc"
