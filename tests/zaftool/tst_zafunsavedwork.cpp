/*
 * Drives a MainWindow over a scripted test project to check how it tracks unsaved work: the
 * modified flag, the asterisk in the project label and window title, one undo history per font
 * image, and the save, discard or cancel question asked before close, new and open. init gives
 * every test function, and every data row, a fresh ZafTestProject and MainWindow. Most tests first
 * call openSavedProject, which saves the project and clears the recorded prompt messages, so later
 * checks see only what the test itself caused. Answers to dialogs are queued on m_p->prompt before
 * the action that asks for them, in the order the window asks.
 */
#include "mainwindow.h"

#include "filebytes.h"
#include "zafwindowfixtures.h"
#include "zafworkspace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QUndoView>
#include <QtTest>

using namespace zaftool;

namespace {

// True only when both the label ends with '*' and the title contains one, so !marked(...) holds as
// soon as either mark is gone.
bool marked(MainWindow *window)
{
    return window->labelProject->text().endsWith(QLatin1Char('*'))
        && window->windowTitle().contains(QLatin1Char('*'));
}

} // namespace

// The window knows when the project differs from its file, says so in its title, and asks
// before that work would be lost.
class TestZafUnsavedWork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changesMarkTheProject_data();
    void changesMarkTheProject();
    void eachPictureKeepsItsHistory();
    void closeAsks_data();
    void closeAsks();
    void newAndOpenAsk_data();
    void newAndOpenAsk();
    void discardLeavesTheFolderAsSaved_data();
    void discardLeavesTheFolderAsSaved();
    void nothingToSaveAsksNothing();

private:
    // Font images 1 and 2 scanned and saved: nothing unsaved.
    void openSavedProject();
    // Shows the font image of the table's row `row`, as a click on it does.
    void showRow(int row);

    // Declared before the two scoped pointers, so it is constructed before them and destroyed
    // after them.
    IsolatedSettings m_settings;
    QScopedPointer<ZafTestProject> m_p;
    QScopedPointer<MainWindow> m_window;
};

void TestZafUnsavedWork::init()
{
    // Rebuilt for each test, so no test sees another's folder, answers or window.
    m_p.reset(new ZafTestProject);
    m_window.reset(new MainWindow(nullptr, false));
}

void TestZafUnsavedWork::cleanup()
{
    // The window is destroyed before the project it was driven over.
    m_window.reset();
    m_p.reset();
}

void TestZafUnsavedWork::openSavedProject()
{
    // Adding the pictures must leave the window modified; the save below is what has to clear it.
    addScannedPictures(m_window.data(), m_p.data());
    QVERIFY(m_window->isModified());
    QVERIFY(marked(m_window.data()));
    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
    // A saved project shows six spaces and then the project file path, with no asterisk.
    QCOMPARE(projectLabel(m_window.data()),
        QStringLiteral("      ") + m_window->workspace()->projectFile);
    QVERIFY(!m_window->windowTitle().contains(QLatin1Char('*')));
    // Clearing here makes messages.first() in a test the question that the test itself caused.
    m_p->prompt.messages.clear();
}

void TestZafUnsavedWork::showRow(int row)
{
    // Emits the same itemClicked a user's click on the row's column-0 item would, so the window
    // switches scenes through its normal path.
    emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(row, 0));
}

void TestZafUnsavedWork::changesMarkTheProject_data()
{
    // Each row is one kind of edit made on a freshly saved project: the edit must mark the
    // project, and a save must clear the mark again.
    QTest::addColumn<QString>("change");
    QTest::newRow("undoable delete") << "delete";
    QTest::newRow("scan") << "scan";
    QTest::newRow("merge") << "merge";
    QTest::newRow("key typed in the panel") << "key";
    QTest::newRow("filter typed in the table") << "filter";
    QTest::newRow("encryption key typed in the table") << "encryption";
    QTest::newRow("picture added") << "add";
    QTest::newRow("picture deleted") << "remove";
    QTest::newRow("standard font added") << "font";
}

void TestZafUnsavedWork::changesMarkTheProject()
{
    QFETCH(QString, change);
    openSavedProject();
    FontScene *scene = m_window->currentScene();
    // The characters of the first font image, which is the scene shown after openSavedProject.
    const QList<GraphicsRectItem *> items = characters(scene);
    if (change == "delete") {
        // Selecting one character first gives the delete an undoable step.
        items.first()->setSelected(true);
        m_window->actionDelete->trigger();
    } else if (change == "scan") {
        m_window->actionScan->trigger();
    } else if (change == "merge") {
        // Every character is selected so the merge has something to merge.
        for (GraphicsRectItem *item : items)
            item->setSelected(true);
        m_window->actionMerge->trigger();
    } else if (change == "key") {
        items.first()->setSelected(true);
        // Clearing first means the selected character's key becomes exactly the typed "41".
        m_window->editAsc->clear();
        QTest::keyClicks(m_window->editAsc, QStringLiteral("41"));
    } else if (change == "filter" || change == "encryption") {
        // Column 2 holds the filter and column 3 the encryption key of font image 1; both are set
        // to "07".
        m_window->tableWidget->item(0, change == "filter" ? 2 : 3)->setText(QStringLiteral("07"));
    } else if (change == "add") {
        writePicture(m_p->source(QStringLiteral("3.png")));
        // The file list is queued before the click because the button opens the picture dialog at
        // once.
        m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("3.png")) }));
        m_window->btnAddPic->click();
    } else if (change == "remove") {
        // Row 1 is the second font image; the delete button removes the selected row.
        m_window->tableWidget->selectRow(1);
        m_window->btnDelPic->click();
    } else if (change == "font") {
        // Two answers are queued in the order the button asks: first the font, then the colour.
        m_p->prompt.answer(QFont(QStringLiteral("DejaVu Sans"), 12));
        m_p->prompt.answer(QColor(Qt::white));
        m_window->btnFont->click();
        // The generated font image takes number 3, the next one after images 1 and 2.
        QCOMPARE(m_window->workspace()->fontImages.count(3), size_t(1));
    }
    QVERIFY(m_window->isModified());
    // On failure the label text is printed, to show which mark was missing.
    QVERIFY2(marked(m_window.data()), qPrintable(m_window->labelProject->text()));

    // Whatever the kind of edit, one save must clear both the flag and the marks.
    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
    QVERIFY(!marked(m_window.data()));
}

// Each font image keeps its own history: showing another picture shows and undoes that
// one's steps, and the first one's steps are still there, and unsaved, when it comes back.
void TestZafUnsavedWork::eachPictureKeepsItsHistory()
{
    openSavedProject();
    FontScene *first = m_window->currentScene();
    characters(first).first()->setSelected(true);
    m_window->actionDelete->trigger();
    // The first font image had two characters; the undoable delete leaves one.
    QCOMPARE(characters(first).size(), 1);

    showRow(1);
    FontScene *second = m_window->currentScene();
    QCOMPARE(second->number, 2);
    // Showing picture 2 switches both the window's undo stack and the undo view to that scene's
    // own stack, which is empty.
    QCOMPARE(m_window->undoStack(), second->undoStack());
    QCOMPARE(m_window->undoView->stack(), second->undoStack());
    QCOMPARE(m_window->undoStack()->count(), 0);
    QVERIFY(!m_window->actionUndo->isEnabled());
    // The project stays modified because the hidden first stack still differs from the saved
    // state.
    QVERIFY(m_window->isModified());
    QVERIFY(marked(m_window.data()));

    showRow(0);
    QCOMPARE(m_window->undoStack(), first->undoStack());
    // Coming back restores the first stack with its single delete step.
    QCOMPARE(m_window->undoStack()->count(), 1);
    QVERIFY(m_window->actionUndo->isEnabled());
    m_window->actionUndo->trigger();
    QCOMPARE(characters(first).size(), 2);
    // Undoing back to the saved state makes the project unmodified, so the flag is worked out from
    // the histories rather than kept once set.
    QVERIFY(!m_window->isModified());

    // A character drawn on the second font image is unsaved while the first is shown, and
    // a save makes every history clean.
    showRow(1);
    m_window->actionRect->trigger();
    // With the rectangle tool, a drag from (2,2) to (12,10) draws one character on the second font
    // image.
    dragOnCanvas(m_window->graphicsView, QPointF(2, 2), QPointF(12, 10));
    QCOMPARE(characters(second).size(), 1);
    showRow(0);
    QVERIFY(m_window->isModified());
    // Saving while picture 1 is shown must also mark picture 2's hidden stack clean.
    m_window->actionSave->trigger();
    QVERIFY(!m_window->isModified());
    showRow(1);
    QVERIFY(!m_window->isModified());
    // Undoing past the saved point counts as a change again.
    m_window->actionUndo->trigger();
    QCOMPARE(characters(second).size(), 0);
    QVERIFY(m_window->isModified());
}

void TestZafUnsavedWork::closeAsks_data()
{
    // Each row gives the answer to the question, whether the save is made to fail, whether the
    // window ends up closed, and how the last recorded message must begin.
    QTest::addColumn<SaveChoice>("choice");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("save") << SaveChoice::Save << false << true << "askToSave";
    QTest::newRow("discard") << SaveChoice::Discard << false << true << "askToSave";
    QTest::newRow("cancel") << SaveChoice::Cancel << false << false << "askToSave";
    // When the save fails, the window stays open and the last message is a warning rather than the
    // question.
    QTest::newRow("save fails") << SaveChoice::Save << true << false << "warning|Lumo ZAF|";
}

void TestZafUnsavedWork::closeAsks()
{
    QFETCH(SaveChoice, choice);
    QFETCH(bool, saveFails);
    QFETCH(bool, closed);
    QFETCH(QString, lastMessage);
    openSavedProject();
    const QString file = m_window->workspace()->projectFile;
    const QByteArray saved = fileBytes(file);
    characters(m_window->currentScene()).first()->setSelected(true);
    m_window->actionDelete->trigger();
    if (saveFails) {
        // A folder where the project file was: the save cannot replace it.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
    }
    // The answer is queued as a QVariant holding the SaveChoice that the question returns.
    m_p->prompt.answer(QVariant::fromValue(choice));
    // close() reports whether the window closed, and its visibility must agree with that.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(m_window->isVisible(), !closed);

    QVERIFY(!m_p->prompt.messages.isEmpty());
    // With every choice the first message is the question itself, naming the file in native
    // separators.
    const ScriptedPrompt::Message &question = m_p->prompt.messages.first();
    QCOMPARE(question.kind, QStringLiteral("askToSave"));
    QCOMPARE(question.title, QStringLiteral("提示"));
    QCOMPARE(question.text,
        QStringLiteral("工程 %1 有未保存的修改，是否保存？").arg(QDir::toNativeSeparators(file)));
    const QString last = messages(m_p->prompt).last();
    QVERIFY2(last.startsWith(lastMessage), qPrintable(last));
    // Only a save that succeeds clears the flag; discarding closes the window but leaves the flag
    // set.
    QCOMPARE(m_window->isModified(), choice != SaveChoice::Save || saveFails);
    if (choice == SaveChoice::Discard)
        QCOMPARE(fileBytes(file), saved);
    if (choice == SaveChoice::Save && !saveFails) {
        // A successful save writes the delete, so the file bytes change.
        QVERIFY(fileBytes(file) != saved);
        QVERIFY(saidSaved(m_window.data()));
    }
}

void TestZafUnsavedWork::newAndOpenAsk_data()
{
    // Each row gives the command, the answer to the question, and whether the project gets
    // replaced.
    QTest::addColumn<QString>("command");
    QTest::addColumn<SaveChoice>("choice");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new, cancelled") << "new" << SaveChoice::Cancel << false;
    QTest::newRow("new, discarded") << "new" << SaveChoice::Discard << true;
    QTest::newRow("open, cancelled") << "open" << SaveChoice::Cancel << false;
    QTest::newRow("open, discarded") << "open" << SaveChoice::Discard << true;
    QTest::newRow("open, saved") << "open" << SaveChoice::Save << true;
}

void TestZafUnsavedWork::newAndOpenAsk()
{
    QFETCH(QString, command);
    QFETCH(SaveChoice, choice);
    QFETCH(bool, replaced);
    openSavedProject();
    const QString saved = m_window->workspace()->projectFile;
    // The scan makes the project modified; the step count is kept to check that a cancel undoes
    // nothing.
    m_window->actionScan->trigger();
    const int stepsBefore = m_window->undoStack()->count();
    // An empty folder for the new command's folder dialog.
    const QString other = m_p->dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));

    m_p->prompt.answer(QVariant::fromValue(choice));
    // The second answer is the folder for new or the saved file for open; after a cancel it is
    // never asked for and stays queued.
    m_p->prompt.answer(command == "new" ? other : saved);
    (command == "new" ? m_window->actionNew : m_window->actionOpen)->trigger();

    QCOMPARE(m_p->prompt.messages.first().kind, QStringLiteral("askToSave"));
    // One answer left over shows that the folder or file dialog never opened.
    QCOMPARE(m_p->prompt.remainingAnswers(), replaced ? 0 : 1);
    QCOMPARE(m_window->isModified(), !replaced);
    QCOMPARE(marked(m_window.data()), !replaced);
    if (!replaced) {
        // After a cancel, the pictures and the undo history are untouched.
        QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
        QCOMPARE(m_window->undoStack()->count(), stepsBefore);
    } else if (command == "new") {
        // A new project lives in the chosen folder and starts with no font images.
        QCOMPARE(m_window->workspace()->projectPath, other);
        QVERIFY(m_window->workspace()->fontImages.empty());
    } else {
        // Opening the just-saved file again loads pictures 1 and 2 from disk.
        QCOMPARE(m_window->workspace()->projectFile, saved);
        QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
    }
}

void TestZafUnsavedWork::discardLeavesTheFolderAsSaved_data()
{
    QTest::addColumn<QString>("command");
    // left tells whether the project is really given up; the last row discards but then cancels
    // the folder dialog.
    QTest::addColumn<bool>("left");
    QTest::newRow("close") << "close" << true;
    QTest::newRow("new") << "new" << true;
    QTest::newRow("open") << "open" << true;
    QTest::newRow("new, folder dialog cancelled") << "new" << false;
}

// Deleting a picture leaves its file until the project is saved without it; pictures added
// since the save leave the folder again when the work is discarded, and only when the
// project is really left.
void TestZafUnsavedWork::discardLeavesTheFolderAsSaved()
{
    QFETCH(QString, command);
    QFETCH(bool, left);
    openSavedProject();
    const QString images = m_window->workspace()->imagePath;
    const QString file = m_window->workspace()->projectFile;
    const QByteArray saved = fileBytes(file);
    // Pictures are stored under their font numbers with a .jpg suffix whatever their source
    // format, so 3.png becomes 3.jpg below.
    const QStringList savedPictures = QDir(images).entryList(QDir::Files);
    QCOMPARE(savedPictures, QStringList({ "1.jpg", "2.jpg" }));

    writePicture(m_p->source(QStringLiteral("3.png")));
    m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("3.png")) }));
    m_window->btnAddPic->click();
    m_window->tableWidget->selectRow(0);
    // Deleting row 0 removes font image 1 from the project while its 1.jpg stays in the folder.
    m_window->btnDelPic->click();
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 2, 3 }));
    QCOMPARE(QDir(images).entryList(QDir::Files), QStringList({ "1.jpg", "2.jpg", "3.jpg" }));

    const QString other = m_p->dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    // The discard answer is queued first for every command; new and open then queue their second
    // answer.
    m_p->prompt.answer(QVariant::fromValue(SaveChoice::Discard));
    if (command == "close") {
        QVERIFY(m_window->close());
    } else if (command == "new") {
        // An empty string stands for the folder dialog being cancelled.
        m_p->prompt.answer(left ? other : QString());
        m_window->actionNew->trigger();
    } else {
        // Open gets the same project file, so the project is left and loaded again.
        m_p->prompt.answer(file);
        m_window->actionOpen->trigger();
    }
    // A discard never rewrites the project file.
    QCOMPARE(fileBytes(file), saved);
    if (left) {
        // Once the project is left, the added 3.jpg is gone and the deleted 1.jpg is still there.
        QCOMPARE(QDir(images).entryList(QDir::Files), savedPictures);
    } else {
        // With the folder dialog cancelled, nothing is left: both font images, 3.jpg and the
        // modified flag remain.
        QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 2, 3 }));
        QCOMPARE(QDir(images).entryList(QDir::Files), QStringList({ "1.jpg", "2.jpg", "3.jpg" }));
        QVERIFY(m_window->isModified());
    }
}

void TestZafUnsavedWork::nothingToSaveAsksNothing()
{
    // A window with no project closes without asking; show() makes it visible again for the rest
    // of the test.
    QVERIFY(m_window->close());
    m_window->show();
    openSavedProject();
    QVERIFY(m_window->close());
    // openSavedProject cleared any earlier messages, so this checks only that the second close
    // asked nothing.
    QVERIFY(m_p->prompt.messages.isEmpty());
}

// Creates the application and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestZafUnsavedWork)
#include "tst_zafunsavedwork.moc"
