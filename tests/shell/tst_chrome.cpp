/*
 * Tests the shared window chrome: the resource images, the two Title styles, TitleBar's mouse
 * reports, the TitleDrag helper, the align actions, LineToolBar's edge line and how showRestored
 * sizes a window. A signalling bar only emits titlePress, titleMove, min, max and close. A direct
 * bar moves, maximises, minimises or closes the window given to setControlledWindow and emits
 * nothing. The helpers in the anonymous namespace build mouse events with held buttons, compare
 * icons pixel by pixel, set up a frameless window with a direct bar and count every Title signal.
 * initTestCase registers the shell resources, and the icon tests need them.
 */
#include "alignactions.h"
#include "linetoolbar.h"
#include "startup.h"
#include "screenfit.h"
#include "title.h"
#include "titlebar.h"
#include "titledrag.h"

#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// These declarations let QTest::addColumn and QFETCH carry these enum and flag types in data rows.
Q_DECLARE_METATYPE(QEvent::Type)
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::MouseButtons)
Q_DECLARE_METATYPE(TitleStyle)

namespace {

// QTest::mouseMove carries no buttons in Qt 5, so the events are built by hand.
void sendMouse(QWidget *widget, QEvent::Type type, const QPointF &global, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    // The global point is rounded for mapping, while the event keeps the fractional global
    // position; signallingBarMouse relies on that fraction reaching the bar.
    const QPointF local = widget->mapFromGlobal(global.toPoint());
    // Local and window-local positions are the same here, since only the receiving widget reads
    // them.
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press carries its button both as the cause and as the held set, so a left press has buttons ==
// LeftButton.
void press(QWidget *widget, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, global, button, button);
}

// A move has no causing button and reports only the held set, which is what the bars test to
// decide whether to report a drag.
void drag(QWidget *widget, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseMove, global, Qt::NoButton, buttons);
}

// Whether the icon shows exactly the resource image at its own size.
bool iconShows(const QIcon &icon, const QString &resource)
{
    // A resource that cannot be loaded gives false, so a missing image fails the check instead of
    // matching an empty pixmap.
    const QImage expected(resource);
    if (expected.isNull())
        return false;
    // The pixmap is asked for at the image's own size, so no scaling alters pixels; both sides are
    // converted to one format so only the pixels decide equality.
    const QImage actual = icon.pixmap(expected.size()).toImage();
    return actual.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A frameless top-level window with a direct title bar on top, as TouchTool builds it.
struct DirectFrame
{
    // Builds a window whose direct title bar is its only drag handle and which it controls through
    // setControlledWindow.
    DirectFrame()
    {
        frame.reset(new QWidget(nullptr, Qt::FramelessWindowHint));
        title = new Title(frame.get(), TitleStyle::Direct);
        // Without this call the direct bar has no window to act on; directWithoutWindowIsHarmless
        // covers that case.
        title->setControlledWindow(frame.get());
        auto *layout = new QVBoxLayout(frame.get());
        layout->setSpacing(0);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(title);
        // The stretch-1 filler takes the spare height and keeps the title at the top.
        layout->addWidget(new QWidget(frame.get()), 1);
        frame->setGeometry(100, 120, 800, 400);
        frame->show();
    }

    // Tests add their offsets to this frame corner, so pressed positions and the expected corners
    // share one reference.
    QPoint corner() const { return frame->frameGeometry().topLeft(); }

    std::unique_ptr<QWidget> frame;
    Title *title = nullptr;
};

// Spies on every signal of a Title; the direct style must emit none of them.
struct TitleSpies
{
    // Member-pointer spies are checked at compile time against the five Title signals.
    explicit TitleSpies(Title *title)
        : press(title, &Title::titlePress)
        , move(title, &Title::titleMove)
        , min(title, &Title::min)
        , max(title, &Title::max)
        , close(title, &Title::close)
    {
    }
    int total() const
    {
        // The direct-style tests expect this sum to stay 0 after any drag or click.
        return press.count() + move.count() + min.count() + max.count() + close.count();
    }

    QSignalSpy press, move, min, max, close;
};

} // namespace

class TestChrome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void restoredWindowHasASizeOfItsOwn_data();
    void restoredWindowHasASizeOfItsOwn();

    void resourceImages_data();
    void resourceImages();
    void titleForm_data();
    void titleForm();

    void signallingBarMouse_data();
    void signallingBarMouse();
    void signallingTitleButtons();

    void directDragMovesWindow();
    void directRightButtonDoesNotDrag();
    void directMaximisedWindowDoesNotMove();
    void directMaxToggles();
    void directMinMinimises();
    void directCloseCloses();
    void directWithoutWindowIsHarmless();

    void titleDragKeepsGrabbedSpot();
    void titleDragLeavesMaximisedWindow();

    void alignActionsCarryTheirModes();

    void lineToolBarEdge_data();
    void lineToolBarEdge();
};

// The image, icon and title tests load from ":/icons/", so the resources must be registered first.
void TestChrome::initTestCase()
{
    initShellResources();
}

void TestChrome::resourceImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // Each row gives the exact pixel size the resource image must have.
    QTest::newRow("title") << "title.png" << QSize(1920, 89);
    QTest::newRow("min") << "min.png" << QSize(32, 26);
    QTest::newRow("resize") << "resize.png" << QSize(32, 26);
    QTest::newRow("close") << "close.png" << QSize(32, 26);
    QTest::newRow("max") << "max.png" << QSize(27, 27);
}

void TestChrome::resourceImages()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QCOMPARE(QImage(QStringLiteral(":/icons/") + name).size(), size);
    // Both the ":/" and "://" prefixes must reach the same resource; directMaxToggles uses the
    // latter.
    QCOMPARE(QImage(QStringLiteral("://icons/") + name).size(), size);
}

void TestChrome::titleForm_data()
{
    QTest::addColumn<TitleStyle>("style");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("maxShown");
    QTest::addColumn<QString>("maxIcon");

    // A signalling bar is 50 pixels tall with the max button hidden and showing resize.png; a
    // direct bar is 45 tall with max shown as max.png.
    QTest::newRow("signalling") << TitleStyle::Signalling << 50 << false << ":/icons/resize.png";
    QTest::newRow("direct") << TitleStyle::Direct << 45 << true << ":/icons/max.png";
}

void TestChrome::titleForm()
{
    QFETCH(TitleStyle, style);
    QFETCH(int, height);
    QFETCH(bool, maxShown);
    QFETCH(QString, maxIcon);

    // A tall window around it: the bar keeps its own height.
    QWidget window;
    auto *title = new Title(&window, style);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(title);
    // The window is far taller than the bar, so a height of 50 or 45 shows the bar keeps a fixed
    // height against the layout.
    window.resize(725, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(title->height(), height);
    QCOMPARE(title->btnMax->isVisible(), maxShown);
    QVERIFY(title->btnMin->isVisible());
    QVERIFY(title->btnClose->isVisible());
    QVERIFY(iconShows(title->btnMin->icon(), QStringLiteral(":/icons/min.png")));
    QVERIFY(iconShows(title->btnMax->icon(), maxIcon));
    QVERIFY(iconShows(title->btnClose->icon(), QStringLiteral(":/icons/close.png")));
}

// Both signalling bars, Title and TitleBar, answer the mouse the same way.
void TestChrome::signallingBarMouse_data()
{
    QTest::addColumn<bool>("toolBar");
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<bool>("emitsPress");
    QTest::addColumn<bool>("emitsMove");

    const auto Press = QEvent::MouseButtonPress;
    const auto Move = QEvent::MouseMove;
    // Every case runs once for Title and once for TitleBar; the row lambda prefixes the bar's
    // name, as in "TitleBar: left press".
    for (const bool toolBar : { false, true }) {
        const char *bar = toolBar ? "TitleBar" : "Title";
        auto row
            = [bar](const char *name) -> QTestData & { return QTest::addRow("%s: %s", bar, name); };
        // Only a left press emits titlePress; a move emits titleMove whenever left is among the
        // held buttons, even with right held too.
        row("left press") << toolBar << Press << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton)
                          << true << false;
        row("right press") << toolBar << Press << Qt::RightButton
                           << Qt::MouseButtons(Qt::RightButton) << false << false;
        row("middle press, left held") << toolBar << Press << Qt::MiddleButton
                                       << (Qt::LeftButton | Qt::MiddleButton) << false << false;
        row("move, left held") << toolBar << Move << Qt::NoButton
                               << Qt::MouseButtons(Qt::LeftButton) << false << true;
        row("move, left and right held") << toolBar << Move << Qt::NoButton
                                         << (Qt::LeftButton | Qt::RightButton) << false << true;
        row("move, right held") << toolBar << Move << Qt::NoButton
                                << Qt::MouseButtons(Qt::RightButton) << false << false;
        row("move, nothing held") << toolBar << Move << Qt::NoButton
                                  << Qt::MouseButtons(Qt::NoButton) << false << false;
    }
}

void TestChrome::signallingBarMouse()
{
    QFETCH(bool, toolBar);
    QFETCH(QEvent::Type, type);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(bool, emitsPress);
    QFETCH(bool, emitsMove);

    // The cast gives the conditional operator one common pointer type; QScopedPointer deletes the
    // bar at the end of the row.
    QScopedPointer<QWidget> bar(toolBar ? static_cast<QWidget *>(new TitleBar)
                                        : new Title(nullptr, TitleStyle::Signalling));
    bar->resize(600, 60);
    // String-based signals let one spy work on either class through a QWidget pointer; isValid
    // fails if a bar lacks the signal.
    QSignalSpy pressSpy(bar.data(), SIGNAL(titlePress(QPoint)));
    QSignalSpy moveSpy(bar.data(), SIGNAL(titleMove(QPoint)));
    QVERIFY(pressSpy.isValid() && moveSpy.isValid());

    // A fractional screen position is reported to the nearest whole pixel.
    sendMouse(bar.data(), type, QPointF(310.7, 205.2), button, buttons);

    QCOMPARE(pressSpy.count(), emitsPress ? 1 : 0);
    QCOMPARE(moveSpy.count(), emitsMove ? 1 : 0);
    // When neither signal is expected, this picks moveSpy, which is empty, so the position check
    // is skipped.
    QSignalSpy &fired = emitsPress ? pressSpy : moveSpy;
    if (!fired.isEmpty())
        QCOMPARE(fired.at(0).at(0).toPoint(), QPoint(311, 205));
}

void TestChrome::signallingTitleButtons()
{
    QWidget window;
    auto *title = new Title(&window, TitleStyle::Signalling);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TitleSpies spies(title);

    // Each button reaches only its own signal, so after three clicks the total is exactly 3.
    title->btnMin->click();
    QCOMPARE(spies.min.count(), 1);
    // Hidden, but the slot still answers by signal.
    title->btnMax->click();
    QCOMPARE(spies.max.count(), 1);
    title->btnClose->click();
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(spies.total(), 3);

    // The bar only reports: it neither hides itself nor touches its window.
    QVERIFY(title->isVisible());
    QVERIFY(window.isVisible());
    // A signalling bar leaves the window state alone even after max and close were clicked.
    QCOMPARE(window.windowState(), Qt::WindowNoState);
}

void TestChrome::directDragMovesWindow()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    TitleSpies spies(f.title);
    const QPoint start = f.corner();

    // The press records the grab offset (50, 10); moving to start+(150, 60) puts the corner at
    // start+(150−50, 60−10) = start+(100, 50).
    press(f.title, start + QPoint(50, 10));
    drag(f.title, start + QPoint(150, 60));
    // QTRY polls, since the platform may apply a window move asynchronously.
    QTRY_COMPARE(f.corner(), start + QPoint(100, 50));
    drag(f.title, start + QPoint(40, 30));
    // The same offset holds: start+(40, 30) − (50, 10) gives start+(−10, 20).
    QTRY_COMPARE(f.corner(), start + QPoint(-10, 20));

    // A new press takes a new offset: grabbing elsewhere does not make the window jump.
    const QPoint second = f.corner();
    // A fresh offset of (300, 20); moving to second+(305, 27) shifts the corner only by (5, 7).
    press(f.title, second + QPoint(300, 20));
    drag(f.title, second + QPoint(305, 27));
    QTRY_COMPARE(f.corner(), second + QPoint(5, 7));

    QCOMPARE(spies.total(), 0);
}

void TestChrome::directRightButtonDoesNotDrag()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    const QPoint start = f.corner();

    // A right press and a right-held move must not start a drag, nor may a later move with nothing
    // held.
    press(f.title, start + QPoint(200, 10), Qt::RightButton);
    drag(f.title, start + QPoint(260, 90), Qt::RightButton);
    drag(f.title, start + QPoint(280, 95), Qt::NoButton);
    // The short wait gives any pending move time to land before the corner is compared.
    QTest::qWait(20);
    QCOMPARE(f.corner(), start);

    // After the right-button attempt, a left drag still works: offset (60, 20), target (90, 25),
    // shift (30, 5).
    press(f.title, start + QPoint(60, 20));
    drag(f.title, start + QPoint(90, 25));
    QTRY_COMPARE(f.corner(), start + QPoint(30, 5));
}

void TestChrome::directMaximisedWindowDoesNotMove()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    f.frame->setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    // Some platforms ignore the request, so the test skips instead of failing.
    if (!f.frame->isMaximized())
        QSKIP("the platform did not maximise the window");
    const QRect before = f.frame->frameGeometry();

    press(f.title, before.topLeft() + QPoint(50, 10));
    drag(f.title, before.topLeft() + QPoint(250, 110));
    QTest::qWait(20);
    QCOMPARE(f.frame->frameGeometry(), before);
    QVERIFY(f.frame->isMaximized());
}

void TestChrome::directMaxToggles()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    TitleSpies spies(f.title);
    const QString maxIcon = QStringLiteral("://icons/max.png");
    const QString resizeIcon = QStringLiteral("://icons/resize.png");
    QVERIFY(iconShows(f.title->btnMax->icon(), maxIcon));

    // Each click toggles between maximised and normal and swaps the icon; the third click shows
    // the toggle repeats.
    f.title->btnMax->click();
    QCOMPARE(f.frame->windowState(), Qt::WindowMaximized);
    QVERIFY(iconShows(f.title->btnMax->icon(), resizeIcon));
    QVERIFY(!iconShows(f.title->btnMax->icon(), maxIcon));

    f.title->btnMax->click();
    QCOMPARE(f.frame->windowState(), Qt::WindowNoState);
    QVERIFY(iconShows(f.title->btnMax->icon(), maxIcon));

    f.title->btnMax->click();
    QCOMPARE(f.frame->windowState(), Qt::WindowMaximized);
    QVERIFY(iconShows(f.title->btnMax->icon(), resizeIcon));

    QCOMPARE(spies.total(), 0);
}

void TestChrome::directMinMinimises()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    TitleSpies spies(f.title);

    f.title->btnMin->click();
    QCOMPARE(f.frame->windowState(), Qt::WindowMinimized);
    QCOMPARE(spies.total(), 0);
}

void TestChrome::directCloseCloses()
{
    DirectFrame f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    TitleSpies spies(f.title);

    f.title->btnClose->click();
    // Close on a direct bar hides the controlled window; no close signal is emitted.
    QVERIFY(!f.frame->isVisible());
    QCOMPARE(spies.total(), 0);
}

void TestChrome::directWithoutWindowIsHarmless()
{
    QWidget window;
    // No setControlledWindow here: the drag and all three buttons must leave the parent's
    // geometry, state and visibility as they were.
    auto *title = new Title(&window, TitleStyle::Direct);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.frameGeometry();

    press(title, before.topLeft() + QPoint(10, 10));
    drag(title, before.topLeft() + QPoint(60, 40));
    title->btnMin->click();
    title->btnMax->click();
    title->btnClose->click();

    QTest::qWait(20);
    QCOMPARE(window.frameGeometry(), before);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QVERIFY(window.isVisible());
}

// The drag the signalling windows run on their bars' reports.
void TestChrome::titleDragKeepsGrabbedSpot()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 120, 600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.frameGeometry().topLeft();

    for (const TitleDrag::Maximised maximised :
        { TitleDrag::StayWhenMaximised, TitleDrag::MoveEvenMaximised }) {
        TitleDrag drag(maximised);
        const QPoint corner = window.frameGeometry().topLeft();
        drag.press(&window, corner + QPoint(40, 12));
        drag.move(&window, corner + QPoint(90, 52));
        QTRY_COMPARE(window.frameGeometry().topLeft(), corner + QPoint(50, 40));
    }
    // Two passes of (50, 40) add up to (100, 80) from the starting corner.
    QCOMPARE(window.frameGeometry().topLeft(), start + QPoint(100, 80));
}

void TestChrome::titleDragLeavesMaximisedWindow()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 120, 600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    if (!window.isMaximized())
        QSKIP("the platform did not maximise the window");
    const QRect before = window.frameGeometry();

    // With its default mode, a drag on a maximised window leaves its geometry unchanged.
    TitleDrag drag;
    drag.press(&window, before.topLeft() + QPoint(50, 10));
    drag.move(&window, before.topLeft() + QPoint(250, 110));
    QTest::qWait(20);
    QCOMPARE(window.frameGeometry(), before);
}

void TestChrome::alignActionsCarryTheirModes()
{
    QObject owner;
    // The actions come back in the order of the mode list, each parented to owner.
    const QList<QAction *> actions = makeAlignActions(
        &owner, { SameSize, AlignTop, SpaceVertically, AlignHCenter }, &QObject::deleteLater);
    QCOMPARE(actions.size(), 4);
    const QStringList names
        = { "actionAlignAll", "actionAlignTop", "actionAlignVertEven", "actionAlignHCenter" };
    // The integers each action must carry in data() and return from alignModeOf, in list order.
    const QList<int> modes = { 11, 0, 8, 1 };
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->data().toInt(), modes[i]);
        QCOMPARE(int(alignModeOf(actions[i])), modes[i]);
        QCOMPARE(actions[i]->parent(), &owner);
    }
    // alignActionInfo holds its texts as UTF-8 bytes, so they are decoded before comparing.
    QCOMPARE(QString::fromUtf8(alignActionInfo(AlignLeft).iconFontText), QStringLiteral("左对齐"));
    QCOMPARE(QString::fromUtf8(alignActionInfo(AlignLeft).touchText), QStringLiteral("left"));
}

void TestChrome::lineToolBarEdge_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("leftLine");

    // Any nonzero edge flag, negative too, draws the grey line in the left column; only 0 puts it
    // in the right one.
    QTest::newRow("flag 1") << 1 << true;
    QTest::newRow("flag 2") << 2 << true;
    QTest::newRow("flag -1") << -1 << true;
    QTest::newRow("flag 0") << 0 << false;
}

void TestChrome::lineToolBarEdge()
{
    QFETCH(int, edge);
    QFETCH(bool, leftLine);

    LineToolBar bar(edge);
    QCOMPARE(bar.edge(), edge);
    bar.resize(120, 40);
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.size(), QSize(120, 40));

    const QRgb grey = qRgb(200, 200, 200);
    // With the bar 120 wide, the line is column 0 or column 119 and the opposite edge is the
    // other.
    const int lineColumn = leftLine ? 0 : image.width() - 1;
    const int otherColumn = leftLine ? image.width() - 1 : 0;
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(QColor(image.pixel(lineColumn, y)), QColor(grey));
        // Every row is checked; the failure message names the row y.
        QVERIFY2(image.pixel(otherColumn, y) != grey, qPrintable(QString::number(y)));
    }
    // One pixel wide: the column next to the line is the bar itself.
    const int inner = leftLine ? 1 : image.width() - 2;
    QVERIFY(image.pixel(inner, image.height() / 2) != grey);
}

void TestChrome::restoredWindowHasASizeOfItsOwn_data()
{
    // An empty size stands for the screen's available size, filled in by the test.
    QTest::addColumn<QSize>("normal"); // empty: the screen's available size
    QTest::addColumn<bool>("keepsNormal");
    QTest::newRow("as large as the screen") << QSize() << false;
    QTest::newRow("larger than the screen") << QSize(100000, 100000) << false;
    QTest::newRow("a size of its own") << QSize(500, 300) << true;
}

// Restored, a window that never had a size of its own must not cover the screen, or the
// window manager takes it for maximised still.
void TestChrome::restoredWindowHasASizeOfItsOwn()
{
    QFETCH(QSize, normal);
    QFETCH(bool, keepsNormal);
    QWidget window;
    // The screen's available area, without panels, is both the reference size and the expected
    // centre.
    const QRect available = window.screen()->availableGeometry();
    if (normal.isEmpty())
        normal = available.size();
    window.resize(normal);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // When the normal size is not smaller than the available area (the first two rows),
    // showRestored uses three quarters of it, centred; an available 1920×1040 gives 1440×780.
    showRestored(&window);
    QTRY_VERIFY(!window.isMaximized());
    if (keepsNormal) {
        // A window that had a smaller size of its own gets it back, here 500×300.
        QTRY_COMPARE(window.size(), normal);
        return;
    }
    QTRY_COMPARE(window.size(), available.size() * 3 / 4);
    QCOMPARE(window.geometry().center(), available.center());
}

// QTEST_MAIN creates the QApplication the widgets need; the moc include supplies the meta-object
// of the class declared in this file.
QTEST_MAIN(TestChrome)
#include "tst_chrome.moc"
