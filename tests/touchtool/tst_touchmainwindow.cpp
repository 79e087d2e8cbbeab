/*
 * Qt Test cases that drive the touch tool's MainWindow through its widgets, actions and a
 * ScriptedPrompt that answers file dialogs, messages and forms from answers queued in advance.
 * Before each test, init gives it a fresh temporary folder as the working directory, a new prompt
 * and a new English window, and cleanup destroys them in reverse order. Most tests first build a
 * project with createPro, add pictures through btnAddPic and place touch areas with addArea. They
 * then check the property panel, the actions, zoom, language switching, the translation
 * catalogues, config generation and the opening of a damaged project file. Language tests install
 * a Chinese start-up catalogue before building a window, and remove it only after that window is
 * destroyed.
 */
#include "mainwindow.h"

#include "dlgnewpro.h"
#include "dlgpreview.h"
#include "dlgprorecord.h"
#include "drawscene.h"
#include "filebytes.h"
#include "findingsdialog.h"
#include "title.h"
#include "touchfixtures.h"
#include "touchrecord.h"
#include "touchresources.h"
#include "touchworkspace.h"
#include "usersettings.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace touchtool;

namespace {

// The texts the window shows in one language, whatever shows them.
struct ShownTexts
{
    // Like every entry that messages() returns, the refusal joins kind, title and text with '|'.
    QString refusal; // a folder that is a file, given for a new project
    QString preview; // the preview's title
    QString record; // the recent projects' title
    QString filter; // of the add-pictures dialog
    QString save; // the save question's first button
    QString finding; // the line of a finding before generating
};

// The finding expects page 1 of openProjectWithAreas: checkShownTexts gives area 1 at (100, 20)
// the command 0x1F that area 0 at (10, 20) already sends, so the two clash.
ShownTexts englishTexts()
{
    return { QStringLiteral("warning|create project|project path don't exist"),
        QStringLiteral("preview"), QStringLiteral("open record"),
        QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"), QStringLiteral("&Save"),
        QStringLiteral("page 1, area at (10, 20): it sends the command 0x001f, as the area at "
                       "(100, 20) does") };
}

// The same six texts as the Chinese catalogue gives them, in the struct's field order.
ShownTexts chineseTexts()
{
    return { QStringLiteral("warning|新建工程|工程路径不存在"), QStringLiteral("预览"),
        QStringLiteral("打开记录"), QStringLiteral("图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"),
        QStringLiteral("保存(&S)"),
        QStringLiteral("第 1 页，位于 (10, 20) 的触控区: 它发送命令 0x001f，与 (100, 20) "
                       "处的触控区相同") };
}

} // namespace

// QTest runs the private slots in declaration order, calling init before each one and cleanup
// after it; a slot with a _data twin runs once per row.
class TestTouchMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init.
    void initTestCase();
    void init();
    void cleanup();

    void frameHoldsTitleAndWindow();
    void newProjectInChosenFolder();
    void addPicturesShowsPages();
    void panelFollowsSelection();
    void sizeFieldsEditOnEveryKeystroke();
    void commandFieldTakesFourHexDigits();
    void spinBoxClampsTargetOfSelectedArea();
    void pickedPictureSetsTarget();
    void actionsFollowSelection();
    void zoomInThenOutRestoresScale();
    void languageSwitchTwiceReturns();
    void switchedLanguageStays_data();
    void switchedLanguageStays();
    void startUpLanguageShowsWhole_data();
    void startUpLanguageShowsWhole();
    void cataloguesHoldTheSameTexts();
    void workspaceMessagesInTheirOwnContext();
    void generateRefusesPageNumbers_data();
    void generateRefusesPageNumbers();
    void damagedProjectOpensWithWarning();
    void generateListsWarningsFirst();

private:
    // A project with pages 1 and 2; page 1 shown with three areas.
    void openProjectWithAreas();
    // Needs openProjectWithAreas to have run first, because it changes m_areas[1] and generates
    // from page 1.
    void checkShownTexts(const ShownTexts &expected);
    // Filled by openProjectWithAreas in the order area 0, 1, 2 and emptied by init, so an index is
    // valid only after that helper has run.
    QList<GraphicsRectItem *> m_areas;

    // Each of these three is owned here, rebuilt by init and released by cleanup.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<MainWindow> m_window;
};

void TestTouchMainWindow::initTestCase()
{
    // Done once, so that every window built later finds the touch resources already registered.
    initTouchResources();
}

void TestTouchMainWindow::init()
{
    // Recent projects and dialog folders of earlier tests do not count.
    userSettings().clear();
    // Replacing the pointer deletes any folder still held, so no files carry over from one test to
    // the next.
    m_dir.reset(new QTemporaryDir);
    // The recent-projects list lives in the working directory.
    QDir::setCurrent(m_dir->path());
    // The prompt exists before the window, so the window's first dialogs and messages can already
    // be answered from its queue.
    m_prompt.reset(new ScriptedPrompt);
    m_window.reset(new MainWindow);
    m_areas.clear();
}

void TestTouchMainWindow::cleanup()
{
    // The window goes first, then the prompt, and the temporary folder last, since the window's
    // files and the working directory lie in that folder.
    m_window.reset();
    m_prompt.reset();
    m_dir.reset();
}

// The folder chosen in the new-project dialog, not another of its fields, is where the
// project is made.
void TestTouchMainWindow::newProjectInChosenFolder()
{
    const QString folder = m_dir->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    // Set only once the timer has found the dialog; QVERIFY(shown) fails the test if the dialog
    // never became the active modal widget.
    bool shown = false;
    // A zero-delay timer fires only when an event loop runs, which here is inside the modal dialog
    // opened by trigger below, so the lambda acts on the open dialog.
    QTimer::singleShot(0, this, [this, folder, &shown] {
        auto *dialog = qobject_cast<DlgNewPro *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        // Queued before clicking the select button, so the folder picker it opens takes this
        // answer.
        m_prompt->answer(folder);
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("btnSelectPath")), Qt::LeftButton);
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    m_window->actionNew->trigger();
    QVERIFY(shown);
    // The project path is the folder that was picked, and the project file is written straight
    // into that folder.
    QCOMPARE(m_window->workspace()->projectPath, folder);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/LMprj.hmi")));
}

// Uses two 480x272 pictures named after their pages; area 0 gets target picture 2, animation page
// -1 and command 0x1F, while the other two areas keep addArea's defaults.
void TestTouchMainWindow::openProjectWithAreas()
{
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    m_window->workspace()->createPro(project);
    // Once a project is made, the status label shows the full path of its project file.
    QCOMPARE(m_window->lbl_status->text(), project + QStringLiteral("/LMprj.hmi"));
    for (const char *name : { "1.png", "2.png" })
        writePicture(m_dir->filePath(QLatin1String(name)), QSize(480, 272));
    // Both files are answered at once to the single add-pictures dialog that the click below
    // opens.
    m_prompt->answer(QStringList(
        { m_dir->filePath(QStringLiteral("1.png")), m_dir->filePath(QStringLiteral("2.png")) }));
    m_window->btnAddPic->click();
    QCOMPARE(m_window->tableWidget->rowCount(), 2);
    QVERIFY(m_window->currentScene());
    PageScene *scene = m_window->currentScene();
    m_areas = { addArea(scene, QPointF(10, 20), QSizeF(30, 40), 2, -1, 0x1F),
        addArea(scene, QPointF(100, 20), QSizeF(30, 40)),
        addArea(scene, QPointF(200, 20), QSizeF(30, 40)) };
}

// The window sits inside a frameless top-level frame, and the title bar moves that frame directly;
// before any project exists, the status reads "no project".
void TestTouchMainWindow::frameHoldsTitleAndWindow()
{
    QWidget *frame = m_window->frame();
    QVERIFY(frame->isWindow());
    QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->parentWidget(), frame);
    QCOMPARE(m_window->title->controlledWindow(), frame);
    QCOMPARE(m_window->title->style(), TitleStyle::Direct);
    QCOMPARE(m_window->lbl_status->text(), QStringLiteral("no project"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("MainWindow"));
}

// Column 0 holds the page number and column 1 the file name. Selecting row 1 makes page 2 current,
// and the view then shows that page's scene.
void TestTouchMainWindow::addPicturesShowsPages()
{
    openProjectWithAreas();
    QCOMPARE(m_window->tableWidget->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(m_window->tableWidget->item(1, 1)->text(), QStringLiteral("2.png"));
    QCOMPARE(m_window->graphicsView->scene(), m_window->currentScene());
    m_window->tableWidget->selectRow(1);
    QCOMPARE(m_window->workspace()->currentPage, 2);
    QCOMPARE(m_window->graphicsView->scene(), m_window->workspace()->pages.at(2)->scene.get());
}

// Selecting an area fills the panel from its fields, and the command is shown as lowercase hex
// without padding, so 0x1F reads "1f".
void TestTouchMainWindow::panelFollowsSelection()
{
    openProjectWithAreas();
    m_areas[0]->setSelected(true);
    QCOMPARE(m_window->txt_x->text(), QStringLiteral("10"));
    QCOMPARE(m_window->txt_h->text(), QStringLiteral("40"));
    QCOMPARE(m_window->sp_pixNum->value(), 2);
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("1f"));
    // With area 0 still selected, selecting area 1 leaves no single area to show, so x reads 0 and
    // the target reads -1.
    m_areas[1]->setSelected(true);
    QCOMPARE(m_window->txt_x->text(), QStringLiteral("0"));
    QCOMPARE(m_window->sp_pixNum->value(), -1);
    // No command and no area show the same: what the module gets, FFFF.
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("ffff"));
    // Resetting the panel for two areas writes nothing back: area 0 still has picNum 2.
    QCOMPARE(touchFields(m_areas[0])->picNum, 2);
}

// Width and x are applied on each keystroke, not on finishing the edit, and editing one of them
// leaves the other unchanged.
void TestTouchMainWindow::sizeFieldsEditOnEveryKeystroke()
{
    openProjectWithAreas();
    m_areas[0]->setSelected(true);
    m_window->txt_w->clear();
    // Once "12a" is typed the width is 12; Backspace then removes the a, and "0" makes the text
    // "120", so the width becomes 120.
    QTest::keyClicks(m_window->txt_w, QStringLiteral("12a"));
    QCOMPARE(m_areas[0]->width(), 12.0);
    QTest::keyClick(m_window->txt_w, Qt::Key_Backspace);
    QTest::keyClicks(m_window->txt_w, QStringLiteral("0"));
    QCOMPARE(m_areas[0]->width(), 120.0);
    QCOMPARE(m_areas[0]->pos(), QPointF(10, 20));
    m_window->txt_x->clear();
    QTest::keyClicks(m_window->txt_x, QStringLiteral("55"));
    QCOMPARE(m_areas[0]->pos(), QPointF(55, 20));
}

void TestTouchMainWindow::commandFieldTakesFourHexDigits()
{
    openProjectWithAreas();
    m_areas[0]->setSelected(true);
    m_window->txt_com->clear();
    // Only the first four characters are kept, with their case as typed, and they are read as hex:
    // "aB12f" becomes 0xAB12.
    QTest::keyClicks(m_window->txt_com, QStringLiteral("aB12f"));
    QCOMPARE(m_window->txt_com->text(), QStringLiteral("aB12"));
    QCOMPARE(touchFields(m_areas[0])->command, 0xAB12);
}

// A stored target above the spin box's maximum of 100 is clamped when the area is shown, and the
// clamped value is written back into the area.
void TestTouchMainWindow::spinBoxClampsTargetOfSelectedArea()
{
    openProjectWithAreas();
    touchFields(m_areas[1])->picNum = 250;
    m_areas[1]->setSelected(true);
    QCOMPARE(m_window->sp_pixNum->value(), 100);
    QCOMPARE(touchFields(m_areas[1])->picNum, 100);
    // The animation spin box writes the selected area's pressedPage directly.
    m_window->sp_cartoon->setValue(7);
    QCOMPARE(touchFields(m_areas[1])->pressedPage, 7);
}

// With a first argument of 1 the picked value sets picNum, clamped as in the spin box (250 becomes
// 100); with 2 it sets pressedPage, and -1 is accepted. With 3, picNum stays at 100.
void TestTouchMainWindow::pickedPictureSetsTarget()
{
    openProjectWithAreas();
    m_areas[0]->setSelected(true);
    m_window->selectedPic(1, 250);
    QCOMPARE(touchFields(m_areas[0])->picNum, 100);
    m_window->selectedPic(2, -1);
    QCOMPARE(touchFields(m_areas[0])->pressedPage, -1);
    m_window->selectedPic(3, 5);
    QCOMPARE(touchFields(m_areas[0])->picNum, 100);
}

void TestTouchMainWindow::actionsFollowSelection()
{
    // Actions change only when updateActions runs, so each check calls it first; with no page
    // shown, Rect and Copy are off while Paste is on.
    m_window->updateActions();
    QVERIFY(!m_window->actionRect->isEnabled());
    QVERIFY(!m_window->actionCopy->isEnabled());
    QVERIFY(m_window->actionPaste->isEnabled());
    openProjectWithAreas();
    // Refreshes the actions before each lookup, so that every check sees the current selection.
    const auto enabled = [this](const char *name) {
        m_window->updateActions();
        return m_window->findChild<QAction *>(QLatin1String(name))->isEnabled();
    };
    // Rect needs a shown page, Copy one selected area, align-left two areas and horizontal even
    // spacing three.
    QVERIFY(enabled("actionRect"));
    m_areas[0]->setSelected(true);
    QVERIFY(enabled("actionCopy"));
    QVERIFY(!enabled("actionAlignLeft"));
    m_areas[1]->setSelected(true);
    QVERIFY(enabled("actionAlignLeft"));
    QVERIFY(!enabled("actionAlignHorzEven"));
    m_areas[2]->setSelected(true);
    QVERIFY(enabled("actionAlignHorzEven"));

    // Delete removes all three selected areas and leaves a step to undo.
    m_window->actionDelete->trigger();
    QCOMPARE(m_window->currentScene()->selectedItems().size(), 0);
    QVERIFY(enabled("actionUndo"));
}

void TestTouchMainWindow::zoomInThenOutRestoresScale()
{
    openProjectWithAreas();
    m_window->updateActions();
    // One zoom-in multiplies the scale by 1.2 and one zoom-out divides it back. m22 is compared
    // with the starting m11, so the view must start and stay at the same scale on both axes.
    const double shown = m_window->graphicsView->transform().m11();
    m_window->actionZoomIn->trigger();
    QVERIFY(qFuzzyCompare(m_window->graphicsView->transform().m11(), shown * 1.2));
    m_window->actionZoomOut->trigger();
    QVERIFY(qFuzzyCompare(m_window->graphicsView->transform().m11(), shown));
    QVERIFY(qFuzzyCompare(m_window->graphicsView->transform().m22(), shown));
}

// The window starts in English. One switch changes the actions, the status, the title label and
// the window title to Chinese, and a second switch returns them to English.
void TestTouchMainWindow::languageSwitchTwiceReturns()
{
    QVERIFY(!MainWindow::chineseActive());
    m_window->switchLanguage();
    QVERIFY(MainWindow::chineseActive());
    QCOMPARE(m_window->actionNew->text(), QStringLiteral("新建"));
    QCOMPARE(m_window->lbl_status->text(), QStringLiteral("未打开工程"));
    QCOMPARE(m_window->title->titleLabel->text(), QStringLiteral("LumoQV指令集触控配置生成工具"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("LumoQV指令集触控配置生成工具v1.0"));
    m_window->switchLanguage();
    QVERIFY(!MainWindow::chineseActive());
    QCOMPARE(m_window->actionNew->text(), QStringLiteral("new"));
    QCOMPARE(m_window->lbl_status->text(), QStringLiteral("no project"));

    // With the Chinese catalogue of the start-up installed, the switch still gives English.
    QTranslator startUp;
    // Installed after the window was built: switching twice still ends in English, so the switch
    // follows the window's own language rather than the start-up catalogue.
    QVERIFY(loadCatalogue(&startUp, 0, touchCatalogue));
    qApp->installTranslator(&startUp);
    m_window->switchLanguage();
    m_window->switchLanguage();
    QCOMPARE(m_window->actionNew->text(), QStringLiteral("new"));
    // Removed so that later tests build their windows in English.
    qApp->removeTranslator(&startUp);
}

// Every text the window shows as it speaks: messages, dialogs, questions, findings.
void TestTouchMainWindow::checkShownTexts(const ShownTexts &expected)
{
    // Cleared so that only the refusal from the createPro below is compared.
    m_prompt->messages.clear();
    const QString file = m_dir->filePath(QStringLiteral("a-file"));
    QString error;
    QVERIFY(writeWholeFile(file, "x", &error));
    // The path names a plain file rather than a folder, so createPro refuses it with one warning.
    m_window->workspace()->createPro(file);
    QCOMPARE(messages(*m_prompt), QStringList { expected.refusal });
    QCOMPARE(DlgPreview().windowTitle(), expected.preview);
    QCOMPARE(DlgProRecord(nullptr, m_dir->filePath(QStringLiteral("record.txt"))).windowTitle(),
        expected.record);
    // Only the filter that the prompt recorded for the add-pictures dialog is checked here.
    m_window->btnAddPic->click();
    QCOMPARE(m_prompt->dialogs.last().filter, expected.filter);
    // The button's source text is the Chinese one, so looking it up in the Prompt context yields
    // the text for the active language.
    QCOMPARE(QCoreApplication::translate("Prompt", "保存(&S)"), expected.save);
    touchFields(m_areas[1])->command = 0x1F;
    QStringList listed;
    m_prompt->answer(QVariant::fromValue(FormScript([&listed](QDialog *form) {
        if (auto *dialog = qobject_cast<FindingsDialog *>(form))
            listed.append(dialog->list()->item(0)->text());
        // Returning false declines to go on, so generation stops after the findings list is shown.
        return false;
    })));
    m_window->actionGenerate->trigger();
    QCOMPARE(listed, QStringList { expected.finding });
}

void TestTouchMainWindow::switchedLanguageStays_data()
{
    QTest::addColumn<bool>("startUpChinese");
    QTest::newRow("started in English") << false;
    QTest::newRow("started in Chinese") << true;
}

// The language switched to is the window's from then on: not only the texts the switch
// sets again, but every message and dialog after it.
void TestTouchMainWindow::switchedLanguageStays()
{
    // Each row runs this test once: false keeps init's English window, and true rebuilds the
    // window under the Chinese catalogue.
    QFETCH(bool, startUpChinese);
    QTranslator startUp;
    if (startUpChinese) {
        // The window is destroyed before the catalogue is installed, and the new window then
        // starts up in Chinese.
        m_window.reset();
        QVERIFY(loadCatalogue(&startUp, 0, touchCatalogue));
        qApp->installTranslator(&startUp);
        m_window.reset(new MainWindow);
    }
    QCOMPARE(MainWindow::chineseActive(), startUpChinese);
    openProjectWithAreas();
    m_window->switchLanguage();
    // After one switch, every text is in the other language, not only the texts that the switch
    // sets again.
    checkShownTexts(startUpChinese ? englishTexts() : chineseTexts());
    m_window->switchLanguage();
    checkShownTexts(startUpChinese ? chineseTexts() : englishTexts());
    // The window is destroyed while the catalogue is still installed, and the catalogue is removed
    // before the local translator goes out of scope.
    m_window.reset();
    qApp->removeTranslator(&startUp);
}

void TestTouchMainWindow::startUpLanguageShowsWhole_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

// As started, each language shows whole: the English window has no Chinese dialog, the
// Chinese window no English title.
void TestTouchMainWindow::startUpLanguageShowsWhole()
{
    // Same setup as switchedLanguageStays but with no switch, so each language is checked exactly
    // as it starts up.
    QFETCH(bool, chinese);
    QTranslator startUp;
    if (chinese) {
        m_window.reset();
        QVERIFY(loadCatalogue(&startUp, 0, touchCatalogue));
        qApp->installTranslator(&startUp);
        m_window.reset(new MainWindow);
    }
    openProjectWithAreas();
    checkShownTexts(chinese ? chineseTexts() : englishTexts());
    m_window.reset();
    qApp->removeTranslator(&startUp);
}

// Whichever catalogue is asked first, it answers for every text: the two hold the same.
void TestTouchMainWindow::cataloguesHoldTheSameTexts()
{
    // Reads a .ts file as XML and pairs each source text with the most recent context name before
    // it. For example, "open" under touchtool::MainWindow gives "touchtool::MainWindow|open". The
    // list is sorted, so order in the file does not matter.
    const auto texts = [](const QString &name) {
        QFile file(QStringLiteral(LUMO_TOUCH_CATALOGUES "/") + name);
        // A missing file yields an empty list, and the QVERIFY on the English list below catches
        // that case.
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        QXmlStreamReader xml(&file);
        QStringList found;
        QString context;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                found.append(context + QLatin1Char('|') + xml.readElementText());
        }
        found.sort();
        return found;
    };
    const QStringList english = texts(QStringLiteral("en.ts"));
    QVERIFY(!english.isEmpty());
    // Equal lists mean both catalogues carry the same texts in the same contexts.
    QCOMPARE(texts(QStringLiteral("cn.ts")), english);
}

// The workspace's messages are translated in its own context, in both catalogues; the
// window's context keeps only what the window itself shows.
void TestTouchMainWindow::workspaceMessagesInTheirOwnContext()
{
    QTranslator chinese;
    QVERIFY(loadCatalogue(&chinese, 0, touchCatalogue));
    // Workspace texts are found under the TouchWorkspace context.
    QCOMPARE(chinese.translate("TouchWorkspace", "project path don't exist"),
        QStringLiteral("工程路径不存在"));
    QCOMPARE(chinese.translate("TouchWorkspace", "Qt Drawing"), QStringLiteral("提示"));
    QCOMPARE(chinese.translate("TouchWorkspace", "open"), QStringLiteral("打开"));
    // A text that both show, such as "open", is present in both contexts.
    QCOMPARE(chinese.translate("touchtool::MainWindow", "open"), QStringLiteral("打开"));
    // A workspace-only text has no entry in the window's context, so translate returns an empty
    // string.
    QCOMPARE(chinese.translate("touchtool::MainWindow", "project path don't exist"), QString());

    QTranslator english;
    // The compiled English catalogue comes from the resources that initTestCase registered.
    QVERIFY(english.load(QStringLiteral(":/translate/en.qm")));
    QCOMPARE(
        english.translate("TouchWorkspace", "Lumo hmi config"), QStringLiteral("Lumo hmi config"));
    QCOMPARE(english.translate("touchtool::MainWindow", "Lumo hmi config"), QString());
}

void TestTouchMainWindow::generateRefusesPageNumbers_data()
{
    // An empty warning means generation must succeed. Page 65279 with targets 32767 marks the
    // largest accepted values, while 65280, 99999 and 32768 each lie one step or more past a
    // limit.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("picNum");
    QTest::addColumn<int>("catoonNum");
    QTest::addColumn<QString>("warning"); // empty: generated
    QTest::newRow("largest pages") << 65279 << 32767 << 32767 << QString();
    QTest::newRow("no targets") << 0 << -1 << -1 << QString();
    QTest::newRow("page 0xFF00")
        << 65280 << 1 << 1
        << "Page 65280, area at (10, 20): the page number 65280 cannot be stored. Pages with "
           "touch areas run from 0 to 65279 (0xFEFF): the field holds 16 bits, and a record "
           "starting with the byte FF is read as the end mark FF FF.";
    QTest::newRow("jump 99999")
        << 4 << 99999 << -1
        << "Page 4, area at (10, 20): the jump page 99999 cannot be stored. Jump pages run from "
           "0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed "
           "number.";
    QTest::newRow("pressed look 32768")
        << 4 << 2 << 32768
        << "Page 4, area at (10, 20): the animation page 32768 cannot be stored. Animation "
           "pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back "
           "as a signed number.";
}

void TestTouchMainWindow::generateRefusesPageNumbers()
{
    QFETCH(int, page);
    QFETCH(int, picNum);
    QFETCH(int, catoonNum);
    QFETCH(QString, warning);
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    m_window->workspace()->createPro(project);
    // The picture is named after the page, so adding it creates that page number.
    const QString picture = m_dir->filePath(QStringLiteral("%1.png").arg(page));
    writePicture(picture, QSize(480, 272));
    m_prompt->answer(QStringList { picture });
    m_window->btnAddPic->click();
    QVERIFY(m_window->workspace()->pages.count(page));
    addArea(m_window->workspace()->pages.at(page)->scene.get(), QPointF(10, 20), QSizeF(30, 40),
        picNum, catoonNum, 0x1F);
    const QString config = project + QStringLiteral("/HmiConfig.bin");
    // Written before generating, so a refused run can be seen to leave the old file unchanged.
    const QByteArray earlier("written before");
    QString error;
    QVERIFY(writeWholeFile(config, earlier, &error));
    m_prompt->messages.clear();

    // The targets are pages the project lacks: a warning to go on past.
    m_prompt->answer(generateAnyway());
    m_window->actionGenerate->trigger();
    // A refused page number gives one warning and writes no file, so the earlier bytes remain.
    if (!warning.isEmpty()) {
        QCOMPARE(messages(*m_prompt),
            QStringList { QStringLiteral("warning|generate hmi config file|") + warning });
        QCOMPARE(fileBytes(config), earlier);
        return;
    }
    // On success, one "about" message names the file and the project folder in native separators.
    QCOMPARE(messages(*m_prompt),
        QStringList { QStringLiteral("about|generate hmi config file|generate ok: HmiConfig.bin "
                                     "in folder ")
            + QDir::toNativeSeparators(project) });
    const QVector<TouchRecord> records = decodeTouchFile(fileBytes(config));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().page, page);
    // The targets are stored in 16 bits and read back as signed, so a stored -1 becomes 0xFFFF and
    // signed16 turns it back into -1.
    QCOMPARE(signed16(records.first().picNum), picNum);
    QCOMPARE(signed16(records.first().pressedPage), catoonNum);
}

// Two areas of a page that send one command build, but the module cannot tell them apart:
// the window lists that before generating, shows the areas on a double click, and writes
// the file only when told to go on anyway. The area added last lies on top.
void TestTouchMainWindow::generateListsWarningsFirst()
{
    // The page is 0, taken from the picture named 0.png.
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    m_window->workspace()->createPro(project);
    const QString picture = m_dir->filePath(QStringLiteral("0.png"));
    writePicture(picture, QSize(480, 272));
    m_prompt->answer(QStringList { picture });
    m_window->btnAddPic->click();
    PageScene *scene = m_window->workspace()->pages.at(0)->scene.get();
    GraphicsRectItem *first = addArea(scene, QPointF(10, 20), QSizeF(30, 40), -1, -1, 0x1F);
    GraphicsRectItem *second = addArea(scene, QPointF(100, 20), QSizeF(30, 40), -1, -1, 0x1F);
    const QString config = project + QStringLiteral("/HmiConfig.bin");

    QStringList listed;
    QList<QGraphicsItem *> selected;
    // For the first run the script records every listed finding, double-clicks the first one, and
    // keeps the selection that results.
    m_prompt->answer(QVariant::fromValue(FormScript([&](QDialog *form) {
        auto *dialog = qobject_cast<FindingsDialog *>(form);
        for (int row = 0; dialog && row < dialog->list()->count(); ++row)
            listed.append(dialog->list()->item(row)->text());
        scene->clearSelection();
        if (dialog)
            emit dialog->list()->itemDoubleClicked(dialog->list()->item(0));
        // The double click selects both clashing areas, not only the one named first.
        selected = scene->selectedItems();
        // Declining here means no file is written, which the check on config below confirms.
        return false;
    })));
    m_window->actionGenerate->trigger();
    QCOMPARE(listed,
        QStringList { QStringLiteral("page 0, area at (10, 20): it sends the command 0x001f, as "
                                     "the area at (100, 20) does") });
    QCOMPARE(QSet<QGraphicsItem *>(selected.begin(), selected.end()),
        QSet<QGraphicsItem *>({ first, second }));
    QVERIFY(!QFileInfo::exists(config));

    // Accepting goes on anyway, so the file is written with both areas as two records.
    m_prompt->answer(QVariant::fromValue(FormScript([](QDialog *) { return true; })));
    m_window->actionGenerate->trigger();
    QCOMPARE(decodeTouchFile(fileBytes(config)).size(), 2);
}

// The window opens what it can of a damaged project, as it always did, and says what it
// made up or left out, each at its line.
void TestTouchMainWindow::damagedProjectOpensWithWarning()
{
    // The project file is written by hand with four problems: a non-numeric picNum, an unknown
    // element, a repeated canvas key and an x value out of range.
    const QString file = m_dir->filePath(QStringLiteral("LMprj.hmi"));
    // Its pictures are found in its images folder: the one warning is about the file itself.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("images")));
    for (const char *name : { "images/1.png", "images/2.png" })
        writePicture(m_dir->filePath(QLatin1String(name)));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE Lumo_ZAF_Tool>\n"
              "<scenes>\n"
              "    <canvas width=\"480\" height=\"272\" file=\"/nowhere/1.png\" key=\"1\">\n"
              "        <rect rotate=\"0\" x=\"10\" y=\"20\" z=\"0\" width=\"30\" height=\"5\" "
              "picNum=\"4h\" catoonNum=\"0\" commond=\"4660\"/>\n"
              "        <rekt rotate=\"0\" x=\"50\" y=\"20\" z=\"0\" width=\"30\" height=\"5\"/>\n"
              "    </canvas>\n"
              "    <canvas width=\"480\" height=\"272\" file=\"/nowhere/2.png\" key=\"1\">\n"
              "        <rect rotate=\"0\" x=\"70011\" y=\"20\" z=\"0\" width=\"30\" height=\"5\" "
              "picNum=\"7\" catoonNum=\"0\" commond=\"1\"/>\n"
              "    </canvas>\n"
              "</scenes>\n");
    out.close();
    m_prompt->answer(file);
    m_window->actionOpen->trigger();

    // The later canvas replaced the earlier one, as it always did.
    const PageMap &pages = m_window->workspace()->pages;
    // Both canvases have key 1, so only page 1 remains, holding the second canvas's single area.
    QCOMPARE(pageNumbers(pages), QList<int>({ 1 }));
    QList<QGraphicsItem *> areas;
    // Only items of ShapeType are counted as areas.
    for (QGraphicsItem *item : pages.at(1)->scene->items())
        if (item->type() == ShapeType)
            areas.append(item);
    QCOMPARE(areas.size(), 1);
    // The out-of-range x is still loaded as written; it is reported in the warning, not rejected.
    QCOMPARE(areas.first()->pos().x(), 70011.0);

    // All problems are reported in one message, each with its line and column in the file.
    QCOMPARE(m_prompt->messages.size(), 1);
    const ScriptedPrompt::Message &warning = m_prompt->messages.first();
    QCOMPARE(warning.kind, QStringLiteral("warning"));
    QCOMPARE(warning.title, QStringLiteral("Qt Drawing"));
    QVERIFY2(
        warning.text.startsWith(
            QStringLiteral("Some of project file %1 could not be read as it stands").arg(file)),
        qPrintable(warning.text));
    for (const char *expected : { "line 5, column 109: picNum=\"4h\" is not a number",
             "line 6, column 68: unknown element rekt where a shape is expected",
             "line 8, column 67: a second canvas with key 1 replaces the one at line 4",
             "line 9, column 108: x=\"70011\" is outside -32768 ... 65535" })
        QVERIFY2(warning.text.contains(QLatin1String(expected)), qPrintable(warning.text));
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTouchMainWindow)
#include "tst_touchmainwindow.moc"
