/*
 * Drives the drawing tools of a ToolScene with synthetic mouse and key events sent through a
 * QGraphicsView. It checks what each tool leaves behind: the items added, moved, resized, turned
 * or reshaped, the signals the scene emits, the cursor, the tool state, and the undo steps that
 * recordSceneChanges records. Before each test, init builds a fresh scene and an unscaled,
 * top-left aligned view, so view pixels and scene units coincide, and it resets the state fields
 * of the scene and its tools; cleanup deletes both. The helpers turn scene points into viewport
 * events, and perform plays fixed gestures on a two-box layout that several data-driven tests
 * share.
 */
#include "toolshapes.h"
#include "drawscene.h"
#include "drawtool.h"
#include "graphicsellipseitem.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"
#include "polygontool.h"
#include "recttool.h"
#include "rotationtool.h"
#include "scenecommands.h"
#include "selecttool.h"
#ifdef WITH_CHARACTER_SHAPES
#include "rotatepointtool.h"
#endif

#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// A 400 x 300 scene. init also hands this size to setToolBounds, and the drop clamping in
// singleItemDropClamped works within it.
const QRectF SceneRect(0, 0, 400, 300);

// Reads one argument of one recorded signal emission as a point.
QPointF pointArg(const QSignalSpy &spy, int row, int column)
{
    return spy.at(row).at(column).toPointF();
}

// Reads the first argument of an emission as an item. This needs the metatype registered in
// initTestCase.
QGraphicsItem *itemArg(const QSignalSpy &spy, int row)
{
    return spy.at(row).at(0).value<QGraphicsItem *>();
}

#ifdef WITH_CHARACTER_SHAPES
// The undo text expected for a drawn shape, which differs between the two builds.
const QString AddStep = QStringLiteral("Add character");
#else
const QString AddStep = QStringLiteral("Add touch area");
#endif

// Where a rectangle is and how large, exactly.
QList<qreal> placeOf(const GraphicsRectItem *item)
{
    // Ten numbers: position, size, local box and rounding ratios. Tests compare these exactly, so
    // undo and redo must restore every one bit for bit.
    const QRectF box = item->localRect();
    return { item->pos().x(), item->pos().y(), item->width(), item->height(), box.x(), box.y(),
        box.width(), box.height(), item->xRatio(), item->yRatio() };
}

bool isWhole(qreal value)
{
    // A value is whole when truncating it changes nothing; for example, 100.3964 fails and 100
    // passes.
    return std::trunc(value) == value;
}

// Every shape of the scene has its box on whole pixels.
bool onWholePixels(const QGraphicsScene *scene)
{
    // Only GraphicsRectItem shapes are checked, and only their position and size, not their local
    // box; items of other types always pass.
    for (QGraphicsItem *item : scene->items()) {
        const auto *rect = dynamic_cast<const GraphicsRectItem *>(item);
        if (rect
            && !(isWhole(rect->pos().x()) && isWhole(rect->pos().y()) && isWhole(rect->width())
                && isWhole(rect->height())))
            return false;
    }
    return true;
}

// The gestures that perform plays.
enum class Gesture { MoveOne, MoveSeveral, Resize, Nudge, Reshape, Draw };

} // namespace

// Registers Gesture so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Gesture)

class TestTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolOrder();
    void toolsBelongToTheirScene();

    void rectangleDrawn_data();
    void rectangleDrawn();
    void rectangleClickLeavesNothing();
    void rectangleDraggedBackLeavesNoStep();
    void drawnShapeIsOneStep();
    void gestureIsOneStep_data();
    void gestureIsOneStep();
    void dragsOfOneHandleMerge();
    void wholePixelsAtAnyZoom_data();
    void wholePixelsAtAnyZoom();
    void shapeBetweenPixelsKeptUntilEdited_data();
    void shapeBetweenPixelsKeptUntilEdited();

    void singleItemDropClamped_data();
    void singleItemDropClamped();
    void severalItemsMovedTogether();
    void clickOnItemMovesNothing();
    void pressedItemIsTheOneDragged();
    void rubberBandSelects();

    void hoverCursor_data();
    void hoverCursor();
    void resizeKeepsTheOppositeCorner();
    void resizeEndsOnWholePixels_data();
    void resizeEndsOnWholePixels();
    void clickOnBoxHandleChangesNothing();
    void controlHandleDrag_data();
    void controlHandleDrag();

    void polygonFinishedByDoubleClick_data();
    void polygonFinishedByDoubleClick();
    void lineEndsAtRelease();

    void rotationFoldsPast360();
    void rotationPressOffHandleGoesToSelection();

#ifdef WITH_CHARACTER_SHAPES
    void rotatePointFollowsPointer();
    void rotatePointOtherButtonLeaves();
#endif

private:
    // Sends one mouse event at a scene point, mapped to the view.
    void send(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button,
        Qt::MouseButtons buttons);
    void press(const QPointF &at, Qt::MouseButton button = Qt::LeftButton);
    void drag(const QPointF &to); // a move with the left button held
    void hover(const QPointF &to); // a move without buttons
    void release(const QPointF &at, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPointF &at);
    void sendKey(QEvent::Type type, int key, bool autoRepeat = false);
    void perform(Gesture gesture);
    // Adds a ToolRect at pos; the scene holds it from then on.
    ToolRect *addRect(const QRect &rect, const QPointF &pos, bool round = false);
    Qt::CursorShape cursor() const
    {
        return view->cursor().shape();
    }

    // Built in init and deleted in cleanup, so each test gets a new scene and view.
    ToolScene *scene = nullptr;
    QGraphicsView *view = nullptr;
};

void TestTools::initTestCase()
{
    // Needed for QSignalSpy to store item pointers and for itemArg to read them back.
    qRegisterMetaType<QGraphicsItem *>();
}

void TestTools::init()
{
    scene = new ToolScene();
    scene->setSceneRect(SceneRect);
    view = new QGraphicsView(scene);
    view->setFrameShape(QFrame::NoFrame);
    // No frame, top-left alignment and no scroll bars keep view pixels equal to scene units at
    // zoom 1. The QCOMPARE below confirms this with an arbitrary point.
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->resize(500, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(view->mapToScene(QPoint(37, 21)), QPointF(37, 21));

    // Tool bounds equal the scene size, 400 x 300.
    scene->setToolBounds(QSize(int(scene->sceneRect().width()), int(scene->sceneRect().height())));
    // The scene's tool state and each tool's own fields are reset by hand, so every test starts
    // with the selection tool and no gesture under way.
    scene->toolState().shape = selection;
    scene->toolState().down = QPointF();
    scene->toolState().last = QPointF();
    scene->toolState().dragHandle = 0;
    scene->toolState().selectMode = 0;
    for (DrawTool *tool : scene->tools()) {
        tool->hoverHandle = false;
        if (auto *select = dynamic_cast<SelectTool *>(tool)) {
            select->outline.clear();
            select->opposite = QPointF();
        } else if (auto *rect = dynamic_cast<RectTool *>(tool)) {
            rect->item = nullptr;
        } else if (auto *poly = dynamic_cast<PolygonTool *>(tool)) {
            poly->item = nullptr;
            poly->pointCount = 0;
        } else if (auto *rotate = dynamic_cast<RotationTool *>(tool)) {
            rotate->outline.clear();
            rotate->startAngle = 0;
        }
    }
}

void TestTools::cleanup()
{
    // The view goes first. QGraphicsView does not own its scene, so the scene is deleted
    // separately.
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
}

void TestTools::send(
    QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Scene points become integer viewport pixels, so at a zoom other than 1 the position the
    // tools receive is the mapped one, not the exact point. The events go to the viewport, where
    // QGraphicsView hands them to the scene.
    const QPoint at = view->mapFromScene(scenePos);
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

void TestTools::press(const QPointF &at, Qt::MouseButton button)
{
    // A press lists its own button as the one held.
    send(QEvent::MouseButtonPress, at, button, button);
}

void TestTools::drag(const QPointF &to)
{
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void TestTools::hover(const QPointF &to)
{
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton);
}

void TestTools::release(const QPointF &at, Qt::MouseButton button)
{
    // After a release, no buttons are held.
    send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void TestTools::doubleClick(const QPointF &at)
{
    press(at);
    release(at);
    // Follows Qt's order for a double click: press, release, double-click event, release.
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(at);
}

void TestTools::sendKey(QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    // Keys go straight to the scene, not through the view.
    QCoreApplication::sendEvent(scene, &event);
}

// The gesture on a selected 50 x 40 rounded box at (100, 100), with a 30 x 30 box at
// (200, 150) selected too for a move of several.
void TestTools::perform(Gesture gesture)
{
    // The 50 x 40 box spans (100, 100) to (150, 140). A move presses inside it and ends at an
    // offset of (32, 17). A resize takes the bottom-right corner handle from (150, 140) to (183,
    // 171). A reshape takes the radius handle at (145, 100). A draw uses the rectangle tool from
    // (20, 30) to (91, 77).
    switch (gesture) {
    case Gesture::MoveOne:
    case Gesture::MoveSeveral:
        press(QPointF(120, 120));
        drag(QPointF(140, 130));
        drag(QPointF(152, 137));
        release(QPointF(152, 137));
        break;
    case Gesture::Resize:
        hover(QPointF(150, 140));
        press(QPointF(150, 140));
        drag(QPointF(170, 160));
        drag(QPointF(183, 171));
        release(QPointF(183, 171));
        break;
    case Gesture::Nudge: // an arrow key held down until it repeats twice
        sendKey(QEvent::KeyPress, Qt::Key_Right);
        sendKey(QEvent::KeyPress, Qt::Key_Right, true);
        sendKey(QEvent::KeyPress, Qt::Key_Right, true);
        sendKey(QEvent::KeyRelease, Qt::Key_Right);
        break;
    case Gesture::Reshape:
        hover(QPointF(145, 100));
        press(QPointF(145, 100));
        drag(QPointF(135, 104));
        release(QPointF(135, 104));
        break;
    case Gesture::Draw:
        scene->setMode(rectangle);
        press(QPointF(20, 30));
        drag(QPointF(60, 50));
        drag(QPointF(91, 77));
        release(QPointF(91, 77));
        break;
    }
}

ToolRect *TestTools::addRect(const QRect &rect, const QPointF &pos, bool round)
{
    // round selects a rounded box.
    auto *item = new ToolRect(rect, round);
    item->setPos(pos);
    scene->addItem(item);
    return item;
}

void TestTools::toolOrder()
{
    // Tools are listed in the scene's own order, not sorted by key, and keys 0..8, plus 9 with
    // character shapes, each appear once.
    QList<int> keys;
    for (const DrawTool *tool : scene->tools())
        keys.append(tool->key);
    QList<int> expected { 0, 3, 4, 5, 2, 7, 6, 8, 1 };
#ifdef WITH_CHARACTER_SHAPES
    expected.append(9);
#endif
    QCOMPARE(keys, expected);

    QVERIFY(dynamic_cast<SelectTool *>(scene->tool(selection)));
    // One RectTool serves three shapes, and one PolygonTool serves four.
    for (DrawShape key : { rectangle, roundrect, ellipse })
        QVERIFY(dynamic_cast<RectTool *>(scene->tool(key)));
    for (DrawShape key : { line, bezier, polygon, polyline })
        QVERIFY(dynamic_cast<PolygonTool *>(scene->tool(key)));
    QVERIFY(dynamic_cast<RotationTool *>(scene->tool(rotation)));
#ifdef WITH_CHARACTER_SHAPES
    QVERIFY(dynamic_cast<RotatePointTool *>(scene->tool(rotationPoint)));
#else
    QVERIFY(!scene->tool(rotationPoint));
#endif
    // Looking up each listed tool by its key finds a tool with that same key.
    for (const DrawTool *tool : scene->tools())
        QCOMPARE(scene->tool(tool->key)->key, tool->key);
}

void TestTools::toolsBelongToTheirScene()
{
    // A second scene gets its own tool objects, and none are shared with the first.
    ToolScene other;
    const QList<DrawTool *> mine = scene->tools();
    const QList<DrawTool *> theirs = other.tools();
    QCOMPARE(theirs.size(), mine.size());
    for (DrawTool *tool : theirs)
        QVERIFY(!mine.contains(tool));
    // The current tool of one scene is not the other's.
    other.setMode(rectangle);
    QCOMPARE(scene->mode(), selection);
    QCOMPARE(other.tool(rectangle)->key, rectangle);
}

void TestTools::rectangleDrawn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("round");
    QTest::newRow("rectangle") << int(rectangle) << "rectangle" << false;
    QTest::newRow("rounded") << int(roundrect) << "rectangle" << true;
    QTest::newRow("ellipse") << int(ellipse) << "ellipse" << false;
}

void TestTools::rectangleDrawn()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(bool, round);
    QSignalSpy added(scene, &DrawScene::itemAdded);
    // A selected item elsewhere checks that the new shape takes the selection from it.
    auto *other = addRect(QRect(0, 0, 20, 20), QPointF(300, 200));
    other->setSelected(true);

    // The tool is chosen through the tool state directly, not through setMode.
    scene->toolState().shape = DrawShape(key);
    press(QPointF(10, 10));
    // The cursor stays an arrow on the press and becomes a cross once the drag draws.
    QCOMPARE(cursor(), Qt::ArrowCursor);
    drag(QPointF(60, 40));
    QCOMPARE(cursor(), Qt::CrossCursor);
    drag(QPointF(110, 60));
    release(QPointF(110, 60));

    QCOMPARE(added.count(), 1);
    auto *item = dynamic_cast<GraphicsRectItem *>(itemArg(added, 0));
    QVERIFY(item);
    QCOMPARE(item->scene(), scene);
    QCOMPARE(item->shapeName(), name);
    QCOMPARE(item->isRound(), round);
    // The box grows from its seed corner (1, 1) to the pointer.
    QCOMPARE(item->pos(), QPointF(11, 11));
    // Worked numbers: the press at (10, 10) gives pos (11, 11), and the release at (110, 60) gives
    // 110 - 11 = 99 by 60 - 11 = 49.
    QCOMPARE(item->width(), 99.0);
    QCOMPARE(item->height(), 49.0);
    QCOMPARE(item->localRect(), QRectF(0, 0, 99, 49));
    QCOMPARE(item->mapToScene(item->localRect().bottomRight()), QPointF(110, 60));
    QVERIFY(item->isSelected());
    QVERIFY(!other->isSelected());
    // After drawing, the scene is back on the selection tool with no select mode.
    QCOMPARE(scene->toolState().shape, selection);
    QCOMPARE(scene->toolState().selectMode, 0);
    QCOMPARE(cursor(), Qt::ArrowCursor);
}

void TestTools::rectangleClickLeavesNothing()
{
    QSignalSpy added(scene, &DrawScene::itemAdded);
    const int itemsBefore = scene->items().size();
    scene->toolState().shape = rectangle;
    press(QPointF(50, 50));
    release(QPointF(50, 50));
    // A press and release without a drag adds nothing, still hands back to selection, and leaves
    // nothing selected.
    QCOMPARE(added.count(), 0);
    QCOMPARE(scene->items().size(), itemsBefore);
    QVERIFY(scene->selectedItems().isEmpty());
    QCOMPARE(scene->toolState().shape, selection);
}

// A drag that returns to its start drops the new shape; the resize it recorded on the way
// must not stay behind to stretch a deleted item on undo or redo.
void TestTools::rectangleDraggedBackLeavesNoStep()
{
    QUndoStack stack;
    // Only shape changes are recorded, which is enough to see a stray resize step.
    recordSceneChanges(scene, &stack, RecordedChanges::Shapes);
    const int itemsBefore = scene->items().size();
    scene->toolState().shape = rectangle;
    press(QPointF(50, 50));
    drag(QPointF(90, 80));
    drag(QPointF(50, 50));
    release(QPointF(50, 50));
    QCOMPARE(scene->items().size(), itemsBefore);
    QCOMPARE(stack.count(), 0);
    QVERIFY(!stack.canUndo());
    // Undo and redo on the empty stack must leave the scene as it is.
    stack.undo();
    stack.redo();
    QCOMPARE(scene->items().size(), itemsBefore);
}

// Drawing a shape is one step, named in the user's words: undo takes the shape away, redo
// brings it back as drawn.
void TestTools::drawnShapeIsOneStep()
{
    QUndoStack stack;
    recordSceneChanges(scene, &stack, RecordedChanges::ShapesRotationsAndControlPoints);
    perform(Gesture::Draw);

    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.command(0)->text(), AddStep);
    auto *item = dynamic_cast<GraphicsRectItem *>(scene->selectedItems().value(0));
    QVERIFY(item);
    const QList<qreal> drawn = placeOf(item);
    // Worked numbers: the press at (20, 30) puts the box at (21, 31), and the release at (91, 77)
    // makes it 70 x 46.
    QCOMPARE(item->sceneBoundingRect(), QRectF(21, 31, 70, 46));
    stack.undo();
    // Undo takes the item out of the scene without destroying it, since redo puts the same pointer
    // back.
    QVERIFY(!item->scene());
    stack.redo();
    QCOMPARE(item->scene(), scene);
    QCOMPARE(placeOf(item), drawn);
}

void TestTools::gestureIsOneStep_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("step");
    QTest::newRow("move one") << Gesture::MoveOne << "Move";
    QTest::newRow("move several") << Gesture::MoveSeveral << "Move";
    QTest::newRow("resize") << Gesture::Resize << "Resize";
    QTest::newRow("nudge") << Gesture::Nudge << "Move";
    QTest::newRow("reshape") << Gesture::Reshape << "Reshape";
}

// Every gesture, however many steps of the pointer or presses of a key it takes, is one
// undo step; undo puts every shape back exactly, redo where the gesture left it.
void TestTools::gestureIsOneStep()
{
    QFETCH(Gesture, gesture);
    QFETCH(QString, step);
    QUndoStack stack;
    recordSceneChanges(scene, &stack, RecordedChanges::ShapesRotationsAndControlPoints);
    auto *a = addRect(QRect(0, 0, 50, 40), QPointF(100, 100), true);
    auto *b = addRect(QRect(0, 0, 30, 30), QPointF(200, 150));
    // Both boxes are normalised before the snapshot that undo must restore.
    a->normalizeGeometry();
    b->normalizeGeometry();
    a->setSelected(true);
    // The second box is selected only for the move of several; in every other gesture it must stay
    // where it is.
    b->setSelected(gesture == Gesture::MoveSeveral);
    const QList<QList<qreal>> before = { placeOf(a), placeOf(b) };

    perform(gesture);
    const QList<QList<qreal>> after = { placeOf(a), placeOf(b) };
    // The gesture must change something, or the undo and redo checks would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.command(0)->text(), step);

    stack.undo();
    // Undo must restore the exact numbers of both boxes, with no tolerance.
    QCOMPARE((QList<QList<qreal>> { placeOf(a), placeOf(b) }), before);
    stack.redo();
    QCOMPARE((QList<QList<qreal>> { placeOf(a), placeOf(b) }), after);
}

// Drags of the same handle, one after the other, are one step back to the first press;
// a drag of another handle starts a new one.
void TestTools::dragsOfOneHandleMerge()
{
    QUndoStack stack;
    recordSceneChanges(scene, &stack, RecordedChanges::Shapes);
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    const QList<qreal> start = placeOf(item);
    // The right-edge handle at (150, 120) is dragged 20 to the right, giving width 70. The edge is
    // then at 170 and is dragged another 20, giving 90. The same handle twice yields one step.
    for (const QPointF &from : { QPointF(150, 120), QPointF(170, 120) }) {
        hover(from);
        press(from);
        drag(from + QPointF(20, 0));
        release(from + QPointF(20, 0));
    }
    QCOMPARE(item->width(), 90.0);
    QCOMPARE(stack.count(), 1);
    // The bottom-right corner, now at (190, 140), is a different handle, so its drag is a second
    // step.
    hover(QPointF(190, 140));
    press(QPointF(190, 140));
    drag(QPointF(200, 150));
    release(QPointF(200, 150));
    QCOMPARE(stack.count(), 2);
    stack.undo();
    // The first undo reverses only the corner drag, which leaves the width from the merged drags
    // at 90.
    QCOMPARE(item->width(), 90.0);
    stack.undo();
    QCOMPARE(placeOf(item), start);
}

void TestTools::wholePixelsAtAnyZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<Gesture>("gesture");
    // The zooms are 1.728, 1.7 and 0.6, and row names carry three significant digits.
    for (qreal zoom : { 1.2 * 1.2 * 1.2, 1.7, 0.6 }) {
        const QByteArray name = QByteArray::number(zoom, 'g', 3);
        QTest::addRow("draw at %s", name.constData()) << zoom << Gesture::Draw;
        QTest::addRow("move at %s", name.constData()) << zoom << Gesture::MoveOne;
        QTest::addRow("move several at %s", name.constData()) << zoom << Gesture::MoveSeveral;
        QTest::addRow("resize at %s", name.constData()) << zoom << Gesture::Resize;
        QTest::addRow("nudge at %s", name.constData()) << zoom << Gesture::Nudge;
    }
}

// The pointer of a zoomed view sits between the picture's pixels; what is drawn, moved and
// resized lands on whole ones, as the panel shows it and the device takes it.
void TestTools::wholePixelsAtAnyZoom()
{
    QFETCH(qreal, zoom);
    QFETCH(Gesture, gesture);
    view->scale(zoom, zoom);
    // The view mapping must not reproduce whole scene coordinates at this zoom, or the test would
    // not exercise rounding to pixels.
    QVERIFY(!isWhole(view->mapToScene(view->mapFromScene(QPointF(152, 137))).x()));
    auto *a = addRect(QRect(0, 0, 50, 40), QPointF(100, 100), true);
    auto *b = addRect(QRect(0, 0, 30, 30), QPointF(200, 150));
    a->normalizeGeometry();
    b->normalizeGeometry();
    // For a draw, no box is selected, so the press at (20, 30) starts a new shape.
    if (gesture != Gesture::Draw)
        a->setSelected(true);
    b->setSelected(gesture == Gesture::MoveSeveral);
    const QList<QList<qreal>> before = { placeOf(a), placeOf(b) };

    perform(gesture);
    if (gesture != Gesture::Draw)
        QVERIFY((QList<QList<qreal>> { placeOf(a), placeOf(b) }) != before);
    else
        QCOMPARE(scene->selectedItems().size(), 1);
    QVERIFY(onWholePixels(scene));
}

void TestTools::shapeBetweenPixelsKeptUntilEdited_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("click"); // a click on the shape, changing nothing
    QTest::newRow("clicked") << Gesture::MoveOne << true;
    QTest::newRow("moved") << Gesture::MoveOne << false;
    QTest::newRow("moved with others") << Gesture::MoveSeveral << false;
    QTest::newRow("resized") << Gesture::Resize << false;
    QTest::newRow("nudged") << Gesture::Nudge << false;
}

// A shape stored between pixels by an older version stays exactly as stored until the
// user edits it; an edit puts it on whole pixels, and undo puts it back between them.
void TestTools::shapeBetweenPixelsKeptUntilEdited()
{
    QFETCH(Gesture, gesture);
    QFETCH(bool, click);
    QUndoStack stack;
    recordSceneChanges(scene, &stack, RecordedChanges::Shapes);
    // This box is stored between pixels in position and size; b stays on whole pixels.
    auto *a = addRect(QRect(0, 0, 50, 40), QPointF(100.3964, 100.1794));
    a->setWidth(49.8923);
    a->setHeight(39.72);
    auto *b = addRect(QRect(0, 0, 30, 30), QPointF(200, 150));
    a->setSelected(true);
    b->setSelected(gesture == Gesture::MoveSeveral);
    const QList<qreal> stored = placeOf(a);

    // A press and release on the shape changes nothing and records no step.
    if (click) {
        press(QPointF(120, 120));
        release(QPointF(120, 120));
        QCOMPARE(placeOf(a), stored);
        QCOMPARE(stack.count(), 0);
        return;
    }
    perform(gesture);
    // Every edit puts the position on whole pixels. The whole-size check through onWholePixels
    // runs only after a resize.
    QVERIFY(isWhole(a->pos().x()) && isWhole(a->pos().y()));
    if (gesture == Gesture::Resize)
        QVERIFY(onWholePixels(scene));
    QCOMPARE(stack.count(), 1);
    stack.undo();
    // Undo brings back the stored fractional values exactly.
    QCOMPARE(placeOf(a), stored);
}

void TestTools::singleItemDropClamped_data()
{
    QTest::addColumn<QPointF>("itemPos");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("expectedPos");
    QTest::addColumn<QPointF>("expectedDelta");
    // The item is 50 x 40 in a 400 x 300 scene.
    QTest::newRow("inside") << QPointF(100, 100) << QPointF(120, 120) << QPointF(150, 130)
                            << QPointF(130, 110) << QPointF(30, 10);
    QTest::newRow("past right and bottom")
        << QPointF(300, 200) << QPointF(320, 220) << QPointF(390, 290) << QPointF(350, 260)
        << QPointF(70, 70);
    QTest::newRow("pointer beyond the scene")
        << QPointF(300, 200) << QPointF(320, 220) << QPointF(450, 350) << QPointF(350, 260)
        << QPointF(80, 80);
    // Here the pointer moves (-25, -25), while the position (-5, -5) is clamped to (0, 0).
    QTest::newRow("past left and top") << QPointF(20, 20) << QPointF(30, 30) << QPointF(5, 5)
                                       << QPointF(0, 0) << QPointF(-25, -25);
}

void TestTools::singleItemDropClamped()
{
    QFETCH(QPointF, itemPos);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPointF, expectedPos);
    QFETCH(QPointF, expectedDelta);
    auto *item = addRect(QRect(0, 0, 50, 40), itemPos);
    item->setSelected(true);
    QSignalSpy moved(scene, &DrawScene::itemMoved);

    press(from);
    // In these tests select mode 1 is a rubber band, 2 a move, 3 a resize, 4 a rotation, 5 a
    // control handle and 6 a rotate point; 0 means no gesture.
    QCOMPARE(scene->toolState().selectMode, 2);
    // Snapshot taken after the press. The release must remove exactly one item, the preview added
    // for the gesture.
    const QList<QGraphicsItem *> before = scene->items();
    drag((from + to) / 2);
    drag(to);
    QCOMPARE(item->pos(), itemPos); // only the preview follows the pointer
    QCOMPARE(cursor(), Qt::CrossCursor);
    release(to);

    QCOMPARE(item->pos(), expectedPos);
    // One itemMoved per gesture, carrying the item and the delta.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(itemArg(moved, 0), item);
    QCOMPARE(pointArg(moved, 0, 1), expectedDelta);
    QVERIFY(item->isSelected());
    QCOMPARE(scene->toolState().selectMode, 0);
    // The preview is gone with the gesture.
    QCOMPARE(scene->items().size(), before.size() - 1);
}

void TestTools::severalItemsMovedTogether()
{
    auto *first = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    auto *second = addRect(QRect(0, 0, 30, 30), QPointF(200, 150));
    first->setSelected(true);
    second->setSelected(true);
    QSignalSpy moved(scene, &DrawScene::itemMoved);

    // A press on a selected item moves the whole selection: (110, 110) to (130, 120) gives (20,
    // 10) for both.
    press(QPointF(110, 110));
    QCOMPARE(scene->toolState().selectMode, 2);
    drag(QPointF(120, 115));
    drag(QPointF(130, 120));
    release(QPointF(130, 120));

    QCOMPARE(first->pos(), QPointF(120, 110));
    QCOMPARE(second->pos(), QPointF(220, 160));
    QCOMPARE(moved.count(), 1);
    // When several items move, the signal carries no single item.
    QCOMPARE(itemArg(moved, 0), nullptr);
    QCOMPARE(pointArg(moved, 0, 1), QPointF(20, 10));
}

void TestTools::clickOnItemMovesNothing()
{
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy moved(scene, &DrawScene::itemMoved);
    // A click with no drag emits no move.
    press(QPointF(120, 120));
    release(QPointF(120, 120));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(item->pos(), QPointF(100, 100));
    QVERIFY(item->isSelected());
}

void TestTools::pressedItemIsTheOneDragged()
{
    auto *pressed = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    auto *previous = addRect(QRect(0, 0, 50, 40), QPointF(200, 200));
    previous->setSelected(true);
    QSignalSpy moved(scene, &DrawScene::itemMoved);
    // Pressing an unselected item selects it alone, and the drag then moves only that item.
    press(QPointF(120, 120));
    QVERIFY(pressed->isSelected());
    QVERIFY(!previous->isSelected());
    drag(QPointF(130, 130));
    release(QPointF(130, 130));
    QCOMPARE(pressed->pos(), QPointF(110, 110));
    QCOMPARE(previous->pos(), QPointF(200, 200));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(itemArg(moved, 0), pressed);

    // A plain click keeps the clicked item as the selection.
    press(QPointF(200, 150));
    // Pressing empty space clears the selection already on the press.
    QVERIFY(scene->selectedItems().isEmpty());
    release(QPointF(200, 150));
    press(QPointF(220, 220));
    release(QPointF(220, 220));
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>({ previous }));
}

void TestTools::rubberBandSelects()
{
    auto *inside = addRect(QRect(0, 0, 20, 20), QPointF(50, 50));
    auto *outside = addRect(QRect(0, 0, 20, 20), QPointF(300, 200));
    // A press on empty space with the selection tool starts a rubber band, and the view is
    // switched to RubberBandDrag until the release.
    press(QPointF(10, 10));
    QCOMPARE(scene->toolState().selectMode, 1);
    QCOMPARE(view->dragMode(), QGraphicsView::RubberBandDrag);
    drag(QPointF(50, 50));
    drag(QPointF(100, 100));
    release(QPointF(100, 100));
    QVERIFY(inside->isSelected());
    QVERIFY(!outside->isSelected());
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(scene->toolState().selectMode, 0);
}

void TestTools::hoverCursor_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("onHandle");
    // A 60 x 40 box at (100, 100).
    QTest::newRow("1") << QPointF(100, 100) << int(Qt::SizeFDiagCursor) << true;
    QTest::newRow("2") << QPointF(130, 100) << int(Qt::SizeVerCursor) << true;
    QTest::newRow("3") << QPointF(160, 100) << int(Qt::SizeBDiagCursor) << true;
    QTest::newRow("4") << QPointF(160, 120) << int(Qt::SizeHorCursor) << true;
    QTest::newRow("5") << QPointF(160, 140) << int(Qt::SizeFDiagCursor) << true;
    QTest::newRow("6") << QPointF(130, 140) << int(Qt::SizeVerCursor) << true;
    QTest::newRow("7") << QPointF(100, 140) << int(Qt::SizeBDiagCursor) << true;
    QTest::newRow("8") << QPointF(100, 120) << int(Qt::SizeHorCursor) << true;
    QTest::newRow("inside") << QPointF(130, 120) << int(Qt::ArrowCursor) << false;
    QTest::newRow("outside") << QPointF(20, 20) << int(Qt::ArrowCursor) << false;
}

void TestTools::hoverCursor()
{
    QFETCH(QPointF, at);
    QFETCH(int, shape);
    QFETCH(bool, onHandle);
    auto *item = addRect(QRect(0, 0, 60, 40), QPointF(100, 100));
    item->setSelected(true);
    // The wait cursor is set first, so each expected cursor, the arrow included, must come from
    // the hover.
    view->setCursor(Qt::WaitCursor);
    hover(at);
    QCOMPARE(int(cursor()), shape);
    QCOMPARE(scene->tool(selection)->hoverHandle, onHandle);
}

// The handle follows the pointer and the opposite corner stays where it is, on whole
// pixels: the factors are those of the box, handle to opposite corner.
void TestTools::resizeKeepsTheOppositeCorner()
{
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy resized(scene, &DrawScene::itemResize);

    hover(QPointF(150, 140));
    press(QPointF(150, 140));
    QCOMPARE(scene->toolState().selectMode, 3);
    QCOMPARE(scene->toolState().dragHandle, 5);
    // The opposite corner of handle 5 is the box's local origin.
    QCOMPARE(dynamic_cast<SelectTool *>(scene->tool(selection))->opposite, QPointF(0, 0));
    drag(QPointF(200, 180));
    drag(QPointF(250, 220));
    release(QPointF(250, 220));

    // Each drag emits one itemResize with the item, the handle and the factor. For example, (200,
    // 180) gives (200 - 100) / 50 = 2 and (180 - 100) / 40 = 2, and (250, 220) gives 3 and 3.
    QCOMPARE(resized.count(), 2);
    QCOMPARE(resized.at(0).at(1).toInt(), 5);
    QCOMPARE(pointArg(resized, 0, 2), QPointF(2, 2));
    QCOMPARE(pointArg(resized, 1, 2), QPointF(3, 3));
    QCOMPARE(item->width(), 150.0);
    QCOMPARE(item->height(), 120.0);
    QCOMPARE(item->localRect().topLeft(), QPointF(0, 0));
    QCOMPARE(item->pos(), QPointF(100, 100));
    QCOMPARE(scene->toolState().selectMode, 0);
    QCOMPARE(scene->toolState().dragHandle, 0);
}

// Factors that do not divide evenly still leave the dragged edge on the pixel it was
// dragged to, not a hair before it (the written files would truncate to the pixel before).
void TestTools::resizeEndsOnWholePixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("dx");
    QTest::newRow("44 grows by 5") << 44 << 5;
    QTest::newRow("45 shrinks by 2") << 45 << -2;
    QTest::newRow("41 grows by 8") << 41 << 8;
}

void TestTools::resizeEndsOnWholePixels()
{
    QFETCH(int, width);
    QFETCH(int, dx);
    auto *item = addRect(QRect(0, 0, width, 30), QPointF(100, 100));
    item->normalizeGeometry();
    item->setSelected(true);
    // The right-middle handle of a box 30 high sits at y 115.
    const QPointF handle(100 + width, 115);
    hover(handle);
    press(handle);
    drag(handle + QPointF(dx, 0));
    release(handle + QPointF(dx, 0));
    // For example, 44 growing by 5 is a factor of 49 / 44, which has no exact binary form, yet the
    // width must come out exactly 49.
    QVERIFY2(item->width() == width + dx, qPrintable(QString::number(item->width(), 'g', 17)));
    QVERIFY(item->pos() == QPointF(100, 100));
}

void TestTools::clickOnBoxHandleChangesNothing()
{
    // Not normalised yet: normalizeGeometry would move its box to the origin.
    auto *item = addRect(QRect(5, 5, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy resized(scene, &DrawScene::itemResize);
    // (155, 145) is the bottom-right corner of the box offset by (5, 5).
    hover(QPointF(155, 145));
    press(QPointF(155, 145));
    QCOMPARE(scene->toolState().selectMode, 3);
    release(QPointF(155, 145));
    // A press and release on a handle with no drag emits no resize, and it does not normalise the
    // box.
    QCOMPARE(resized.count(), 0);
    QCOMPARE(item->localRect(), QRectF(5, 5, 50, 40));
    QCOMPARE(item->pos(), QPointF(100, 100));
    QCOMPARE(item->width(), 50.0);
}

void TestTools::controlHandleDrag_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("dir");
    // A rounded 50 x 40 box at (100, 100): radius handles 9 at (150, 113.3), 10 at (145, 100).
    QTest::newRow("9") << QPointF(150, 113) << 9;
    QTest::newRow("10") << QPointF(145, 100) << 10;
    // Handles 10 and 3 overlap here; the later handle wins.
    QTest::newRow("10 over 3") << QPointF(147, 100) << 10;
}

void TestTools::controlHandleDrag()
{
    QFETCH(QPointF, at);
    QFETCH(int, dir);
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100), true);
    item->setSelected(true);
    QSignalSpy controlled(scene, &DrawScene::itemControl);
    QSignalSpy resized(scene, &DrawScene::itemResize);

    hover(at);
    QVERIFY(scene->tool(selection)->hoverHandle);
    press(at);
    QCOMPARE(scene->toolState().selectMode, 5);
    QCOMPARE(scene->toolState().dragHandle, dir);
    const QPointF to = at + QPointF(-3, 4);
    drag(to);
    release(to);

    QCOMPARE(controlled.count(), 1);
    QCOMPARE(itemArg(controlled, 0), item);
    QCOMPARE(controlled.at(0).at(1).toInt(), dir);
    // The signal carries the item, the handle, the point dragged to and the point pressed.
    QCOMPARE(pointArg(controlled, 0, 2), to);
    QCOMPARE(pointArg(controlled, 0, 3), at);
    QCOMPARE(resized.count(), 0);
    // Worked numbers: handle 9 ends at y 117, so the ratio is (117 - 100) / 40 = 17 / 40. Handle
    // 10 from (145, 100) ends at x 142, giving (50 - 42) / 50 = 0.16.
    if (dir == 9)
        QCOMPARE(item->yRatio(), 17.0 / 40);
    else
        QCOMPARE(item->xRatio(), (50.0 - int(to.x() - 100)) / 50);
}

void TestTools::polygonFinishedByDoubleClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("polygon") << int(polygon) << "polygon";
    QTest::newRow("bezier") << int(bezier) << "bezier";
    QTest::newRow("polyline") << int(polyline) << "bezier";
}

void TestTools::polygonFinishedByDoubleClick()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QSignalSpy added(scene, &DrawScene::itemAdded);
    const QPointF p1(50, 50), p2(150, 60), p3(120, 160);

    scene->toolState().shape = DrawShape(key);
    // The first press, drag and release lay down p1 and p2. The next press and release lay down
    // p3, with the hovers between them.
    press(p1);
    drag(p2);
    release(p2);
    press(p2);
    hover(QPointF(130, 100));
    hover(p3);
    release(p3);
    QCOMPARE(added.count(), 0);
    // Only the double-click emits itemAdded, and it adds no fourth point at p3.
    doubleClick(p3);

    QCOMPARE(added.count(), 1);
    auto *item = dynamic_cast<GraphicsPolygonItem *>(itemArg(added, 0));
    QVERIFY(item);
    QCOMPARE(item->shapeName(), name);
    const QPolygonF points = item->mapToScene(item->points());
    QCOMPARE(points, QPolygonF(QVector<QPointF> { p1, p2, p3 }));
    // Eight box handles plus one per point.
    QCOMPARE(item->handles().size(), 8 + 3);
    QCOMPARE(item->initialPoints(), item->points());
    QCOMPARE(scene->toolState().shape, selection);
    QCOMPARE(scene->toolState().selectMode, 0);
    auto *tool = dynamic_cast<PolygonTool *>(scene->tool(DrawShape(key)));
    // The tool is cleared for the next shape.
    QCOMPARE(tool->item, nullptr);
    QCOMPARE(tool->pointCount, 0);
}

void TestTools::lineEndsAtRelease()
{
    QSignalSpy added(scene, &DrawScene::itemAdded);
    scene->toolState().shape = line;
    // The intermediate drag point adds nothing; the line runs from the press to the release.
    press(QPointF(40, 40));
    drag(QPointF(100, 70));
    drag(QPointF(140, 90));
    release(QPointF(140, 90));

    QCOMPARE(added.count(), 1);
    auto *item = dynamic_cast<GraphicsLineItem *>(itemArg(added, 0));
    QVERIFY(item);
    QCOMPARE(item->mapToScene(item->points()),
        QPolygonF(QVector<QPointF> { QPointF(40, 40), QPointF(140, 90) }));
    QCOMPARE(item->handles().size(), 2);
    QCOMPARE(scene->toolState().shape, selection);
}

void TestTools::rotationFoldsPast360()
{
    auto *item = addRect(QRect(0, 0, 100, 60), QPointF(150, 120));
    item->setRotation(350);
    item->setSelected(true);
    QSignalSpy rotated(scene, &DrawScene::itemRotate);
    scene->toolState().shape = rotation;

    const QPointF centre = item->mapRectToScene(item->boundingRect()).center();
    const QPointF handle = item->mapToScene(QPointF(100, 60)); // handle 5
    // Start and end are rounded to whole pixels, as the events reach the scene through integer
    // view pixels.
    const QPointF start(std::round(handle.x()), std::round(handle.y()));
    const double radius = std::hypot(start.x() - centre.x(), start.y() - centre.y());
    // The end turns 20.5 degrees about the centre, so the angle still comes to 20 once both points
    // are rounded and the result truncated.
    const double turned
        = std::atan2(start.y() - centre.y(), start.x() - centre.x()) + 20.5 * M_PI / 180;
    const QPointF end(std::round(centre.x() + radius * std::cos(turned)),
        std::round(centre.y() + radius * std::sin(turned)));
    const auto degrees = [&](const QPointF &p) {
        return std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180 / 3.1416;
    };
    // This confirms that the rounded points span 20 whole degrees, which the tool folds to 350 +
    // 20 - 360 = 10.
    QCOMPARE(int(degrees(end) - degrees(start)), 20);

    hover(start);
    QVERIFY(scene->tool(rotation)->hoverHandle);
    press(start);
    QCOMPARE(scene->toolState().selectMode, 4);
    QCOMPARE(scene->toolState().dragHandle, 5);
    drag(end);
    QCOMPARE(item->rotation(), 350.0); // only the preview turns while dragging
    release(end);

    QCOMPARE(item->rotation(), 10.0);
    QCOMPARE(rotated.count(), 1);
    QCOMPARE(itemArg(rotated, 0), item);
    // The signal carries the angle before the turn.
    QCOMPARE(rotated.at(0).at(1).toReal(), 350.0);
    QCOMPARE(scene->toolState().selectMode, 0);
    QCOMPARE(cursor(), Qt::ArrowCursor);
}

void TestTools::rotationPressOffHandleGoesToSelection()
{
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    scene->toolState().shape = rotation;
    press(QPointF(20, 20));
    QCOMPARE(scene->toolState().shape, selection);
    // A press off any handle in rotation mode hands over to the selection tool, which starts a
    // rubber band there and clears the selection.
    QCOMPARE(scene->toolState().selectMode, 1); // the selection tool took the press: rubber band
    release(QPointF(20, 20));
    QVERIFY(!item->isSelected());
}

#ifdef WITH_CHARACTER_SHAPES
void TestTools::rotatePointFollowsPointer()
{
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy changed(scene, &DrawScene::rotatePointChange);
    scene->toolState().shape = rotationPoint;

    press(QPointF(120, 110));
    QCOMPARE(scene->toolState().selectMode, 6);
    // The rotate point is stored in item coordinates: the press at (120, 110) on a box at (100,
    // 100) gives (20, 10).
    QCOMPARE(fieldsOf(item)->rc_x, 20.0);
    QCOMPARE(fieldsOf(item)->rc_y, 10.0);
    drag(QPointF(130, 125));
    QCOMPARE(fieldsOf(item)->rc_x, 30.0);
    QCOMPARE(fieldsOf(item)->rc_y, 25.0);
    release(QPointF(130, 125));

    // One signal comes from the press and one from the drag; the release adds none, and the tool
    // stays selected.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(itemArg(changed, 0), item);
    QCOMPARE(itemArg(changed, 1), item);
    QCOMPARE(scene->toolState().selectMode, 0);
    QCOMPARE(scene->toolState().shape, rotationPoint);

    // Off the item the press still reports, with no item.
    press(QPointF(300, 250));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(itemArg(changed, 2), nullptr);
    release(QPointF(300, 250));
}

void TestTools::rotatePointOtherButtonLeaves()
{
    auto *item = addRect(QRect(0, 0, 50, 40), QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy changed(scene, &DrawScene::rotatePointChange);
    scene->toolState().shape = rotationPoint;
    // Any button other than the left leaves for the selection tool, emits nothing and leaves the
    // rotate point unchanged at 25.
    press(QPointF(120, 110), Qt::RightButton);
    release(QPointF(120, 110), Qt::RightButton);
    QCOMPARE(scene->toolState().shape, selection);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(fieldsOf(item)->rc_x, 25.0);
}
#endif

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
