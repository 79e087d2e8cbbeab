/*
 * Tests DrawView and its QtRuleBar rulers: the widgets a view builds around itself, the zoom
 * steps, the scene range each ruler shows as the view is resized, zoomed and scrolled, the pointer
 * position passed to listeners and rulers, and the pixels a ruler paints. Most tests show a view
 * through ViewFixture, because the ruler ranges follow the laid-out viewport, and then read the
 * rulers' lower, upper, maxSize and cursorPos fields directly. The rendering tests build a
 * QtRuleBar on its own, give it a range with setRange and a cursor with updatePosition, and
 * inspect a grab of it pixel by pixel through isDark. The widths below come from a 16-pixel ruler
 * band, so a 400-pixel view leaves 384 pixels of scene along the horizontal ruler.
 */
#include "drawview.h"
#include "rulebar.h"

#include <QtTest>

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// A shown view over a scene of `sceneRect`, aligned so the scene's top-left can sit at
// the viewport's top-left.
struct ViewFixture
{
    // The scene is a member and the view only points at it, so the scene must outlive the view;
    // the destructor deletes the view in its body, before the members are destroyed.
    explicit ViewFixture(const QRectF &sceneRect, const QSize &size = QSize(400, 300))
        : scene(sceneRect)
        , view(new DrawView(&scene))
    {
        // DrawView switches WA_DeleteOnClose on (see structure()); it is cleared so that closing
        // the window cannot delete the view that the destructor deletes again.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        // Without top-left alignment a scene smaller than the viewport would be centred, and the
        // ruler ranges and mapped points in these tests would no longer start at 0.
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->resize(size);
        view->show();
        // Waiting for exposure lets the view lay out its viewport and rulers at their final size
        // before a test reads them. A failed check here returns from the constructor only, not
        // from the test that builds the fixture.
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    ~ViewFixture() { delete view; }

    QGraphicsScene scene;
    DrawView *view;
};

// qGray gives 0 to 255, so anything darker than mid grey counts as ink, and the ruler's white
// background does not.
bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

class TestDrawView : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void labelText_data();
    void labelText();
    void zoomRoundTrip_data();
    void zoomRoundTrip();
    void zoomUpdatesRulers();
    void rangesAtOrigin();
    void noSceneLeavesRulers();
    void rulersFollowScrolling_data();
    void rulersFollowScrolling();
    void pointerTracking_data();
    void pointerTracking();
    void layout_data();
    void layout();
    void renderedTicks_data();
    void renderedTicks();
    void flatRangeDrawsNoTicks();
    void labelsReadAsThePositionReadout_data();
    void labelsReadAsThePositionReadout();
    void renderedLabelsCarryNoSign_data();
    void renderedLabelsCarryNoSign();
};

void TestDrawView::structure()
{
    QGraphicsScene scene;
    DrawView view(&scene);
    // The attribute is on by default; it is switched off at once because this view lives on the
    // stack and must not be deleted by a close.
    QVERIFY(view.testAttribute(Qt::WA_DeleteOnClose));
    view.setAttribute(Qt::WA_DeleteOnClose, false);

    // className() gives the exact class, so a subclass would fail here where a qobject_cast would
    // pass.
    QCOMPARE(view.metaObject()->className(), "DrawView");
    QCOMPARE(view.viewport()->metaObject()->className(), "QWidget");
    QCOMPARE(view.scene(), &scene);

    QtRuleBar *h = view.horizontalRuler();
    QtRuleBar *v = view.verticalRuler();
    QCOMPARE(h->metaObject()->className(), "QtRuleBar");
    QCOMPARE(view.cornerBox()->metaObject()->className(), "QtCornerBox");
    // The rulers and the corner box are children of the view itself, not of its viewport, so they
    // sit in the margin around the viewport (see layout()).
    QCOMPARE(h->parentWidget(), &view);
    QCOMPARE(v->parentWidget(), &view);
    QCOMPARE(view.cornerBox()->parentWidget(), &view);
    // These are the values of Qt::Horizontal (1) and Qt::Vertical (2).
    QCOMPARE(h->orientation, 1);
    QCOMPARE(v->orientation, 2);
    QCOMPARE(h->view, &view);
    QCOMPARE(v->view, &view);
    QCOMPARE(h->background, QColor(255, 255, 255, 255));
    // Labels use a 10-pixel font of normal weight in the view's own family; renderedTicks()
    // depends on the text height that this font gives.
    QCOMPARE(h->font().pixelSize(), 10);
    QCOMPARE(int(h->font().weight()), int(QFont::Normal)); // 50 in Qt 5, 400 in Qt 6
    QCOMPARE(h->font().family(), view.font().family());
}

// Only exact multiples of 1000 whose magnitude is at least 2000 are shortened to the k form: 1000,
// 1999 and 2500 keep all their digits, and negative values follow the same rule behind a minus
// sign.
void TestDrawView::labelText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("small") << 5 << "5";
    QTest::newRow("small negative") << -5 << "-5";
    QTest::newRow("thousand") << 1000 << "1000";
    QTest::newRow("below two thousand") << 1999 << "1999";
    QTest::newRow("two thousand") << 2000 << "2k";
    QTest::newRow("2500") << 2500 << "2500";
    QTest::newRow("3000") << 3000 << "3k";
    QTest::newRow("ten thousand") << 10000 << "10k";
    QTest::newRow("100000") << 100000 << "100k";
    QTest::newRow("-1000") << -1000 << "-1000";
    QTest::newRow("-2000") << -2000 << "-2k";
    QTest::newRow("-2500") << -2500 << "-2500";
    QTest::newRow("-3000") << -3000 << "-3k";
}

// labelText is static, so no ruler needs to exist.
void TestDrawView::labelText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QtRuleBar::labelText(value), text);
}

// Each row zooms the same number of steps one way and then back the other way.
void TestDrawView::zoomRoundTrip_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("inFirst");
    QTest::newRow("in, out") << 1 << true;
    QTest::newRow("out, in") << 1 << false;
    QTest::newRow("3 in, 3 out") << 3 << true;
    QTest::newRow("5 out, 5 in") << 5 << false;
}

// The view is never shown; the transform does not need a laid-out viewport.
void TestDrawView::zoomRoundTrip()
{
    QFETCH(int, steps);
    QFETCH(bool, inFirst);
    QGraphicsScene scene(0, 0, 100, 100);
    DrawView view(&scene);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < steps; ++i)
        inFirst ? view.zoomIn() : view.zoomOut();
    // The first loop must actually change the transform, otherwise the round trip would pass
    // trivially.
    QVERIFY(view.transform() != QTransform());
    for (int i = 0; i < steps; ++i)
        inFirst ? view.zoomOut() : view.zoomIn();
    // Equal steps in and out must bring the transform back to the identity as QTransform's own
    // comparison sees it.
    QCOMPARE(view.transform(), QTransform());
}

void TestDrawView::zoomUpdatesRulers()
{
    ViewFixture f(QRectF(0, 0, 100, 100));
    f.view->zoomIn();
    QCOMPARE(f.view->transform().m11(), 1.2);
    QCOMPARE(f.view->transform().m22(), 1.2);
    // One step scales both axes by 1.2, and each ruler then spans the viewport length in scene
    // units: (400 - 16) / 1.2 = 320 along the horizontal ruler and -(300 - 16) / 1.2 ≈ -236.7
    // along the vertical one, which counts negative going down.
    const double g = 1 / 1.2;
    QtRuleBar *h = f.view->horizontalRuler();
    QtRuleBar *v = f.view->verticalRuler();
    QCOMPARE(h->lower, 0.0);
    QCOMPARE(h->upper, (400 - 16) * g);
    QCOMPARE(h->maxSize, (400 - 16) * g);
    QCOMPARE(v->lower, 0.0);
    QCOMPARE(v->upper, -(300 - 16) * g);
    QCOMPARE(v->maxSize, -(300 - 16) * g);

    f.view->zoomOut();
    // Zooming back out recomputes the ranges as well: 384 and -284 are the unscaled viewport
    // lengths.
    QCOMPARE(h->upper, 384.0);
    QCOMPARE(v->upper, -284.0);
}

void TestDrawView::rangesAtOrigin()
{
    // Scene's top-left at the viewport's top-left, zoom 1: the horizontal bar starts at 0
    // and grows to the right, the vertical one starts at 0 and falls downwards.
    ViewFixture f(QRectF(0, 0, 100, 100), QSize(300, 200));
    // Checks the fixture's premise first: with top-left alignment and a scene smaller than the
    // viewport there is no scroll offset.
    QCOMPARE(f.view->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
    QtRuleBar *h = f.view->horizontalRuler();
    QtRuleBar *v = f.view->verticalRuler();
    QCOMPARE(h->lower, 0.0);
    // 300 - 16 = 284 and 200 - 16 = 184; with lower at 0, maxSize equals upper.
    QCOMPARE(h->upper, 284.0);
    QCOMPARE(h->maxSize, 284.0);
    QCOMPARE(v->lower, 0.0);
    QCOMPARE(v->upper, -184.0);
    QCOMPARE(v->maxSize, -184.0);
}

void TestDrawView::noSceneLeavesRulers()
{
    DrawView view(nullptr);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Without a scene the view still accepts zoomIn, and both rulers keep an upper of 0 after
    // being shown and zoomed.
    view.zoomIn();
    QCOMPARE(view.horizontalRuler()->upper, 0.0);
    QCOMPARE(view.verticalRuler()->upper, 0.0);
}

// Scroll offsets are in viewport pixels; the 1.44 row zooms in twice (1.2 × 1.2) before scrolling.
void TestDrawView::rulersFollowScrolling_data()
{
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("zoom 1, right") << 0 << 1000 << 0;
    QTest::newRow("zoom 1, down") << 0 << 0 << 700;
    QTest::newRow("zoom 1, both") << 0 << 1234 << 567;
    QTest::newRow("zoom 1.44, both") << 2 << 900 << 450;
}

void TestDrawView::rulersFollowScrolling()
{
    QFETCH(int, zoomIns);
    QFETCH(int, dx);
    QFETCH(int, dy);
    // A 5000 × 5000 scene is far larger than the viewport, so both scroll bars have room for every
    // row's offset.
    ViewFixture f(QRectF(0, 0, 5000, 5000));
    for (int i = 0; i < zoomIns; ++i)
        f.view->zoomIn();
    // Offsets are added to each scroll bar's minimum, so dx and dy count pixels scrolled from the
    // scene's left and top edges, as the mapped origin below confirms.
    f.view->horizontalScrollBar()->setValue(f.view->horizontalScrollBar()->minimum() + dx);
    f.view->verticalScrollBar()->setValue(f.view->verticalScrollBar()->minimum() + dy);

    const QPoint p = f.view->mapFromScene(QPointF(0, 0));
    QCOMPARE(p, QPoint(-dx, -dy));
    // Each ruler spans from the scroll offset to the offset plus the viewport length, divided by
    // the zoom. For the 1.44 row the horizontal ruler runs from 900 / 1.44 = 625 to 1284 / 1.44 ≈
    // 891.7, and the vertical one from -450 / 1.44 = -312.5 down to -734 / 1.44 ≈ -509.7.
    const double g = 1 / f.view->transform().m11();
    QtRuleBar *h = f.view->horizontalRuler();
    QtRuleBar *v = f.view->verticalRuler();
    QCOMPARE(h->lower, dx * g);
    QCOMPARE(h->upper, (400 - 16 + dx) * g);
    QCOMPARE(h->maxSize, h->upper - h->lower);
    QCOMPARE(v->lower, -dy * g);
    QCOMPARE(v->upper, -(300 - 16 + dy) * g);
    // maxSize is upper minus lower on both rulers: for the vertical one -(284 + dy)g - (-dy g) =
    // -284g, which does not depend on the scroll offset.
    QCOMPARE(v->maxSize, -(300 - 16) * g);
}

void TestDrawView::pointerTracking_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("scenePos");
    QTest::newRow("zoom 1") << QRectF(0, 0, 200, 200) << 0 << QPoint(100, 50) << QPoint(100, 50);
    // At zoom 1.2, (100, 50) / 1.2 = (83.3, 41.7), which the signal carries as the integers (83,
    // 41).
    QTest::newRow("zoom 1.2") << QRectF(0, 0, 200, 200) << 1 << QPoint(100, 50) << QPoint(83, 41);
    // -91.67 and -83.33 truncate towards zero, not down.
    QTest::newRow("negative, zoom 1.2")
        << QRectF(-100, -100, 200, 200) << 1 << QPoint(10, 20) << QPoint(-91, -83);
    // At zoom 1 the scene point is the scene rect's top-left plus the viewport position: (-50 + 7,
    // -30 + 9) = (-43, -21).
    QTest::newRow("negative, zoom 1")
        << QRectF(-50, -30, 200, 200) << 0 << QPoint(7, 9) << QPoint(-43, -21);
}

void TestDrawView::pointerTracking()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(int, zoomIns);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, scenePos);
    ViewFixture f(sceneRect);
    for (int i = 0; i < zoomIns; ++i)
        f.view->zoomIn();
    // The spy is attached after zooming, so its count covers only the move sent below.
    QSignalSpy spy(f.view, &DrawView::positionChanged);

    // The move goes straight to the viewport with no button held, as plain pointer tracking
    // delivers it; its global position is the same point mapped to the screen.
    QMouseEvent move(QEvent::MouseMove, pos, f.view->viewport()->mapToGlobal(pos), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &move);

    // One move gives exactly one signal, whose two arguments are the scene x and y as integers.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), scenePos.x());
    QCOMPARE(spy.at(0).at(1).toInt(), scenePos.y());
    // Both rulers receive the viewport position itself, not the scene position.
    QCOMPARE(f.view->horizontalRuler()->cursorPos, pos);
    QCOMPARE(f.view->verticalRuler()->cursorPos, pos);
}

void TestDrawView::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(400, 300);
    QTest::newRow("tall") << QSize(250, 600);
}

void TestDrawView::layout()
{
    QFETCH(QSize, size);
    // Starting at 640 × 480 and resizing afterwards checks that the layout follows later resizes,
    // not only the first one.
    ViewFixture f(QRectF(0, 0, 100, 100), QSize(640, 480));
    f.view->resize(size);
    QCOMPARE(f.view->size(), size);

    const int w = size.width();
    const int h = size.height();
    // The rulers form a 16-pixel band along the top and the left, meeting in the 16 × 16 corner
    // box; for the wide row the horizontal ruler is (16, 0, 383, 16).
    QCOMPARE(f.view->horizontalRuler()->geometry(), QRect(16, 0, w - 17, 16));
    QCOMPARE(f.view->verticalRuler()->geometry(), QRect(0, 16, 16, h - 17));
    QCOMPARE(f.view->cornerBox()->geometry(), QRect(0, 0, 16, 16));
    // The viewport sits inside the frame with a 15-pixel margin on the top and left and fills the
    // rest of the view.
    const int frame = f.view->frameWidth();
    QCOMPARE(f.view->viewport()->geometry(),
        QRect(frame + 15, frame + 15, w - 2 * frame - 15, h - 2 * frame - 15));
    // The rulers follow the new size too.
    QCOMPARE(f.view->horizontalRuler()->upper, double(w - 16));
    QCOMPARE(f.view->verticalRuler()->upper, double(-(h - 16)));
}

// Both orientations must paint the same pattern along the bar; only the image axes swap.
void TestDrawView::renderedTicks_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("horizontal") << int(Qt::Horizontal);
    QTest::newRow("vertical") << int(Qt::Vertical);
}

void TestDrawView::renderedTicks()
{
    // A 200-pixel bar over 200 units: one pixel per unit. With labels "200" wide the
    // scale is 100, so ticks every 10 (length 4), 20 (7) and 100 (15) on a 16-pixel bar.
    QFETCH(int, orientation);
    const bool horizontal = orientation == Qt::Horizontal;
    QWidget parent;
    // No view is attached, so the bar draws only from the range given to setRange.
    QtRuleBar bar(Qt::Orientation(orientation), nullptr, &parent);
    const int dh = bar.fontMetrics().height();
    QVERIFY2(dh >= 9 && dh <= 16, "the font height picks another scale");
    bar.resize(horizontal ? QSize(200, 16) : QSize(16, 200));
    // The vertical bar gets a negative upper bound, as the view gives its vertical ruler; both
    // bars cover 200 units over 200 pixels.
    if (horizontal)
        bar.setRange(0, 200, 200);
    else
        bar.setRange(0, -200, 200);
    // A cursor at (-10, -10) lies outside the bar, so the cursor line stays out of the image
    // (flatRangeDrawsNoTicks shows where it would be drawn).
    bar.updatePosition(QPoint(-10, -10));
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.size(), bar.size());

    // Along the bar at distance `along`, `across` pixels from the bar's outer edge.
    auto dark = [&](int along, int across) {
        return horizontal ? isDark(image, along, across) : isDark(image, across, along);
    };

    // across is measured from the outer edge, so the base line is the innermost row, 15, and ticks
    // grow outwards from it.
    for (int a = 0; a < 200; ++a)
        QVERIFY2(dark(a, 15), "base line");
    // Row 13 is reached by every tick and by nothing else: each multiple of 10 is dark there and
    // every other position is light, so no label ink reaches it.
    for (int a = 1; a < 200; ++a)
        QCOMPARE(dark(a, 13), a % 10 == 0);
    for (int a : { 20, 40, 60, 80, 140, 160, 180 })
        QVERIFY(dark(a, 10));
    for (int a : { 30, 50, 70, 90, 130, 150, 170, 190 })
        QVERIFY(!dark(a, 10));
    for (int a : { 0, 100 })
        QVERIFY(dark(a, 1));
    // Each tick ends exactly at its length.
    for (int a : { 10, 30, 50, 70, 90, 130, 150, 170, 190 })
        QVERIFY(dark(a, 12) && !dark(a, 11));
    // A tick of length n covers rows 16 - n to 15: the length-4 ticks end at row 12, the length-7
    // ones at 9 and the length-15 ones at 1, leaving row 0 blank.
    for (int a : { 20, 40, 60, 80, 140, 160, 180 })
        QVERIFY(dark(a, 9) && !dark(a, 8));
    for (int a : { 0, 100 })
        QVERIFY(!dark(a, 0));
    // 50 and 150 get only a middle tick, not a long one, so the long ticks fall every 100.
    for (int a : { 50, 150 })
        QVERIFY(!dark(a, 1));
    QVERIFY(!dark(10, 0));

    // The label of 100 starts two pixels past its tick, clear of the ticks before it.
    auto inkIn = [&](int from, int to) {
        // Rows 1 to 8 lie above the middle ticks, so within a span that avoids the long ticks only
        // label ink can be dark there.
        for (int a = from; a <= to; ++a) {
            for (int across = 1; across <= 8; ++across) {
                if (dark(a, across))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(inkIn(102, 125));
    // Nothing in 91 to 99 or at 101, so the label neither reaches back over the ticks before 100
    // nor touches its own tick.
    QVERIFY(!inkIn(91, 99));
    QVERIFY(!inkIn(101, 101));
}

void TestDrawView::flatRangeDrawsNoTicks()
{
    QtRuleBar bar(Qt::Horizontal, nullptr);
    bar.resize(100, 16);
    // Lower equal to upper gives an empty range to draw.
    bar.setRange(5, 5, 0);
    // The cursor at x = 40 is then the only thing drawn across the middle of the bar: row 5 is
    // dark there and nowhere else, so no ticks or labels appear, while the base line on row 15
    // stays whole.
    bar.updatePosition(QPoint(40, 0));
    const QImage image = bar.grab().toImage();
    for (int x = 0; x < 100; ++x) {
        QVERIFY(isDark(image, x, 15));
        QCOMPARE(isDark(image, x, 5), x == 40);
    }
}

void TestDrawView::labelsReadAsThePositionReadout_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("value"); // the ruler's own value of the tick
    QTest::addColumn<QString>("label");
    QTest::newRow("horizontal") << int(Qt::Horizontal) << 250.0 << "250";
    QTest::newRow("horizontal, left of the picture") << int(Qt::Horizontal) << -50.0 << "-50";
    // The vertical label is the negated value run through labelText: -3000 reads 3k, 50 reads -50,
    // and 0 stays 0 without a sign.
    QTest::newRow("vertical, below the top edge") << int(Qt::Vertical) << -250.0 << "250";
    QTest::newRow("vertical, far down") << int(Qt::Vertical) << -3000.0 << "3k";
    QTest::newRow("vertical, above the top edge") << int(Qt::Vertical) << 50.0 << "-50";
    QTest::newRow("vertical, top edge") << int(Qt::Vertical) << 0.0 << "0";
}

// The vertical ruler counts upwards, but a point 250 pixels down the picture reads 250 on
// it, as it does in the position readout.
void TestDrawView::labelsReadAsThePositionReadout()
{
    QFETCH(int, orientation);
    QFETCH(double, value);
    QFETCH(QString, label);
    // The view is not shown; its rulers already exist once it is constructed.
    QGraphicsScene scene(QRectF(0, 0, 5000, 5000));
    DrawView view(&scene);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    QtRuleBar *ruler
        = orientation == Qt::Horizontal ? view.horizontalRuler() : view.verticalRuler();
    QCOMPARE(ruler->tickLabel(value), label);
}

void TestDrawView::renderedLabelsCarryNoSign_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("horizontal") << int(Qt::Horizontal);
    QTest::newRow("vertical") << int(Qt::Vertical);
}

// The label of the tick 100 pixels along either bar is drawn as "100", with no minus sign
// before it: its ink ends where "100" ends.
void TestDrawView::renderedLabelsCarryNoSign()
{
    QFETCH(int, orientation);
    const bool horizontal = orientation == Qt::Horizontal;
    QWidget parent;
    QtRuleBar bar(Qt::Orientation(orientation), nullptr, &parent);
    bar.resize(horizontal ? QSize(200, 16) : QSize(16, 200));
    // The vertical bar's range 0 to -200 makes its tick 100 pixels along the value -100, which
    // must still be drawn as 100; the horizontal tick is +100 and has no sign to drop.
    if (horizontal)
        bar.setRange(0, 200, 200);
    else
        bar.setRange(0, -200, 200);
    bar.updatePosition(QPoint(-10, -10));
    const QImage image = bar.grab().toImage();
    auto inkIn = [&](int from, int to) {
        for (int along = from; along <= to; ++along) {
            for (int across = 1; across <= 8; ++across) {
                if (horizontal ? isDark(image, along, across) : isDark(image, across, along))
                    return true;
            }
        }
        return false;
    };
    // A minus sign in front would push the label's end from 102 + digits out to 102 + signed100.
    // With widths of, say, 18 and 24, ink must appear within 102 to 108 and none within 121 to
    // 126.
    const int digits = bar.fontMetrics().horizontalAdvance(QStringLiteral("100"));
    const int signed100 = bar.fontMetrics().horizontalAdvance(QStringLiteral("-100"));
    // The check only tells the two apart when the sign adds more than a pixel.
    QVERIFY(signed100 > digits + 1);
    QVERIFY(inkIn(102, 102 + digits / 3));
    QVERIFY(!inkIn(102 + digits + 1, 102 + signed100));
}

// Builds the application object the widgets need and runs each test slot with its data rows.
QTEST_MAIN(TestDrawView)
#include "tst_drawview.moc"
