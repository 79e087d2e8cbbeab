/*
 * Drives the KPX tool's main window through QtTest: its starting layout, the sound modes, choosing
 * input files, generating output, warnings, translations, remembered state, keyboard shortcuts and
 * fitting the screen. Tests that open dialogs build a ScriptedPrompt first, queue with answer()
 * the path each dialog should return, and afterwards inspect the dialogs and messages it recorded.
 * Expected output is rebuilt with buildKpx from the same inputs and the time stored in the written
 * file's header, so every byte can be compared. Settings are redirected to a temporary folder once
 * and cleared before each test, so remembered state carries over only between windows built within
 * the same test.
 */
#include "kpxbuilder.h"
#include "kpxresources.h"
#include "about.h"
#include "dialogfolder.h"
#include "mainwindow.h"
#include "pathlabel.h"
#include "scriptedprompt.h"
#include "title.h"
#include "unwritable.h"
#include "usersettings.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace kpxtool;

namespace {

// Builds the example touch input as three 16-byte records, 48 bytes in all; each has a two-byte
// prefix followed by fourteen copies of one fill byte, and each record uses a different fill byte.
QByteArray touchFile()
{
    // QByteArray(14, c) repeats one byte, so 2 + 14 keeps each record exactly 16 bytes long.
    QByteArray touch = QByteArray::fromHex("0000") + QByteArray(14, '\x21');
    touch += QByteArray::fromHex("0002") + QByteArray(14, '\x22');
    touch += QByteArray::fromHex("FE00") + QByteArray(14, '\x23');
    return touch;
}

// Builds a 64-byte example variable file. Byte 9 holds the highest page, so any file shorter than
// 10 bytes cannot hold that field; shortVariableFileIsRefused relies on this with a 9-byte file.
QByteArray variableFile()
{
    QByteArray vars(64, '\0');
    vars[9] = 3; // highest page 3
    // Four bytes per page start at offset 16, so page 1's entry covers bytes 20 to 23.
    vars[16 + 4 * 1] = 1;
    vars[16 + 4 * 1 + 3] = 32; // page 1: one record at offset 32
    // Fills bytes 32 to 63 with their own index, so a misplaced or truncated copy of this record
    // shows up in the byte comparison.
    for (int i = 32; i < 64; ++i)
        vars[i] = char(i);
    return vars;
}

// Writes bytes to name inside dir and returns the full path. A failed open or a short write stops
// the whole test run rather than letting a later comparison fail for an unrelated reason.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A missing or unreadable file gives an empty array, which then fails the byte comparison instead
// of crashing the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The time a written KPX file was made, from its header.
QDateTime stampOf(const QByteArray &kpx)
{
    // Six header bytes starting at offset 18 hold the year after 2000, then month, day, hour,
    // minute and second; the time therefore has one-second resolution.
    const QByteArray stamp = kpx.mid(18, 6);
    return QDateTime(
        QDate(2000 + stamp[0], stamp[1], stamp[2]), QTime(stamp[3], stamp[4], stamp[5]));
}

// What the builder makes of the example files, with the window's default settings, at the
// time `kpx` was made.
QByteArray kpxOf(bool touch, bool variables, const QByteArray &kpx)
{
    // Leaves a source empty when it is not included, so the result depends only on the two flags.
    KpxSources sources;
    sources.touchIncluded = touch;
    sources.touch = touch ? touchFile() : QByteArray();
    sources.variablesIncluded = variables;
    sources.variables = variables ? variableFile() : QByteArray();
    // Uses the written file's own time, so the only thing left to differ is content; a default
    // KpxSettings matches a window whose settings were never changed.
    return buildKpx(sources, KpxSettings(), stampOf(kpx)).bytes;
}

} // namespace

// Test class run by QtTest; each private slot is one test, and init() runs before every one of
// them.
class TestKpxWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startState();
    // QtTest calls a slot once for each row that its matching _data slot adds, fetching the row's
    // columns with QFETCH.
    void soundModeHidesSpeakerFields_data();
    void soundModeHidesSpeakerFields();
    void choosingFileIncludesIt_data();
    void choosingFileIncludesIt();
    void cancelledDialogKeepsChoice();
    void untickedFileIsLeftOut();
    void missingInputFile_data();
    void missingInputFile();
    void generationWritesBuilderBytes();
    void cancelledSaveWritesNothing();
    void shortVariableFileIsRefused();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void englishCatalogue();
    void titlesAgree_data();
    void titlesAgree();
    void fileFilterIsNamed_data();
    void fileFilterIsNamed();
    void dialogsStartWhereUserWas_data();
    void dialogsStartWhereUserWas();
    void catalogueKeepsEntries_data();
    void catalogueKeepsEntries();
    void mnemonicsOpenDialogs_data();
    void mnemonicsOpenDialogs();
    void refusalInEnglish();

    void remembersBetweenRuns();
    void longPathShortenedInMiddle();
    void typedNameGetsSuffix_data();
    void typedNameGetsSuffix();
    void ctrlGGenerates();
    void aboutNamesVersionAndIcons_data();
    void aboutNamesVersionAndIcons();
    void windowFitsScreen();

private:
    // Temporary folder that holds the INI settings for the whole run; it lives as long as the test
    // object, so the redirect set in initTestCase stays valid until the end.
    QTemporaryDir m_settings;
};

void TestKpxWindow::initTestCase()
{
    // Both resource sets are initialised once, before any test builds a window.
    initShellResources();
    initKpxResources();
    // The user's own settings stay out of the tests, and the tests out of them.
    QVERIFY(m_settings.isValid());
    // Every QSettings in IniFormat and UserScope now reads and writes inside the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestKpxWindow::init()
{
    // Clears the program's INI settings and the shared user settings before each test, so every
    // test starts from defaults. Tests that check remembering build a second window inside the
    // same test to see what carried over.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QStringLiteral("KPXTool"))
        .clear();
    userSettings().clear();
}

void TestKpxWindow::startState()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("KPX工具"));
    // Masks out the Qt::Window bit so that only the frameless and title-button hints are compared.
    QCOMPARE(window.windowFlags() & ~Qt::Window,
        Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint);
    // Fixed at 1000 x 620 where the screen has room; the offscreen screen is smaller.
    const QSize fixed = QSize(1000, 620).boundedTo(window.screen()->availableGeometry().size());
    QCOMPARE(window.minimumSize(), fixed);
    QCOMPARE(window.maximumSize(), fixed);
    // The central widget keeps its designed width of 1000 even when the window itself is bounded
    // smaller; windowFitsScreen checks that the rest can then be scrolled into view.
    QCOMPARE(window.findChild<QWidget *>("centralwidget")->width(), 1000);
    QVERIFY(!window.windowIcon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Speaker mode is the default, so the four speaker fields start visible.
    QVERIFY(window.speakerButton->isChecked());
    QVERIFY(!window.buzzerButton->isChecked() && !window.silentButton->isChecked());
    for (QWidget *field : std::initializer_list<QWidget *> { window.audioFileIdLabel,
             window.audioIdLabel, window.audioFileIdBox, window.audioIdBox })
        QVERIFY(field->isVisible());
    QCOMPARE(window.pageFileIdBox->value(), 32);
    QCOMPARE(window.startPageIdBox->value(), 0);
    // The audio file ID box allows -1 as well as ordinary IDs up to 65534.
    QCOMPARE(window.audioFileIdBox->minimum(), -1);
    QCOMPARE(window.audioFileIdBox->maximum(), 65534);
    QVERIFY(!window.touchIncluded->isChecked() && !window.variablesIncluded->isChecked());
    // Both the shown text and the stored path start empty when nothing has been remembered.
    QVERIFY(window.touchPathLabel->text().isEmpty() && window.variablesPathLabel->text().isEmpty());
    QVERIFY(window.touchPathLabel->path().isEmpty() && window.variablesPathLabel->path().isEmpty());

    // The title's own fixed height wins over the form's 40, and it never offers maximise.
    QCOMPARE(window.titleBar->geometry(), QRect(0, 0, 1001, 50));
    QVERIFY(!window.titleBar->btnMax->isVisible());
    QCOMPARE(window.titleBar->titleLabel->text(), QStringLiteral("KPX工具"));
    QCOMPARE(window.generateButton->geometry(), QRect(400, 550, 200, 40));
    QCOMPARE(window.soundPanel->geometry(), QRect(510, 310, 414, 208));
}

void TestKpxWindow::soundModeHidesSpeakerFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("visible");
    // Radio buttons are found by object name: "radioButton" is buzzer, "radioButton_3" silent and
    // "radioButton_2" speaker.
    QTest::newRow("buzzer") << "radioButton" << false;
    QTest::newRow("silent") << "radioButton_3" << false;
    QTest::newRow("speaker again") << "radioButton_2" << true;
}

void TestKpxWindow::soundModeHidesSpeakerFields()
{
    QFETCH(QString, button);
    QFETCH(bool, visible);
    MainWindow window;
    window.show();
    // Values set before switching modes must survive being hidden and shown again; the checks
    // after the loop compare them.
    window.audioFileIdBox->setValue(-1);
    window.audioIdBox->setValue(9);
    window.buzzerButton->click(); // start from a hidden state so "speaker" has work to do
    window.findChild<QRadioButton *>(button)->click();
    for (QWidget *field : std::initializer_list<QWidget *> { window.audioFileIdLabel,
             window.audioIdLabel, window.audioFileIdBox, window.audioIdBox })
        QCOMPARE(field->isVisible(), visible);
    QCOMPARE(window.audioFileIdBox->value(), -1);
    QCOMPARE(window.audioIdBox->value(), 9);
}

void TestKpxWindow::choosingFileIncludesIt_data()
{
    QTest::addColumn<bool>("touch");
    QTest::newRow("touch file") << true;
    QTest::newRow("variable file") << false;
}

// A file the user has just chosen goes into the next KPX file, and is still chosen and
// included at the next start.
void TestKpxWindow::choosingFileIncludesIt()
{
    QFETCH(bool, touch);
    // Picks an input file name and contents from the row; the other file stays unchosen, so only
    // one box should become ticked.
    QTemporaryDir dir;
    const QString input = touch ? writeFile(dir, QStringLiteral("13.bin"), touchFile())
                                : writeFile(dir, QStringLiteral("14.bin"), variableFile());
    const QString output = dir.filePath(QStringLiteral("out.KPX"));
    {
        ScriptedPrompt prompt;
        MainWindow window;
        // The answer is queued before the click, because the click opens the dialog and takes the
        // next queued answer.
        prompt.answer(input);
        (touch ? window.openTouchButton : window.openVariablesButton)->click();
        QCOMPARE(window.touchIncluded->isChecked(), touch);
        QCOMPARE(window.variablesIncluded->isChecked(), !touch);
        prompt.answer(output);
        window.generateButton->click();
        // Exactly one information message means generation succeeded and was not preceded by a
        // warning.
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages[0].kind, QStringLiteral("information"));
        const QByteArray written = readFile(output);
        // Comparing hex strings with spaces makes any mismatch print as a readable list of bytes.
        QCOMPARE(written.toHex(' '), kpxOf(touch, !touch, written).toHex(' '));
    }
    MainWindow window;
    QCOMPARE(window.touchIncluded->isChecked(), touch);
    QCOMPARE(window.variablesIncluded->isChecked(), !touch);
    QCOMPARE((touch ? window.touchPathLabel : window.variablesPathLabel)->path(), input);
}

// Cancelling a file dialog leaves the file chosen before, and whether it is included, as
// they were.
void TestKpxWindow::cancelledDialogKeepsChoice()
{
    // The first two answers choose both files; an empty answer later acts as a cancelled dialog.
    ScriptedPrompt prompt;
    MainWindow window;
    prompt.answer(QStringLiteral("/some/13.bin"));
    prompt.answer(QStringLiteral("/some/14.bin"));
    window.openTouchButton->click();
    window.openVariablesButton->click();
    // Unticking the variables file after choosing it checks that a cancel also keeps an explicit
    // untick.
    window.variablesIncluded->setChecked(false);

    prompt.answer(QString());
    window.openTouchButton->click();
    prompt.answer(QString());
    window.openVariablesButton->click();
    // Two choices plus two cancels make four dialogs; a cancel is still recorded as a dialog.
    QCOMPARE(prompt.dialogs.size(), 4);
    QCOMPARE(window.touchPathLabel->path(), QStringLiteral("/some/13.bin"));
    QCOMPARE(window.variablesPathLabel->path(), QStringLiteral("/some/14.bin"));
    QVERIFY(window.touchIncluded->isChecked());
    QVERIFY(!window.variablesIncluded->isChecked());
    QCOMPARE(prompt.dialogs[0].kind, QStringLiteral("open"));
    // Open dialogs are shown with an empty caption.
    QCOMPARE(prompt.dialogs[0].caption, QString());

    // Nor does a cancelled dialog lose the choice for the next start.
    MainWindow next;
    QCOMPARE(next.touchPathLabel->path(), QStringLiteral("/some/13.bin"));
    QVERIFY(next.touchIncluded->isChecked());
}

// A chosen file can still be left out: unticked, the KPX file is made without it, and it
// stays unticked at the next start.
void TestKpxWindow::untickedFileIsLeftOut()
{
    QTemporaryDir dir;
    const QString touchPath = writeFile(dir, QStringLiteral("13.bin"), touchFile());
    const QString output = dir.filePath(QStringLiteral("out.KPX"));
    ScriptedPrompt prompt;
    MainWindow window;
    prompt.answer(touchPath);
    window.openTouchButton->click();
    // click() toggles the tick that choosing the file had set, exactly as a user's click would.
    window.touchIncluded->click();
    QVERIFY(!window.touchIncluded->isChecked());
    prompt.answer(output);
    window.generateButton->click();
    const QByteArray written = readFile(output);
    // With no input included, the written file is 256 bytes.
    QCOMPARE(written.size(), 256);
    QCOMPARE(written.toHex(' '), kpxOf(false, false, written).toHex(' '));

    MainWindow next;
    QVERIFY(!next.touchIncluded->isChecked());
    QCOMPARE(next.touchPathLabel->path(), touchPath);
}

void TestKpxWindow::missingInputFile_data()
{
    // Shared ending of the touch-file warnings, appended to each touch row's message below.
    const QString touchHint = QStringLiteral(
        "\n请用“打开13触控文件”选择文件，或取消勾选“13触控文件是否存在”，不带此文件生成。");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QString>("touchPath");
    QTest::addColumn<QString>("variablePath");
    QTest::addColumn<QString>("message");
    // An empty path is reported as "not chosen" before any file access is tried.
    QTest::newRow("touch file with empty path")
        << true << QString() << QString() << QStringLiteral("尚未选择13触控文件。") + touchHint;
    QTest::newRow("touch file missing") << true << QStringLiteral("/no/such/13.bin") << QString()
                                        << QStringLiteral("找不到13触控文件：\n")
            + QDir::toNativeSeparators("/no/such/13.bin") + touchHint;
    // "/" exists but is a folder, so reading it fails and the message carries the system's error
    // text in brackets.
    QTest::newRow("touch file is a folder") << true << QStringLiteral("/") << QString()
                                            << QStringLiteral("无法读取13触控文件：\n")
            + QDir::toNativeSeparators("/") + QStringLiteral("\n（Is a directory）") + touchHint;
    // The variable row has its own hint text, naming the variables button and tick box.
    QTest::newRow("variable file missing")
        << false << QString() << QStringLiteral("/no/14.bin")
        << QStringLiteral("找不到14变量文件：\n") + QDir::toNativeSeparators("/no/14.bin")
            + QStringLiteral("\n请用“打开14变量文件”选择文件，"
                             "或取消勾选“14变量文件是否存在”，不带此文件生成。");
}

// An included file that cannot be read is named with its path and what to do, as a
// warning; nothing is written.
void TestKpxWindow::missingInputFile()
{
    QFETCH(bool, touch);
    QFETCH(QString, touchPath);
    QFETCH(QString, variablePath);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    MainWindow window;
    // Touch rows leave the variables file unticked, so only the file under test can raise the
    // warning.
    window.touchIncluded->setChecked(touch);
    window.touchPathLabel->setPath(touchPath);
    // The variables file is ticked only when the row gives it a path.
    window.variablesIncluded->setChecked(!variablePath.isEmpty());
    window.variablesPathLabel->setPath(variablePath);
    window.generateButton->click();
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].kind, QStringLiteral("warning"));
    QCOMPARE(prompt.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(prompt.messages[0].text, message);
    // No dialogs at all shows that inputs are checked before the save dialog is opened.
    QVERIFY(prompt.dialogs.isEmpty()); // no save dialog after a missing input
}

void TestKpxWindow::generationWritesBuilderBytes()
{
    QTemporaryDir dir;
    const QString touchPath = writeFile(dir, QStringLiteral("13.bin"), touchFile());
    const QString variablePath = writeFile(dir, QStringLiteral("14.bin"), variableFile());
    const QString output = dir.filePath(QStringLiteral("out.KPX"));
    // An existing output file with different content must be replaced whole; any leftover tail
    // would fail the byte comparison below.
    writeFile(dir, QStringLiteral("out.KPX"), "an older file, replaced whole");

    ScriptedPrompt prompt;
    MainWindow window;
    prompt.answer(touchPath);
    window.openTouchButton->click();
    prompt.answer(variablePath);
    window.openVariablesButton->click();
    // Choosing a file already ticks it; setting the ticks again makes the test independent of
    // that.
    window.touchIncluded->setChecked(true);
    window.variablesIncluded->setChecked(true);
    window.pageFileIdBox->setValue(7);
    window.startPageIdBox->setValue(3);
    // -1 is the lowest value the audio file ID box accepts; see startState.
    window.audioFileIdBox->setValue(-1);
    window.audioIdBox->setValue(5);
    prompt.answer(output);
    // Taken just before the click, to check that the header time is close to the moment of
    // generation.
    const QDateTime before = QDateTime::currentDateTime();
    window.generateButton->click();

    QCOMPARE(prompt.dialogs.last().kind, QStringLiteral("save"));
    QCOMPARE(prompt.dialogs.last().filter, QStringLiteral("*.KPX"));
    QCOMPARE(prompt.dialogs.last().caption, QString());
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].title, QStringLiteral("提示"));
    QCOMPARE(prompt.messages[0].text,
        QStringLiteral("KPX文件生成完成！\n") + QDir::toNativeSeparators(output));
    // A first save starts beside the inputs with a name of its own.
    QCOMPARE(prompt.dialogs.last().dir, dir.filePath(QStringLiteral("startup.KPX")));

    const QByteArray written = readFile(output);
    const QDateTime stamped = stampOf(written);
    // The absolute difference allows for the header's one-second resolution and for the click
    // taking time.
    QVERIFY(qAbs(stamped.secsTo(before)) <= 2);

    KpxSources sources;
    sources.touchIncluded = true;
    sources.touch = touchFile();
    sources.variablesIncluded = true;
    sources.variables = variableFile();
    KpxSettings settings;
    settings.pageFileId = 7;
    settings.startPageId = 3;
    settings.audioFileId = -1;
    settings.audioId = 5;
    // Rebuilding with the same settings and the file's own time must give identical bytes.
    QCOMPARE(written.toHex(' '), buildKpx(sources, settings, stamped).bytes.toHex(' '));

    // Buzzer mode ignores the hidden speaker fields.
    window.buzzerButton->click();
    // The same output path is answered again, so the file written above is replaced.
    prompt.answer(output);
    window.generateButton->click();
    // Bytes 28 to 31 must all be 0xFF, though the speaker fields still hold -1 and 5.
    QCOMPARE(readFile(output).mid(28, 4), QByteArray(4, '\xFF'));
}

void TestKpxWindow::cancelledSaveWritesNothing()
{
    ScriptedPrompt prompt;
    MainWindow window;
    // Nothing is included by default, so the click goes straight to the save dialog, which is
    // cancelled here.
    prompt.answer(QString());
    window.generateButton->click();
    QCOMPARE(prompt.dialogs.size(), 1);
    // A cancelled save neither writes a file nor shows any message.
    QVERIFY(prompt.messages.isEmpty());
}

void TestKpxWindow::shortVariableFileIsRefused()
{
    QTemporaryDir dir;
    // Nine bytes end before byte 9, where variableFile keeps the highest page, so the builder has
    // no such field to read.
    const QString path = writeFile(dir, QStringLiteral("14.bin"), QByteArray(9, '\0'));
    ScriptedPrompt prompt;
    MainWindow window;
    window.variablesIncluded->setChecked(true);
    window.variablesPathLabel->setPath(path);
    window.generateButton->click();
    // The refusal comes before the save dialog, so no dialog is recorded.
    QVERIFY(prompt.dialogs.isEmpty());
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].kind, QStringLiteral("warning"));
    QCOMPARE(prompt.messages[0].title, QStringLiteral("警告"));
    QVERIFY(prompt.messages[0].text.contains(path));
}

void TestKpxWindow::failedWriteIsReported_data()
{
    // The rows, one per kind of unwritable destination, come from addUnwritableRows.
    addUnwritableRows();
}

void TestKpxWindow::failedWriteIsReported()
{
    QFETCH(Unwritable, destination);
    QTemporaryDir dir;
    // Prepares a destination named out.KPX inside the temporary folder, of the kind the row names.
    UnwritableDestination target(destination, dir.path(), QStringLiteral("out.KPX"));
    const QString output = target.path();
    ScriptedPrompt prompt;
    MainWindow window;
    prompt.answer(output);
    // Where this platform or user cannot block the destination, the row is skipped rather than
    // failed.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    window.generateButton->click();
    // Unblocked straight after the click, before any check can return early, so the temporary
    // folder can be removed afterwards.
    target.unblock();
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].kind, QStringLiteral("warning"));
    QCOMPARE(prompt.messages[0].title, QStringLiteral("警告"));
    QVERIFY(prompt.messages[0].text.contains(output));
    // An empty change report means the failed write left the destination as it was.
    QCOMPARE(target.changes(), QString());
}

void TestKpxWindow::englishCatalogue()
{
    QTranslator translator;
    // Loads the English catalogue into translator; the call must succeed before it is installed.
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    qApp->installTranslator(&translator);
    ScriptedPrompt prompt;
    MainWindow window;
    // Texts set while the window is built stay English after the translator is removed.
    qApp->removeTranslator(&translator);
    QCOMPARE(window.windowTitle(), QStringLiteral("KPX Tool"));
    QCOMPARE(window.titleBar->titleLabel->text(), QStringLiteral("KPX Tool"));
    QCOMPARE(window.generateButton->text(), QStringLiteral("create KPX file"));
    QCOMPARE(window.pageFileIdLabel->text(), QStringLiteral("pagefile ID (RPL)"));

    // The ampersand marks the letter used as the Alt mnemonic; mnemonicsOpenDialogs uses it.
    QCOMPARE(window.openTouchButton->text(), QStringLiteral("Open 13 &touch file"));

    // Messages are translated when they are made, so the translator is installed again around the
    // two clicks.
    qApp->installTranslator(&translator);
    window.touchIncluded->setChecked(true);
    // The first click has a ticked touch file with no path, and the second a path that does not
    // exist, giving the two messages in this order.
    window.generateButton->click();
    window.touchPathLabel->setPath(QStringLiteral("/no/such/13.bin"));
    window.generateButton->click();
    qApp->removeTranslator(&translator);
    const QString hint = QStringLiteral("\nChoose one with “Open 13 touch file”, or untick “13 "
                                        "touch file exists” to create the KPX file without it.");
    // messages() joins each message's kind, title and text with "|", as the expected strings show.
    QCOMPARE(messages(prompt),
        QStringList({ QStringLiteral("warning|Warning|No 13 touch file is chosen.") + hint,
            QStringLiteral("warning|Warning|The 13 touch file was not found:\n")
                + QDir::toNativeSeparators("/no/such/13.bin") + hint }));
}

void TestKpxWindow::titlesAgree_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::newRow("Chinese") << false << "KPX工具";
    QTest::newRow("English") << true << "KPX Tool";
}

// The window manager's title and the title drawn in the window name the program alike.
void TestKpxWindow::titlesAgree()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    // The catalogue loads in both rows, but only the English row installs it before the window is
    // built.
    if (english)
        qApp->installTranslator(&translator);
    MainWindow window;
    // Removed at once: both titles must be fixed during construction and must not follow later
    // changes.
    qApp->removeTranslator(&translator);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.titleBar->titleLabel->text(), title);
}

void TestKpxWindow::fileFilterIsNamed_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("filter");
    // The pattern is "*bin" with no dot, so names that merely end in "bin" match too.
    QTest::newRow("Chinese") << false << "触控与变量文件 (*bin)";
    QTest::newRow("English") << true << "Touch and variable files (*bin)";
}

// The file dialogs say what they show, and show every name ending in "bin".
void TestKpxWindow::fileFilterIsNamed()
{
    QFETCH(bool, english);
    QFETCH(QString, filter);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    if (english)
        qApp->installTranslator(&translator);
    ScriptedPrompt prompt;
    MainWindow window;
    // Both open dialogs are recorded with their filter before the translator is removed.
    window.openTouchButton->click();
    window.openVariablesButton->click();
    qApp->removeTranslator(&translator);
    QCOMPARE(prompt.dialogs.size(), 2);
    QCOMPARE(prompt.dialogs[0].filter, filter);
    QCOMPARE(prompt.dialogs[1].filter, filter);

    QTemporaryDir dir;
    // Five files: three end in "bin", and two others must stay hidden, one of them ending in
    // ".bak".
    for (const char *name : { "13.bin", "HmiConfig.bin", "module.xbin", "notes.txt", "13.bin.bak" })
        writeFile(dir, QLatin1String(name), "x");
    // A non-native dialog has a widget tree, so its list view can be found by object name and
    // read.
    QFileDialog dialog(nullptr, QString(), dir.path(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    const auto shown = [list]() {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
        names.sort();
        return names;
    };
    // QTRY_COMPARE retries because the dialog fills its list after showing, not within show().
    QTRY_COMPARE(shown(), QStringList({ "13.bin", "HmiConfig.bin", "module.xbin" }));
}

void TestKpxWindow::dialogsStartWhereUserWas_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("start");
    // "~" in the start column stands for the home folder and is resolved to QDir::homePath()
    // below.
    QTest::newRow("nothing remembered") << QString() << "~";
    // "gone" is never created, so a remembered folder that no longer exists must fall back to
    // home.
    QTest::newRow("a folder since removed") << "gone"
                                            << "~";
    QTest::newRow("the folder of a file chosen before") << "in"
                                                        << "in";
}

// The file dialogs start in the folder the user last chose in, or at home; never in a
// folder that is gone, nor wherever the program happened to be started.
void TestKpxWindow::dialogsStartWhereUserWas()
{
    QFETCH(QString, remembered);
    QFETCH(QString, start);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("in")));
    // Other start values are folders relative to the temporary folder.
    const QString expected = start == QStringLiteral("~") ? QDir::homePath() : dir.filePath(start);
    if (!remembered.isEmpty()) {
        // Stored before the window is built, so the window reads it during construction; the same
        // folder is remembered for opening and for saving.
        KpxMemory memory;
        memory.touchFolder = dir.filePath(remembered);
        memory.outputFolder = dir.filePath(remembered);
        memory.save();
    }
    ScriptedPrompt prompt;
    MainWindow window;
    window.openTouchButton->click();
    window.openVariablesButton->click();
    // No answers are queued, so all three dialogs are recorded and end without a choice.
    window.generateButton->click();
    QCOMPARE(prompt.dialogs.size(), 3);
    QCOMPARE(prompt.dialogs[0].dir, expected);
    // The variables dialog starts in the same folder, though only the touch folder was remembered.
    QCOMPARE(prompt.dialogs[1].dir, expected);
    // The save dialog is given a file name inside the start folder, not only the folder.
    QCOMPARE(prompt.dialogs[2].dir, QDir(expected).filePath(QStringLiteral("startup.KPX")));

    // A file chosen anywhere is where the program's dialogs start next.
    prompt.answer(dir.filePath(QStringLiteral("in/13.bin")));
    window.openTouchButton->click();
    QCOMPARE(dialogStartFolder(), dir.filePath(QStringLiteral("in")));
}

void TestKpxWindow::catalogueKeepsEntries_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    const auto row = [](const char *context, const char *source, const char *english) {
        QTest::addRow("%s %s", context, english) << context << source << english;
    };
    // The first texts of the window, which it no longer shows, keep their translations.
    row("kpxtool::MainWindow", "13文件未找到！", "13 file no find");
    row("kpxtool::MainWindow", "14文件未找到！", "14 file no find");
    row("kpxtool::MainWindow", "KPX生成", "KPX Tool");
    row("kpxtool::MainWindow", "打开13触控文件", "open 13 touch file");
    row("kpxtool::MainWindow", "打开14变量文件", "open 14 variable file");
    row("kpxtool::MainWindow", "提示", "Information");
    row("kpxtool::MainWindow", "KPX文件生成完成！", "create KPX file ok");
    row("Title", "KPX工具", "KPX Tool");
    // The save question of the shared prompt.
    row("Prompt", "保存(&S)", "&Save");
    row("Prompt", "不保存(&N)", "Do&n't Save");
    row("Prompt", "取消", "Cancel");
}

void TestKpxWindow::catalogueKeepsEntries()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    QCOMPARE(translator.translate(qPrintable(context), source.toUtf8().constData()), english);
}

void TestKpxWindow::mnemonicsOpenDialogs_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("touch");
    // Four rows: Alt+T and Alt+V, each in both languages.
    for (const bool english : { false, true }) {
        const char *language = english ? "English" : "Chinese";
        QTest::addRow("%s, Alt+T", language) << english << int(Qt::Key_T) << true;
        QTest::addRow("%s, Alt+V", language) << english << int(Qt::Key_V) << false;
    }
}

// Alt and a letter choose either file without the mouse, in either language.
void TestKpxWindow::mnemonicsOpenDialogs()
{
    QFETCH(bool, english);
    QFETCH(int, key);
    QFETCH(bool, touch);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    if (english)
        qApp->installTranslator(&translator);
    ScriptedPrompt prompt;
    MainWindow window;
    qApp->removeTranslator(&translator);
    window.show();
    // Alt mnemonics reach buttons only in the active window, so the test waits until the window is
    // active.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Whichever button the key reaches takes this answer, and the path shows which label received
    // it.
    prompt.answer(QStringLiteral("/some/chosen.bin"));
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    // A mnemonic presses its button visibly, the click follows a moment later.
    QTRY_COMPARE(prompt.dialogs.size(), 1);
    QCOMPARE(prompt.dialogs[0].kind, QStringLiteral("open"));
    // The touch or variables label is picked by the row, so the key must reach the intended
    // button.
    QCOMPARE((touch ? window.touchPathLabel : window.variablesPathLabel)->path(),
        QStringLiteral("/some/chosen.bin"));
}

// The builder's refusal in the window's English, which is not the command line's.
void TestKpxWindow::refusalInEnglish()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("14.bin"), QByteArray(9, '\0'));
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    ScriptedPrompt prompt;
    MainWindow window;
    window.variablesIncluded->setChecked(true);
    window.variablesPathLabel->setPath(path);
    // Installed only around the click, after the window is built: the refusal is translated when
    // it is made.
    qApp->installTranslator(&translator);
    window.generateButton->click();
    qApp->removeTranslator(&translator);
    QCOMPARE(prompt.messages.size(), 1);
    // The title is translated along with the text.
    QCOMPARE(prompt.messages[0].title, QStringLiteral("Warning"));
    QCOMPARE(prompt.messages[0].text,
        QStringLiteral("The 14 variable file %1 has only 9 bytes and no highest page field; no "
                       "KPX file was written.")
            .arg(path));

    // The translator is gone for the second click, so the same refusal now comes in Chinese.
    window.generateButton->click();
    QCOMPARE(prompt.messages.size(), 2);
    QCOMPARE(prompt.messages[1].text,
        QStringLiteral("14变量文件%1只有9字节，缺少最高页面字段，未生成KPX文件！").arg(path));
}

// What one run chose comes back in the next: files, ticks, settings and dialog folders.
void TestKpxWindow::remembersBetweenRuns()
{
    QTemporaryDir dir;
    // Separate folders for inputs and output show that opening and saving remember their folders
    // independently.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("in"))
        && QDir(dir.path()).mkpath(QStringLiteral("out")));
    const QString touchPath = writeFile(dir, QStringLiteral("in/13.bin"), touchFile());
    const QString variablePath = writeFile(dir, QStringLiteral("in/14.bin"), variableFile());
    const QString output = dir.filePath(QStringLiteral("out/first.KPX"));
    {
        ScriptedPrompt prompt;
        MainWindow window;
        prompt.answer(touchPath);
        window.openTouchButton->click();
        prompt.answer(variablePath);
        window.openVariablesButton->click();
        window.touchIncluded->setChecked(true);
        window.variablesIncluded->setChecked(true);
        window.pageFileIdBox->setValue(7);
        window.startPageIdBox->setValue(3);
        window.audioFileIdBox->setValue(-1);
        window.audioIdBox->setValue(5);
        // Silent mode is chosen last, after the speaker values, so those values must be kept while
        // hidden.
        window.silentButton->click();
        prompt.answer(output);
        window.generateButton->click();
        QVERIFY(QFile::exists(output));
    }
    ScriptedPrompt prompt;
    MainWindow window;
    // Shown so that isVisible() below reflects the remembered sound mode.
    window.show();
    QCOMPARE(window.touchPathLabel->path(), touchPath);
    QCOMPARE(window.variablesPathLabel->path(), variablePath);
    QVERIFY(window.touchIncluded->isChecked() && window.variablesIncluded->isChecked());
    QCOMPARE(window.pageFileIdBox->value(), 7);
    QCOMPARE(window.startPageIdBox->value(), 3);
    QCOMPARE(window.audioFileIdBox->value(), -1);
    QCOMPARE(window.audioIdBox->value(), 5);
    QVERIFY(window.silentButton->isChecked());
    // Silent mode restored at start hides the speaker fields, exactly as a click would.
    QVERIFY(!window.audioIdBox->isVisible());

    prompt.answer(touchPath);
    window.openTouchButton->click();
    // The save dialog is cancelled; only its starting path is checked.
    prompt.answer(QString());
    window.generateButton->click();
    QCOMPARE(prompt.dialogs.size(), 2);
    // The open dialog starts in the folder of the remembered touch file.
    QCOMPARE(prompt.dialogs[0].dir, dir.filePath(QStringLiteral("in")));
    // The save dialog starts at the last written file, not at startup.KPX.
    QCOMPARE(prompt.dialogs[1].dir, output);
}

void TestKpxWindow::longPathShortenedInMiddle()
{
    MainWindow window;
    // Shown so the label has its real width to shorten against.
    window.show();
    const QString path = QStringLiteral("/a/very/long/folder/of/the/module/project/with/many/"
                                        "levels/below/it/and/more/of/them/still/13.bin");
    window.touchPathLabel->setPath(path);
    const QString shown = window.touchPathLabel->text();
    // QChar 0x2026 is the horizontal ellipsis, and it replaces the middle of the path.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(QDir::toNativeSeparators("/a/very")));
    QVERIFY(shown.endsWith(QStringLiteral("13.bin")));
    // The shortened text must fit the label's contents width in its own font.
    QVERIFY(window.touchPathLabel->fontMetrics().horizontalAdvance(shown)
        <= window.touchPathLabel->contentsRect().width());
    // The tooltip keeps the full path in native separators, and path() keeps the path exactly as
    // it was set.
    QCOMPARE(window.touchPathLabel->toolTip(), QDir::toNativeSeparators(path));
    QCOMPARE(window.touchPathLabel->path(), path);

    window.touchPathLabel->setPath(QStringLiteral("/short/13.bin"));
    // A path that fits is shown whole, only converted to native separators.
    QCOMPARE(window.touchPathLabel->text(), QDir::toNativeSeparators("/short/13.bin"));
}

void TestKpxWindow::typedNameGetsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Only a name without a suffix gets ".KPX"; any suffix already typed, in any case, is kept as
    // it stands.
    QTest::newRow("no suffix") << "start"
                               << "start.KPX";
    QTest::newRow("own suffix") << "start.KPX"
                                << "start.KPX";
    QTest::newRow("lower case suffix") << "start.kpx"
                                       << "start.kpx";
    QTest::newRow("other suffix") << "start.bin"
                                  << "start.bin";
}

void TestKpxWindow::typedNameGetsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    MainWindow window;
    prompt.answer(dir.filePath(typed));
    window.generateButton->click();
    const QString path = dir.filePath(written);
    QVERIFY(QFile::exists(path));
    // Exactly one file in the folder: the name is fixed up before writing, never written both
    // ways.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { written });
    QCOMPARE(messages(prompt),
        QStringList { QStringLiteral("information|提示|KPX文件生成完成！\n")
            + QDir::toNativeSeparators(path) });

    // The next save starts with the file just written.
    prompt.answer(QString());
    window.generateButton->click();
    QCOMPARE(prompt.dialogs.last().dir, path);
}

void TestKpxWindow::ctrlGGenerates()
{
    ScriptedPrompt prompt;
    MainWindow window;
    window.show();
    // The shortcut only fires in the active window.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.actionGenerate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The tooltip names the shortcut in the platform's own notation.
    QCOMPARE(window.generateButton->toolTip(),
        QStringLiteral("生成KPX文件 (%1)")
            .arg(QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText)));
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    // With nothing included, Ctrl+G goes straight to the save dialog.
    QCOMPARE(prompt.dialogs.size(), 1);
    QCOMPARE(prompt.dialogs[0].kind, QStringLiteral("save"));
}

void TestKpxWindow::aboutNamesVersionAndIcons_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icons");
    // The name column ends in a space, since programVersion() follows it directly in the box's
    // text.
    QTest::newRow("Chinese") << false << "关于"
                             << "KPX工具 "
                             << "不受第三方许可约束";
    QTest::newRow("English") << true << "About"
                             << "KPX Tool "
                             << "no third-party licence";
}

// F1 opens the About box in either language, with the build's version.
void TestKpxWindow::aboutNamesVersionAndIcons()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, icons);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, kpxCatalogue));
    if (english)
        qApp->installTranslator(&translator);
    ScriptedPrompt prompt;
    MainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F1 is sent to the active window and opens the About box through the prompt.
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(window.actionAbout->text(), title);
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].kind, QStringLiteral("about"));
    QCOMPARE(prompt.messages[0].title, title);
    QVERIFY(prompt.messages[0].text.startsWith(name + programVersion()));
    QVERIFY(prompt.messages[0].text.contains(icons));
    // The box also names the path of the icon script.
    QVERIFY(prompt.messages[0].text.contains(QStringLiteral("scripts/make-icons.cpp")));

    // The same box from the title bar's button, which names its key.
    QVERIFY(window.aboutButton->isVisible());
    // The tooltip appends the key in brackets to the translated title.
    QCOMPARE(window.aboutButton->toolTip(), QStringLiteral("%1 (F1)").arg(title));
    window.aboutButton->click();
    // Removed only after the button click, so the second box is built in the same language as the
    // first.
    qApp->removeTranslator(&translator);
    QCOMPARE(prompt.messages.size(), 2);
    // Both ways of opening give exactly the same text.
    QCOMPARE(prompt.messages[1].text, prompt.messages[0].text);
}

void TestKpxWindow::windowFitsScreen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // The whole frame, title bar included, must lie inside the screen's available area.
    QVERIFY(available.contains(window.frameGeometry()));
    // Whatever does not fit can be scrolled to.
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("centralScroll"));
    QVERIFY(scroll);
    // Scrolls as far as needed to bring the button into view.
    scroll->ensureWidgetVisible(window.generateButton);
    // The button's rectangle in viewport coordinates, built from its top-left corner and its size.
    const QRect button(
        window.generateButton->mapTo(scroll->viewport(), QPoint()), window.generateButton->size());
    QVERIFY(scroll->viewport()->rect().contains(button));
}

// Creates the application and runs every private slot, each _data slot's rows included.
QTEST_MAIN(TestKpxWindow)
#include "tst_kpxwindow.moc"
