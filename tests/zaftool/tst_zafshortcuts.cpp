/*
 * Tests the main window's keyboard shortcuts. It checks that each command answers the platform's
 * standard keys or its own keys, and that tooltips show the shortcut in the current language. It
 * also checks that keys pressed in the drawing view change the scene, while the same keys typed
 * into the editing fields are left to those fields. Before each slot, init builds a fresh
 * ZafTestProject and MainWindow and makes the window active. After each slot, cleanup destroys
 * them in the reverse order.
 */
#include "mainwindow.h"

#include "viewnavigation.h"
#include "zafresources.h"
#include "zafwindowfixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

using namespace zaftool;

// The window's commands answer the agreed keys and name them in their tooltips; keys that
// act on characters work in the canvas and leave typing in the fields alone.
class TestZafShortcuts : public QObject
{
    Q_OBJECT

private slots:
    // Resources are loaded once, before the first window is built.
    void initTestCase() { initZafResources(); }
    void init();
    void cleanup();

    void standardKeys_data();
    void standardKeys();
    void ownKeys_data();
    void ownKeys();
    void tooltipsFollowTheLanguage();
    void keysActInTheCanvas_data();
    void keysActInTheCanvas();
    void keysLeaveTypingAlone_data();
    void keysLeaveTypingAlone();

private:
    // Finds an action among the window's children by its object name, and returns null when no
    // child has that name.
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    void focusCanvas();

    IsolatedSettings m_settings;
    QScopedPointer<ZafTestProject> m_p;
    // Declared after m_p, so on destruction the window goes before the project, the same order
    // cleanup keeps.
    QScopedPointer<MainWindow> m_window;
};

void TestZafShortcuts::init()
{
    // The project fixture is made before the window and released after it in cleanup.
    m_p.reset(new ZafTestProject);
    m_window.reset(new MainWindow(nullptr, false));
    // The window is made active and waited for, so that key sequences sent to it reach its window
    // shortcuts.
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
}

void TestZafShortcuts::cleanup()
{
    m_window.reset();
    m_p.reset();
}

void TestZafShortcuts::focusCanvas()
{
    // keysActInTheCanvas and keysLeaveTypingAlone send keys to the view, and the canvas shortcuts
    // only apply while the view holds focus.
    m_window->graphicsView->setFocus();
    QVERIFY(m_window->graphicsView->hasFocus());
}

// Keys are carried as ints and turned back into QKeySequence::StandardKey in standardKeys.
void TestZafShortcuts::standardKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("new") << "actionNew" << int(QKeySequence::New);
    QTest::newRow("open") << "actionOpen" << int(QKeySequence::Open);
    QTest::newRow("save") << "actionSave" << int(QKeySequence::Save);
    QTest::newRow("save as") << "actionSaveAs" << int(QKeySequence::SaveAs);
    QTest::newRow("undo") << "actionUndo" << int(QKeySequence::Undo);
    QTest::newRow("redo") << "actionRedo" << int(QKeySequence::Redo);
    QTest::newRow("cut") << "actionCut" << int(QKeySequence::Cut);
    QTest::newRow("copy") << "actionCopy" << int(QKeySequence::Copy);
    QTest::newRow("paste") << "actionPaste" << int(QKeySequence::Paste);
    QTest::newRow("delete") << "actionDelete" << int(QKeySequence::Delete);
    QTest::newRow("select all") << "actionSelectAll" << int(QKeySequence::SelectAll);
    QTest::newRow("zoom in") << "actionZoomIn" << int(QKeySequence::ZoomIn);
    QTest::newRow("zoom out") << "actionZoomOut" << int(QKeySequence::ZoomOut);
}

void TestZafShortcuts::standardKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QAction *command = action(name);
    QVERIFY(command);
    // Every key the platform has for the command, and at least one where it has none
    // (Save As on a plain X11 desktop).
    for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::StandardKey(key)))
        QVERIFY2(command->shortcuts().contains(keys), qPrintable(keys.toString()));
    QVERIFY(!command->shortcuts().isEmpty());
    // The tooltip is the command's text followed by its primary shortcut in the platform's native
    // text, in parentheses; a command whose primary shortcut is empty is not held to this.
    if (!command->shortcut().isEmpty()) {
        QCOMPARE(command->toolTip(),
            QStringLiteral("%1 (%2)").arg(
                command->text(), command->shortcut().toString(QKeySequence::NativeText)));
    }
}

void TestZafShortcuts::ownKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("tooltip");
    // Tooltips are in the untranslated language, with the text followed by the shortcut in
    // parentheses.
    QTest::newRow("fit page") << "actionFitPage" << QKeySequence(Qt::CTRL | Qt::Key_0)
                              << "适合窗口 (Ctrl+0)";
    QTest::newRow("generate") << "actionGenerate" << QKeySequence(Qt::CTRL | Qt::Key_G)
                              << "生成 (Ctrl+G)";
    QTest::newRow("view ZAF") << "actionViewZaf" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)
                              << "查看ZAF (Ctrl+Shift+G)";
}

void TestZafShortcuts::ownKeys()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, tooltip);
    QCOMPARE(action(name)->shortcut(), keys);
    QCOMPARE(action(name)->toolTip(), tooltip);
}

void TestZafShortcuts::tooltipsFollowTheLanguage()
{
    QTranslator translator;
    // The translator is installed only while the window is built. The tooltips are fixed at
    // construction, so they keep the English text after it is removed.
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    qApp->installTranslator(&translator);
    MainWindow window(nullptr, false);
    qApp->removeTranslator(&translator);
    QCOMPARE(window.actionGenerate->toolTip(), QStringLiteral("generate (Ctrl+G)"));
    QCOMPARE(window.actionSave->toolTip(),
        QStringLiteral("save (%1)")
            .arg(window.actionSave->shortcut().toString(QKeySequence::NativeText)));
    // The add-pictures button's tooltip is only required to contain the English text with Ctrl+I,
    // not to equal it.
    QVERIFY2(window.btnAddPic->toolTip().contains(QStringLiteral("add pictures (Ctrl+I)")),
        qPrintable(window.btnAddPic->toolTip()));
}

void TestZafShortcuts::keysActInTheCanvas_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");
    QTest::newRow("select all") << QKeySequence(QKeySequence::SelectAll) << "all selected";
    QTest::newRow("delete") << QKeySequence(QKeySequence::Delete) << "deleted";
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo) << "undone";
    // The guide names Ctrl+Y; other desktops use Ctrl+Shift+Z.
    QTest::newRow("redo with Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << "redone";
    QTest::newRow("redo with Ctrl+Shift+Z")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "redone";
    QTest::newRow("zoom in") << QKeySequence(QKeySequence::ZoomIn) << "zoomed in";
    // Ctrl+= without shift is accepted as zoom in, as well as the standard zoom-in keys.
    QTest::newRow("zoom in without shift") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << "zoomed in";
    QTest::newRow("save as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "saved as";
    QTest::newRow("zoom out") << QKeySequence(QKeySequence::ZoomOut) << "zoomed out";
    QTest::newRow("fit page") << QKeySequence(Qt::CTRL | Qt::Key_0) << "fitted";
    QTest::newRow("generate") << QKeySequence(Qt::CTRL | Qt::Key_G) << "generated";
    QTest::newRow("save") << QKeySequence(QKeySequence::Save) << "saved";
}

void TestZafShortcuts::keysActInTheCanvas()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    addScannedPictures(m_window.data(), m_p.data());
    FontScene *scene = m_window->currentScene();
    // The scanned pictures give two characters, and items[0] is the one that the delete, undo and
    // redo rows act on.
    const QList<GraphicsRectItem *> items = characters(scene);
    characterFields(items[1])->asc = 1;
    items[0]->setSelected(true);
    // For undo, the first character is deleted beforehand so the key can bring it back. For redo,
    // it is deleted and then undone, so the key deletes it again and one character is left.
    if (effect == "undone" || effect == "redone")
        m_window->actionDelete->trigger();
    if (effect == "redone")
        m_window->undoStack()->undo();
    DrawView *view = m_window->graphicsView;
    // The scale before the key is saved so it can be compared with the zoom factor of 1.2 in each
    // direction.
    const qreal scale = view->transform().m11();
    // Messages are cleared and the dialog count is taken before the key, so anything recorded
    // afterwards is put down to the key.
    m_p->prompt.messages.clear();
    const QString out = m_p->dir.filePath(QStringLiteral("keys.ZAF"));
    // Generate asks where to write, so the prompt is given this path beforehand and the test can
    // then look for the file.
    if (effect == "generated")
        m_p->prompt.answer(out);

    const int dialogsBefore = m_p->prompt.dialogs.size();
    focusCanvas();
    QTest::keySequence(view, keys);

    if (effect == "all selected") {
        QCOMPARE(scene->selectedItems().size(), 2);
    } else if (effect == "deleted") {
        QCOMPARE(characters(scene).size(), 1);
    } else if (effect == "undone") {
        QCOMPARE(characters(scene).size(), 2);
    } else if (effect == "redone") {
        QCOMPARE(characters(scene).size(), 1);
    } else if (effect == "zoomed in") {
        QVERIFY(qFuzzyCompare(view->transform().m11(), scale * 1.2));
    } else if (effect == "zoomed out") {
        QVERIFY(qFuzzyCompare(view->transform().m11(), scale / 1.2));
    } else if (effect == "fitted") {
        const QTransform fitted = view->transform();
        view->zoomIn();
        fitPageInView(view);
        QCOMPARE(fitted, view->transform());
        QVERIFY(!qFuzzyCompare(fitted.m11(), scale));
    } else if (effect == "generated") {
        QVERIFY(QFile::exists(out));
    } else if (effect == "saved") {
        QVERIFY(saidSaved(m_window.data()));
    } else if (effect == "saved as") {
        QCOMPARE(m_p->prompt.dialogs.size(), dialogsBefore + 1);
        QCOMPARE(m_p->prompt.dialogs.last().kind, QStringLiteral("save"));
    }
}

void TestZafShortcuts::keysLeaveTypingAlone_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("delete in the key field") << "key" << QKeySequence(QKeySequence::Delete);
    QTest::newRow("select all in the key field") << "key" << QKeySequence(QKeySequence::SelectAll);
    QTest::newRow("delete in the x field") << "x" << QKeySequence(QKeySequence::Delete);
    QTest::newRow("delete in a table cell editor") << "cell" << QKeySequence(QKeySequence::Delete);
    QTest::newRow("paste in a table cell editor") << "cell" << QKeySequence(QKeySequence::Paste);
}

void TestZafShortcuts::keysLeaveTypingAlone()
{
    QFETCH(QString, field);
    QFETCH(QKeySequence, keys);
    addScannedPictures(m_window.data(), m_p.data());
    FontScene *scene = m_window->currentScene();
    characters(scene).first()->setSelected(true);
    focusCanvas();
    // Copying a character first means a Paste that reached the canvas would have something to add,
    // which the character count would then show.
    m_window->actionCopy->trigger();

    QWidget *target = nullptr;
    if (field == "key") {
        target = m_window->editAsc;
        // With "4" in the field and the cursor before it, Delete inside the field removes the 4
        // and leaves the text empty.
        m_window->editAsc->setText(QStringLiteral("4"));
        m_window->editAsc->setCursorPosition(0);
    } else if (field == "x") {
        target = m_window->spinX;
    } else {
        // Editing column 3 of row 0 opens a combo box editor inside the table, which is found as a
        // child of the table.
        m_window->tableWidget->editItem(m_window->tableWidget->item(0, 3));
        target = m_window->tableWidget->findChild<QComboBox *>();
    }
    QVERIFY(target);
    target->setFocus();
    QVERIFY(target->hasFocus());
    QTest::keySequence(target, keys);

    // Whatever key was sent, the scene still has both characters and only the one that was
    // selected beforehand.
    QCOMPARE(characters(scene).size(), 2);
    QCOMPARE(scene->selectedItems().size(), 1);
    if (field == "key" && keys == QKeySequence(QKeySequence::Delete))
        QCOMPARE(m_window->editAsc->text(), QString());
}

QTEST_MAIN(TestZafShortcuts)
#include "tst_zafshortcuts.moc"
