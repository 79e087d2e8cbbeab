/*
 * Checks what the main window offers on a desktop: shortcuts and their tooltips in both languages,
 * keys that reach commands or stay in text fields, preview keys, clicks, dropped pictures and
 * projects, how the frame and the page fit the screen, how each way of opening a project is
 * recorded, and the messages shown on save, on generate and on standard error. init gives each
 * test cleared user settings, a fresh temporary working folder, a scripted prompt and a window.
 * openProjectWithAreas builds the common start, a two-page project with three areas on page 1, and
 * empties the prompt's messages so each test sees only its own.
 */
#include "mainwindow.h"

#include "dlgpreview.h"
#include "projectrecord.h"
#include "drawscene.h"
#include "filebytes.h"
#include "startup.h"
#include "title.h"
#include "touchareas.h"
#include "touchfixtures.h"
#include "touchresources.h"
#include "touchworkspace.h"
#include "usersettings.h"

#include <QAction>
#include <QApplication>
#include <QCommandLinkButton>
#include <QProcess>
#include <QSettings>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QDockWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace touchtool;

namespace {

// Filled by captureMessage while standardErrorStaysQuiet has it installed, each entry prefixed
// with its category.
QStringList captured;

// Keeps the category with the text so a failure shows where a message came from; the type is
// ignored, so any level counts.
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // The offscreen platform's own notice about window size hints is not ours.
    if (!text.contains(QLatin1String("propagateSizeHints")))
        captured.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category), text));
}

// The platform's first binding for a standard key; QList::value gives an empty sequence when the
// platform has none.
QKeySequence standard(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key).value(0);
}

// Sends a drag of `files` onto `widget`, then drops it when the drag was taken.
bool dropFiles(QWidget *widget, const QStringList &files)
{
    // A local mime data holding file URLs, which both events use while it is alive.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // A refused enter means the widget does not take these files, and returning false lets tests
    // assert that. The drop's own acceptance is not checked.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return true;
}

// The four ways everyOpenIsRecorded opens a project; the Q_DECLARE_METATYPE below lets it be a
// data column.
enum class OpenedBy { OpenCommand, RecentProjects, Drop, CommandLine };

// The recent projects TouchTool keeps for the user whose settings live under `home`.
QStringList recentOfTouchTool(const QString &home)
{
    // The per-user INI file under home's .config folder, where the started program writes once
    // HOME and XDG_CONFIG_HOME point to that home.
    const QSettings settings(
        home + QStringLiteral("/.config/Lumo/TouchTool.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("recentProjects")).toStringList();
}

} // namespace

Q_DECLARE_METATYPE(OpenedBy)

// What a desktop editor is expected to have: keys, tooltips, clicks, drops, a window that
// fits the screen, and messages that say where things went.
class TestTouchDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shortcutsAndTooltips_data();
    void shortcutsAndTooltips();
    void tooltipsFollowLanguage();
    void keysReachCommands();
    void redoKeys_data();
    void redoKeys();
    void keysLeaveTypingToFields();
    void previewKeysStartPreviewWithHint_data();
    void previewKeysStartPreviewWithHint();
    void plainClickSelectsArea();
    void droppedPicturesBecomePages();
    void droppedProjectOpensAndIsRecorded();
    void droppedFilesAreCopied_data();
    void droppedFilesAreCopied();
    void frameFitsScreen_data();
    void frameFitsScreen();
    void pageGetsTheRoom_data();
    void pageGetsTheRoom();
    void everyOpenIsRecorded_data();
    void everyOpenIsRecorded();
    void messagesNameFileAndFolder_data();
    void messagesNameFileAndFolder();
    void commandFieldShowsOneForm();
    void standardErrorStaysQuiet();

private:
    // A project with pages 1 and 2; page 1 shown with three areas.
    void openProjectWithAreas();
    void activate();

    // Project folder made by openProjectWithAreas or pageGetsTheRoom.
    QString m_project;
    // The three page-1 areas in the order they were added; index 0 is at (10, 20). Cleared in
    // init, so tests that open no project find none.
    QList<GraphicsRectItem *> m_areas;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<MainWindow> m_window;
};

void TestTouchDesktop::initTestCase()
{
    initTouchResources();
}

void TestTouchDesktop::init()
{
    // Recent projects and dialog folders of earlier tests do not count.
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QDir::setCurrent(m_dir->path());
    // The prompt is made before the window, and cleanup frees them in reverse order.
    m_prompt.reset(new ScriptedPrompt);
    m_window.reset(new MainWindow);
    m_areas.clear();
}

void TestTouchDesktop::cleanup()
{
    m_window.reset();
    m_prompt.reset();
    m_dir.reset();
}

void TestTouchDesktop::openProjectWithAreas()
{
    m_project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(m_project));
    m_window->workspace()->createPro(m_project);
    // Two 480 x 272 pictures, written outside the project and both answered to the add dialog,
    // become pages 1 and 2.
    for (const char *name : { "1.png", "2.png" })
        writePicture(m_dir->filePath(QLatin1String(name)), QSize(480, 272));
    m_prompt->answer(QStringList(
        { m_dir->filePath(QStringLiteral("1.png")), m_dir->filePath(QStringLiteral("2.png")) }));
    m_window->btnAddPic->click();
    PageScene *scene = m_window->currentScene();
    QVERIFY(scene);
    // Three 30 x 40 areas along y = 20 at x 10, 100 and 200; only the first is given the extra
    // addArea arguments.
    m_areas = { addArea(scene, QPointF(10, 20), QSizeF(30, 40), 2, -1, 0x1F),
        addArea(scene, QPointF(100, 20), QSizeF(30, 40)),
        addArea(scene, QPointF(200, 20), QSizeF(30, 40)) };
    // Setup messages would otherwise count in tests that expect none or exactly one.
    m_prompt->messages.clear();
}

void TestTouchDesktop::activate()
{
    QWidget *frame = m_window->frame();
    // Shortcuts reach actions only through the active window, so key tests wait until the frame is
    // active.
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

void TestTouchDesktop::shortcutsAndTooltips_data()
{
    // Each row holds the action's objectName, its expected shortcut, and the tooltip text that
    // comes before the keys in parentheses.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("name"); // the tooltip without its keys
    QTest::newRow("new") << "actionNew" << standard(QKeySequence::New) << "new";
    QTest::newRow("open") << "actionOpen" << standard(QKeySequence::Open) << "open";
    QTest::newRow("save") << "actionSave" << standard(QKeySequence::Save) << "save";
    QTest::newRow("undo") << "actionUndo" << standard(QKeySequence::Undo) << "undo";
    QTest::newRow("redo") << "actionRedo" << standard(QKeySequence::Redo) << "redo";
    QTest::newRow("cut") << "actionCut" << standard(QKeySequence::Cut) << "cut";
    QTest::newRow("copy") << "actionCopy" << standard(QKeySequence::Copy) << "copy";
    QTest::newRow("paste") << "actionPaste" << standard(QKeySequence::Paste) << "paste";
    QTest::newRow("delete") << "actionDelete" << standard(QKeySequence::Delete) << "Delete";
    QTest::newRow("select all") << "actionSelectAll" << standard(QKeySequence::SelectAll)
                                << "select all";
    QTest::newRow("zoom in") << "actionZoomIn" << standard(QKeySequence::ZoomIn) << "zoomIn";
    QTest::newRow("zoom out") << "actionZoomOut" << standard(QKeySequence::ZoomOut) << "zoomOut";
    // Fit page, generate and both previews use fixed sequences rather than platform standard keys.
    QTest::newRow("fit page") << "actionFitPage" << QKeySequence(QStringLiteral("Ctrl+0"))
                              << "fit page";
    QTest::newRow("generate") << "actionGenerate" << QKeySequence(QStringLiteral("Ctrl+G"))
                              << "generate HmiConfig.bin";
    QTest::newRow("preview current")
        << "actionCurrent" << QKeySequence(QStringLiteral("F5")) << "preview from the current page";
    QTest::newRow("preview head") << "actionHead" << QKeySequence(QStringLiteral("Shift+F5"))
                                  << "preview from page 0";
}

void TestTouchDesktop::shortcutsAndTooltips()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, name);
    const auto *command = m_window->findChild<QAction *>(action);
    QVERIFY(command);
    QCOMPARE(command->shortcut(), keys);
    // A tooltip reads as the name, then the keys in the platform's native text in parentheses, for
    // example save (Ctrl+S).
    QCOMPARE(command->toolTip(),
        QStringLiteral("%1 (%2)").arg(name, keys.toString(QKeySequence::NativeText)));
}

// Commands shown as icons alone say what they are, in the language the switch chose.
void TestTouchDesktop::tooltipsFollowLanguage()
{
    // Commands with no shortcut use their plain name as tooltip; for load and language only a
    // nonempty tooltip is checked.
    QCOMPARE(m_window->actionRecord->toolTip(), QStringLiteral("recently opened projects"));
    QCOMPARE(m_window->btnAddPic->toolTip(), QStringLiteral("add pictures as pages"));
    QCOMPARE(m_window->btnDelPic->toolTip(), QStringLiteral("remove the selected pages"));
    QVERIFY(!m_window->actionLoad->toolTip().isEmpty());
    QVERIFY(!m_window->actionLanguage->toolTip().isEmpty());
    // switchLanguage toggles: the first call gives the Chinese words and the second returns to
    // English, checked on save.
    m_window->switchLanguage();
    QCOMPARE(m_window->actionSave->toolTip(), QStringLiteral("保存 (Ctrl+S)"));
    QCOMPARE(m_window->actionGenerate->toolTip(), QStringLiteral("生成 HmiConfig.bin (Ctrl+G)"));
    QCOMPARE(m_window->actionRecord->toolTip(), QStringLiteral("最近打开的工程"));
    QCOMPARE(m_window->btnAddPic->toolTip(), QStringLiteral("添加图片为页面"));
    m_window->switchLanguage();
    QCOMPARE(m_window->actionSave->toolTip(), QStringLiteral("save (Ctrl+S)"));
}

void TestTouchDesktop::keysReachCommands()
{
    openProjectWithAreas();
    activate();
    QWidget *view = m_window->graphicsView->viewport();
    // Brings the enabled states up to date now, instead of waiting for a timer, so Ctrl+A acts on
    // the areas just added.
    m_window->updateActions();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_window->currentScene()->selectedItems().size(), 3);
    // Ctrl+0 fits the 480 x 272 page: the scale moves away from 1 and the whole page lies inside
    // the viewport.
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    QGraphicsView *graphicsView = m_window->graphicsView;
    QVERIFY(!qFuzzyCompare(graphicsView->transform().m11(), 1.0));
    QVERIFY(view->rect().contains(
        graphicsView->mapFromScene(m_window->currentScene()->sceneRect()).boundingRect()));
    // Right after the selection and the deletion: the keys do not wait for the timer.
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(topLevelShapes(m_window->currentScene()).isEmpty());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(topLevelShapes(m_window->currentScene()).size(), 3);
    // Generate asks first; the prompt answers to go on, so the single message is the result.
    m_prompt->answer(generateAnyway());
    QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->messages.first().title, QStringLiteral("generate hmi config file"));
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S saved the project, so it is no longer marked modified.
    QVERIFY(!m_window->isModified());
}

void TestTouchDesktop::redoKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // The guide names Ctrl+Y; other desktops use Ctrl+Shift+Z.
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TestTouchDesktop::redoKeys()
{
    QFETCH(QKeySequence, keys);
    openProjectWithAreas();
    activate();
    QWidget *view = m_window->graphicsView->viewport();
    // Delete followed by undo leaves one step to redo, and updateActions enables the redo keys at
    // once.
    m_areas[0]->setSelected(true);
    m_window->actionDelete->trigger();
    m_window->undoStack()->undo();
    m_window->updateActions();
    QCOMPARE(topLevelShapes(m_window->currentScene()).size(), 3);
    QTest::keySequence(view, keys);
    // The redo deletes area 0 again, leaving 2 of the 3 areas.
    QCOMPARE(topLevelShapes(m_window->currentScene()).size(), 2);
}

void TestTouchDesktop::keysLeaveTypingToFields()
{
    openProjectWithAreas();
    activate();
    m_areas[0]->setSelected(true);
    m_window->updateActions();
    QLineEdit *field = m_window->txt_x;
    field->setFocus();
    // With the field focused, Ctrl+A selects the field's text, area 0's x of 10, and not the three
    // areas.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("10"));
    // Delete clears the field instead of deleting the selected area, and both the area and the
    // selection stay.
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QString());
    QCOMPARE(topLevelShapes(m_window->currentScene()).size(), 3);
    QCOMPARE(m_window->currentScene()->selectedItems().size(), 1);
    QTest::keyClicks(field, QStringLiteral("42"));
    // Typing into x moves the selected area to the typed value.
    QCOMPARE(m_areas[0]->pos().x(), 42.0);
}

void TestTouchDesktop::previewKeysStartPreviewWithHint_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("page");
    // Row 1 of the page list is page 2, so F5 previews page 2, while Shift+F5 asks for page 0.
    QTest::newRow("F5: current page") << Qt::KeyboardModifiers() << 2;
    QTest::newRow("Shift+F5: first page") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
}

void TestTouchDesktop::previewKeysStartPreviewWithHint()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, page);
    openProjectWithAreas();
    m_window->tableWidget->selectRow(1);
    activate();
    int shown = -1;
    QString hint;
    // keyClick returns only after the modal preview closes, so a zero timer inside its event loop
    // reads and closes it. With no modal preview, shown stays -1 and the compare fails.
    QTimer::singleShot(0, [&shown, &hint] {
        auto *preview = qobject_cast<DlgPreview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        shown = preview->shownPage();
        // A hidden hint yields an empty string, which fails the checks below.
        hint = preview->hint()->isVisible() ? preview->hint()->text() : QString();
        preview->close();
    });
    QTest::keyClick(m_window->graphicsView->viewport(), Qt::Key_F5, modifiers);
    // Page 0 is not in the project: the preview starts on its first page.
    QCOMPARE(shown, page);
    QVERIFY2(hint.contains(QLatin1String("Press a touch area")), qPrintable(hint));
    QVERIFY2(hint.contains(QLatin1String("Esc")), qPrintable(hint));
}

void TestTouchDesktop::plainClickSelectsArea()
{
    openProjectWithAreas();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->frame()));
    QGraphicsView *view = m_window->graphicsView;
    // Area 1 is clicked before area 0, so the panel ends on area 0, whose x is 10.
    for (int i : { 1, 0 }) {
        // Offset (15, 20) is the middle of a 30 x 40 area, away from its edges and corners.
        const QPoint at = view->mapFromScene(m_areas[i]->scenePos() + QPointF(15, 20));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_window->currentScene()->selectedItems(), { m_areas[i] });
        // A click selects the area without moving it.
        QCOMPARE(m_areas[i]->scenePos(), i ? QPointF(100, 20) : QPointF(10, 20));
    }
    QCOMPARE(m_window->txt_x->text(), QStringLiteral("10"));
    QCOMPARE(m_window->sp_pixNum->value(), 2);
    // Selecting by clicks adds no undo step.
    QVERIFY(m_window->undoStack()->count() == 0);
}

void TestTouchDesktop::droppedPicturesBecomePages()
{
    openProjectWithAreas();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("drop"))));
    for (const char *name : { "3.png", "1.png", "x.png" })
        writePicture(
            m_dir->filePath(QStringLiteral("drop/") + QLatin1String(name)), QSize(480, 272));
    QStringList files;
    for (const char *name : { "3.png", "1.png", "x.png", "notes.txt" })
        files.append(m_dir->filePath(QStringLiteral("drop/") + QLatin1String(name)));
    // Pictures are taken on the page list, not on the page.
    dropFiles(m_window->graphicsView->viewport(), files);
    // The view refuses the drop, so pages and prompt are untouched.
    QCOMPARE(m_window->workspace()->pages.size(), 2);
    QVERIFY(m_prompt->messages.isEmpty());
    QVERIFY(dropFiles(m_window->tableWidget->viewport(), files));
    // Of 3.png, 1.png, x.png and notes.txt, only 3.png becomes a page, and it is copied into the
    // project's images folder.
    QCOMPARE(pageNumbers(m_window->workspace()->pages), QList<int>({ 1, 2, 3 }));
    QCOMPARE(m_window->tableWidget->rowCount(), 3);
    QVERIFY(QFile::exists(m_project + QStringLiteral("/images/3.png")));
    // The add button's checks and message: page 1 is there already, x has no number.
    QCOMPARE(messages(*m_prompt),
        QStringList { QStringLiteral("warning|add images|2image name error") });
    QVERIFY(m_window->isModified());
}

void TestTouchDesktop::droppedProjectOpensAndIsRecorded()
{
    const QString folder = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/LMprj.hmi");
    QString error;
    // An empty project file is enough to be opened and recorded.
    QVERIFY(writeWholeFile(file, QByteArray(), &error));
    QVERIFY(dropFiles(m_window->tableWidget->viewport(), { file }));
    QCOMPARE(m_window->workspace()->projectFile, file);
    QCOMPARE(m_window->lbl_status->text(), file);
    // record.txt in the working folder holds the opened path on one line.
    QCOMPARE(fileBytes(QStringLiteral("record.txt")), file.toUtf8() + '\n');
    // Anywhere on the window, the title bar too; the record keeps one line per project.
    for (QWidget *target :
        { static_cast<QWidget *>(m_window.data()), static_cast<QWidget *>(m_window->title) }) {
        // A picture together with the project opens the project again without recording it twice.
        QVERIFY(dropFiles(target, { m_dir->filePath(QStringLiteral("a.png")), file }));
        QCOMPARE(fileBytes(QStringLiteral("record.txt")), file.toUtf8() + '\n');
    }
    // A picture alone is refused on the title bar, so dropFiles returns false.
    QVERIFY(!dropFiles(m_window->title, { m_dir->filePath(QStringLiteral("a.png")) }));
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestTouchDesktop::droppedFilesAreCopied_data()
{
    QTest::addColumn<bool>("onPageList");
    QTest::addColumn<QString>("file");
    QTest::newRow("pictures on the page list") << true << "a.png";
    QTest::newRow("project on the window") << false << "LMprj.hmi";
}

// A drag the file manager offers as a move (Shift held) is taken as a copy, so that the
// files dropped stay where they were.
void TestTouchDesktop::droppedFilesAreCopied()
{
    QFETCH(bool, onPageList);
    QFETCH(QString, file);
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(m_dir->filePath(file)) });
    QDragEnterEvent enter(
        QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Qt proposes a move when Shift is held and both actions are allowed; the target must turn it
    // into a copy.
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QWidget *target = onPageList ? m_window->tableWidget->viewport() : m_window.data();
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
}

void TestTouchDesktop::frameFitsScreen_data()
{
    QTest::addColumn<QRect>("available"); // empty: the screen's own
    QTest::newRow("this screen") << QRect();
    QTest::newRow("1280 x 800 less a panel") << QRect(0, 0, 1280, 770);
    QTest::newRow("1024 x 600 off the origin") << QRect(100, 50, 1024, 600);
    QTest::newRow("large screen") << QRect(0, 0, 2560, 1440);
}

void TestTouchDesktop::frameFitsScreen()
{
    QFETCH(QRect, available);
    QWidget *frame = m_window->frame();
    QCOMPARE(frame->windowTitle(),
        QStringLiteral("Lumo QV command set touch configuration generation tool"));
    // A long project name in the title bar does not widen the window.
    const QString project
        = m_dir->filePath(QStringLiteral("a-project-folder-with-a-long-name-for-the-title-bar"));
    QVERIFY(QDir().mkpath(project));
    m_window->workspace()->createPro(project);
    // An empty row uses the screen's available area as it is, without fitFrameTo.
    if (available.isEmpty())
        available = frame->screen()->availableGeometry();
    else
        m_window->fitFrameTo(available);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QApplication::processEvents();
    // The whole frame, decorations included, must lie inside the available area; the failing
    // geometry is printed.
    QVERIFY2(available.contains(frame->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(frame->x())
                       .arg(frame->y())
                       .arg(frame->width())
                       .arg(frame->height())));
    // With enough room the frame takes its full 1400 x 860; smaller areas only have to contain it.
    if (available.width() >= 1400 && available.height() >= 860)
        QCOMPARE(frame->size(), QSize(1400, 860));
    // Title buttons, page-list buttons and panel fields must be visible and on screen, not pushed
    // off by the fit.
    const QList<QWidget *> controls = { m_window->title->btnMin, m_window->title->btnMax,
        m_window->title->btnClose, m_window->btnAddPic, m_window->btnDelPic, m_window->btnHide,
        m_window->btn_pixNum, m_window->btn_cartoon, m_window->txt_com, m_window->txt_h };
    for (QWidget *control : controls) {
        const QRect global(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(
            control->isVisible() && available.contains(global), qPrintable(control->objectName()));
    }
    QVERIFY(frame->windowTitle().endsWith(QFileInfo(project).fileName()));
    QVERIFY(!frame->windowIcon().isNull());
}

void TestTouchDesktop::pageGetsTheRoom_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("viewWidth"); // at least
    const QRect laptop(0, 0, 1280, 770);
    QTest::newRow("1280 x 800, English") << laptop << false << QSize(800, 480) << 640;
    QTest::newRow("1280 x 800, Chinese") << laptop << true << QSize(800, 480) << 640;
    QTest::newRow("1280 x 800, small page") << laptop << false << QSize(480, 272) << 640;
    QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 570) << false << QSize(800, 480) << 400;
}

// The page gets the room; the page list and the panel only what they need; a page opens
// whole, at most at its own size, and stays whole as the window is resized.
void TestTouchDesktop::pageGetsTheRoom()
{
    QFETCH(QRect, available);
    QFETCH(bool, chinese);
    QFETCH(QSize, page);
    QFETCH(int, viewWidth);
    if (chinese)
        m_window->switchLanguage();
    m_window->fitFrameTo(available);
    QVERIFY(QTest::qWaitForWindowExposed(m_window->frame()));
    m_project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(m_project));
    m_window->workspace()->createPro(m_project);
    writePicture(m_dir->filePath(QStringLiteral("1.png")), page);
    m_prompt->answer(QStringList { m_dir->filePath(QStringLiteral("1.png")) });
    m_window->btnAddPic->click();
    // A short wait lets the layout and the page's fit settle after the picture is added.
    QTest::qWait(50);

    QGraphicsView *view = m_window->graphicsView;
    QVERIFY2(view->width() >= viewWidth, qPrintable(QString::number(view->width())));
    // The property dock may be at most 24 pixels wider than its widget's width hint.
    const int needed = m_window->widgetProperty->sizeHint().width();
    QVERIFY2(m_window->dockProperty->width() <= needed + 24,
        qPrintable(QStringLiteral("%1 > %2").arg(m_window->dockProperty->width()).arg(needed)));
    // Whole means the page lies inside the viewport, with one pixel of slack, and no scroll bar is
    // shown.
    const auto whole = [view] {
        const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
        return view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown)
            && !view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible();
    };
    QVERIFY(whole());
    // The page is not enlarged past its own size, and one narrower than the viewport stays at
    // exactly scale 1.
    QVERIFY(view->transform().m11() <= 1);
    if (page.width() < view->viewport()->width())
        QCOMPARE(view->transform().m11(), 1.0);
    m_window->frame()->resize(m_window->frame()->width() - 200, m_window->frame()->height() - 100);
    // Polls until the view refits after the frame shrinks by 200 x 100.
    QTRY_VERIFY(whole());
}

void TestTouchDesktop::everyOpenIsRecorded_data()
{
    QTest::addColumn<OpenedBy>("by");
    QTest::newRow("open command") << OpenedBy::OpenCommand;
    QTest::newRow("recent projects") << OpenedBy::RecentProjects;
    QTest::newRow("dropped") << OpenedBy::Drop;
    QTest::newRow("command line") << OpenedBy::CommandLine;
}

// However a project is opened, it goes first in the record file of the working folder, as
// it always did, and in the user's own list, which follows the user wherever the program
// starts.
void TestTouchDesktop::everyOpenIsRecorded()
{
    QFETCH(OpenedBy, by);
    const QString folder = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/LMprj.hmi");
    QString error;
    QVERIFY(writeWholeFile(file, QByteArray(), &error));
    // An earlier entry, so the check shows the opened project put first and the old line kept
    // after it.
    QVERIFY(writeWholeFile(QStringLiteral("record.txt"), "/p/A.hmi\n", &error));
    const QByteArray recorded = file.toUtf8() + "\n/p/A.hmi\n";

    if (by == OpenedBy::CommandLine) {
#ifdef Q_OS_WIN
        QSKIP("a program the test starts keeps its list in the Windows profile, which is the "
              "user's own: no home of its own can be given to it");
#endif
        const QString home = m_dir->filePath(QStringLiteral("home"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_CONFIG_HOME send the child's user settings into the temporary home;
        // offscreen runs it without a display.
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(m_dir->path());
        // The program path comes from a build macro; the project file is the only argument, and
        // the temporary folder is the working folder.
        program.start(QStringLiteral(LUMO_TOUCHTOOL), { file });
        QVERIFY(program.waitForStarted());
        // Polls for up to 20 seconds until the child has written its recent list; the child is
        // then killed.
        QTRY_VERIFY_WITH_TIMEOUT(!recentOfTouchTool(home).isEmpty(), 20000);
        program.kill();
        program.waitForFinished();
        QCOMPARE(fileBytes(QStringLiteral("record.txt")), recorded);
        QCOMPARE(recentOfTouchTool(home), QStringList { file });
        return;
    }
    switch (by) {
    case OpenedBy::OpenCommand:
        m_prompt->answer(file);
        m_window->actionOpen->trigger();
        break;
    case OpenedBy::RecentProjects:
        // The project has to be in the recent list for the dialog to offer it.
        recordRecentProject(file);
        // The recent-projects dialog is modal, so a zero timer clicks the button whose text is the
        // file; with no dialog, the loop does nothing.
        QTimer::singleShot(0, [file] {
            QWidget *dialog = QApplication::activeModalWidget();
            for (QCommandLinkButton *button : dialog ? dialog->findChildren<QCommandLinkButton *>()
                                                     : QList<QCommandLinkButton *>()) {
                if (button->text() == file)
                    button->click();
            }
        });
        m_window->actionRecord->trigger();
        break;
    default:
        // Unlike pictures, a project is taken on the page view as well.
        QVERIFY(dropFiles(m_window->graphicsView->viewport(), { file }));
        break;
    }
    QCOMPARE(m_window->workspace()->projectFile, file);
    QCOMPARE(m_window->lbl_status->text(), file);
    QCOMPARE(fileBytes(QStringLiteral("record.txt")), recorded);
    // init cleared the settings, so the user's list holds only the file.
    QCOMPARE(userSettings().value(QStringLiteral("recentProjects")).toStringList(),
        QStringList { file });
}

void TestTouchDesktop::messagesNameFileAndFolder_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("generated");
    QTest::newRow("English") << false << "save ok: LMprj.hmi in folder %1"
                             << "generate ok: HmiConfig.bin in folder %1";
    QTest::newRow("Chinese") << true << "保存成功：LMprj.hmi，位于文件夹 %1"
                             << "生成成功：HmiConfig.bin，位于文件夹 %1";
}

void TestTouchDesktop::messagesNameFileAndFolder()
{
    QFETCH(bool, chinese);
    QFETCH(QString, saved);
    QFETCH(QString, generated);
    QTranslator startUp;
    // The catalogue is loaded for both rows but installed only for Chinese, and removed once both
    // commands have run.
    QVERIFY(loadCatalogue(&startUp, 0, touchCatalogue));
    if (chinese)
        qApp->installTranslator(&startUp);
    openProjectWithAreas();
    // Messages name the folder with the platform's separators.
    const QString folder = QDir::toNativeSeparators(m_project);
    m_window->actionSave->trigger();
    m_prompt->answer(generateAnyway());
    m_window->actionGenerate->trigger();
    qApp->removeTranslator(&startUp);
    // The save says so in the status bar; nothing to click away.
    QCOMPARE(m_window->statusBar()->currentMessage(), saved.arg(folder));
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->messages[0].text, generated.arg(folder));
}

void TestTouchDesktop::commandFieldShowsOneForm()
{
    openProjectWithAreas();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->frame()));
    // The field's text before any area is drawn.
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("ffff"));
    m_window->actionRect->trigger();
    QGraphicsView *view = m_window->graphicsView;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(300, 100));
    QTest::mouseMove(view->viewport(), view->mapFromScene(340, 140));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(340, 140));
    const QList<QGraphicsItem *> drawn = m_window->currentScene()->selectedItems();
    QCOMPARE(drawn.size(), 1);
    // A drawn area starts with command -1, which the field shows as ffff, the same text as before,
    // and clearing the selection keeps it.
    QCOMPARE(touchFields(drawn.first())->command, -1);
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("ffff"));
    m_window->currentScene()->clearSelection();
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("ffff"));
}

// Nothing reaches standard error by default, from start-up through editing to the preview.
void TestTouchDesktop::standardErrorStaysQuiet()
{
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    languageSetting(configPath());
    MainWindow window;
    // A second window, typed into with nothing selected, must not log anything.
    window.txt_x->setText(QString());
    QTest::keyClicks(window.txt_x, QStringLiteral("4")); // nothing selected
    openProjectWithAreas();
    m_areas[0]->setSelected(true);
    QTest::keyClicks(m_window->txt_w, QStringLiteral("1"));
    DlgPreview preview;
    // The preview starts at page 1 of the project's pages and is then clicked inside area 0.
    preview.start(m_window->workspace()->pages, 1);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.repaint();
    preview.view()->viewport()->repaint();
    QTest::mouseClick(preview.view()->viewport(), Qt::LeftButton, {},
        preview.view()->mapFromScene(m_areas[0]->scenePos() + QPointF(5, 5)));
    preview.close();
    m_window->switchLanguage();
    // Restored before the check, so a failure prints through the usual handler.
    qInstallMessageHandler(previous);
    QVERIFY2(captured.isEmpty(), qPrintable(captured.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTouchDesktop)
#include "tst_touchdesktop.moc"
