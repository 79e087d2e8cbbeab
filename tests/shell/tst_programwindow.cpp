#include "about.h"
#include "frameedges.h"
#include "missedtexts.h"
#include "programwindow.h"
#include "scriptedprompt.h"
#include "startup.h"
#include "toolkitlanguage.h"
#include "windowframe.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVersionNumber>
#include <QWindow>
#include <QtTest>

// The window handling and the About box that the three programs share, driven on this
// program's real window.
class TestProgramWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void doubleClickOnTitleMaximises();
    void edgeDragResizes_data();
    void edgeDragResizes();
    void titleDragMovesWherePlatformWillNot();
    void aboutOnF1();
    void showsChinese_data();
    void showsChinese();
    void everyTextTranslated_data();
    void everyTextTranslated();
#if defined(LUMO_PROGRAM_TOUCH)
    void languageSwitchTakesQtAlong();
#endif
#if defined(LUMO_PROGRAM_ZAF)
    void titleVersionIsBuildVersion_data();
    void titleVersionIsBuildVersion();
#endif

private:
    // A restored window at a known place, able to be resized.
    void restore(QWidget *top);

    QTemporaryDir m_home;
};

void TestProgramWindow::initTestCase()
{
    initShellResources();
    program::initResources();
    QVERIFY(m_home.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
}

void TestProgramWindow::restore(QWidget *top)
{
    top->setWindowState(Qt::WindowNoState);
#if defined(LUMO_PROGRAM_KPX)
    Q_UNUSED(top)
#else
    top->setMinimumSize(200, 150);
    top->setGeometry(50, 60, 700, 500);
#endif
}

void TestProgramWindow::doubleClickOnTitleMaximises()
{
    ScriptedPrompt prompt;
    program::Window window;
    QVERIFY(QTest::qWaitForWindowExposed(window.top));
    QCOMPARE(window.top->isMaximized(), program::startsMaximised);

    QTest::mouseDClick(window.top->windowHandle(), Qt::LeftButton, {}, window.onTitle());
    QTRY_COMPARE(window.top->isMaximized(), !program::startsMaximised);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(window.top->windowHandle(), Qt::LeftButton, {}, window.onTitle());
    QTRY_COMPARE(window.top->isMaximized(), program::startsMaximised);
}

void TestProgramWindow::edgeDragResizes_data()
{
    QTest::addColumn<QPoint>("from"); // from the bottom-right corner where negative
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("change"); // of x, y, width and height
    QTest::newRow("bottom-right corner") << QPoint(-2, -2) << QPoint(60, 40) << QRect(0, 0, 60, 40);
    QTest::newRow("right edge") << QPoint(-1, 300) << QPoint(-80, 25) << QRect(0, 0, -80, 0);
    QTest::newRow("left edge") << QPoint(1, 300) << QPoint(30, 25) << QRect(30, 0, -30, 0);
    QTest::newRow("top edge") << QPoint(300, 0) << QPoint(5, 20) << QRect(0, 20, 0, -20);
}

// Offscreen the platform resizes nothing itself, so the window follows the pointer;
// KPXTool keeps its fixed size, and its edges stay plain content.
void TestProgramWindow::edgeDragResizes()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, delta);
    QFETCH(QRect, change);
    ScriptedPrompt prompt;
    program::Window window;
    QWidget *top = window.top;
    QVERIFY(QTest::qWaitForWindowExposed(top));
    restore(top);
    const QRect before = top->geometry();
    const QPoint start(from.x() < 0 ? before.width() + from.x() : from.x(),
        from.y() < 0 ? before.height() + from.y() : from.y());
#if defined(LUMO_PROGRAM_KPX)
    Q_UNUSED(change)
    const Qt::CursorShape shape = Qt::ArrowCursor;
#else
    const Qt::CursorShape shape
        = frameCursor(frameEdgesAt(before.size(), start, WindowFrame::margin));
#endif

    QWindow *handle = top->windowHandle();
    QTest::mouseMove(handle, start);
    QCOMPARE(top->cursor().shape(), shape);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    const QPoint target = handle->mapToGlobal(start + delta);
    QTest::mouseMove(handle, start + delta);
    // Released where the pointer now is in the window, which may have moved under it.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(target));
    const QRect after = top->geometry();
#if defined(LUMO_PROGRAM_KPX)
    // Its top edge is the title bar, which moves the window instead.
    QCOMPARE(after.size(), before.size());
#else
    QCOMPARE(QRect(after.x() - before.x(), after.y() - before.y(), after.width() - before.width(),
                 after.height() - before.height()),
        change);
#endif
}

void TestProgramWindow::titleDragMovesWherePlatformWillNot()
{
    ScriptedPrompt prompt;
    program::Window window;
    QWidget *top = window.top;
    QVERIFY(QTest::qWaitForWindowExposed(top));
    restore(top);
    QWindow *handle = top->windowHandle();
    QVERIFY(!handle->startSystemMove()); // the offscreen platform refuses
    const QPoint before = top->pos();
    const QPoint grab = window.onTitle();
    const QPoint to = grab + QPoint(30, 20);
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    // A move that carries the held button, as the platform would send it.
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QGuiApplication::sendEvent(handle, &move);
    // The window took the grabbed spot along, so the pointer is over it again.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab);
    QCOMPARE(top->pos(), before + QPoint(30, 20));
}

// F1 shows the program's name, the build's version and where the icons come from.
void TestProgramWindow::aboutOnF1()
{
    ScriptedPrompt prompt;
    program::Window window;
    QApplication::setActiveWindow(window.top);
    QVERIFY(QTest::qWaitForWindowActive(window.top));
    auto *about = window.main->findChild<QAction *>(QStringLiteral("actionAbout"));
    QVERIFY(about);
    QCOMPARE(about->shortcut(), QKeySequence(Qt::Key_F1));
#if defined(LUMO_PROGRAM_TOUCH)
    const QString title = QStringLiteral("about");
    const QString name = QStringLiteral("Lumo touch configuration tool ");
#elif defined(LUMO_PROGRAM_ZAF)
    const QString title = QStringLiteral("关于");
    const QString name = QStringLiteral("Lumo图标字库工具 ");
#else
    const QString title = QStringLiteral("关于");
    const QString name = QStringLiteral("KPX工具 ");
#endif
    QCOMPARE(about->toolTip(), QStringLiteral("%1 (F1)").arg(title));

    QTest::keyClick(window.main.get(), Qt::Key_F1);
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages[0].kind, QStringLiteral("about"));
    QCOMPARE(prompt.messages[0].title, title);
    QVERIFY2(prompt.messages[0].text.startsWith(name + programVersion()),
        qPrintable(prompt.messages[0].text));
    QVERIFY(prompt.messages[0].text.contains(QStringLiteral("scripts/make-icons.cpp")));
    QCOMPARE(programVersion(), QStringLiteral(LUMO_PROJECT_VERSION));
}

#if defined(LUMO_PROGRAM_ZAF)
void TestProgramWindow::titleVersionIsBuildVersion_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// The version in the title ("…-v1.11") is the one About, lumo --version and the package
// give: the build's.
void TestProgramWindow::titleVersionIsBuildVersion()
{
    QFETCH(bool, english);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, program::catalogue().loadWhen, program::catalogue()));
    if (english)
        qApp->installTranslator(&translator);
    ScriptedPrompt prompt;
    program::Window window;
    qApp->removeTranslator(&translator);
    const QString title = window.main->labelTitle->text();
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("-v([0-9.]+)$")).match(title);
    QVERIFY2(match.hasMatch(), qPrintable(title));
    QCOMPARE(QVersionNumber::fromString(match.captured(1)).normalized(),
        QVersionNumber::fromString(programVersion()).normalized());
}
#endif

void TestProgramWindow::showsChinese_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("chinese");
#if defined(LUMO_PROGRAM_TOUCH)
    QTest::newRow("with its Chinese catalogue") << true << true;
    QTest::newRow("without") << false << false;
#else
    QTest::newRow("with its English catalogue") << true << false;
    QTest::newRow("without") << false << true;
#endif
}

void TestProgramWindow::showsChinese()
{
    QFETCH(bool, loaded);
    QFETCH(bool, chinese);
    QCOMPARE(::showsChinese(program::catalogue(), loaded), chinese);
}

void TestProgramWindow::everyTextTranslated_data()
{
    // The language of the program's catalogue, and the texts shown as written in it.
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("asWritten");
#if defined(LUMO_PROGRAM_ZAF)
    QTest::newRow("English") << false
                             << QStringList({ "DrawingText|<empty>", "zaftool::MainWindow|x：",
                                    "zaftool::MainWindow|y：", "zaftool::FrmPropertyEdit|x：",
                                    "zaftool::FrmPropertyEdit|y：" });
#elif defined(LUMO_PROGRAM_TOUCH)
    QTest::newRow("Chinese") << true << QStringList({ "Title|Form" });
#else
    QTest::newRow("English") << false << QStringList();
#endif
}

// The window and every dialog, built in the catalogue's language, find each text they show
// in it: a text whose class has moved is still translated.
void TestProgramWindow::everyTextTranslated()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, asWritten);
    MissedTexts missed;
    qApp->installTranslator(&missed);
    QTranslator catalogue;
    QVERIFY(loadCatalogue(&catalogue, chinese ? 0 : 1, program::catalogue()));
    qApp->installTranslator(&catalogue);
    ScriptedPrompt prompt;
    {
        program::Window window;
#if defined(LUMO_PROGRAM_TOUCH)
        window.main->setLanguage(chinese);
#endif
        for (const auto &dialog : program::dialogs())
            std::unique_ptr<QWidget>(dialog.second(window.top));
    }
    qApp->removeTranslator(&catalogue);
    qApp->removeTranslator(&missed);
    QStringList found = missed.missed();
    found.sort();
    asWritten.sort();
    QCOMPARE(found, asWritten);
}

#if defined(LUMO_PROGRAM_TOUCH)
// The run-time switch takes Qt's own texts into the new language too.
void TestProgramWindow::languageSwitchTakesQtAlong()
{
    setToolkitChinese(false);
    program::Window window;
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    window.main->switchLanguage();
    QCOMPARE(cancel(), QStringLiteral("取消"));
    window.main->switchLanguage();
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}
#endif

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
