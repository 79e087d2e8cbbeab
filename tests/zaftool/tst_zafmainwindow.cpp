/*
 * Drives MainWindow through its buttons, actions, table and scenes, and checks what it shows, what
 * it asks and what it writes. Before each test function, init builds a fresh ZafTestProject and a
 * MainWindow without its start-up dialog. Answers queued on the project's scripted prompt answer
 * the window's dialogs in order, and the prompt records every dialog and message for the checks.
 * cleanup destroys the window before the project. Several tests run the LUMO_BINARY program on the
 * same project or file and compare bytes or images, so the window and that program must agree.
 * Language tests install a translator around window construction.
 */
#include "mainwindow.h"
#include "systemtexts.h"

#include "drawscene.h"
#include "dlgiconfont.h"
#include "dialogfolder.h"
#include "drawview.h"
#include "filebytes.h"
#include "findingsdialog.h"
#include "frmpropertyedit.h"
#include "frmzafsheet.h"
#include "programrun.h"
#include "zafreader.h"
#include "zafsheet.h"
#include "zafresources.h"
#include "zafwindowfixtures.h"
#include "zafworkspace.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUndoView>
#include <QtTest>

using namespace zaftool;

namespace {

// Clears the selection first so exactly one character is selected, which the key panel needs
// before it shows or stores a character's fields.
void selectOnly(FontScene *scene, QGraphicsItem *item)
{
    scene->clearSelection();
    item->setSelected(true);
}

} // namespace

class TestZafMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeSessionMatchesLumo();
    void keyPanelShowsAndSetsHex();
    void keyFieldRefusesMoreThanTwoHexDigits_data();
    void keyFieldRefusesMoreThanTwoHexDigits();
    void editorNeedsOneCharacter();
    void doubleClickOpensEditor();
    void encryptionColumnPerFont();
    void emptyWindowAsksForFolderFirst();
    void actionsFollowSelection();
    void englishTexts();
    void textsInTheWindowsLanguage_data();
    void textsInTheWindowsLanguage();
    void longWorkReportsProgress();
    void addingStopsFromTheProgressDialog();
    void iconFontIsOneUndoStep();
    void iconFontFormRefusesWhatItCannotRead();
    void startUpDialog_data();
    void startUpDialog();
    void damagedProjectOpensWithWarning();
    void toolButtonsFollowTheScene();
    void drawnRectangleHasItsCentreInTheMiddle_data();
    void drawnRectangleHasItsCentreInTheMiddle();
    void savedCentresReadAsWritten();
    void keyLabelsAreAnOverlay();
    void keyConflictSaysWhatToDo();
    void generateListsWarningsFirst();
    void generateStartsInTheProjectFolder_data();
    void generateStartsInTheProjectFolder();
    void iconOnlyCommandsNameThemselves();
    void typedFolderIsTheProjectFolder_data();
    void typedFolderIsTheProjectFolder();
    void standardErrorStaysQuiet();
    void topLevelWindowHasIconAndTitle();
    void generateShowsTheFileReadBack();
    void viewZafFileOnRequest_data();
    void viewZafFileOnRequest();
    void dialogsStartWhereTheUserWas();
    void readBackNamesFontsAsTheTable_data();
    void readBackNamesFontsAsTheTable();
    void toolBarsShowEveryCommand_data();
    void toolBarsShowEveryCommand();
    void menusHoldEveryCommand();

private:
    // A project with font images 1 and 2 shown in the window; font 1 has two characters.
    void openProjectWithPictures();

    // Created once with the test object and kept for every test function.
    IsolatedSettings m_settings;
    // Rebuilt in init before each test function, so folders, queued answers and recorded messages
    // never carry over.
    QScopedPointer<ZafTestProject> m_p;
    // Built after the project in init and destroyed before it in cleanup.
    QScopedPointer<MainWindow> m_window;
};

void TestZafMainWindow::initTestCase()
{
    // Runs once before any window is built.
    initZafResources();
}

void TestZafMainWindow::init()
{
    m_p.reset(new ZafTestProject);
    // The false argument keeps the start-up dialog away; startUpDialog builds its own window with
    // true to see that dialog.
    m_window.reset(new MainWindow(nullptr, false));
}

void TestZafMainWindow::cleanup()
{
    // The window goes first because it may still refer to the project's files and prompt.
    m_window.reset();
    m_p.reset();
}

void TestZafMainWindow::openProjectWithPictures()
{
    // After this the table holds fonts 1 and 2, and the view shows the current scene, which is
    // font 1.
    addScannedPictures(m_window.data(), m_p.data());
    QCOMPARE(m_window->tableWidget->rowCount(), 2);
    QCOMPARE(m_window->graphicsView->scene(), m_window->currentScene());
}

void TestZafMainWindow::wholeSessionMatchesLumo()
{
    openProjectWithPictures();
    // Keys are typed in hex as QString::number(key, 16) gives them, so 0x30 is typed as "30".
    int key = 0x30;
    for (GraphicsRectItem *item : characters(m_window->currentScene())) {
        selectOnly(m_window->currentScene(), item);
        m_window->editAsc->clear();
        QTest::keyClicks(m_window->editAsc, QString::number(key++, 16));
    }
    // The sum does not depend on which character got 0x30, so the check holds whatever order
    // characters() returns.
    QCOMPARE(characterFields(characters(m_window->currentScene()).at(0))->asc
            + characterFields(characters(m_window->currentScene()).at(1))->asc,
        0x30 + 0x31);
    // Selecting the row does not emit itemClicked, so the signal is emitted by hand to switch the
    // window to font 2.
    m_window->tableWidget->item(1, 0)->setSelected(true);
    emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(1, 0));
    QCOMPARE(m_window->currentScene()->number, 2);
    // Scanning font 2 leaves it with exactly one character.
    m_window->actionScan->trigger();
    QCOMPARE(characters(m_window->currentScene()).size(), 1);

    const QString generated = m_p->dir.filePath(QStringLiteral("window.ZAF"));
    // The queued path answers the save dialog of Generate.
    m_p->prompt.answer(generated);
    m_window->actionGenerate->trigger();
    QVERIFY2(messages(m_p->prompt)
                 .contains(QStringLiteral("information|提示|ZAF文件生成完成！\n")
                     + QDir::toNativeSeparators(generated)),
        qPrintable(messages(m_p->prompt).join('\n')));
    // Saving must add no message box; only the status shown by saidSaved confirms it.
    const int shown = m_p->prompt.messages.size();
    m_window->actionSave->trigger();
    QVERIFY(saidSaved(m_window.data()));
    QCOMPARE(m_p->prompt.messages.size(), shown);

    const QString fromLumo = m_p->dir.filePath(QStringLiteral("lumo.ZAF"));
    // The project file just saved is turned into an icon-font file by the LUMO_BINARY program in
    // the same folder.
    const ProgramRun run = runProgram(QStringLiteral(LUMO_BINARY),
        { QStringLiteral("zaf"), m_window->workspace()->projectFile, QStringLiteral("-o"),
            fromLumo },
        m_p->dir.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(fileBytes(fromLumo), fileBytes(generated));
    // 3 * 4096 is 12288 bytes, so the file is more than three 4096-byte blocks, which rules out
    // two equal but nearly empty files.
    QVERIFY(fileBytes(generated).size() > 3 * 4096);
}

void TestZafMainWindow::keyPanelShowsAndSetsHex()
{
    openProjectWithPictures();
    GraphicsRectItem *item = characters(m_window->currentScene()).first();
    // Key 0x0A is shown as "a": lower-case hex without a leading zero.
    characterFields(item)->asc = 0x0A;
    selectOnly(m_window->currentScene(), item);
    QCOMPARE(m_window->editAsc->text(), QStringLiteral("a"));
    QCOMPARE(m_window->spinX->value(), int(item->pos().x()));
    QCOMPARE(m_window->spinWidth->value(), int(item->width()));
    m_window->editAsc->clear();
    // Typing "1F" stores 0x1F, which is 31.
    QTest::keyClicks(m_window->editAsc, QStringLiteral("1F"));
    QCOMPARE(characterFields(item)->asc, 31);

    // The spin box moves the character at once.
    m_window->spinX->setValue(3);
    QCOMPARE(item->pos().x(), 3.0);
    // A drag reports the move; the panel follows it.
    item->moveBy(10, 0);
    // The panel follows the itemMoved signal rather than polling: 3 plus a drag of 10 shows 13.
    emit m_window->currentScene()->itemMoved(item, QPointF(10, 0));
    QCOMPARE(m_window->spinX->value(), 13);
    // Moves the character back, and clearing the selection empties the key field.
    item->moveBy(-10, 0);
    m_window->currentScene()->clearSelection();
    QCOMPARE(m_window->editAsc->text(), QString());
}

void TestZafMainWindow::keyFieldRefusesMoreThanTwoHexDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The third digit is refused, so "1f2" leaves "1f".
    QTest::newRow("third digit") << "1f2"
                                 << "1f";
    // A letter outside hex is refused outright and leaves the field empty.
    QTest::newRow("not hex") << "g"
                             << "";
    // Upper-case digits stay as typed.
    QTest::newRow("upper case") << "AB"
                                << "AB";
}

void TestZafMainWindow::keyFieldRefusesMoreThanTwoHexDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // No project is open; the field's checks apply even so.
    QTest::keyClicks(m_window->editAsc, typed);
    QCOMPARE(m_window->editAsc->text(), shown);
}

void TestZafMainWindow::editorNeedsOneCharacter()
{
    // With no project open, the message says how to get a picture.
    m_window->btnEdit->click();
    // With no project the button gives one information message that tells how to get a picture.
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "information|提示|未选择图片\n"
                      "还没有打开工程：请先新建工程（新建）或打开工程（打开），再添加图片。" }));
    openProjectWithPictures();
    // Clears the message from the first click so only the two below are compared.
    m_p->prompt.messages.clear();
    // The first click has nothing selected; the second, after the loop, has both characters
    // selected. Each click is refused with its own message.
    m_window->btnEdit->click();
    for (GraphicsRectItem *item : characters(m_window->currentScene()))
        item->setSelected(true);
    m_window->btnEdit->click();
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "information|提示|未选择字符", "information|提示|选择过多字符" }));
    // Neither refusal may leave a property editor behind.
    QVERIFY(m_window->findChildren<FrmPropertyEdit *>().isEmpty());
}

void TestZafMainWindow::doubleClickOpensEditor()
{
    openProjectWithPictures();
    GraphicsRectItem *item = characters(m_window->currentScene()).first();
    selectOnly(m_window->currentScene(), item);
    // itemAttrSet is what the scene emits for a double click; with one character selected it opens
    // exactly one editor.
    emit m_window->currentScene()->itemAttrSet();
    QCOMPARE(m_window->findChildren<FrmPropertyEdit *>().size(), 1);
    // No character-selection message may follow the opened editor.
    QVERIFY(m_p->prompt.messages.isEmpty() || !messages(m_p->prompt).last().contains("字符"));
}

void TestZafMainWindow::encryptionColumnPerFont()
{
    openProjectWithPictures();
    // Column 3 shows the encryption key and column 2 the filter, both as two hex digits. Font 1
    // starts with key 01 and filter 20.
    QCOMPARE(m_window->tableWidget->item(0, 3)->text(), QStringLiteral("01"));
    QCOMPARE(m_window->tableWidget->item(0, 2)->text(), QStringLiteral("20"));
    // The drop-down list stores its choice at once.
    m_window->tableWidget->editItem(m_window->tableWidget->item(0, 3));
    auto *list = m_window->tableWidget->findChild<QComboBox *>();
    QVERIFY(list);
    QCOMPARE(list->count(), 256);
    QCOMPARE(list->currentText(), QStringLiteral("01"));
    // setCurrentIndex does not emit activated, so the signal is emitted as a click on an entry
    // would; the cell then shows 00 without the editor being closed.
    list->setCurrentIndex(0);
    emit list->activated(0);
    QCOMPARE(m_window->tableWidget->item(0, 3)->text(), QStringLiteral("00"));
    // Writing "3F" into the filter cell of font 2 stores 0x3F in its scene.
    m_window->tableWidget->item(1, 2)->setText(QStringLiteral("3F"));
    // fontImages is looked up by font number, so at(1) is font 1, not the second entry.
    const FontImageList &images = m_window->workspace()->fontImages;
    QCOMPARE(images.at(1)->scene->encryptionKey, 0);
    QCOMPARE(images.at(2)->scene->encryptionKey, 1);
    QCOMPARE(images.at(2)->scene->filter, 0x3F);

    // Keys 1 and 2 keep the two characters of font 1 from sharing a key, which would stop
    // generation.
    int key = 1;
    for (GraphicsRectItem *item : characters(images.at(1)->scene))
        characterFields(item)->asc = key++;
    const QString generated = m_p->dir.filePath(QStringLiteral("out.ZAF"));
    m_p->prompt.answer(generated);
    m_window->actionGenerate->trigger();
    const QByteArray file = fileBytes(generated);
    // Each font's descriptor block starts at a multiple of 4096 and begins with 0x5A, the key and
    // the filter. Font 1 is at 4096 with key 00 and filter 20, and font 2 is at 8192 with key 01
    // and filter 3F. The first literal gives its length because it holds a zero byte.
    QCOMPARE(file.mid(4096, 3), QByteArray("\x5A\x00\x20", 3));
    QCOMPARE(file.mid(8192, 3), QByteArray("\x5A\x01\x3F"));
}

void TestZafMainWindow::emptyWindowAsksForFolderFirst()
{
    // The window starts maximized and without a system frame, since it draws its own title bar.
    QVERIFY(m_window->isMaximized());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    // The project label is indented by six spaces.
    QCOMPARE(m_window->labelProject->text(), QStringLiteral("      未选择工程"));
    QCOMPARE(m_window->tableWidget->rowCount(), 0);
    // Adding a picture with no project first asks for the project folder, and no font image
    // appears.
    m_window->btnAddPic->click();
    QCOMPARE(dialogKinds(m_p->prompt), QStringList({ "directory" }));
    QCOMPARE(m_p->prompt.dialogs[0].caption, QStringLiteral("选择工程目录"));
    QVERIFY(m_window->workspace()->fontImages.empty());
}

void TestZafMainWindow::actionsFollowSelection()
{
    // updateActions is called after each change so every check reads freshly computed states.
    m_window->updateActions();
    // With no scene, drawing and zooming are off.
    QVERIFY(!m_window->actionRect->isEnabled());
    QVERIFY(!m_window->actionZoomIn->isEnabled());
    openProjectWithPictures();
    m_window->updateActions();
    QVERIFY(m_window->actionRect->isEnabled());
    // A scene alone enables drawing; ordering needs a selected character.
    QVERIFY(!m_window->actionBringToFront->isEnabled());
    QVERIFY(!m_window->alignActions.first()->isEnabled());
    const QList<GraphicsRectItem *> items = characters(m_window->currentScene());
    items[0]->setSelected(true);
    m_window->updateActions();
    QVERIFY(m_window->actionBringToFront->isEnabled());
    // One selected character is still too few to align.
    QVERIFY(!m_window->alignActions.first()->isEnabled());
    items[1]->setSelected(true);
    m_window->updateActions();
    // Two selected characters enable alignment.
    QVERIFY(m_window->alignActions.last()->isEnabled());

    // Deleting is undoable; the undo command follows the stack.
    m_window->actionDelete->trigger();
    QCOMPARE(characters(m_window->currentScene()).size(), 0);
    m_window->updateActions();
    QVERIFY(m_window->actionUndo->isEnabled());
    m_window->actionUndo->trigger();
    QCOMPARE(characters(m_window->currentScene()).size(), 2);
}

void TestZafMainWindow::englishTexts()
{
    QTranslator translator;
    // The catalogue loaded with 1 is the one whose texts are English, as the checks below show.
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    qApp->installTranslator(&translator);
    MainWindow window(nullptr, false);
    // The translator is removed right after construction; the English texts remain, so they are
    // set when the window is built.
    qApp->removeTranslator(&translator);
    QCOMPARE(window.labelTitle->text(), QStringLiteral("LUMO ZAF Tool-v1.11"));
    QCOMPARE(window.labelProject->text(), QStringLiteral("      no project"));
    QCOMPARE(window.actionNew->text(), QStringLiteral("new"));
    QCOMPARE(window.actionGenerate->text(), QStringLiteral("generate"));
    QCOMPARE(window.alignActions.first()->text(), QStringLiteral("align right"));
    QCOMPARE(window.btnFont->text(), QStringLiteral("add stand font"));
    QCOMPARE(window.tableWidget->horizontalHeaderItem(0)->text(), QStringLiteral("Id"));
    QCOMPARE(window.actionMax->text(), QStringLiteral("maximize"));
    QCOMPARE(window.windowTitle(), QStringLiteral("LUMO ZAF Tool-v1.11"));
    QCOMPARE(window.actionKeyLabels->text(), QStringLiteral("show keys"));
}

void TestZafMainWindow::textsInTheWindowsLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    // Each row gives the command list title, the undo text, the File menu title and the picture
    // filter of the add-picture dialog, in that order.
    QTest::newRow("Chinese") << false
                             << QStringList({ "命令列表", "撤销", "文件(&F)",
                                    "图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)" });
    QTest::newRow("English") << true
                             << QStringList({ "Command List", "undo", "&File",
                                    "Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)" });
}

// No English in the Chinese window: the command list, the undo command, the menus and the
// picture filter speak the window's language.
void TestZafMainWindow::textsInTheWindowsLanguage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    QTranslator translator;
    if (english) {
        QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
        // The translator is installed only for the English row; the Chinese texts need none.
        qApp->installTranslator(&translator);
    }
    MainWindow window(nullptr, false);
    // The queued folder answers the first dialog of btnAddPic, so the file dialog that follows
    // records its filter.
    m_p->prompt.answer(m_p->project);
    window.btnAddPic->click();
    // The translator stays installed through the click because the filter is built when the dialog
    // opens. Removing a translator that was never installed is harmless.
    qApp->removeTranslator(&translator);
    // The undo view sits in the command list window, whose title is its parent's.
    QCOMPARE(
        QStringList({ window.undoView->parentWidget()->windowTitle(), window.actionUndo->text(),
            window.menuFile->title(), m_p->prompt.dialogs.last().filter }),
        texts);
}

// Each picture is announced before it is worked on, and the end closes the dialog.
void TestZafMainWindow::longWorkReportsProgress()
{
    // The spy is set before the pictures are added, so the adding steps are recorded too.
    QSignalSpy progress(m_window->workspace(), &ZafWorkspace::progress);
    openProjectWithPictures();
    // Each step reads done/total and the picture name. The spy is cleared after reading, so each
    // comparison sees only its own work.
    const auto steps = [&progress]() {
        QStringList list;
        for (const QList<QVariant> &step : qAsConst(progress))
            list.append(QStringLiteral("%1/%2 %3")
                            .arg(step[0].toInt())
                            .arg(step[1].toInt())
                            .arg(step[2].toString()));
        progress.clear();
        return list;
    };
    // Two pictures give steps 0/2 and 1/2 named after them, then a closing 2/2 with no name.
    QCOMPARE(steps(), QStringList({ "0/2 1.png", "1/2 2.png", "2/2 " }));
    auto *dialog = m_window->findChild<QProgressDialog *>(QStringLiteral("progressDialog"));
    QVERIFY(dialog);
    // The dialog exists after the work but is hidden.
    QVERIFY(!dialog->isVisible());

    // Keys 0 and 1 come from each character's index, so generation is not stopped by a key
    // conflict.
    for (GraphicsRectItem *item : characters(m_window->currentScene()))
        characterFields(item)->asc = characters(m_window->currentScene()).indexOf(item);
    m_p->prompt.answer(m_p->dir.filePath(QStringLiteral("out.ZAF")));
    m_window->actionGenerate->trigger();
    // Generating announces four steps over the stored pictures, each name twice, and then the
    // closing step 4/4.
    QCOMPARE(steps(), QStringList({ "0/4 1.jpg", "1/4 2.jpg", "2/4 1.jpg", "3/4 2.jpg", "4/4 " }));
    QVERIFY(!dialog->isVisible());
}

// The progress dialog of adding pictures offers to stop; the pictures stored before stay.
// Work that cannot stop half-way offers nothing.
void TestZafMainWindow::addingStopsFromTheProgressDialog()
{
    QStringList files;
    // Four pictures, each with one glyph, are queued for one add; the folder answer comes first,
    // then the file list.
    for (int number = 1; number <= 4; ++number) {
        files.append(m_p->source(QStringLiteral("%1.png").arg(number)));
        writeGlyphSheet(files.last(), { QRect(10, 10, 20, 20) });
    }
    m_p->prompt.answer(m_p->project);
    m_p->prompt.answer(files);
    QString stopText;
    // At the report of two pictures done, the handler presses the dialog's only push button and
    // notes its text.
    connect(m_window->workspace(), &ZafWorkspace::progress, this, [&](int done) {
        auto *dialog = m_window->findChild<QProgressDialog *>(QStringLiteral("progressDialog"));
        auto *stop = dialog ? dialog->findChild<QPushButton *>() : nullptr;
        if (done == 2 && stop) {
            stopText = stop->text();
            stop->click();
        }
    });
    m_window->btnAddPic->click();
    QCOMPARE(stopText, QStringLiteral("停止添加"));
    // Pictures 1 and 2 were stored before the stop; 3 and 4 never were.
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 1, 2 }));
    QCOMPARE(m_window->tableWidget->rowCount(), 2);

    QSignalSpy generating(m_window->workspace(), &ZafWorkspace::progress);
    m_p->prompt.answer(m_p->dir.filePath(QStringLiteral("out.ZAF")));
    m_window->actionGenerate->trigger();
    QVERIFY(!generating.isEmpty());
    auto *dialog = m_window->findChild<QProgressDialog *>(QStringLiteral("progressDialog"));
    // During generation the dialog shows no stop button, or keeps it hidden.
    QVERIFY(!dialog->findChild<QPushButton *>() || dialog->findChild<QPushButton *>()->isHidden());
}

// SVG icons become one font image with a character each, keyed by their file names; undo
// takes the font image away, redo brings the same one back. Its picture stays while the
// step can be redone, a save in between too.
void TestZafMainWindow::iconFontIsOneUndoStep()
{
    const QString icons = m_p->dir.filePath(QStringLiteral("icons"));
    QVERIFY(QDir().mkpath(icons));
    // The file names start with the hex keys 41 and 42, which the form is told to use as keys.
    const QStringList svgs = { icons + "/41-a.svg", icons + "/42-b.svg" };
    for (const QString &svg : svgs) {
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>"
                   "<circle cx='4' cy='4' r='3' fill='white'/></svg>");
    }
    m_p->prompt.answer(m_p->project);
    // The script fills the icon-font form and accepts it; the script's return value tells the
    // prompt whether the form was accepted.
    m_p->prompt.answer(QVariant::fromValue(FormScript([&svgs](QDialog *dialog) {
        auto *form = qobject_cast<DlgIconFont *>(dialog);
        form->radioSvg->setChecked(true);
        form->editSvgFiles->setText(svgs.join(';'));
        form->spinSize->setValue(24);
        form->radioKeyNames->setChecked(true);
        form->accept();
        return form->result() == QDialog::Accepted;
    })));
    m_window->btnIconFont->click();
    // The icon font becomes font image 0.
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 0 }));
    FontScene *scene = m_window->workspace()->fontImages.at(0)->scene;
    QStringList keys;
    for (GraphicsRectItem *item : characters(scene))
        keys.append(QString::number(characterFields(item)->asc, 16));
    keys.sort();
    QCOMPARE(keys, QStringList({ "41", "42" }));
    // Its picture is written into the project's images folder as 0.jpg.
    const QString picture = m_p->project + QStringLiteral("/images/0.jpg");
    QVERIFY(QFile::exists(picture));
    // The whole addition is a single undo step.
    QCOMPARE(m_window->undoStack()->count(), 1);

    m_window->actionUndo->trigger();
    QVERIFY(m_window->workspace()->fontImages.empty());
    QCOMPARE(m_window->tableWidget->rowCount(), 0);
    // After undo no scene is current, yet the window keeps the removed scene's undo stack, so redo
    // stays enabled.
    QVERIFY(!m_window->currentScene());
    QCOMPARE(m_window->undoStack(), scene->undoStack());
    QCOMPARE(m_window->undoView->stack(), scene->undoStack());
    QVERIFY(m_window->actionRedo->isEnabled());
    // Saving while redo is possible must not delete the picture that redo needs.
    m_window->actionSave->trigger();
    QVERIFY(QFile::exists(picture));
    m_window->actionRedo->trigger();
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 0 }));
    // Redo brings back the same scene object, not a new reading of it.
    QCOMPARE(m_window->workspace()->fontImages.at(0)->scene, scene);
    QVERIFY(QFile::exists(picture));
    QCOMPARE(m_window->tableWidget->rowCount(), 1);
    // The redone addition leaves the project modified, even though it was saved in between.
    QVERIFY(m_window->isModified());
}

// A form that cannot be read stays open with the reason; nothing is added.
void TestZafMainWindow::iconFontFormRefusesWhatItCannotRead()
{
    m_p->prompt.answer(m_p->project);
    QString warning;
    m_p->prompt.answer(QVariant::fromValue(FormScript([this, &warning](QDialog *dialog) {
        auto *form = qobject_cast<DlgIconFont *>(dialog);
        form->radioFontFile->setChecked(true);
        form->editFontFile->setText(QStringLiteral("/no/such/font.ttf"));
        // "home" is neither a code point nor a range, so accepting the form must fail.
        form->editCodePoints->setText(QStringLiteral("0xF000, home"));
        form->accept();
        // The warning is read inside the script, while the form is still open.
        warning = messages(m_p->prompt).value(0);
        return form->result() == QDialog::Accepted;
    })));
    m_window->btnIconFont->click();
    QVERIFY2(warning.contains(QStringLiteral("“home”不是字符编码或编码范围")), qPrintable(warning));
    QVERIFY(m_window->workspace()->fontImages.empty());
}

void TestZafMainWindow::startUpDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    // Each row names the start-up dialog button to press, or none to close the dialog, and the
    // project label that should follow.
    QTest::newRow("new project") << "btnNewPro"
                                 << "      %1/lumo.prozaf";
    QTest::newRow("existing project") << "btnOldPro"
                                      << "      %1/old.prozaf";
    QTest::newRow("closed") << ""
                            << "      未选择工程";
}

// The dialog comes up once the window is shown; its answer opens the project.
void TestZafMainWindow::startUpDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    const QString old = m_p->project + QStringLiteral("/old.prozaf");
    QString error;
    // An empty old.prozaf is enough for the existing-project button to open it.
    QVERIFY(writeWholeFile(old, QByteArray(), &error));
    // The folder answers the new-project choice; the file answers the existing-project choice.
    m_p->prompt.answer(button == QLatin1String("btnNewPro") ? m_p->project : old);
    bool seen = false;
    // Fires after 100 ms, while the start-up dialog is the active modal widget, and presses the
    // row's button or rejects the dialog.
    QTimer::singleShot(100, this, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        seen = dialog && dialog->windowTitle() == QStringLiteral("目录选择");
        if (!dialog)
            return;
        if (button.isEmpty())
            dialog->reject();
        else
            dialog->findChild<QPushButton *>(button)->click();
    });
    // The true argument makes this window bring up its start-up dialog.
    MainWindow window(nullptr, true);
    QTRY_VERIFY(seen);
    // Waits until the dialog has closed before reading the project label.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(projectLabel(&window), label.arg(m_p->project));
}

// The window opens what it can of a damaged project, as it always did, and says what it
// made up or left out, each at its line.
void TestZafMainWindow::damagedProjectOpensWithWarning()
{
    const QString file = m_p->dir.filePath(QStringLiteral("damaged.prozaf"));
    // Its picture is there: the one warning is about the file itself.
    QVERIFY(QDir(m_p->dir.path()).mkpath(QStringLiteral("images")));
    writePicture(m_p->dir.filePath(QStringLiteral("images/4.jpg")), QSize(40, 30));
    QString error;
    // The document has a non-numeric secury and asc, an unknown element rekt, x=70011 out of
    // range, and text after the closing tag.
    QVERIFY(writeWholeFile(file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE Lumo_ZAF_Tool>\n"
        "<scenes>\n"
        "    <canvas width=\"40\" height=\"30\" file=\"images/4.jpg\" key=\"4\" secury=\"1x\" "
        "filter=\"0\">\n"
        "        <rect rotate=\"0\" x=\"1\" y=\"2\" z=\"0\" width=\"5\" height=\"4\" "
        "asc=\"4h\" rc_x=\"2\" rc_y=\"2\"/>\n"
        "        <rekt rotate=\"0\" x=\"10\" y=\"2\" z=\"0\" width=\"5\" height=\"4\" "
        "asc=\"66\" rc_x=\"2\" rc_y=\"2\"/>\n"
        "        <rect rotate=\"0\" x=\"70011\" y=\"2\" z=\"0\" width=\"5\" height=\"4\" "
        "asc=\"67\" rc_x=\"2\" rc_y=\"2\"/>\n"
        "    </canvas>\n"
        "</scenes>\n"
        "junk\n",
        &error));
    m_p->prompt.answer(file);
    m_window->actionOpen->trigger();

    // Font 4 is still opened.
    QCOMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 4 }));
    FontScene *scene = m_window->workspace()->fontImages.at(4)->scene;
    // The unreadable secury becomes key 0.
    QCOMPARE(scene->encryptionKey, 0);
    QList<int> keys;
    for (GraphicsRectItem *character : characters(scene))
        keys.append(characterFields(character)->asc);
    std::sort(keys.begin(), keys.end());
    // The asc "4h" becomes key 0, the rekt element is left out, and the rectangle at x=70011 is
    // kept with its key 67.
    QCOMPARE(keys, QList<int>({ 0, 67 }));

    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message &warning = m_p->prompt.messages.first();
    QCOMPARE(warning.kind, QStringLiteral("warning"));
    QCOMPARE(warning.title, QStringLiteral("提示"));
    QVERIFY2(warning.text.startsWith(QStringLiteral("工程文件 %1 中有些内容未能照原样载入")
                                         .arg(QDir::toNativeSeparators(file))),
        qPrintable(warning.text));
    for (const char *expected : { "line 4, column 86: secury=\"1x\" is not a number",
             "line 5, column 92: asc=\"4h\" is not a number",
             "line 6, column 93: unknown element rekt where a shape is expected",
             "line 7, column 96: x=\"70011\" is outside -32768 ... 65535",
             "line 10, column 1: Extra content at end of document" })
        QVERIFY2(warning.text.contains(QLatin1String(expected)), qPrintable(warning.text));
}

// After one rectangle the tool hands back to selection, and so does its button.
void TestZafMainWindow::toolButtonsFollowTheScene()
{
    openProjectWithPictures();
    m_window->actionRect->trigger();
    QVERIFY(m_window->actionRect->isChecked());
    // The rectangle tool also sets the scene's mode.
    QCOMPARE(m_window->currentScene()->mode(), rectangle);
    // One drag draws a third character and hands the scene back to selection.
    dragOnCanvas(m_window->graphicsView, QPointF(40, 35), QPointF(55, 50));
    QCOMPARE(characters(m_window->currentScene()).size(), 3);
    QCOMPARE(m_window->currentScene()->mode(), selection);
    QVERIFY(m_window->actionSelect->isChecked());
    QVERIFY(!m_window->actionRect->isChecked());

    // The rotation-point mode survives a switch to font 2.
    m_window->actionRotatePoint->trigger();
    emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(1, 0));
    QCOMPARE(m_window->currentScene()->mode(), rotationPoint);
    QVERIFY(m_window->actionRotatePoint->isChecked());
    // A mode set on the scene itself is reflected by the actions too.
    m_window->currentScene()->setMode(selection);
    QVERIFY(m_window->actionSelect->isChecked());
}

void TestZafMainWindow::drawnRectangleHasItsCentreInTheMiddle_data()
{
    QTest::addColumn<QSize>("size");
    // Odd and even sizes, and a tiny one, test the halving of the centre.
    QTest::newRow("109 x 51, odd") << QSize(109, 51);
    QTest::newRow("20 x 10, even") << QSize(20, 10);
    QTest::newRow("3 x 2, small") << QSize(3, 2);
}

// The middle of a rectangle 109 pixels wide is 54.5; the icon-font file truncates it to 54.
void TestZafMainWindow::drawnRectangleHasItsCentreInTheMiddle()
{
    QFETCH(QSize, size);
    openProjectWithPictures();
    FontScene *scene = m_window->currentScene();
    // Removes the scanned characters so the drawn rectangle is the only one left.
    for (GraphicsRectItem *item : characters(scene))
        delete item;
    m_window->actionRect->trigger();
    const QPointF from(5, 4);
    dragOnCanvas(m_window->graphicsView, from, from + QPointF(size.width(), size.height()));
    const QList<GraphicsRectItem *> drawn = characters(scene);
    QCOMPARE(drawn.size(), 1);
    GraphicsRectItem *item = drawn.first();
    // The drag's last pixel may or may not belong to the rectangle; its centre is the middle
    // either way.
    const QSizeF drawnSize(item->width(), item->height());
    // The drawn size may differ from the drag by one pixel either way.
    QVERIFY2(qAbs(drawnSize.width() - size.width()) <= 1
            && qAbs(drawnSize.height() - size.height()) <= 1,
        qPrintable(QStringLiteral("%1 x %2").arg(drawnSize.width()).arg(drawnSize.height())));
    // The centre is exactly half the drawn size, so 109 gives 54.5.
    QCOMPARE(characterFields(item)->rc_x, drawnSize.width() / 2);
    QCOMPARE(characterFields(item)->rc_y, drawnSize.height() / 2);
    // The spin box shows the centre as an int, so 54.5 shows as 54.
    QCOMPARE(m_window->spinRcX->value(), int(drawnSize.width() / 2));

    const QVector<ZafChar> chars = ZafWorkspace::sceneChars(scene);
    QCOMPARE(chars.size(), 1);
    // The descriptor taken from the scene must equal the one built by ::getLut from the same
    // characters.
    const QByteArray lut = ZafWorkspace::getLut(scene);
    // The descriptor holds the centre in whole pixels, truncated.
    const QByteArray expected = ::getLut(chars);
    QCOMPARE(lut, expected);
    // The characters handed to the writer keep the fractional centre.
    QCOMPARE(chars.first().rcX, drawnSize.width() / 2);

    // Undo and redo of the drawing keep the middle.
    m_window->actionUndo->trigger();
    // The centre must survive undoing and redoing the drawing.
    m_window->actionRedo->trigger();
    QCOMPARE(characterFields(item)->rc_x, drawnSize.width() / 2);
}

// Rotation centres off the middle in an existing project stay where they are.
void TestZafMainWindow::savedCentresReadAsWritten()
{
    const QString picture = m_p->source(QStringLiteral("3.png"));
    writePicture(picture, QSize(200, 100));
    const QString file = m_p->dir.filePath(QStringLiteral("centre.prozaf"));
    QString error;
    // The rectangle is 109 wide, whose middle is 54.5, but the file stores 53.5, which must be
    // read as written.
    QVERIFY(writeWholeFile(file,
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE Lumo_ZAF_Tool>\n"
                       "<scenes>\n"
                       "    <canvas width=\"200\" height=\"100\" file=\"%1\" key=\"3\" "
                       "secury=\"1\" filter=\"32\">\n"
                       "        <rect rotate=\"0\" x=\"36\" y=\"36\" z=\"0\" width=\"109\" "
                       "height=\"51\" asc=\"65\" rc_x=\"53.5\" rc_y=\"25\"/>\n"
                       "    </canvas>\n"
                       "</scenes>\n")
            .arg(picture)
            .toUtf8(),
        &error));
    m_p->prompt.answer(file);
    m_window->actionOpen->trigger();
    const QList<GraphicsRectItem *> items = characters(m_window->currentScene());
    QCOMPARE(items.size(), 1);
    QCOMPARE(characterFields(items.first())->rc_x, 53.5);
    QCOMPARE(characterFields(items.first())->rc_y, 25.0);
    // Reading a project must not mark it modified.
    QVERIFY(!m_window->isModified());
}

// Keys are painted over the characters; the scene keeps its items and the file its bytes.
void TestZafMainWindow::keyLabelsAreAnOverlay()
{
    openProjectWithPictures();
    FontScene *scene = m_window->currentScene();
    // Key 0xAB on the second character gives a two-letter label to draw.
    characterFields(characters(scene).at(1))->asc = 0xAB;
    // Labels are shown from the start.
    QVERIFY(m_window->actionKeyLabels->isChecked());
    QVERIFY(scene->keysShown());
    const int itemCount = scene->items().size();
    const auto render = [scene]() {
        // Renders at four times the scene size over black, so the labels give a visible
        // difference.
        QImage image(scene->sceneRect().size().toSize() * 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene->render(&painter);
        return image;
    };
    const QImage shown = render();
    m_window->actionSave->trigger();
    const QByteArray withLabels = fileBytes(m_window->workspace()->projectFile);

    m_window->actionKeyLabels->trigger();
    QVERIFY(!scene->keysShown());
    const QImage hidden = render();
    // Hiding the labels changes the picture but not the scene's item count.
    QVERIFY(shown != hidden);
    QCOMPARE(scene->items().size(), itemCount);
    m_window->actionSave->trigger();
    // The saved project is the same with labels shown or hidden.
    QCOMPARE(fileBytes(m_window->workspace()->projectFile), withLabels);
    // Labels use lower-case hex.
    QCOMPARE(keyLabel(0xAB), QStringLiteral("ab"));

    // Another picture shows its keys as the action says.
    emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(1, 0));
    QVERIFY(!m_window->currentScene()->keysShown());
    m_window->actionKeyLabels->trigger();
    QVERIFY(m_window->currentScene()->keysShown());
}

// Right after a scan all keys are 0: generating shows the picture, selects every
// character sharing the key and says how to mend it.
// A character that reaches outside its picture builds, but the module shows it wrong: the
// window lists it before generating, shows it on a double click, and generates only when
// told to go on anyway.
void TestZafMainWindow::generateListsWarningsFirst()
{
    openProjectWithPictures();
    // Keys 1 and 2 keep font 1 free of key conflicts, so the check lists only the outside
    // character.
    int key = 1;
    for (GraphicsRectItem *item : characters(m_window->currentScene()))
        characterFields(item)->asc = key++;
    FontScene *second = m_window->workspace()->fontImages.at(2)->scene;
    // Placed 4 pixels from the right edge and 8 wide, it reaches 4 pixels beyond the picture.
    Character *outside = addChar(second, QRect(second->picWidth - 4, 2, 8, 8), 0x41);
    const int dialogsBefore = m_p->prompt.dialogs.size();
    QStringList listed;
    bool shownOnDoubleClick = false;
    // The script reads the listed findings, switches the window to font 1 and then double-clicks
    // the first finding. That must bring back font 2 with only that character selected. The script
    // returns false, which cancels generation.
    m_p->prompt.answer(QVariant::fromValue(FormScript([&](QDialog *form) {
        auto *dialog = qobject_cast<FindingsDialog *>(form);
        for (int row = 0; dialog && row < dialog->list()->count(); ++row)
            listed.append(dialog->list()->item(row)->text());
        emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(0, 0));
        if (dialog)
            emit dialog->list()->itemDoubleClicked(dialog->list()->item(0));
        shownOnDoubleClick = m_window->currentScene() == second
            && second->selectedItems() == QList<QGraphicsItem *>({ outside });
        return false;
    })));
    m_window->actionGenerate->trigger();
    QCOMPARE(listed,
        QStringList({ QStringLiteral("font image 2, character 0x41 at (%1, 2): its 8 x 8 pixels "
                                     "reach outside its picture of %2 x %3")
                          .arg(second->picWidth - 4)
                          .arg(second->picWidth)
                          .arg(second->picHeight) }));
    QVERIFY(shownOnDoubleClick);
    // Cancelled: no file is asked for.
    QCOMPARE(dialogKinds(m_p->prompt).mid(dialogsBefore), QStringList({ "form" }));
    QCOMPARE(m_p->prompt.dialogs.last().caption, QStringLiteral("生成前检查"));

    const QString generated = m_p->dir.filePath(QStringLiteral("anyway.ZAF"));
    // Accepting the check lets generation go on to the save dialog.
    m_p->prompt.answer(QVariant::fromValue(FormScript([](QDialog *) { return true; })));
    m_p->prompt.answer(generated);
    m_window->actionGenerate->trigger();
    QVERIFY(QFileInfo::exists(generated));
}

void TestZafMainWindow::keyConflictSaysWhatToDo()
{
    openProjectWithPictures();
    FontScene *first = m_window->currentScene();
    // Key 0, like the two scanned characters, makes three characters of font 1 share a key. The
    // one with key 5 is apart.
    addChar(first, QRect(100, 40, 8, 8), 0);
    GraphicsRectItem *own = addChar(first, QRect(100, 5, 8, 8), 5);
    // The conflict is in font 1 while font 2 is shown, so generation must switch back to font 1.
    emit m_window->tableWidget->itemClicked(m_window->tableWidget->item(1, 0));
    QCOMPARE(m_window->currentScene()->number, 2);

    m_window->actionGenerate->trigger();
    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message &message = m_p->prompt.messages.first();
    QCOMPARE(message.title, QStringLiteral("键值冲突"));
    // The message names picture 1 and key 0.
    QCOMPARE(message.text,
        QStringLiteral("第1张图片 0 键值冲突\n选中的字符键值相同。请为每个字符输入不同的键值："
                       "选中字符，在“键值(0x)”栏输入两位十六进制数。"));
    QCOMPARE(m_window->currentScene(), first);
    // All three characters with key 0 are selected, and the one with key 5 is not.
    QCOMPARE(first->selectedItems().size(), 3);
    QVERIFY(!own->isSelected());
    QCOMPARE(m_window->tableWidget->selectedItems().first()->row(), 0);
    // A key conflict stops generation before the save dialog.
    QVERIFY(!dialogKinds(m_p->prompt).contains(QStringLiteral("save")));
}

void TestZafMainWindow::generateStartsInTheProjectFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The .ZAF suffix is added only when none is typed; a lower-case one is kept.
    QTest::newRow("no suffix") << "font"
                               << "font.ZAF";
    QTest::newRow("suffix") << "font.ZAF"
                            << "font.ZAF";
    QTest::newRow("lower-case suffix") << "font.zaf"
                                       << "font.zaf";
}

void TestZafMainWindow::generateStartsInTheProjectFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    openProjectWithPictures();
    int key = 1;
    for (GraphicsRectItem *item : characters(m_window->currentScene()))
        characterFields(item)->asc = key++;
    m_p->prompt.answer(m_p->dir.filePath(typed));
    m_window->actionGenerate->trigger();

    const ScriptedPrompt::Dialog &dialog = m_p->prompt.dialogs.last();
    QCOMPARE(dialog.kind, QStringLiteral("save"));
    // The save dialog starts in the project folder with the name lumo.ZAF and filters for *.ZAF.
    QCOMPARE(dialog.dir, m_p->project + QStringLiteral("/lumo.ZAF"));
    QCOMPARE(dialog.filter, QStringLiteral("*.ZAF"));
    const QString file = m_p->dir.filePath(written);
    QVERIFY(QFile::exists(file));
    QCOMPARE(messages(m_p->prompt).last(),
        QStringLiteral("information|提示|ZAF文件生成完成！\n") + QDir::toNativeSeparators(file));
}

// A button that shows only its icon says in its tooltip what it does, and its keys.
void TestZafMainWindow::iconOnlyCommandsNameThemselves()
{
    // The tooltip holds the command's name with its keys and a longer hint.
    const QString addPictures = m_window->btnAddPic->toolTip();
    QVERIFY2(addPictures.contains(QStringLiteral("添加图片 (Ctrl+I)")), qPrintable(addPictures));
    QVERIFY(addPictures.contains(QStringLiteral("添加图片,建议使用黑色底,易于过滤背景")));
    QCOMPARE(m_window->actionAddPic->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QStringList silent;
    // Collects every named button without text whose tooltip is empty.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        // Qt's own parts (the table's corner, the tool bars' extension) are not commands.
        if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_"))
            || !button->text().isEmpty())
            continue;
        if (button->toolTip().isEmpty())
            silent.append(
                button->objectName() + QLatin1Char('/') + button->metaObject()->className());
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char(' '))));

    // Adding picture 6 needs the project folder first and then the file list.
    writePicture(m_p->source(QStringLiteral("6.png")));
    m_p->prompt.answer(m_p->project);
    m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("6.png")) }));
    // The shortcut reaches the window only once it is active.
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    QTest::keySequence(m_window.data(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // A button answers its keys with an animated click.
    QTRY_COMPARE(numbers(m_window->workspace()->fontImages), QList<int>({ 6 }));
}

void TestZafMainWindow::typedFolderIsTheProjectFolder_data()
{
    QTest::addColumn<QString>("typed");
    // Each row spells the project folder another way; all must give the same paths.
    QTest::newRow("without a trailing slash") << "%1";
    QTest::newRow("with a trailing slash") << "%1/";
    QTest::newRow("with a doubled slash") << "%1//";
    QTest::newRow("through its parent") << "%1/../project";
}

void TestZafMainWindow::typedFolderIsTheProjectFolder()
{
    QFETCH(QString, typed);
    m_p->prompt.answer(typed.arg(m_p->project));
    m_window->actionNew->trigger();
    const ZafWorkspace *ws = m_window->workspace();
    // Paths are stored in their clean form, without a trailing or doubled slash or "..".
    QCOMPARE(ws->projectPath, m_p->project);
    QCOMPARE(ws->imagePath, m_p->project + QStringLiteral("/images"));
    QCOMPARE(ws->projectFile, m_p->project + QStringLiteral("/lumo.prozaf"));
    QCOMPARE(projectLabel(m_window.data()), QStringLiteral("      ") + ws->projectFile);
    // Creating the project also creates its images folder.
    QVERIFY(QFileInfo(ws->imagePath).isDir());
}

namespace {
// The handler is a plain function with no context, so it appends to the list this points at. It is
// set only while standardErrorStaysQuiet runs.
QStringList *capturedMessages = nullptr;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    // The headless platform says this of every window it shows; a desktop does not.
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        capturedMessages->append(text);
}
} // namespace

// A whole session says nothing on standard error unless asked to.
void TestZafMainWindow::standardErrorStaysQuiet()
{
    // Every message from qDebug, qWarning and the like is captured while a whole session runs:
    // drawing, typing keys, deleting and undoing, editing, generating, saving and reopening.
    QStringList captured;
    capturedMessages = &captured;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    openProjectWithPictures();
    m_window->actionRect->trigger();
    dragOnCanvas(m_window->graphicsView, QPointF(95, 40), QPointF(110, 55));
    int key = 1;
    for (GraphicsRectItem *item : characters(m_window->currentScene())) {
        m_window->currentScene()->clearSelection();
        item->setSelected(true);
        m_window->editAsc->clear();
        QTest::keyClicks(m_window->editAsc, QString::number(key++, 16));
    }
    m_window->actionDelete->trigger();
    m_window->actionUndo->trigger();
    m_window->btnEdit->click();
    // The name without a suffix gets .ZAF appended, which the last check relies on.
    m_p->prompt.answer(m_p->dir.filePath(QStringLiteral("quiet")));
    m_window->actionGenerate->trigger();
    m_window->actionSave->trigger();
    m_p->prompt.answer(m_window->workspace()->projectFile);
    m_window->actionOpen->trigger();
    // Lets deferred work speak before the previous handler is restored.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;
    QCOMPARE(captured.join(QLatin1Char('\n')), QString());
    QVERIFY(QFile::exists(m_p->dir.filePath(QStringLiteral("quiet.ZAF"))));
}

void TestZafMainWindow::topLevelWindowHasIconAndTitle()
{
    // The icon and title are set on the widget and on its native window alike.
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lumo图标字库工具-v1.11"));
    QCOMPARE(m_window->windowHandle()->title(), m_window->windowTitle());
    QVERIFY(!m_window->windowHandle()->icon().isNull());
    openProjectWithPictures();
    // The title names the project file with * while unsaved; saving removes the *.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("lumo.prozaf* - Lumo图标字库工具-v1.11"));
    m_window->actionSave->trigger();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("lumo.prozaf - Lumo图标字库工具-v1.11"));
}

void TestZafMainWindow::generateShowsTheFileReadBack()
{
    openProjectWithPictures();
    // Keys 0x30 and 0x31 keep font 1 free of conflicts.
    int key = 0x30;
    for (GraphicsRectItem *item : characters(m_window->currentScene()))
        characterFields(item)->asc = key++;
    const QString generated = m_p->dir.filePath(QStringLiteral("icons.ZAF"));
    m_p->prompt.answer(generated);
    m_window->actionGenerate->trigger();
    QCOMPARE(messages(m_p->prompt).last(),
        QStringLiteral("information|提示|ZAF文件生成完成！\n")
            + QDir::toNativeSeparators(generated));

    // Generating opens the read-back sheet, which stays visible and does not block the window.
    FrmZafSheet *sheet = m_window->zafSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QVERIFY(!sheet->isModal());
    QCOMPARE(sheet->file(), generated);
    QCOMPARE(sheet->labelSummary->text(),
        QDir::toNativeSeparators(generated) + QStringLiteral("：2个字体，2个字符"));
    // What lumo render draws of the same file, under the window's own headings.
    const QString drawn = m_p->dir.filePath(QStringLiteral("sheet.png"));
    const ProgramRun run = runProgram(QStringLiteral(LUMO_BINARY),
        { QStringLiteral("render"), generated, QStringLiteral("-o"), drawn }, m_p->dir.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QVector<ZafFileFont> fonts = readZaf(fileBytes(generated)).fonts;
    // Without headings, the window's drawing of the file must equal the LUMO_BINARY program's
    // render output pixel for pixel.
    QCOMPARE(drawZafSheet(fonts).image, QImage(drawn).convertToFormat(QImage::Format_RGB32));
    // The sheet names fonts by number; here the fonts are 1 and 2, so position + 1 gives the same
    // headings.
    QCOMPARE(sheet->sheetImage(), drawZafSheet(fonts, -1, FrmZafSheet::headings([](int position) {
        return position + 1;
    })).image);
    // The second zoom step doubles the shown size.
    sheet->comboZoom->setCurrentIndex(1);
    QCOMPARE(sheet->labelSheet->pixmap(Qt::ReturnByValue).size(), sheet->sheetImage().size() * 2);

    // Generated again, the same window shows the new file.
    const QString again = m_p->dir.filePath(QStringLiteral("again.ZAF"));
    m_p->prompt.answer(again);
    m_window->actionGenerate->trigger();
    // Generating again reuses the same sheet window for the new file.
    QCOMPARE(m_window->zafSheet(), sheet);
    QCOMPARE(sheet->file(), again);
}

void TestZafMainWindow::viewZafFileOnRequest_data()
{
    QTest::addColumn<QString>("content");
    // @ is replaced by the file's native path before comparing.
    QTest::addColumn<QString>("message"); // empty: none; @ is the file's name
    QTest::newRow("icon-font file") << "example" << QString();
    // Cut at 5000 bytes, the file ends inside the descriptor of font 0, which starts at 4096 and
    // spans 4096 bytes.
    QTest::newRow("damaged") << "cut"
                             << "warning|警告|无法回读ZAF文件 @：\n第5000字节处出错：the file ends "
                                "inside the descriptor of font 0 (4096 bytes from offset 4096)";
    QTest::newRow("another file") << "text"
                                  << "warning|警告|无法回读ZAF文件 @：\n不是ZAF图标字库文件";
    // No file is written for the missing row, so reading it fails with the platform's missing-file
    // text.
    QTest::newRow("missing") << "missing"
                             << "warning|警告|无法读取文件 @:\n" + missingFileText() + ".";
    // An empty answer cancels the dialog and shows nothing.
    QTest::newRow("cancelled") << "cancel" << QString();
}

void TestZafMainWindow::viewZafFileOnRequest()
{
    QFETCH(QString, content);
    QFETCH(QString, message);
    const QString file = m_p->dir.filePath(QStringLiteral("icons.ZAF"));
    // The example project gives a valid file for the example row and the bytes to cut for the cut
    // row.
    if (content == QLatin1String("example") || content == QLatin1String("cut")) {
        const ProgramRun run = runProgram(QStringLiteral(LUMO_BINARY),
            { QStringLiteral("zaf"), QStringLiteral(LUMO_EXAMPLES "/zaf/lumo.prozaf"),
                QStringLiteral("-o"), file },
            m_p->dir.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
    QString error;
    if (content == QLatin1String("cut"))
        QVERIFY(writeWholeFile(file, fileBytes(file).left(5000), &error));
    else if (content == QLatin1String("text"))
        QVERIFY(writeWholeFile(file, "ORBI_3 is not enough", &error));
    m_p->prompt.answer(content == QLatin1String("cancel") ? QString() : file);
    m_window->actionViewZaf->trigger();

    const ScriptedPrompt::Dialog &dialog = m_p->prompt.dialogs.last();
    QCOMPARE(dialog.kind, QStringLiteral("open"));
    QCOMPARE(dialog.caption, QStringLiteral("查看ZAF文件"));
    QCOMPARE(dialog.filter, QStringLiteral("*.ZAF"));
    QCOMPARE(messages(m_p->prompt),
        message.isEmpty() ? QStringList()
                          : QStringList(QString(message).replace(
                              QLatin1Char('@'), QDir::toNativeSeparators(file))));
    // Only a readable file opens the sheet; it holds 3 fonts and 24 characters.
    const bool shown = content == QLatin1String("example");
    QCOMPARE(m_window->zafSheet() != nullptr, shown);
    if (shown) {
        QVERIFY(m_window->zafSheet()->isVisible());
        QCOMPARE(m_window->zafSheet()->labelSummary->text(),
            QDir::toNativeSeparators(file) + QStringLiteral("：3个字体，24个字符"));
    }
}

// File and folder dialogs start where the user chose last, not in the working folder.
void TestZafMainWindow::dialogsStartWhereTheUserWas()
{
    // The remembered folder is where the first dialogs start.
    rememberDialogFolder(m_p->sources);
    // Open has no queued answer, so it only records where its dialog started.
    m_window->actionOpen->trigger();
    QCOMPARE(m_p->prompt.dialogs.last().dir, m_p->sources);
    m_p->prompt.answer(m_p->project);
    m_window->actionNew->trigger();
    QCOMPARE(m_p->prompt.dialogs.last().dir, m_p->sources);
    // Once a project is open, picture and file dialogs start in the project folder.
    m_window->btnAddPic->click();
    QCOMPARE(m_p->prompt.dialogs.last().kind, QStringLiteral("openMany"));
    QCOMPARE(m_p->prompt.dialogs.last().dir, m_p->project);
    m_window->actionViewZaf->trigger();
    QCOMPARE(m_p->prompt.dialogs.last().dir, m_p->project);
    // Four dialogs in all: with a project open, adding pictures asks no folder.
    QCOMPARE(m_p->prompt.dialogs.size(), 4);
}

void TestZafMainWindow::readBackNamesFontsAsTheTable_data()
{
    QTest::addColumn<bool>("writtenHere");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("written here") << true << false << QString();
    // The %1 in the message is filled with the byte offset that readZaf reports.
    QTest::newRow("written here, damaged") << true << true << "字体5在第%1字节处的哈夫曼表无法还原";
    QTest::newRow("written elsewhere, damaged")
        << false << true << "字体1在第%1字节处的哈夫曼表无法还原";
}

// The file read back names its fonts as the table does, by font number, in its headings
// and its messages; a file from elsewhere counts them from 1. What lumo prints stays.
void TestZafMainWindow::readBackNamesFontsAsTheTable()
{
    QFETCH(bool, writtenHere);
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    QStringList pictures;
    // Pictures 5 and 9 become fonts 5 and 9, so the number and the position in the file differ.
    for (const char *name : { "5.png", "9.png" }) {
        writeGlyphSheet(m_p->source(QLatin1String(name)), { QRect(10, 10, 20, 20) });
        pictures.append(m_p->source(QLatin1String(name)));
    }
    m_p->prompt.answer(m_p->project);
    m_p->prompt.answer(pictures);
    m_window->btnAddPic->click();
    const QString file = m_p->dir.filePath(QStringLiteral("fonts.ZAF"));
    m_p->prompt.answer(file);
    m_window->actionGenerate->trigger();
    QVERIFY(QFile::exists(file));
    if (!writtenHere)
        m_window.reset(new MainWindow(nullptr, false));
    QByteArray bytes = fileBytes(file);
    if (damaged) {
        // Another encryption key in the first descriptor: its tables no longer restore.
        bytes[4096 + 1] = '\x5B';
        QString error;
        QVERIFY(writeWholeFile(file, bytes, &error));
    }
    m_p->prompt.messages.clear();
    m_p->prompt.answer(file);
    m_window->actionViewZaf->trigger();

    if (damaged) {
        const ZafFile zaf = readZaf(bytes);
        // The message names the font 5 or 1 according to the row, at the offset readZaf gives.
        QCOMPARE(messages(m_p->prompt),
            QStringList(QStringLiteral("warning|警告|无法回读ZAF文件 %1：\n")
                            .arg(QDir::toNativeSeparators(file))
                + message.arg(zaf.refusal.offset)));
        return;
    }
    QVERIFY(m_p->prompt.messages.isEmpty());
    const QVector<ZafFileFont> fonts = readZaf(bytes).fonts;
    // The sheet is headed by font number: position 0 is font 5 and position 1 is font 9.
    const QImage byNumber = drawZafSheet(fonts, -1, FrmZafSheet::headings([](int position) {
        return position == 0 ? 5 : 9;
    })).image;
    QCOMPARE(m_window->zafSheet()->sheetImage(), byNumber);
    // Headings counted from 1 must look different, or the check above would prove nothing.
    QVERIFY(byNumber != drawZafSheet(fonts, -1, FrmZafSheet::headings([](int position) {
        return position + 1;
    })).image);
}

void TestZafMainWindow::toolBarsShowEveryCommand_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// On a common laptop screen no tool bar hides a command behind its extension button, in
// either language.
void TestZafMainWindow::toolBarsShowEveryCommand()
{
    QFETCH(bool, english);
    QTranslator translator;
    if (english) {
        QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
        qApp->installTranslator(&translator);
    }
    MainWindow window(nullptr, false);
    qApp->removeTranslator(&translator);
    // A project deep in folders of long names fills the title bar.
    const QString folder = m_p->dir.filePath(QString(60, QLatin1Char('f')) + QLatin1Char('/')
        + QString(60, QLatin1Char('g')) + QStringLiteral("/项目"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window.workspace()->newProjectIn(folder));
    // The window is restored from maximized to a 1280 x 800 size.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.width(), 1280);
    // The menus and the second row of tool bars still let the window fit a small screen;
    // the side panel scrolls instead.
    QVERIFY2(window.minimumSizeHint().height() <= 600,
        qPrintable(QString::number(window.minimumSizeHint().height())));
    QCOMPARE(projectLabel(&window), QStringLiteral("      ") + window.workspace()->projectFile);
    QStringList hidden;
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        if (!bar->isVisible())
            continue;
        for (QAction *action : bar->actions()) {
            // A command moved into the extension menu has no widget, or only a hidden one.
            QWidget *button = bar->widgetForAction(action);
            if (!action->isSeparator() && (!button || !button->isVisible()))
                hidden.append(bar->objectName() + QLatin1Char(' ') + action->objectName());
        }
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
    // The drawing tools are among them.
    for (QAction *tool : { window.actionSelect, window.actionRect, window.actionRotatePoint,
             window.actionScan, window.actionMerge }) {
        bool shown = false;
        for (QToolBar *bar : window.findChildren<QToolBar *>())
            shown = shown || (bar->isVisible() && bar->actions().contains(tool));
        QVERIFY2(shown, qPrintable(tool->objectName()));
    }
}

// Every command of the tool bars and the buttons is in a menu too, with its keys.
void TestZafMainWindow::menusHoldEveryCommand()
{
    QList<QAction *> inMenus;
    for (QAction *title : m_window->mainMenuBar->actions()) {
        // Every menu title carries a mnemonic marked with &.
        QVERIFY2(title->text().contains(QLatin1Char('&')), qPrintable(title->text()));
        inMenus += title->menu()->actions();
    }
    QStringList missing;
    for (QAction *action : m_window->findChildren<QAction *>()) {
        const QString name = action->objectName();
        // The minimize, maximize and close controls of the title bar are exempt.
        const bool windowControl = action == m_window->actionMin || action == m_window->actionMax
            || action == m_window->actionClose;
        // Every other action whose name starts with "action" must be in one of the menus.
        if (name.startsWith(QLatin1String("action")) && !windowControl && !inMenus.contains(action))
            missing.append(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QVERIFY(inMenus.contains(m_window->alignActions.last()));
    // The picture buttons' keys belong to their commands, which the menus show.
    QCOMPARE(m_window->actionAddPic->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // With no project, the add-picture command from the menu asks for the project folder first, as
    // its button does.
    m_window->actionAddPic->trigger();
    QCOMPARE(dialogKinds(m_p->prompt), QStringList({ "directory" }));
}

QTEST_MAIN(TestZafMainWindow)
#include "tst_zafmainwindow.moc"
