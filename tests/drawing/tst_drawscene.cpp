/*
 * Qt Test cases for DrawScene as the editor configures it: its hidden empty rectangle, alignment,
 * spacing and same-size commands, arrow-key nudging, grouping, tool lookup, mouse dispatch and the
 * background picture. Tests act through the scene's own calls or through key and mouse events sent
 * straight to it, and read results from geometry and from QSignalSpy records of the scene's
 * signals. RecordingTool sits under kinds no built-in tool uses, and setting toolState().shape to
 * that kind routes mouse events to it. Where recordSceneChanges links a QUndoStack, tests check
 * that one operation is one undo step.
 */
#include "toolshapes.h"
#include "drawscene.h"
#include "drawtool.h"
#include "graphicsitemgroup.h"
#include "graphicsrectitem.h"
#include "scenecommands.h"

#include <limits>
#include <type_traits>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// A tool that records what the scene hands it and then runs the shared base handling.
class RecordingTool : public DrawTool
{
public:
    // The key is the kind under which the scene looks the tool up and routes events to it.
    explicit RecordingTool(DrawShape key)
        : DrawTool(key)
    {
    }

    // Each handler logs the event first and then defers to DrawTool, so the shared handling still
    // runs and the log follows the order in which the scene delivered the events.
    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        record(QStringLiteral("press"), event, scene);
        DrawTool::mousePressEvent(event, scene);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        record(QStringLiteral("move"), event, scene);
        DrawTool::mouseMoveEvent(event, scene);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        record(QStringLiteral("release"), event, scene);
        DrawTool::mouseReleaseEvent(event, scene);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        record(QStringLiteral("double"), event, scene);
        DrawTool::mouseDoubleClickEvent(event, scene);
    }

    // Three parallel lists with one entry per event: the handler's name, the event's scene
    // position, and the scene that was passed in.
    QStringList calls;
    QList<QPointF> positions;
    QList<DrawScene *> scenes;

private:
    void record(const QString &call, QGraphicsSceneMouseEvent *event, DrawScene *scene)
    {
        calls.append(call);
        positions.append(event->scenePos());
        scenes.append(scene);
    }
};

// Tests add their tools under kinds that no tool of a scene has, still within the range
// the kind enumeration can hold.
constexpr DrawShape TestShape = DrawShape(14);
constexpr DrawShape UnregisteredShape = DrawShape(15);

RecordingTool &addRecordingTool(DrawScene &scene, DrawShape key)
{
    // The tool is created with new and handed to the scene; the returned reference lets a test
    // read its logs afterwards.
    auto *tool = new RecordingTool(key);
    scene.addTool(tool);
    return *tool;
}

void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // Press, release and double-click carry the left button as the button that changed, and the
    // left button counts as held for everything but a release, as in a normal drag.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

void sendKey(QGraphicsScene &scene, QEvent::Type type, int key, bool autoRepeat = false)
{
    // autoRepeat marks the window system's repeated events, which the scene treats differently
    // from the first press and the final release.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&scene, &event);
}

GraphicsRectItem *addRect(QGraphicsScene &scene, const QRectF &geometry)
{
    // The int conversion truncates sizes to whole units while the position keeps its fractions;
    // with the local rect at (0, 0), the scene box equals the geometry for whole sizes.
    auto *item = new ToolRect(QRect(0, 0, int(geometry.width()), int(geometry.height())), false);
    item->setPos(geometry.topLeft());
    scene.addItem(item);
    return item;
}

// Selects one new rectangle per geometry. The scene decides the selection order, so the
// geometries are handed out in that order: the reference (first selected) gets the first.
QList<GraphicsRectItem *> selectRects(QGraphicsScene &scene, const QList<QRectF> &geometries)
{
    // Placeholders are made and selected first, because only after that can selectedItems tell
    // which item the scene treats as first.
    for (int i = 0; i < geometries.size(); ++i)
        addRect(scene, QRectF(0, 0, 1, 1))->setSelected(true);
    const QList<QGraphicsItem *> order = scene.selectedItems();
    QList<GraphicsRectItem *> rects;
    for (int i = 0; i < geometries.size(); ++i) {
        auto *rect = static_cast<GraphicsRectItem *>(order.at(i));
        // setWidth and setHeight accept fractional sizes that addRect would truncate, such as the
        // 100.5-wide cases elsewhere.
        rect->setWidth(geometries.at(i).width());
        rect->setHeight(geometries.at(i).height());
        rect->setPos(geometries.at(i).topLeft());
        rects.append(rect);
    }
    return rects;
}

// The moves a spy on itemMoved saw, by item.
QMap<QGraphicsItem *, QPointF> reportedMoves(const QSignalSpy &spy)
{
    QMap<QGraphicsItem *, QPointF> moves;
    // QMap::insert replaces any earlier value, so if an item is reported twice only its last delta
    // is kept.
    for (const QList<QVariant> &args : spy)
        moves.insert(args.at(0).value<QGraphicsItem *>(), args.at(1).toPointF());
    return moves;
}

QImage renderScene(QGraphicsScene &scene, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target rects are equal, so one scene unit maps to one image pixel.
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

void writePicture(const QString &path, const QColor &colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, "PNG"));
}

} // namespace

// Registers AlignMode with the meta-type system, so data rows can carry it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(AlignMode)

// The scene is told what to do by name: a bare number is not a mode it takes.
static_assert(std::is_invocable_v<decltype(&DrawScene::align), DrawScene &, AlignMode>);
static_assert(!std::is_invocable_v<decltype(&DrawScene::align), DrawScene &, int>);

class TestDrawScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hiddenEmptyItem();
    void constructionDefaults();

    void alignSingleItemDoesNothing_data();
    void alignSingleItemDoesNothing();
    void alignEdgesAndCentres_data();
    void alignEdgesAndCentres();
    void alignToFarReferenceStaysInRange();
    void distribute_data();
    void distribute();
    void equalise_data();
    void equalise();
    void alignMovesGroupNotMembers();
    void alignSkipsSelectedGroupMember();
    void alignIsOneStep_data();
    void alignIsOneStep();

    void arrowKeysNudgeOncePerRelease_data();
    void arrowKeysNudgeOncePerRelease();
    void keysWithoutNudgeEmitNothing();
    void nudgeStepsFromTheShownPixel();

    void createGroupKeepsScenePositions();
    void createGroupUnderCommonAncestor();
    void createGroupOutsideScene();
    void destroyGroupRestoresMembers();

    void firstToolOfAKindWins();
    void mouseDispatchToCurrentTool();
    void mouseEventsWithoutToolAreDropped();
    void positionChangeTruncates_data();
    void positionChangeTruncates();
    void pressRecordsDownAndLast();
    void moveClampsToScene_data();
    void moveClampsToScene();
    void releaseWithoutMovementSelects_data();
    void releaseWithoutMovementSelects();
    void doubleClickOnShape_data();
    void doubleClickOnShape();

    void backgroundPicture();
#ifdef WITH_TOUCH_SHAPES
    void pageSceneHandsReleaseToTool();
#endif
};

void TestDrawScene::initTestCase()
{
    // The scene's signals carry QGraphicsItem pointers; QSignalSpy needs the type registered to
    // store them as QVariant, which the tests then read back with value<QGraphicsItem *>().
    qRegisterMetaType<QGraphicsItem *>();
}

void TestDrawScene::hiddenEmptyItem()
{
    ToolScene scene;
    // Before any shape is added, a fresh scene already holds one item, its empty rectangle.
    QCOMPARE(scene.items().size(), 1);
    QGraphicsRectItem *empty = scene.emptyItem();
    QVERIFY(empty);
    QCOMPARE(scene.items().first(), empty);
    // 3 is QGraphicsRectItem::Type, a plain Qt rectangle rather than the editor's ShapeType, which
    // is why shapesOf in the commands tests leaves it out.
    QCOMPARE(empty->type(), 3);
    QVERIFY(empty->rect().isEmpty());
    QCOMPARE(empty->rect().topLeft(), QPointF(0, 0));
    QCOMPARE(empty->pos(), QPointF(0, 0));
    QVERIFY(empty->acceptHoverEvents());
    QVERIFY(!(empty->flags() & QGraphicsItem::ItemIsSelectable));
}

void TestDrawScene::constructionDefaults()
{
    ToolScene scene;
    // ToolScene declares no Q_OBJECT of its own, so the meta-object it reports is DrawScene's.
    QCOMPARE(scene.metaObject()->className(), "DrawScene");
    QCOMPARE(scene.nudgeDelta, QPointF(0, 0));
    QVERIFY(!scene.nudged);
    QCOMPARE(scene.mode(), selection);
#ifdef WITH_CHARACTER_SHAPES
    FontScene font;
    QVERIFY(font.file.isEmpty());
    QCOMPARE(font.encryptionKey, 1);
    QCOMPARE(font.filter, 32);
    QVERIFY(!font.background);
#endif
#ifdef WITH_TOUCH_SHAPES
    PageScene page { QFileInfo() };
    QVERIFY(page.file.isEmpty());
#endif
}

void TestDrawScene::alignSingleItemDoesNothing_data()
{
    QTest::addColumn<AlignMode>("mode");
    // The loop walks the enumeration as integers, so it relies on the values from AlignTop to
    // SameSize being consecutive.
    for (int mode = AlignTop; mode <= SameSize; ++mode)
        QTest::addRow("mode %d", mode) << AlignMode(mode);
}

void TestDrawScene::alignSingleItemDoesNothing()
{
    QFETCH(AlignMode, mode);
    ToolScene scene;
    GraphicsRectItem *item = addRect(scene, QRectF(10, 6, 20, 30));
    item->setSelected(true);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);
    QSignalSpy resized(&scene, &DrawScene::itemResize);

    // With a single selected shape there is nothing to align it to, so no mode may move it, resize
    // it or emit a signal.
    scene.align(mode);

    QCOMPARE(item->sceneBoundingRect(), QRectF(10, 6, 20, 30));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(resized.count(), 0);
}

void TestDrawScene::alignEdgesAndCentres_data()
{
    QTest::addColumn<AlignMode>("mode");
    QTest::addColumn<QRectF>("reference");
    QTest::addColumn<QRectF>("expected"); // the other item, which starts at (50, 70, 8, 11)

    const QRectF ref(10, 20, 20, 30); // centre (20, 35)
    QTest::newRow("top") << AlignTop << ref << QRectF(50, 20, 8, 11);
    // Bottom is 20 + 30 - 11 = 39 and right is 10 + 20 - 8 = 22, each edge meeting the reference's
    // matching edge.
    QTest::newRow("bottom") << AlignBottom << ref << QRectF(50, 39, 8, 11);
    QTest::newRow("left") << AlignLeft << ref << QRectF(10, 70, 8, 11);
    QTest::newRow("right") << AlignRight << ref << QRectF(22, 70, 8, 11);
    // AlignHCenter centres vertically, y = 35 - 11 / 2 = 29.5, and AlignVCenter centres
    // horizontally, x = 20 - 8 / 2 = 16; the names are used exactly as the enumeration has them.
    QTest::newRow("vertical centre") << AlignHCenter << ref << QRectF(50, 29.5, 8, 11);
    QTest::newRow("horizontal centre") << AlignVCenter << ref << QRectF(16, 70, 8, 11);
    QTest::newRow("centre") << AlignCenter << ref << QRectF(16, 29.5, 8, 11);

    // Edge modes work from the reference centre truncated to whole units.
    const QRectF fractional(10.7, 20.6, 20, 30); // centre (20.7, 35.6)
    // The centre (20.7, 35.6) truncates to (20, 35), so left = 20 - 20 / 2 = 10 and bottom = 35 +
    // 30 / 2 - 11 = 39, the same results as for the whole-number reference.
    QTest::newRow("left, truncated centre") << AlignLeft << fractional << QRectF(10, 70, 8, 11);
    QTest::newRow("top, truncated centre") << AlignTop << fractional << QRectF(50, 20, 8, 11);
    QTest::newRow("right, truncated centre") << AlignRight << fractional << QRectF(22, 70, 8, 11);
    QTest::newRow("bottom, truncated centre") << AlignBottom << fractional << QRectF(50, 39, 8, 11);
    // Centre modes do not truncate.
    QTest::newRow("horizontal centre, exact")
        << AlignVCenter << fractional << QRectF(16.7, 70, 8, 11);
    // Centre modes use the exact centre: 20.7 - 8 / 2 = 16.7 and 35.6 - 11 / 2 = 30.1.
    QTest::newRow("centre, exact") << AlignCenter << fractional << QRectF(16.7, 30.1, 8, 11);
}

void TestDrawScene::alignEdgesAndCentres()
{
    QFETCH(AlignMode, mode);
    QFETCH(QRectF, reference);
    QFETCH(QRectF, expected);
    ToolScene scene;
    const QRectF start(50, 70, 8, 11);
    // selectRects gives the first geometry to the item the scene selects first, which is the
    // reference, so rects.at(1) is the item that moves.
    const QList<GraphicsRectItem *> rects = selectRects(scene, { reference, start });
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    scene.align(mode);

    GraphicsRectItem *other = rects.at(1);
    const QRectF result = other->sceneBoundingRect();
    QCOMPARE(result.x(), expected.x());
    QCOMPARE(result.y(), expected.y());
    QCOMPARE(result.size(), expected.size());
    const QMap<QGraphicsItem *, QPointF> moves = reportedMoves(moved);
    QVERIFY(moves.contains(other));
    const QPointF delta = moves.value(other);
    // The reported delta must match the real shift; for the horizontal-centre row that is (16 -
    // 50, 70 - 70) = (-34, 0).
    QCOMPARE(delta.x(), expected.x() - start.x());
    QCOMPARE(delta.y(), expected.y() - start.y());
}

// A shape from a damaged file may lie far beyond any picture; aligning to it must not
// convert a coordinate past the integer range (undefined, and caught by the sanitizers).
void TestDrawScene::alignToFarReferenceStaysInRange()
{
    ToolScene scene;
    // The reference's coordinates, 1e15 and -1e15, lie far outside the int range, one on each side
    // of zero.
    const QList<GraphicsRectItem *> rects
        = selectRects(scene, { QRectF(1e15, -1e15, 20, 30), QRectF(50, 70, 8, 11) });

    scene.align(AlignLeft); // left edges, from the whole reference centre
    scene.align(AlignTop); // top edges

    const QPointF moved = rects.at(1)->pos();
    QVERIFY(qIsFinite(moved.x()) && qIsFinite(moved.y()));
    // The other item must end up on the reference's side in each axis, yet stay finite and inside
    // the int range.
    QVERIFY(moved.x() > 0 && moved.x() < std::numeric_limits<int>::max());
    QVERIFY(moved.y() < 0 && moved.y() > std::numeric_limits<int>::min());
}

void TestDrawScene::distribute_data()
{
    QTest::addColumn<AlignMode>("mode");
    QTest::addColumn<QList<qreal>>("starts"); // in selection order
    QTest::addColumn<QList<qreal>>("sizes");
    QTest::addColumn<QList<qreal>>("expected"); // starts after distributing

    // Sorted by centre: 0, 50, 90; span 100, sizes 40, gaps 30.
    QTest::newRow("horizontal, gaps of 30")
        << SpaceHorizontally << QList<qreal> { 90, 0, 50 } << QList<qreal> { 10, 10, 20 }
        << QList<qreal> { 90, 0, 40 };
    // The same numbers apply along y; the outer items by centre, at 0 and 90, stay put, and the
    // middle one lands at 0 + 10 + 30 = 40.
    QTest::newRow("vertical, gaps of 30")
        << SpaceVertically << QList<qreal> { 90, 0, 50 } << QList<qreal> { 10, 10, 20 }
        << QList<qreal> { 90, 0, 40 };
    // By start the wide item would come second; by centre it comes last.
    QTest::newRow("ordered by centre, not start")
        << SpaceHorizontally << QList<qreal> { 0, 20, 30 } << QList<qreal> { 10, 80, 10 }
        << QList<qreal> { 0, 20, 10 };
    // The gap, 11 / 3, is taken in single precision.
    const qreal gap = double(11.0f / 3.0f);
    // The items span 0 to 51 and take up 40 units, so the 11 units left make three gaps of 11 / 3
    // each, placed after the ends at 10, 20 and 30.
    QTest::newRow("single precision gap")
        << SpaceHorizontally << QList<qreal> { 0, 13, 26, 41 } << QList<qreal> { 10, 10, 10, 10 }
        << QList<qreal> { 0, 10 + gap, 20 + 2 * gap, 30 + 3 * gap };
}

void TestDrawScene::distribute()
{
    QFETCH(AlignMode, mode);
    QFETCH(QList<qreal>, starts);
    QFETCH(QList<qreal>, sizes);
    QFETCH(QList<qreal>, expected);
    const bool horizontal = mode == SpaceHorizontally;
    ToolScene scene;
    QList<QRectF> geometries;
    for (int i = 0; i < starts.size(); ++i) {
        geometries.append(horizontal ? QRectF(starts.at(i), 5, sizes.at(i), 7)
                                     : QRectF(5, starts.at(i), 7, sizes.at(i)));
    }
    const QList<GraphicsRectItem *> rects = selectRects(scene, geometries);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    // In the ordered-by-centre row the centres are 5, 60 and 35, so the wide item at 20..100 comes
    // last; the sizes fill the whole span of 100, the gaps are 0, and the third item lands at 10.
    scene.align(mode);

    const QMap<QGraphicsItem *, QPointF> moves = reportedMoves(moved);
    int movedCount = 0;
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF r = rects.at(i)->sceneBoundingRect();
        QCOMPARE(horizontal ? r.x() : r.y(), expected.at(i));
        // Only the spacing axis may change; the other coordinate stays at 5.
        QCOMPARE(horizontal ? r.y() : r.x(), 5.0);
        const qreal shift = expected.at(i) - starts.at(i);
        // An exact comparison decides which items must have been reported, so the signal count
        // must equal the number of items whose start really changed.
        if (shift != 0) {
            ++movedCount;
            const QPointF delta = moves.value(rects.at(i));
            QCOMPARE(horizontal ? delta.x() : delta.y(), shift);
            QCOMPARE(horizontal ? delta.y() : delta.x(), 0.0);
        }
    }
    QCOMPARE(moved.count(), movedCount);
}

void TestDrawScene::equalise_data()
{
    QTest::addColumn<AlignMode>("mode");
    QTest::addColumn<QSizeF>("size"); // the other item's size; the reference is 40 x 30
    QTest::addColumn<bool>("resized");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<QSizeF>("expected");

    // The factor is the reference over the other: 40 / 20 = 2 wide and 30 / 15 = 2 high. The
    // top-left stays at (100, 50), as the check on the box shows.
    QTest::newRow("width") << SameWidth << QSizeF(20, 15) << true << 4 << QPointF(2, 1)
                           << QSizeF(40, 15);
    QTest::newRow("height") << SameHeight << QSizeF(20, 15) << true << 6 << QPointF(1, 2)
                            << QSizeF(20, 30);
    QTest::newRow("size") << SameSize << QSizeF(20, 15) << true << 5 << QPointF(2, 2)
                          << QSizeF(40, 30);
    // The width is already 40, so only the height is scaled, still through handle 5 but with an x
    // factor of 1.
    QTest::newRow("size, width already equal")
        << SameSize << QSizeF(40, 15) << true << 5 << QPointF(1, 2) << QSizeF(40, 30);
    QTest::newRow("width already equal")
        << SameWidth << QSizeF(40, 15) << false << 0 << QPointF() << QSizeF(40, 15);
    QTest::newRow("height already equal")
        << SameHeight << QSizeF(20, 30) << false << 0 << QPointF() << QSizeF(20, 30);
    QTest::newRow("size already equal")
        << SameSize << QSizeF(40, 30) << false << 0 << QPointF() << QSizeF(40, 30);
    // No factor takes a zero size to 40 or 30, so nothing is resized; the zero-wide item in the
    // last row still gets its height when only the height is asked for.
    QTest::newRow("width of a zero-wide item")
        << SameWidth << QSizeF(0, 15) << false << 0 << QPointF() << QSizeF(0, 15);
    QTest::newRow("height of a zero-high item")
        << SameHeight << QSizeF(20, 0) << false << 0 << QPointF() << QSizeF(20, 0);
    QTest::newRow("size of a zero-wide item")
        << SameSize << QSizeF(0, 15) << false << 0 << QPointF() << QSizeF(0, 15);
    QTest::newRow("height of a zero-wide item")
        << SameHeight << QSizeF(0, 15) << true << 6 << QPointF(1, 2) << QSizeF(0, 30);
}

void TestDrawScene::equalise()
{
    QFETCH(AlignMode, mode);
    QFETCH(QSizeF, size);
    QFETCH(bool, resized);
    QFETCH(int, dir);
    QFETCH(QPointF, scale);
    QFETCH(QSizeF, expected);
    ToolScene scene;
    const QList<GraphicsRectItem *> rects
        = selectRects(scene, { QRectF(10, 10, 40, 30), QRectF(QPointF(100, 50), size) });
    GraphicsRectItem *other = rects.at(1);
    QSignalSpy resizes(&scene, &DrawScene::itemResize);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    scene.align(mode);

    QCOMPARE(resizes.count(), resized ? 1 : 0);
    if (resized) {
        QCOMPARE(resizes.at(0).at(0).value<QGraphicsItem *>(), other);
        QCOMPARE(resizes.at(0).at(1).toInt(), dir);
        QCOMPARE(resizes.at(0).at(2).toPointF(), scale);
    }
    // Resizing emits no itemMoved, and the reference itself is left untouched.
    QCOMPARE(moved.count(), 0);
    // The opposite edge stays where it was.
    QCOMPARE(other->sceneBoundingRect(), QRectF(QPointF(100, 50), expected));
    QCOMPARE(other->width(), expected.width());
    QCOMPARE(other->height(), expected.height());
    QCOMPARE(rects.at(0)->sceneBoundingRect(), QRectF(10, 10, 40, 30));
}

void TestDrawScene::alignMovesGroupNotMembers()
{
    ToolScene scene;
    GraphicsRectItem *loose = addRect(scene, QRectF(10, 100, 20, 10));
    GraphicsRectItem *first = addRect(scene, QRectF(60, 0, 10, 10));
    GraphicsRectItem *second = addRect(scene, QRectF(90, 30, 10, 10));
    GraphicsItemGroup *group = scene.createGroup({ first, second });
    const QPointF firstInGroup = first->pos();
    const QPointF secondInGroup = second->pos();
    // The offset between the members must survive the alignment, so the group moves as one piece.
    const QPointF offset = second->scenePos() - first->scenePos();
    group->setSelected(true);
    loose->setSelected(true);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    scene.align(AlignLeft);

    // Whichever is the reference, the two selected items end with one left edge.
    QCOMPARE(group->sceneBoundingRect().left(), loose->sceneBoundingRect().left());
    // Exactly one move is reported, for the group or for the loose item, never for a member; the
    // members keep their positions inside the group.
    QCOMPARE(moved.count(), 1);
    QGraphicsItem *reported = moved.at(0).at(0).value<QGraphicsItem *>();
    QVERIFY(reported == group || reported == loose);
    QCOMPARE(first->pos(), firstInGroup);
    QCOMPARE(second->pos(), secondInGroup);
    QCOMPARE(second->scenePos() - first->scenePos(), offset);
    QCOMPARE(first->sceneBoundingRect().left(), group->sceneBoundingRect().left());
}

void TestDrawScene::alignSkipsSelectedGroupMember()
{
    ToolScene scene;
    GraphicsRectItem *loose = addRect(scene, QRectF(10, 100, 20, 10));
    GraphicsRectItem *member = addRect(scene, QRectF(60, 0, 10, 10));
    loose->setSelected(true);
    member->setSelected(true);
    // Grouped behind the scene's back, the member keeps its selection.
    auto *group = new GraphicsItemGroup();
    scene.addItem(group);
    group->addToGroup(member);
    QVERIFY(member->isSelected());
    const QPointF memberPos = member->pos();
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    // Runs every mode from AlignTop to SpaceVertically in turn; none of them may move the member
    // or report it.
    for (int mode = AlignTop; mode <= SpaceVertically; ++mode)
        scene.align(AlignMode(mode));

    QCOMPARE(member->pos(), memberPos);
    for (const QList<QVariant> &args : qAsConst(moved))
        QVERIFY(args.at(0).value<QGraphicsItem *>() != member);
}

// One command is one step, however many shapes it moves or resizes, and undo puts every
// one back exactly.
void TestDrawScene::alignIsOneStep_data()
{
    QTest::addColumn<AlignMode>("mode");
    QTest::addColumn<QString>("step");
    QTest::newRow("left") << AlignLeft << "Align";
    QTest::newRow("vertical centre") << AlignHCenter << "Align";
    QTest::newRow("horizontal spacing") << SpaceHorizontally << "Space horizontally";
    QTest::newRow("vertical spacing") << SpaceVertically << "Space vertically";
    QTest::newRow("same width") << SameWidth << "Same width";
    QTest::newRow("same height") << SameHeight << "Same height";
    QTest::newRow("same size") << SameSize << "Same size";
}

void TestDrawScene::alignIsOneStep()
{
    QFETCH(AlignMode, mode);
    QFETCH(QString, step);
    ToolScene scene;
    QUndoStack stack;
    // Links the scene to the stack so that its shape changes arrive as undo steps; the checks
    // below expect one step for each align call.
    recordSceneChanges(&scene, &stack, RecordedChanges::Shapes);
    const QList<GraphicsRectItem *> rects = selectRects(
        scene, { QRectF(10, 10, 40, 30), QRectF(100.5, 57, 21, 15), QRectF(70, 150, 33, 47) });
    QList<QRectF> before;
    for (GraphicsRectItem *rect : rects)
        before.append(rect->sceneBoundingRect());

    scene.align(mode);
    QList<QRectF> after;
    for (GraphicsRectItem *rect : rects)
        after.append(rect->sceneBoundingRect());
    // Every row must really change something, or the one-step and undo checks would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.command(0)->text(), step);

    stack.undo();
    for (int i = 0; i < rects.size(); ++i) {
        QVERIFY(rects.at(i)->pos() == before.at(i).topLeft());
        QVERIFY(rects.at(i)->width() == before.at(i).width());
        QVERIFY(rects.at(i)->height() == before.at(i).height());
    }
    stack.redo();
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(rects.at(i)->sceneBoundingRect(), after.at(i));
}

void TestDrawScene::arrowKeysNudgeOncePerRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("releaseOnRepeat"); // the window system's auto-repeat style

    const QList<QPair<int, QPointF>> keys
        = { { Qt::Key_Left, QPointF(-1, 0) }, { Qt::Key_Up, QPointF(0, -1) },
              { Qt::Key_Right, QPointF(1, 0) }, { Qt::Key_Down, QPointF(0, 1) } };
    const QStringList names = { "left", "up", "right", "down" };
    for (int i = 0; i < keys.size(); ++i) {
        QTest::addRow("%s, presses only", qPrintable(names.at(i)))
            << keys.at(i).first << keys.at(i).second << false;
        QTest::addRow("%s, release before each repeat", qPrintable(names.at(i)))
            << keys.at(i).first << keys.at(i).second << true;
    }
}

void TestDrawScene::arrowKeysNudgeOncePerRelease()
{
    QFETCH(int, key);
    QFETCH(QPointF, step);
    QFETCH(bool, releaseOnRepeat);
    ToolScene scene;
    GraphicsRectItem *a = addRect(scene, QRectF(10, 10, 5, 5));
    GraphicsRectItem *b = addRect(scene, QRectF(40, 20, 5, 5));
    GraphicsRectItem *idle = addRect(scene, QRectF(70, 30, 5, 5));
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    // One first press and two auto-repeat presses move the shapes at once, three steps in all, but
    // nothing is reported until the real release, whatever auto-repeat releases come in between.
    sendKey(scene, QEvent::KeyPress, key);
    for (int i = 0; i < 2; ++i) {
        if (releaseOnRepeat)
            sendKey(scene, QEvent::KeyRelease, key, true);
        sendKey(scene, QEvent::KeyPress, key, true);
    }
    QCOMPARE(a->pos(), QPointF(10, 10) + 3 * step);
    QCOMPARE(moved.count(), 0);
    sendKey(scene, QEvent::KeyRelease, key);

    QCOMPARE(moved.count(), 1);
    // A null item in the report stands for the whole selection.
    QCOMPARE(moved.at(0).at(0).value<QGraphicsItem *>(), nullptr);
    QCOMPARE(moved.at(0).at(1).toPointF(), 3 * step);
    QCOMPARE(a->pos(), QPointF(10, 10) + 3 * step);
    QCOMPARE(b->pos(), QPointF(40, 20) + 3 * step);
    QCOMPARE(idle->pos(), QPointF(70, 30));
    // The delta is reset after the report, so the next gesture starts from zero, as the single
    // step below shows.
    QCOMPARE(scene.nudgeDelta, QPointF(0, 0));

    // The next gesture starts from nothing.
    sendKey(scene, QEvent::KeyPress, key);
    sendKey(scene, QEvent::KeyRelease, key);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(1).toPointF(), step);
}

void TestDrawScene::keysWithoutNudgeEmitNothing()
{
    ToolScene scene;
    GraphicsRectItem *item = addRect(scene, QRectF(10, 10, 5, 5));
    item->setSelected(true);
    QSignalSpy moved(&scene, &DrawScene::itemMoved);

    // A is not an arrow key, so it neither moves the shape nor reports anything.
    sendKey(scene, QEvent::KeyPress, Qt::Key_A);
    sendKey(scene, QEvent::KeyRelease, Qt::Key_A);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(item->pos(), QPointF(10, 10));

    // Arrows with nothing selected move nothing and report nothing.
    item->setSelected(false);
    sendKey(scene, QEvent::KeyPress, Qt::Key_Right);
    sendKey(scene, QEvent::KeyRelease, Qt::Key_Right);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(item->pos(), QPointF(10, 10));
    QCOMPARE(scene.nudgeDelta, QPointF(0, 0));
}

// A shape between pixels, from an older project, moves from the pixel the panels show it
// at; undo puts it back between them.
void TestDrawScene::nudgeStepsFromTheShownPixel()
{
    ToolScene scene;
    QUndoStack stack;
    recordSceneChanges(&scene, &stack, RecordedChanges::Shapes);
    GraphicsRectItem *item = addRect(scene, QRectF(0, 0, 40, 39));
    const QPointF stored(10.3964, 11.1794);
    item->setPos(stored);
    item->setSelected(true);

    // x 10.3964 shows as pixel 10 and moves to 11, and y 11.1794 snaps to 11. A Left press plus
    // one repeat then moves two steps, from 11 to 9, as one gesture.
    sendKey(scene, QEvent::KeyPress, Qt::Key_Right);
    sendKey(scene, QEvent::KeyRelease, Qt::Key_Right);
    QCOMPARE(item->pos(), QPointF(11, 11));
    sendKey(scene, QEvent::KeyPress, Qt::Key_Left);
    sendKey(scene, QEvent::KeyPress, Qt::Key_Left, true);
    sendKey(scene, QEvent::KeyRelease, Qt::Key_Left);
    QCOMPARE(item->pos(), QPointF(9, 11));

    // There are two commands, one for each gesture; undoing the second returns to (11, 11), and
    // undoing the first returns exactly to the stored fractional position.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.command(0)->text(), QStringLiteral("Move"));
    stack.undo();
    QCOMPARE(item->pos(), QPointF(11, 11));
    stack.undo();
    QVERIFY(item->pos() == stored);
}

void TestDrawScene::createGroupKeepsScenePositions()
{
    ToolScene scene;
    const QList<QRectF> geometries
        = { QRectF(10, 20, 30, 40), QRectF(70, 5, 10, 10), QRectF(25.5, 90, 4, 6) };
    QList<QGraphicsItem *> items;
    for (const QRectF &geometry : geometries) {
        GraphicsRectItem *item = addRect(scene, geometry);
        item->setSelected(true);
        items.append(item);
    }

    GraphicsItemGroup *group = scene.createGroup(items);

    QVERIFY(group);
    QCOMPARE(group->scene(), &scene);
    QCOMPARE(group->parentItem(), nullptr);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i)->parentItem(), group);
        QCOMPARE(items.at(i)->sceneBoundingRect(), geometries.at(i));
        // Grouped members lose their selection and cannot be selected again; only the group itself
        // can be.
        QVERIFY(!items.at(i)->isSelected());
        items.at(i)->setSelected(true);
        QVERIFY(!items.at(i)->isSelected());
    }
    // The three boxes together span x 10 to 80 and y 5 to 96, which is (10, 5, 70, 91); the check
    // uses contains, so a larger group box also passes.
    QVERIFY(group->sceneBoundingRect().contains(QRectF(10, 5, 70, 91)));
    group->setSelected(true);
    QVERIFY(group->isSelected());
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { group });
}

void TestDrawScene::createGroupUnderCommonAncestor()
{
    ToolScene scene;
    GraphicsRectItem *outer = addRect(scene, QRectF(0, 0, 200, 200));
    auto *holder = new ToolRect(QRect(0, 0, 100, 100), false, outer);
    holder->setPos(20, 20);
    auto *a = new ToolRect(QRect(0, 0, 10, 10), false, holder);
    a->setPos(5, 5);
    auto *b = new ToolRect(QRect(0, 0, 10, 10), false, holder);
    b->setPos(40, 30);
    const QRectF aBefore = a->sceneBoundingRect();
    const QRectF bBefore = b->sceneBoundingRect();

    GraphicsItemGroup *group = scene.createGroup({ a, b });

    // The group is placed under holder, the closest parent the two members share, rather than
    // under outer or at the scene's top level.
    QCOMPARE(group->parentItem(), holder);
    QCOMPARE(group->scene(), &scene);
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(b->parentItem(), group);
    QCOMPARE(a->sceneBoundingRect(), aBefore);
    QCOMPARE(b->sceneBoundingRect(), bBefore);
}

void TestDrawScene::createGroupOutsideScene()
{
    ToolScene scene;
    auto *a = new ToolRect(QRect(0, 0, 10, 10), false);
    a->setPos(5, 5);
    auto *b = new ToolRect(QRect(0, 0, 10, 10), false);
    b->setPos(40, 30);

    // The false argument keeps the group out of the scene; the QScopedPointer then deletes the
    // group, together with a and b, its children.
    QScopedPointer<GraphicsItemGroup> group(scene.createGroup({ a, b }, false));

    QCOMPARE(group->scene(), nullptr);
    // Only the empty rectangle is in the scene, since a and b were never added to it.
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(a->parentItem(), group.data());
    QCOMPARE(b->parentItem(), group.data());
    QCOMPARE(a->sceneBoundingRect(), QRectF(5, 5, 10, 10));
    QCOMPARE(b->sceneBoundingRect(), QRectF(40, 30, 10, 10));
}

void TestDrawScene::destroyGroupRestoresMembers()
{
    ToolScene scene;
    GraphicsRectItem *a = addRect(scene, QRectF(10, 20, 30, 40));
    GraphicsRectItem *b = addRect(scene, QRectF(70, 5, 10, 10));
    QPointer<GraphicsItemGroup> group = scene.createGroup({ a, b });
    // Moving the group moves its members with it: a, which was at (10, 20), is now at (17, 17).
    group->setPos(group->pos() + QPointF(7, -3));
    group->setSelected(true);
    const QRectF aBefore = a->sceneBoundingRect();
    const QRectF bBefore = b->sceneBoundingRect();
    QCOMPARE(aBefore, QRectF(17, 17, 30, 40));

    // destroyGroup deletes the group; the members keep their scene boxes, including the group's
    // shift, and become selected.
    scene.destroyGroup(group);

    QVERIFY(group.isNull());
    for (QGraphicsItem *item : scene.items())
        QVERIFY(item->type() != GroupType);
    QCOMPARE(a->parentItem(), nullptr);
    QCOMPARE(b->parentItem(), nullptr);
    QCOMPARE(a->sceneBoundingRect(), aBefore);
    QCOMPARE(b->sceneBoundingRect(), bBefore);
    QVERIFY(a->isSelected());
    QVERIFY(b->isSelected());
    QCOMPARE(scene.selectedItems().size(), 2);
}

void TestDrawScene::firstToolOfAKindWins()
{
    ToolScene scene;
    QVERIFY(!scene.tool(TestShape));
    RecordingTool &first = addRecordingTool(scene, TestShape);
    RecordingTool &second = addRecordingTool(scene, TestShape);
    RecordingTool &other = addRecordingTool(scene, UnregisteredShape);
    // Looking up a kind returns the first tool added for it, while tools() keeps both duplicates
    // in the order they were added.
    QCOMPARE(scene.tool(TestShape), &first);
    QCOMPARE(scene.tool(UnregisteredShape), &other);
    const QList<DrawTool *> tools = scene.tools();
    QCOMPARE(tools.indexOf(&first) + 1, tools.indexOf(&second));
    QCOMPARE(tools.last(), &other);
}

void TestDrawScene::mouseDispatchToCurrentTool()
{
    ToolScene scene;
    RecordingTool &tool = addRecordingTool(scene, TestShape);
    RecordingTool &bystander = addRecordingTool(scene, UnregisteredShape);
    // toolState().shape chooses which registered tool receives mouse events.
    scene.toolState().shape = TestShape;

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(1, 2));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(3, 4));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(5, 6));
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(7, 8));

    QCOMPARE(tool.calls, (QStringList { "press", "move", "release", "double" }));
    QCOMPARE(tool.positions,
        (QList<QPointF> { QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8) }));
    for (DrawScene *seen : qAsConst(tool.scenes))
        QCOMPARE(seen, &scene);
    // The bystander, registered under another kind, receives none of the events.
    QVERIFY(bystander.calls.isEmpty());
}

void TestDrawScene::mouseEventsWithoutToolAreDropped()
{
    ToolScene scene;
    RecordingTool &tool = addRecordingTool(scene, TestShape);
    scene.toolState().shape = UnregisteredShape;
    QSignalSpy positions(&scene, &DrawScene::positionChange);

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(1, 2));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(3, 4));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(5, 6));
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(7, 8));

    QVERIFY(tool.calls.isEmpty());
    // With no tool for the kind, the press leaves down at its default and the mode unchanged.
    QCOMPARE(scene.toolState().down, QPointF());
    QCOMPARE(scene.toolState().shape, UnregisteredShape);
    // The pointer position is reported with or without a tool.
    QCOMPARE(positions.count(), 1);
}

void TestDrawScene::positionChangeTruncates_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("whole") << QPointF(12, 7) << 12 << 7;
    QTest::newRow("fractions") << QPointF(12.9, 7.2) << 12 << 7;
    // The int conversion truncates toward zero, so -3.7 becomes -3 and -0.5 becomes 0.
    QTest::newRow("negative, toward zero") << QPointF(-3.7, -0.5) << -3 << 0;
}

void TestDrawScene::positionChangeTruncates()
{
    QFETCH(QPointF, pos);
    QFETCH(int, x);
    QFETCH(int, y);
    ToolScene scene;
    RecordingTool &tool = addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;
    QSignalSpy positions(&scene, &DrawScene::positionChange);

    sendMouse(scene, QEvent::GraphicsSceneMouseMove, pos);

    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toInt(), x);
    QCOMPARE(positions.at(0).at(1).toInt(), y);
    QCOMPARE(tool.calls, QStringList { "move" });
}

void TestDrawScene::pressRecordsDownAndLast()
{
    ToolScene scene;
    addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;
    // A stale value, which the press must overwrite.
    scene.toolState().last = QPointF(99, 99);

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(3.5, 4.25));

    // The whole pixel under the pointer, as the position readout shows it.
    QCOMPARE(scene.toolState().down, QPointF(3, 4));
    QCOMPARE(scene.toolState().last, QPointF(3, 4));
}

void TestDrawScene::moveClampsToScene_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("expected"); // scene bounds 100 x 50
    // The pointer counts in whole pixels, truncated as the position readout shows them.
    QTest::newRow("inside, on its pixel") << QPointF(20.5, 30.25) << QPointF(20, 30);
    // The bound is inclusive: a whole part of 100 at the edge is kept, not clamped to 99.
    QTest::newRow("whole part at the bound") << QPointF(100.2, 50.7) << QPointF(100, 50);
    QTest::newRow("just inside the bound") << QPointF(99.9, 49.9) << QPointF(99, 49);
    QTest::newRow("beyond") << QPointF(150, 70) << QPointF(100, 50);
    QTest::newRow("whole part below 1") << QPointF(0.9, 0.5) << QPointF(0, 0);
    // -5 is clamped up to 0, and -0.5 truncates to 0 before any clamping is needed.
    QTest::newRow("negative") << QPointF(-5, -0.5) << QPointF(0, 0);
    QTest::newRow("one") << QPointF(1, 1.5) << QPointF(1, 1);
}

void TestDrawScene::moveClampsToScene()
{
    QFETCH(QPointF, pos);
    QFETCH(QPointF, expected);
    ToolScene scene;
    addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;
    scene.setToolBounds(QSize(100, 50));

    sendMouse(scene, QEvent::GraphicsSceneMouseMove, pos);

    QCOMPARE(scene.toolState().last, expected);
}

void TestDrawScene::releaseWithoutMovementSelects_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("backToSelection");
    // The press at (30.5, 40.5) is in pixel (30, 40). A release in that same pixel counts as no
    // movement and returns to selection, while the rows that move a whole unit stay in TestShape.
    QTest::newRow("same place") << QPointF(30.5, 40.5) << true;
    QTest::newRow("within 1e-12") << QPointF(30.5 + 1e-13, 40.5 - 1e-13) << true;
    QTest::newRow("within the same pixel") << QPointF(30.9, 40.1) << true;
    QTest::newRow("moved in x") << QPointF(31.5, 40.5) << false;
    QTest::newRow("moved in y") << QPointF(30.5, 41.5) << false;
}

void TestDrawScene::releaseWithoutMovementSelects()
{
    QFETCH(QPointF, release);
    QFETCH(bool, backToSelection);
    ToolScene scene;
    QGraphicsView view(&scene);
    view.setCursor(Qt::CrossCursor);
    addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(30.5, 40.5));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, release);

    QCOMPARE(scene.toolState().shape, backToSelection ? selection : TestShape);
    // The cursor goes back to an arrow in every row, whether or not the mode changed.
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
}

void TestDrawScene::doubleClickOnShape_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("onShape");
    QTest::newRow("shape") << QPointF(20, 20) << true;
    QTest::newRow("empty space") << QPointF(150, 150) << false;
    QTest::newRow("group member") << QPointF(105, 105) << true;
    QTest::newRow("group between members") << QPointF(115, 115) << false;
    // (10, 10) is the selected shape's corner, where its handle sits, and a double-click there
    // counts as off the shape.
    QTest::newRow("handle of the selected shape") << QPointF(10, 10) << false;
}

void TestDrawScene::doubleClickOnShape()
{
    QFETCH(QPointF, pos);
    QFETCH(bool, onShape);
    ToolScene scene;
    GraphicsRectItem *shape = addRect(scene, QRectF(10, 10, 20, 20));
    GraphicsRectItem *a = addRect(scene, QRectF(100, 100, 10, 10));
    GraphicsRectItem *b = addRect(scene, QRectF(120, 120, 10, 10));
    scene.createGroup({ a, b });
    shape->setSelected(true);
    RecordingTool &tool = addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;
    QSignalSpy attr(&scene, &DrawScene::itemAttrSet);

    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, pos);

    // The tool receives the double-click in every row; whether itemAttrSet fires is decided
    // separately.
    QCOMPARE(tool.calls, QStringList { "double" });
#ifdef WITH_CHARACTER_SHAPES
    // Only the character build reports a double-click on a shape, the build whose toolSceneOptions
    // sets doubleClickEditsShape.
    QCOMPARE(attr.count(), onShape ? 1 : 0);
#else
    Q_UNUSED(onShape)
    QCOMPARE(attr.count(), 0);
#endif
}

void TestDrawScene::backgroundPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.png"));
    writePicture(path, Qt::red);
#ifdef WITH_CHARACTER_SHAPES
    FontScene scene;
#else
    PageScene scene { QFileInfo() };
#endif
    scene.setSceneRect(0, 0, 8, 8);
    scene.file = path;

    const QImage first = renderScene(scene, QSize(8, 8));
    // The same path is rewritten between the two renders, so the second render shows whether the
    // scene reads the file again.
    writePicture(path, Qt::blue);
    const QImage second = renderScene(scene, QSize(8, 8));

#ifdef WITH_TOUCH_SHAPES
    // Drawn whole over the scene rectangle, and read again at every paint.
    QCOMPARE(first.pixelColor(6, 6), QColor(Qt::red));
    // Pixel (2, 5), in another quarter of the scene, is red too, so the 4 x 4 picture is stretched
    // over the whole 8 x 8 scene.
    QCOMPARE(first.pixelColor(2, 5), QColor(Qt::red));
    QCOMPARE(second.pixelColor(6, 6), QColor(Qt::blue));
#else
    // The font scene leaves (6, 6) white in both renders.
    QCOMPARE(first.pixelColor(6, 6), QColor(Qt::white));
    QCOMPARE(second.pixelColor(6, 6), QColor(Qt::white));
#endif
}

#ifdef WITH_TOUCH_SHAPES
void TestDrawScene::pageSceneHandsReleaseToTool()
{
    PageScene scene { QFileInfo() };
    RecordingTool &tool = addRecordingTool(scene, TestShape);
    scene.toolState().shape = TestShape;

    // A release with no press before it still reaches the current tool.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(5, 5));
    QCOMPARE(tool.calls, QStringList { "release" });
}
#endif

QTEST_MAIN(TestDrawScene)
#include "tst_drawscene.moc"
