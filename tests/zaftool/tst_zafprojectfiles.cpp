/*
 * Drives a MainWindow through the project file workflows and checks the files it writes, the
 * prompts it raises and whether it counts as modified. These workflows are dropping pictures or
 * projects, making a project where one exists, saving over outside changes or locks, and the
 * recent list. Prompts are scripted: answers are queued on m_p->prompt before the action that asks
 * for them, and the recorded messages and dialogs are compared afterwards. Every test gets cleared
 * settings, a fresh ZafTestProject and a fresh window from init. makeSavedProject builds the usual
 * starting point through the same New, Add and Save actions a user would take.
 */
#include "mainwindow.h"

#include "dlgnewpro.h"
#include "filebytes.h"
#include "projectlock.h"
#include "recentprojects.h"
#include "zafwindowfixtures.h"
#include "zafworkspace.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace zaftool;

namespace {

// Drags `files` from a file manager onto `target` and drops them there; false when the
// target refused the drag.
bool dropFiles(QWidget *target, const QStringList &files)
{
    // The URLs are the only payload, local file URLs as a file manager would put in a drag.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls);
    // Both events aim at the centre of the widget's own rect in its local coordinates, so the
    // point lies inside it whatever its size.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget that ignores the enter event would never get the drop in a real drag, so no drop is
    // sent and false is returned.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // What a drop asks for runs once the drop is over.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// Clicks the centre of the row's visual rect on the viewport, since a list's items take mouse
// input through its viewport.
void clickEntry(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
        list->visualItemRect(list->item(row)).center());
}

// Every file of `folder` by name, with its bytes.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Only plain files are listed, not subfolders; a folder that does not exist gives an empty
    // map.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, fileBytes(folder + QLatin1Char('/') + name));
    return files;
}

QStringList menuTexts(QMenu *menu)
{
    // Emitting aboutToShow by hand makes entries that are built when the menu opens exist before
    // they are read.
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *entry : menu->actions())
        texts.append(entry->text());
    return texts;
}

} // namespace

// Pictures and projects dropped from a file manager, and the list of recent projects.
class TestZafProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picturesDropped_data();
    void picturesDropped();
    void projectDroppedOnTheWindow_data();
    void projectDroppedOnTheWindow();
    void newProjectWhereOneIs_data();
    void newProjectWhereOneIs();
    void newProjectFolderIsMade_data();
    void newProjectFolderIsMade();
    void projectChangedElsewhereIsNotOverwritten_data();
    void projectChangedElsewhereIsNotOverwritten();
    void projectLockedElsewhereIsNotSaved();
    void recentListKeepsTheNewestFirst();
    void recentProjectsAreRemembered();
    void recentProjectOpens_data();
    void recentProjectOpens();
    void startUpListNamesFolders();
    void missingRecentProjectIsDropped();

private:
    // A saved project with font images 1 and 2 in folder `name`; returns its file.
    QString makeSavedProject(const QString &name);

    IsolatedSettings m_settings;
    // Both are rebuilt by init for every test function and data row.
    QScopedPointer<ZafTestProject> m_p;
    QScopedPointer<MainWindow> m_window;
};

void TestZafProjectFiles::init()
{
    // Clears the user-scope INI settings under the names the window uses, so recent projects from
    // an earlier test cannot leak into this one.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QStringLiteral("ZAFTool"))
        .clear();
    m_p.reset(new ZafTestProject);
    // Built with false; tests that need the start-up dialog replace it with one built with true.
    m_window.reset(new MainWindow(nullptr, false));
}

void TestZafProjectFiles::cleanup()
{
    // Torn down in the reverse of the order init builds them in.
    m_window.reset();
    m_p.reset();
}

QString TestZafProjectFiles::makeSavedProject(const QString &name)
{
    const QString folder = m_p->dir.filePath(name);
    QDir().mkpath(folder);
    writePicture(m_p->source(QStringLiteral("1.png")));
    writePicture(m_p->source(QStringLiteral("2.png")));
    // The folder answer is queued before New asks for it; the file-list answer is queued the same
    // way before Add.
    m_p->prompt.answer(folder);
    m_window->actionNew->trigger();
    m_p->prompt.answer(QStringList(
        { m_p->source(QStringLiteral("1.png")), m_p->source(QStringLiteral("2.png")) }));
    m_window->btnAddPic->click();
    m_window->actionSave->trigger();
    // Clears the messages these steps recorded, so callers count only those their own actions
    // raise.
    m_p->prompt.messages.clear();
    return m_window->workspace()->projectFile;
}

void TestZafProjectFiles::picturesDropped_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("projectOpen");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QStringList>("messages");
    // Names that start with digits become font numbers: 3.png and 1.bmp are dropped in that order
    // but give images 1 and 3.
    QTest::newRow("pictures on the table") << "table" << QStringList({ "3.png", "1.bmp" }) << true
                                           << QList<int>({ 1, 3 }) << QStringList();
    QTest::newRow("pictures on the canvas") << "canvas" << QStringList({ "3.png", "1.bmp" }) << true
                                            << QList<int>({ 1, 3 }) << QStringList();
    // Only 2.png is valid, so one warning names icon.png while 2 is still added.
    QTest::newRow("badly named")
        << "table" << QStringList({ "2.png", "icon.png" }) << true << QList<int>({ 2 })
        << QStringList({ "warning|图片命名错误|1张图片因文件命名错误未打开\n"
                         "icon.png：文件名不以数字开头\n\n"
                         "文件名须以数字开头：开头的数字（最多5位）是字体编号，不能大于65535，"
                         "也不能是已有的字体编号。例如：12.png、007 arrows.bmp。" });
    // 256 files, 0.png to 255.png, are refused as a whole: nothing is added and a single warning
    // is shown.
    QStringList many;
    for (int i = 0; i < 256; ++i)
        many.append(QStringLiteral("%1.png").arg(i));
    QTest::newRow("too many") << "table" << many << true << QList<int>()
                              << QStringList({ "warning|警告|文件数量错误" });
    // With no project open the drop itself asks for a folder, and 4 is still added.
    QTest::newRow("no project yet")
        << "table" << QStringList({ "4.png" }) << false << QList<int>({ 4 }) << QStringList();
    QTest::newRow("no project yet, on the canvas")
        << "canvas" << QStringList({ "4.png" }) << false << QList<int>({ 4 }) << QStringList();
}

void TestZafProjectFiles::picturesDropped()
{
    QFETCH(QString, target);
    QFETCH(QStringList, names);
    QFETCH(bool, projectOpen);
    QFETCH(QList<int>, added);
    QFETCH(QStringList, messages);
    QStringList files;
    for (const QString &name : names) {
        writePicture(m_p->source(name));
        files.append(m_p->source(name));
    }
    // Queued in every row: with a project it answers New, without one it answers the folder
    // question the drop raises.
    m_p->prompt.answer(m_p->project);
    if (projectOpen)
        m_window->actionNew->trigger();

    // Drops go to the viewports, the widgets that receive drag events inside a scroll area.
    QWidget *widget = target == "canvas" ? m_window->graphicsView->viewport()
                                         : m_window->tableWidget->viewport();
    QVERIFY(dropFiles(widget, files));
    QCOMPARE(::messages(m_p->prompt), messages);
    QCOMPARE(m_p->prompt.dialogs.size(), 1); // the folder only, never a picture dialog
    QCOMPARE(m_p->prompt.dialogs.first().kind, QStringLiteral("directory"));
    QCOMPARE(numbers(m_window->workspace()->fontImages), added);
    QCOMPARE(m_window->tableWidget->rowCount(), added.size());
    // The window is marked modified only when some picture went in.
    QCOMPARE(m_window->isModified(), !added.isEmpty());
}

void TestZafProjectFiles::projectDroppedOnTheWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<SaveChoice>("choice");
    QTest::addColumn<bool>("opened");
    QTest::newRow("on the window, discarding") << "window" << SaveChoice::Discard << true;
    QTest::newRow("on the canvas, discarding") << "canvas" << SaveChoice::Discard << true;
    QTest::newRow("on the table, discarding") << "table" << SaveChoice::Discard << true;
    QTest::newRow("on the window, cancelled") << "window" << SaveChoice::Cancel << false;
}

void TestZafProjectFiles::projectDroppedOnTheWindow()
{
    QFETCH(QString, target);
    QFETCH(SaveChoice, choice);
    QFETCH(bool, opened);
    // saved holds images 1 and 2; the window then holds an unsaved project with image 9, so
    // dropping saved must ask before replacing it.
    const QString saved = makeSavedProject(QStringLiteral("saved"));
    m_p->prompt.answer(m_p->project);
    m_window->actionNew->trigger();
    writePicture(m_p->source(QStringLiteral("9.png")));
    m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("9.png")) }));
    m_window->btnAddPic->click();
    QVERIFY(m_window->isModified());

    // Any target other than window or canvas falls through to the table viewport.
    QWidget *widget = target == "window" ? static_cast<QWidget *>(m_window.data())
        : target == "canvas"             ? m_window->graphicsView->viewport()
                                         : m_window->tableWidget->viewport();
    // Discard opens the dropped project; Cancel keeps image 9 and its unsaved state.
    m_p->prompt.answer(QVariant::fromValue(choice));
    // The drop is accepted even when the user then cancels.
    QVERIFY(dropFiles(widget, { saved }));
    QCOMPARE(m_p->prompt.messages.first().kind, QStringLiteral("askToSave"));
    QCOMPARE(numbers(m_window->workspace()->fontImages),
        opened ? QList<int>({ 1, 2 }) : QList<int>({ 9 }));
    QCOMPARE(m_window->isModified(), !opened);
}

void TestZafProjectFiles::newProjectWhereOneIs_data()
{
    // choice is the button index of the question, 0 open, 1 replace, 2 cancel; then is read only
    // by the replace rows.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("then");
    QTest::newRow("open it") << 0 << "";
    QTest::newRow("replace it, save") << 1 << "save";
    QTest::newRow("replace it, discard") << 1 << "discard";
    QTest::newRow("cancel") << 2 << "save";
}

// A folder that holds a project is never emptied silently: the project there is opened, or
// replaced by the first save (and kept as a backup), or nothing changes. Its pictures are
// never overwritten, and a discarded new project leaves the folder as it was.
void TestZafProjectFiles::newProjectWhereOneIs()
{
    QFETCH(int, choice);
    QFETCH(QString, then);
    // old is made and snapshotted first, then current is made and left open, so New aims at a
    // folder that holds a project while another is open.
    const QString old = makeSavedProject(QStringLiteral("old"));
    const QString oldFolder = QFileInfo(old).absolutePath();
    const QByteArray oldBytes = fileBytes(old);
    const QMap<QString, QByteArray> oldPictures = filesIn(oldFolder + QStringLiteral("/images"));
    const QString current = makeSavedProject(QStringLiteral("current"));

    m_p->prompt.answer(oldFolder);
    m_p->prompt.answer(choice);
    m_window->actionNew->trigger();
    // Only the open, replace or cancel question is asked; no save question comes first, as current
    // was just saved.
    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message question = m_p->prompt.messages.first();
    QCOMPARE(question.kind, QStringLiteral("choose"));
    QCOMPARE(question.choices, QStringList({ "打开(&O)", "替换(&R)", "取消" }));
    QVERIFY(question.text.contains(QDir::toNativeSeparators(oldFolder)));
    QVERIFY(!m_window->isModified());

    if (choice == 0) {
        QCOMPARE(m_window->workspace()->projectFile, old);
        QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
        return;
    }
    if (choice == 2) {
        // The open project stays, and saves to its own file.
        QCOMPARE(m_window->workspace()->projectFile, current);
        QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
        // Deleting row 1 removes image 2, so a save that went to current loses key 2 while old
        // keeps every byte.
        m_window->tableWidget->selectRow(1);
        m_window->btnDelPic->click();
        m_window->actionSave->trigger();
        QVERIFY(fileBytes(current).contains("key=\"1\""));
        QVERIFY(!fileBytes(current).contains("key=\"2\""));
        QCOMPARE(fileBytes(old), oldBytes);
        return;
    }
    // Replace points the workspace at old's file but starts with no pictures and writes nothing
    // yet.
    QCOMPARE(m_window->workspace()->projectFile, old);
    QVERIFY(m_window->workspace()->fontImages.empty());
    QCOMPARE(fileBytes(old), oldBytes);
    // A new picture numbered 1 is added; its stored name, 1-2.jpg, differs from old's own picture
    // files, which the loop below finds unchanged.
    writePicture(m_p->source(QStringLiteral("1.png")), QSize(30, 20));
    m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("1.png")) }));
    m_window->btnAddPic->click();
    QCOMPARE(m_window->workspace()->fontImages.at(1)->file.fileName(), QStringLiteral("1-2.jpg"));
    QMap<QString, QByteArray> pictures = filesIn(oldFolder + QStringLiteral("/images"));
    for (const QString &name : oldPictures.keys())
        QCOMPARE(pictures.value(name), oldPictures.value(name));

    if (then == "save") {
        m_window->actionSave->trigger();
        // The first save over old keeps old's bytes as a .bak beside it and writes the new picture
        // into the project.
        QCOMPARE(fileBytes(old + QStringLiteral(".bak")), oldBytes);
        QVERIFY(fileBytes(old).contains("1-2.jpg"));
    } else {
        // Discard at close leaves old as it was and makes no backup.
        m_p->prompt.answer(QVariant::fromValue(SaveChoice::Discard));
        QVERIFY(m_window->close());
        QCOMPARE(fileBytes(old), oldBytes);
        QVERIFY(!QFile::exists(old + QStringLiteral(".bak")));
    }
    // take removes each old picture, so what remains is what this test added: 1-2.jpg after a
    // save, nothing after a discard.
    pictures = filesIn(oldFolder + QStringLiteral("/images"));
    for (const QString &name : oldPictures.keys())
        QCOMPARE(pictures.take(name), oldPictures.value(name));
    QCOMPARE(pictures.keys(), then == "save" ? QStringList({ "1-2.jpg" }) : QStringList());
}

void TestZafProjectFiles::projectChangedElsewhereIsNotOverwritten_data()
{
    QTest::addColumn<QVariant>("answer"); // to the question; none: closed
    QTest::addColumn<bool>("saved");
    // Index 0 saves over the outside change and index 1 cancels; an invalid QVariant queues no
    // answer, for the question being closed.
    QTest::newRow("save anyway") << QVariant(0) << true;
    QTest::newRow("cancel") << QVariant(1) << false;
    QTest::newRow("closed") << QVariant() << false;
}

// A project that another program (lumo glyphs --add-to) changed after the window read it is
// replaced only when the user says so.
void TestZafProjectFiles::projectChangedElsewhereIsNotOverwritten()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, saved);
    const QString file = makeSavedProject(QStringLiteral("project"));
    // Saving again what the window wrote itself asks nothing.
    m_window->actionSave->trigger();
    QVERIFY(m_p->prompt.messages.isEmpty() || m_p->prompt.messages.first().kind != "choose");

    // Rewrites the file with key 2 changed to 7 after the window last wrote it, as another program
    // would.
    QByteArray elsewhere = fileBytes(file);
    elsewhere.replace("key=\"2\"", "key=\"7\"");
    QString error;
    QVERIFY(writeWholeFile(file, elsewhere, &error));
    // Deleting row 0 marks the window modified so Save has something to write.
    m_window->tableWidget->selectRow(0);
    m_window->btnDelPic->click();
    // Earlier messages are cleared so the count below sees only the save's question.
    m_p->prompt.messages.clear();
    if (answer.isValid())
        m_p->prompt.answer(answer);
    m_window->actionSave->trigger();

    QCOMPARE(m_p->prompt.messages.size(), 1);
    QCOMPARE(m_p->prompt.messages.first().kind, QStringLiteral("choose"));
    QVERIFY(m_p->prompt.messages.first().text.contains(QDir::toNativeSeparators(file)));
    // The file keeps the outside bytes unless the user chose to save anyway, and the window stays
    // modified whenever it did not write.
    QCOMPARE(fileBytes(file) == elsewhere, !saved);
    QCOMPARE(m_window->isModified(), !saved);
}

// While another program holds the project, the window does not write it.
void TestZafProjectFiles::projectLockedElsewhereIsNotSaved()
{
    const QString file = makeSavedProject(QStringLiteral("project"));
    const QByteArray before = fileBytes(file);
    // A second lock on the same file holds the project while the window tries to save.
    ProjectLock other(file);
    QString holder;
    QVERIFY(other.lock(0, &holder));
    m_window->tableWidget->selectRow(0);
    m_window->btnDelPic->click();
    m_window->actionSave->trigger();
    // Nothing is written, one warning names the file, and the changes stay unsaved.
    QCOMPARE(fileBytes(file), before);
    QCOMPARE(m_p->prompt.messages.size(), 1);
    QCOMPARE(m_p->prompt.messages.first().kind, QStringLiteral("warning"));
    QVERIFY(m_p->prompt.messages.first().text.contains(QDir::toNativeSeparators(file)));
    QVERIFY(m_window->isModified());
    // Once the other lock is released, the same Save writes.
    other.unlock();
    m_window->actionSave->trigger();
    QVERIFY(fileBytes(file) != before);
}

void TestZafProjectFiles::newProjectFolderIsMade_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("made") << 0;
    QTest::newRow("cancelled") << 1;
}

// A folder typed that does not exist yet is made when the user says so.
void TestZafProjectFiles::newProjectFolderIsMade()
{
    QFETCH(int, choice);
    // new/project is not made by the setup, so both levels must be created.
    const QString folder = m_p->dir.filePath(QStringLiteral("new/project"));
    m_p->prompt.answer(folder);
    m_p->prompt.answer(choice);
    m_window->actionNew->trigger();
    QCOMPARE(messages(m_p->prompt),
        QStringList(
            { QStringLiteral("choose|提示|目录 %1 不存在。是否创建这个目录，在其中新建工程？")
                    .arg(QDir::toNativeSeparators(folder)) }));
    QCOMPARE(m_p->prompt.messages.first().choices, QStringList({ "创建(&C)", "取消" }));
    // Cancel makes no folder and leaves no project path; create makes the folder and its project
    // file.
    QCOMPARE(QFileInfo(folder).isDir(), choice == 0);
    QCOMPARE(m_window->workspace()->projectPath, choice == 0 ? folder : QString());
    QCOMPARE(QFile::exists(folder + QStringLiteral("/lumo.prozaf")), choice == 0);
}

void TestZafProjectFiles::recentListKeepsTheNewestFirst()
{
    RecentProjects recent;
    // Records kMaxEntries + 2 paths numbered from 0, so the oldest fall off; the expected 9 is the
    // last number the loop records.
    for (int i = 0; i < RecentProjects::kMaxEntries + 2; ++i)
        recent.record(QStringLiteral("/projects/%1/lumo.prozaf").arg(i));
    // Recording 5 again moves it to the front rather than adding a second copy.
    recent.record(QStringLiteral("/projects/5/lumo.prozaf"));
    const QStringList files = recent.files();
    QCOMPARE(files.size(), RecentProjects::kMaxEntries);
    QCOMPARE(files.first(), QStringLiteral("/projects/5/lumo.prozaf"));
    QCOMPARE(files.at(1), QStringLiteral("/projects/9/lumo.prozaf"));
    QCOMPARE(files.count(QStringLiteral("/projects/5/lumo.prozaf")), 1);
    QVERIFY(!files.contains(QStringLiteral("/projects/0/lumo.prozaf")));
}

// Made, opened and saved-as projects are listed, newest first, in the user's settings,
// and never in the touch tool's record.
void TestZafProjectFiles::recentProjectsAreRemembered()
{
    // Notes whether a record file already sat in the working directory, so the last check only
    // asks that nothing made one.
    const bool hadRecord = QFile::exists(QStringLiteral("record.txt"));
    const QString first = makeSavedProject(QStringLiteral("first"));
    const QString second = makeSavedProject(QStringLiteral("second"));
    const QString copy = m_p->dir.filePath(QStringLiteral("copy.prozaf"));
    // Save As to copy.prozaf, then Open first: each moves its file to the front, giving first,
    // copy, second.
    m_p->prompt.answer(copy);
    m_window->actionSaveAs->trigger();
    m_p->prompt.answer(first);
    m_window->actionOpen->trigger();

    // copy is compared by its canonical path.
    const QStringList expected = { first, QFileInfo(copy).canonicalFilePath(), second };
    QCOMPARE(RecentProjects().files(), expected);
    QStringList shown;
    for (const QString &file : expected)
        shown.append(QDir::toNativeSeparators(file));
    // The menu shows the same paths with native separators, in the same order.
    QCOMPARE(menuTexts(m_window->menuRecent), shown);
    QVERIFY(m_window->actionRecent->isEnabled());
    QVERIFY(QFile::exists(m_settings.path() + QStringLiteral("/Lumo/ZAFTool.ini")));
    QCOMPARE(QFile::exists(QStringLiteral("record.txt")), hadRecord);
}

void TestZafProjectFiles::recentProjectOpens_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("file tool bar") << "tool bar";
    QTest::newRow("start-up dialog") << "start-up dialog";
}

void TestZafProjectFiles::recentProjectOpens()
{
    QFETCH(QString, from);
    const QString saved = makeSavedProject(QStringLiteral("saved"));
    // With the window gone only the saved settings remain, so the new window can find the project
    // through the recent list alone.
    m_window.reset();
    m_p->prompt.messages.clear();
    if (from == "tool bar") {
        m_window.reset(new MainWindow(nullptr, false));
        menuTexts(m_window->menuRecent);
        // The first entry is the newest, the project just saved.
        m_window->menuRecent->actions().first()->trigger();
    } else {
        // One click opens it, as the guide says.
        QTimer::singleShot(100, this, []() {
            // The timer is set before the window is made because building it with true opens the
            // dialog modally, and the timer fires inside that dialog's loop.
            auto *dialog = qobject_cast<DlgNewPro *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listRecent"));
            if (list && list->count() > 0)
                clickEntry(list, 0);
            // Rejects the dialog if the click did not close it, so the constructor never waits
            // forever.
            if (dialog->isVisible())
                dialog->reject();
        });
        m_window.reset(new MainWindow(nullptr, true));
        // QTRY_VERIFY processes events until the project has loaded or the timeout passes.
        QTRY_VERIFY(!m_window->workspace()->projectFile.isEmpty());
    }
    QCOMPARE(m_window->workspace()->projectFile, saved);
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
    QVERIFY(!m_window->isModified());
}

// The start-up list names each project by its folder, the whole path in its tooltip; a
// project gone is greyed, and choosing it says so and leaves the dialog open.
void TestZafProjectFiles::startUpListNamesFolders()
{
    const QString alpha = makeSavedProject(QStringLiteral("alpha"));
    const QString beta = makeSavedProject(QStringLiteral("beta"));
    // beta is the newest entry and its file is gone.
    QVERIFY(QFile::remove(beta));
    m_window.reset();
    m_p->prompt.messages.clear();
    QStringList texts;
    QStringList tips;
    QList<bool> enabled;
    bool openAfterDeadOne = false;
    // Captures the locals by reference; they are read only after the constructor, and with it the
    // modal dialog, has returned.
    QTimer::singleShot(100, this, [&]() {
        auto *dialog = qobject_cast<DlgNewPro *>(QApplication::activeModalWidget());
        auto *list
            = dialog ? dialog->findChild<QListWidget *>(QStringLiteral("listRecent")) : nullptr;
        if (!list) {
            if (dialog)
                dialog->reject();
            return;
        }
        for (int row = 0; row < list->count(); ++row) {
            texts.append(list->item(row)->text());
            tips.append(list->item(row)->toolTip());
            enabled.append(list->item(row)->flags() & Qt::ItemIsEnabled);
        }
        // Activating the gone entry at row 0 must warn and leave the dialog visible, which is read
        // right after.
        emit list->itemActivated(list->item(0));
        openAfterDeadOne = dialog->isVisible();
        // Row 1, alpha, is then opened with a single click.
        clickEntry(list, 1);
        if (dialog->isVisible())
            dialog->reject();
    });
    m_window.reset(new MainWindow(nullptr, true));
    QTRY_COMPARE(m_window->workspace()->projectFile, alpha);
    QCOMPARE(texts, QStringList({ "beta", "alpha" }));
    QCOMPARE(tips,
        QStringList({ QDir::toNativeSeparators(beta) + QStringLiteral("\n（已不存在）"),
            QDir::toNativeSeparators(alpha) }));
    // The gone entry lacks Qt::ItemIsEnabled, so it is shown greyed.
    QCOMPARE(enabled, QList<bool>({ false, true }));
    QVERIFY(openAfterDeadOne);
    QCOMPARE(messages(m_p->prompt),
        QStringList({ QStringLiteral("warning|警告|工程文件 %1 已不存在。")
                          .arg(QDir::toNativeSeparators(beta)) }));
}

void TestZafProjectFiles::missingRecentProjectIsDropped()
{
    const QString gone = makeSavedProject(QStringLiteral("gone"));
    const QString kept = makeSavedProject(QStringLiteral("kept"));
    QVERIFY(QFile::remove(gone));
    // gone was made first, so it is listed second, at index 1.
    QCOMPARE(menuTexts(m_window->menuRecent).size(), 2);
    m_window->menuRecent->actions().at(1)->trigger();
    QCOMPARE(messages(m_p->prompt),
        QStringList({ QStringLiteral("warning|警告|工程文件 %1 已不存在，已从最近的工程中删除。")
                          .arg(QDir::toNativeSeparators(gone)) }));
    // The gone file leaves the stored list and the menu, while kept, the project already open,
    // stays open.
    QCOMPARE(RecentProjects().files(), QStringList({ kept }));
    QCOMPARE(menuTexts(m_window->menuRecent), QStringList({ QDir::toNativeSeparators(kept) }));
    QCOMPARE(m_window->workspace()->projectFile, kept);
}

// QTEST_MAIN provides main with a QApplication, which the widgets and the drag events need.
QTEST_MAIN(TestZafProjectFiles)
#include "tst_zafprojectfiles.moc"
