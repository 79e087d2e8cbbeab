/*
 * Qt Test cases for the editor's undo commands and for its copy, cut and paste helpers, run
 * against a ToolScene of whichever shape set the build selects. Each test makes shapes with
 * addRect and usually changes an item directly, the way a tool would. It then pushes the matching
 * command on a QUndoStack and checks the state after the push, after undo and after redo. The
 * tests expect a push not to apply an already made change a second time, and expect consecutive
 * commands for one item and one handle to merge into a single step. init empties the clipboard
 * first, so no test sees shapes that an earlier test copied.
 */
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include "toolshapes.h"
#include "commands.h"
#include "drawingtext.h"
#include "drawscene.h"
#include "graphicsitemgroup.h"
#include "graphicsrectitem.h"
#include "shapemimedata.h"

namespace {

// A rectangle whose top-left corner, and position, is (x, y).
GraphicsRectItem *addRect(DrawScene *scene, int x, int y, int w, int h, bool round = false)
{
    // The round flag selects the rounded kind of rectangle, the one whose xRatio and yRatio the
    // control-point tests drive.
    auto *item = new ToolRect(QRect(x, y, w, h), round);
    // Normalising before the item enters the scene puts it in the same form the resize tests reach
    // at release, so undo can be compared against a local rect that starts at (0, 0).
    item->normalizeGeometry();
    scene->addItem(item);
    return item;
}

QRectF sceneBox(const QGraphicsItem *item)
{
    // Folds the item's position into its box, so one comparison covers both where the shape is and
    // how big it is.
    return item->mapRectToScene(item->boundingRect());
}

// Top-level shapes of a scene, without handles and the scene's empty rectangle.
QList<QGraphicsItem *> shapesOf(const QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        // Handles and the hidden empty rectangle are not ShapeType, and group members have a
        // parent, so a group counts once and its members not at all.
        if (item->type() == ShapeType && !item->parentItem())
            shapes.append(item);
    }
    return shapes;
}

void sendKey(DrawScene *scene, QEvent::Type type, int key)
{
    // The key goes straight to the scene with no modifiers, so no view or focus is needed for the
    // scene to see a plain arrow key.
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

const ShapeMimeData *clipboardShapes()
{
    // qobject_cast yields null when the clipboard holds no data or data of another kind, such as
    // plain text, so callers can tell "no shapes" apart from "an empty list of shapes".
    return qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData());
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void moveItem();
    void nudgeMovesSelectionOnce();
    void resize_data();
    void resize();
    void resizeMerge();
    void dragsOfOneHandleAreOneStep();
    void undoRestoresExactGeometry_data();
    void undoRestoresExactGeometry();
    void mirroredHandle_data();
    void mirroredHandle();
    void controlRadius();
    void rotate();
    void addUndoRedo();
    void addOwnership();
    void commandsOutliveScene();
    void removeSelection();
    void groupUndo();
    void unGroupUndo();
    void texts_data();
    void texts();
    void textsInChinese();

    void pasteWithoutShapes_data();
    void pasteWithoutShapes();
    void copyNothingPastesNothing();
    void copyPasteIntoOtherScene();
    void pasteUndoRedo();
    void cutUndo();
};

void TestCommands::init()
{
    // The clipboard belongs to the application and is shared by every test; clearing it keeps
    // pasteWithoutShapes and the copy tests from seeing leftovers.
    QApplication::clipboard()->clear();
}

void TestCommands::moveItem()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 30, 40);
    // The item is moved first and the command is then told only the delta, as a tool reports a
    // finished drag; undo subtracts (5, 7) from (15, 27) to reach (10, 20).
    item->setPos(15, 27);
    stack.push(new MoveShapeCommand(item, QPointF(5, 7)));
    QCOMPARE(item->pos(), QPointF(15, 27));
    stack.undo();
    QCOMPARE(item->pos(), QPointF(10, 20));
    stack.redo();
    QCOMPARE(item->pos(), QPointF(15, 27));
}

// The main window's slot: a null item means the scene's selection.
void TestCommands::nudgeMovesSelectionOnce()
{
    ToolScene scene;
    QUndoStack stack;
    connect(&scene, &DrawScene::itemMoved, &stack, [&](QGraphicsItem *item, const QPointF &delta) {
        if (item)
            stack.push(new MoveShapeCommand(item, delta));
        else
            stack.push(new MoveShapeCommand(&scene, delta));
    });
    auto *a = addRect(&scene, 0, 0, 10, 10);
    auto *b = addRect(&scene, 50, 60, 10, 10);
    auto *still = addRect(&scene, 100, 100, 10, 10);
    a->setSelected(true);
    b->setSelected(true);

    // There are three presses and one release: the scene moves the selection at each press but
    // reports once, at the release, with the summed delta (1 + 1, 0 + 1) = (2, 1). That single
    // command then undoes both selected shapes together and leaves the unselected one alone.
    sendKey(&scene, QEvent::KeyPress, Qt::Key_Right);
    sendKey(&scene, QEvent::KeyPress, Qt::Key_Right);
    sendKey(&scene, QEvent::KeyPress, Qt::Key_Down);
    sendKey(&scene, QEvent::KeyRelease, Qt::Key_Down);

    QCOMPARE(stack.count(), 1);
    QCOMPARE(a->pos(), QPointF(2, 1));
    QCOMPARE(b->pos(), QPointF(52, 61));
    stack.undo();
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(b->pos(), QPointF(50, 60));
    QCOMPARE(still->pos(), QPointF(100, 100));
    stack.redo();
    QCOMPARE(a->pos(), QPointF(2, 1));
    QCOMPARE(b->pos(), QPointF(52, 61));
    QCOMPARE(still->pos(), QPointF(100, 100));
}

void TestCommands::resize_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QList<QPointF>>("steps"); // total factors of each step of one drag
    QTest::addColumn<QRectF>("after");

    // The box starts at (10, 20), 100 x 50.
    QTest::newRow("right grows") << 4 << QList<QPointF> { { 1.5, 1 } } << QRectF(10, 20, 150, 50);
    // Each step's factor is the total since the press, so only the last one, 0.5, decides the
    // result: the bottom-right corner (110, 70) stays put and the box shrinks to 50 x 25 at (60,
    // 45).
    QTest::newRow("top-left shrinks")
        << 1 << QList<QPointF> { { 0.8, 0.8 }, { 0.5, 0.5 } } << QRectF(60, 45, 50, 25);
    // A factor of -0.5 on the right edge swings it 50 past the fixed left edge at 10, giving
    // -40..10; normalising at release makes the box positive again.
    QTest::newRow("right across left")
        << 4 << QList<QPointF> { { 0.5, 1 }, { -0.5, 1 } } << QRectF(-40, 20, 50, 50);
    // Reaching the same box in one step as in the row above shows that the path of a drag does not
    // change its result.
    QTest::newRow("one step across")
        << 4 << QList<QPointF> { { -0.5, 1 } } << QRectF(-40, 20, 50, 50);
    // A y factor of -1 on the top edge flips the box about the fixed bottom edge at 70, so it now
    // runs from 70 to 120.
    QTest::newRow("top across bottom")
        << 2 << QList<QPointF> { { 1, 0.5 }, { 1, -1 } } << QRectF(10, 70, 100, 50);
    // Both axes flip about the fixed top-left corner (10, 20): a width of -100 gives -90..10, and
    // -2 x 50 gives -80..20.
    QTest::newRow("bottom-right across both")
        << 5 << QList<QPointF> { { 1.2, 1.2 }, { -1, -2 } } << QRectF(-90, -80, 100, 100);
    // The y factor of 3 leaves the height at 50, so a left-edge drag uses only its x factor; -0.25
    // of 100 flips the edge past the right side at 110, giving 110..135.
    QTest::newRow("left across right")
        << 8 << QList<QPointF> { { -0.25, 3 } } << QRectF(110, 20, 25, 50);
}

// As the selection tool does it: stretch and report each step, normalise at release.
void TestCommands::resize()
{
    QFETCH(int, handle);
    QFETCH(QList<QPointF>, steps);
    QFETCH(QRectF, after);

    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 100, 50);
    // The fixed point is taken once, at the press, and reused for every step, because each step's
    // factor is a total measured from the geometry at the press.
    const QPointF origin = item->oppositeHandlePosition(handle);
    for (const QPointF &scale : steps) {
        item->stretchBy(handle, scale.x(), scale.y(), origin);
        // Each step pushes its own command carrying the running total; the check below expects all
        // of them to merge into one step.
        stack.push(new ResizeShapeCommand(item, handle, scale));
    }
    // Normalising after the last push, as the tool does at release, turns a flipped negative rect
    // back into a positive one before the box is compared.
    item->normalizeGeometry();
    QCOMPARE(stack.count(), 1);
    QCOMPARE(sceneBox(item), after);

    stack.undo();
    QCOMPARE(item->pos(), QPointF(10, 20));
    // Undo must restore the position and the local rect separately, not just a scene box that
    // happens to match.
    QCOMPARE(item->localRect(), QRectF(0, 0, 100, 50));
    stack.redo();
    QCOMPARE(sceneBox(item), after);
    stack.undo();
    QCOMPARE(sceneBox(item), QRectF(10, 20, 100, 50));
}

void TestCommands::resizeMerge()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 0, 0, 100, 50);
    auto *other = addRect(&scene, 200, 0, 100, 50);
    // Both pushes use handle 5 on the same item, so they merge. The merged scale is the later
    // total (2, -1), not the product (3, -1.5), and its y flip turns handle 5 into 3, the same
    // pair that mirroredHandle's topBottom table holds.
    stack.push(new ResizeShapeCommand(item, 5, QPointF(1.5, 1.5)));
    stack.push(new ResizeShapeCommand(item, 5, QPointF(2, -1)));
    QCOMPARE(stack.count(), 1);
    const auto *merged = static_cast<const ResizeShapeCommand *>(stack.command(0));
    QCOMPARE(merged->scale(), QPointF(2, -1));
    QCOMPARE(merged->flippedHandle(), 3);

    // A different handle on the same item starts a new step, and so does the same handle on
    // another item.
    stack.push(new ResizeShapeCommand(item, 4, QPointF(1.2, 1)));
    QCOMPARE(stack.count(), 2);
    stack.push(new ResizeShapeCommand(other, 4, QPointF(1.1, 1)));
    QCOMPARE(stack.count(), 3);
    // Control commands merge by handle too: the two pushes for handle 9 become one step, while
    // handle 10 starts another.
    stack.push(new ControlShapeCommand(other, 9, QPointF(), QPointF()));
    stack.push(new ControlShapeCommand(other, 9, QPointF(1, 1), QPointF()));
    QCOMPARE(stack.count(), 4);
    stack.push(new ControlShapeCommand(other, 10, QPointF(), QPointF()));
    QCOMPARE(stack.count(), 5);
}

// Consecutive drags of one handle are one step, which undo takes back to where the first
// drag began; a drag of another handle is a step of its own.
void TestCommands::dragsOfOneHandleAreOneStep()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 100, 50);
    const QRectF start = item->sceneBoundingRect();
    // Two drags of the right edge; each step reports the total factor since its own press.
    for (const QVector<double> &drag : { QVector<double> { 1.5, 2.0 }, { 1.25, 1.5 } }) {
        for (double total : drag) {
            // Each drag stretches from the geometry at its own press: 100 x 2.0 gives 200 after
            // the first drag, then 200 x 1.5 gives 300 after the second.
            item->stretchBy(4, total, 1, item->oppositeHandlePosition(4));
            stack.push(new ResizeShapeCommand(item, 4, QPointF(total, 1)));
        }
        item->normalizeGeometry();
    }
    // The two drags merge into one step even though the geometry was normalised between them.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(item->width(), 300.0);
    stack.undo();
    QCOMPARE(item->sceneBoundingRect(), start);
    stack.redo();
    QCOMPARE(item->width(), 300.0);
    // A drag of handle 5 after the merged step becomes a second step, so undo takes back only that
    // drag and the width returns to 300.
    item->stretchBy(5, 0.5, 0.5, item->oppositeHandlePosition(5));
    stack.push(new ResizeShapeCommand(item, 5, QPointF(0.5, 0.5)));
    item->normalizeGeometry();
    QCOMPARE(stack.count(), 2);
    stack.undo();
    QCOMPARE(item->width(), 300.0);

    QUndoStack controls;
    auto *round = new ToolRect(QRect(0, 0, 100, 60), true);
    scene.addItem(round);
    round->normalizeGeometry();
    const double startRatio = round->xRatio();
    // Both commands of the first drag carry the press at (90, 0). The second drag carries its own
    // press, (60, 0), where the first drag ended. The merged step keeps the first press, so undo
    // returns to startRatio.
    const QPointF firstPress(90, 0);
    for (const QPointF &to : { QPointF(70, 0), QPointF(60, 0) }) {
        round->controlTo(10, to);
        controls.push(new ControlShapeCommand(round, 10, to, firstPress));
    }
    round->controlTo(10, QPointF(80, 0));
    controls.push(new ControlShapeCommand(round, 10, QPointF(80, 0), QPointF(60, 0)));
    QCOMPARE(controls.count(), 1);
    controls.undo();
    QCOMPARE(round->xRatio(), startRatio);
    controls.redo();
    // The rectangle sits at x 0 and is 100 wide, so the last point at x 80 lies 20 in from the
    // right edge: 20 / 100 = 0.2.
    QCOMPARE(round->xRatio(), 0.2);
}

// Undo and redo put the geometry back bit for bit: factors that do not divide evenly
// would leave a width a hair below a whole pixel, and the written files truncate it.
void TestCommands::undoRestoresExactGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stretchedTo");
    QTest::newRow("44 to 49") << 44 << 49;
    QTest::newRow("45 to 43") << 45 << 43;
    QTest::newRow("1 to 49") << 1 << 49;
}

void TestCommands::undoRestoresExactGeometry()
{
    QFETCH(int, width);
    QFETCH(int, stretchedTo);
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, width, 30);
    const double factor = double(stretchedTo) / width;
    item->stretchBy(4, factor, 1, item->oppositeHandlePosition(4));
    stack.push(new ResizeShapeCommand(item, 4, QPointF(factor, 1)));
    item->normalizeGeometry();
    const qreal stretched = item->width();

    stack.undo();
    // QCOMPARE on floating point allows a small fuzzy margin, so the exact check uses == instead,
    // and on failure prints the width to 17 significant digits, enough to show a difference in the
    // last bit.
    QVERIFY2(item->width() == width, qPrintable(QString::number(item->width(), 'g', 17)));
    QVERIFY(item->localRect() == QRectF(0, 0, width, 30));
    QVERIFY(item->pos() == QPointF(10, 20));
    stack.redo();
    QVERIFY(item->width() == stretched);
}

void TestCommands::mirroredHandle_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<qreal>("sx");
    QTest::addColumn<qreal>("sy");
    QTest::addColumn<int>("mirrored");

    // Each table gives, for handles 1 to 8 at index handle - 1, the handle expected after a flip
    // in that direction. A positive scale expects 0, and so does control point 9 even with both
    // factors negative.
    const int leftRight[] = { 3, 0, 1, 8, 7, 0, 5, 4 };
    const int topBottom[] = { 7, 6, 5, 0, 3, 2, 1, 0 };
    const int both[] = { 5, 6, 7, 8, 1, 2, 3, 4 };
    for (int dir = 1; dir <= 8; ++dir) {
        QTest::addRow("%d positive", dir) << dir << 1.5 << 0.5 << 0;
        QTest::addRow("%d left-right", dir) << dir << -1.5 << 0.5 << leftRight[dir - 1];
        QTest::addRow("%d top-bottom", dir) << dir << 1.5 << -0.5 << topBottom[dir - 1];
        QTest::addRow("%d both", dir) << dir << -1.5 << -0.5 << both[dir - 1];
    }
    QTest::newRow("control point") << 9 << -1.0 << -1.0 << 0;
}

void TestCommands::mirroredHandle()
{
    QFETCH(int, handle);
    QFETCH(qreal, sx);
    QFETCH(qreal, sy);
    QFETCH(int, mirrored);
    // The scope operator calls the free function mirroredHandle rather than this slot of the same
    // name.
    QCOMPARE(::mirroredHandle(handle, sx, sy), mirrored);
}

void TestCommands::controlRadius()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 100, 50, true);
    const QPointF press(100, 20); // handle 10, 10 % in from the right
    item->controlTo(10, QPointF(90, 20));
    // The item's right edge is at x 110, so the press at 100 lies 10 in (0.1) and the final point
    // at 80 lies 30 in, which is why the merged step ends at 0.3.
    stack.push(new ControlShapeCommand(item, 10, QPointF(90, 20), press));
    item->controlTo(10, QPointF(80, 20));
    stack.push(new ControlShapeCommand(item, 10, QPointF(80, 20), press));
    QCOMPARE(stack.count(), 1);
    QCOMPARE(item->xRatio(), 0.3);

    stack.undo();
    QCOMPARE(item->xRatio(), 0.1);
    QCOMPARE(sceneBox(item), QRectF(10, 20, 100, 50));
    stack.redo();
    QCOMPARE(item->xRatio(), 0.3);
    QCOMPARE(item->yRatio(), 1 / 3.0);
}

void TestCommands::rotate()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 0, 0, 10, 10);
    item->setRotation(30);
    // The argument is the rotation before the change, 0; the item already shows 30, and undo and
    // redo switch between the two values.
    stack.push(new RotateShapeCommand(item, 0));
    QCOMPARE(item->rotation(), 30.0);
    stack.undo();
    QCOMPARE(item->rotation(), 0.0);
    stack.redo();
    QCOMPARE(item->rotation(), 30.0);
}

void TestCommands::addUndoRedo()
{
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 30, 40);
    // createdShapes counts across the whole process, so the test compares with the value before
    // the push instead of a fixed number; the push adds exactly one.
    const int created = AddShapeCommand::createdShapes();
    stack.push(new AddShapeCommand(item, &scene));
    QCOMPARE(AddShapeCommand::createdShapes(), created + 1);
    QCOMPARE(item->scene(), &scene);

    stack.undo();
    QVERIFY(!item->scene());
    QVERIFY(!scene.items().contains(item));
    // The item is moved while it is out of the scene, and redo still puts it back at (10, 20), so
    // the add command restores the position it saw when it was pushed.
    item->setPos(500, 500);
    stack.redo();
    QCOMPARE(item->scene(), &scene);
    QCOMPARE(item->pos(), QPointF(10, 20));
}

void TestCommands::addOwnership()
{
    ToolScene scene;
    QUndoStack stack;
    QPointer<GraphicsRectItem> kept = addRect(&scene, 0, 0, 10, 10);
    QPointer<GraphicsRectItem> undone = addRect(&scene, 20, 0, 10, 10);
    stack.push(new AddShapeCommand(kept, &scene));
    stack.push(new AddShapeCommand(undone, &scene));
    // Undo takes the second add out of the scene, so at clear that command still holds its item
    // and deletes it, while the first item stays in the scene and survives; the QPointer fields
    // show which of the two was deleted.
    stack.undo();
    stack.clear();
    QVERIFY(kept);
    QCOMPARE(kept->scene(), &scene);
    QVERIFY(!undone);
}

// A scene deleted before the stack is cleared takes its items along; the commands must
// notice instead of deleting them again.
void TestCommands::commandsOutliveScene()
{
    QUndoStack stack;
    auto *scene = new ToolScene;
    auto *a = addRect(scene, 0, 0, 10, 10);
    auto *b = addRect(scene, 20, 0, 10, 10);
    stack.push(new AddShapeCommand(a, scene));
    b->setSelected(true);
    // a is added and b removed, and undo then puts b back, so both items are in the scene when the
    // scene is deleted.
    stack.push(new RemoveShapeCommand(scene));
    stack.undo();
    delete scene;
    // Clearing after the scene is gone must not touch its deleted items; the test passes if this
    // runs through to the count check.
    stack.clear();
    QCOMPARE(stack.count(), 0);
}

void TestCommands::removeSelection()
{
    ToolScene scene;
    QUndoStack stack;
    QPointer<GraphicsRectItem> a = addRect(&scene, 0, 0, 10, 10);
    QPointer<GraphicsRectItem> b = addRect(&scene, 20, 30, 10, 10);
    auto *c = addRect(&scene, 40, 0, 10, 10);
    a->setSelected(true);
    b->setSelected(true);
    // RemoveShapeCommand takes whatever the scene has selected at the push, here a and b, and
    // leaves c alone.
    stack.push(new RemoveShapeCommand(&scene));
    QCOMPARE(shapesOf(scene), QList<QGraphicsItem *> { c });

    stack.undo();
    QCOMPARE(shapesOf(scene).size(), 3);
    QCOMPARE(a->scene(), &scene);
    QCOMPARE(b->pos(), QPointF(20, 30));
    stack.redo();
    QCOMPARE(shapesOf(scene).size(), 1);
    QVERIFY(!a->scene());
    // Done and destroyed, the command was the items' last holder.
    stack.clear();
    QVERIFY(!a);
    QVERIFY(!b);
}

void TestCommands::groupUndo()
{
    ToolScene scene;
    QUndoStack stack;
    auto *a = addRect(&scene, 0, 0, 10, 10);
    auto *b = addRect(&scene, 30, 40, 10, 10);
    // createGroup has already formed the group; the command is pushed afterwards, and the push
    // does not group the items a second time.
    GraphicsItemGroup *group = scene.createGroup({ a, b });
    stack.push(new GroupShapeCommand(group, &scene));
    QVERIFY(group->isSelected());

    stack.undo();
    QVERIFY(!group->scene());
    QVERIFY(!a->parentItem());
    QVERIFY(!b->parentItem());
    // Undo dissolves the group, leaves both members selected and keeps their scene boxes where
    // they were.
    QVERIFY(a->isSelected() && b->isSelected());
    QCOMPARE(sceneBox(b), QRectF(30, 40, 10, 10));

    stack.redo();
    QCOMPARE(group->scene(), &scene);
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(b->parentItem(), group);
    QVERIFY(group->isSelected());
    QCOMPARE(sceneBox(b), QRectF(30, 40, 10, 10));
}

void TestCommands::unGroupUndo()
{
    ToolScene scene;
    QUndoStack stack;
    auto *a = addRect(&scene, 0, 0, 10, 10);
    auto *b = addRect(&scene, 30, 40, 10, 10);
    GraphicsItemGroup *group = scene.createGroup({ a, b });
    // Unlike the group command, this one does its work at the push: the group leaves the scene at
    // once and its members become top-level.
    stack.push(new UnGroupShapeCommand(group, &scene));
    QVERIFY(!group->scene());
    QVERIFY(!a->parentItem());
    QCOMPARE(a->scene(), &scene);
    QVERIFY(b->isSelected());
    QCOMPARE(sceneBox(b), QRectF(30, 40, 10, 10));

    stack.undo();
    QCOMPARE(group->scene(), &scene);
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(b->parentItem(), group);
    QVERIFY(group->isSelected());
    QCOMPARE(sceneBox(b), QRectF(30, 40, 10, 10));
}

void TestCommands::texts_data()
{
    QTest::addColumn<QString>("text");

    // Steps are named in the user's words, the same after undo and redo.
#ifdef WITH_CHARACTER_SHAPES
    QTest::newRow("add") << "Add character";
#else
    QTest::newRow("add") << "Add touch area";
#endif
    QTest::newRow("remove") << "Delete";
    QTest::newRow("move") << "Move";
    QTest::newRow("resize") << "Resize";
    QTest::newRow("resize flipped") << "Resize";
    QTest::newRow("resize merged") << "Resize";
    QTest::newRow("control") << "Reshape";
    QTest::newRow("control merged") << "Reshape";
    QTest::newRow("rotate") << "Rotate";
    QTest::newRow("group") << "Group";
    QTest::newRow("ungroup") << "Ungroup";
    QTest::newRow("cut") << "Cut";
    QTest::newRow("paste") << "Paste";
}

void TestCommands::texts()
{
    QFETCH(QString, text);

    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 100, 50, true);
    auto *other = addRect(&scene, 200, 20, 10, 10);
    item->setSelected(true);
    other->setSelected(true);
    // The row's tag picks the change. Each row builds one command, or for the merged rows two
    // commands that must merge, so that the count of 1 holds everywhere.
    const QByteArray kind = QTest::currentDataTag();
    if (kind == "add") {
        item->setPos(12.5, 20);
        stack.push(new AddShapeCommand(item, &scene));
    } else if (kind == "remove") {
        stack.push(new RemoveShapeCommand(&scene));
    } else if (kind == "move") {
        stack.push(new MoveShapeCommand(item, QPointF(3, -4.5)));
    } else if (kind == "resize") {
        stack.push(new ResizeShapeCommand(item, 5, QPointF(1.25, 0.5)));
    } else if (kind == "resize flipped") {
        stack.push(new ResizeShapeCommand(item, 4, QPointF(-0.5, 1)));
    } else if (kind == "resize merged") {
        stack.push(new ResizeShapeCommand(item, 5, QPointF(1.5, 1)));
        stack.push(new ResizeShapeCommand(item, 5, QPointF(2, -1)));
    } else if (kind == "control") {
        stack.push(new ControlShapeCommand(item, 10, QPointF(80, 20), QPointF(100, 20)));
    } else if (kind == "control merged") {
        stack.push(new ControlShapeCommand(item, 10, QPointF(90, 20), QPointF(100, 20)));
        stack.push(new ControlShapeCommand(item, 10, QPointF(75.25, 20), QPointF(100, 20)));
    } else if (kind == "rotate") {
        // A rotation that is not a whole number of degrees checks that the step's name does not
        // depend on the value.
        item->setRotation(100 / 3.0);
        stack.push(new RotateShapeCommand(item, 0));
    } else if (kind == "group") {
        stack.push(new GroupShapeCommand(scene.createGroup({ item, other }), &scene));
    } else if (kind == "ungroup") {
        stack.push(new UnGroupShapeCommand(scene.createGroup({ item, other }), &scene));
    } else if (kind == "cut") {
        // cutShapes and pasteShapes push on the stack themselves; the paste row copies the
        // selection first, so the clipboard has shapes to paste.
        cutShapes(&scene, &stack);
    } else if (kind == "paste") {
        copyShapes(&scene);
        pasteShapes(&scene, &stack);
    }
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.command(0)->text(), text);
    stack.undo();
    QCOMPARE(stack.command(0)->text(), text);
    stack.redo();
    QCOMPARE(stack.command(0)->text(), text);
}

// The steps read as the program's language: the drawing catalogue gives the Chinese.
void TestCommands::textsInChinese()
{
    QTranslator chinese;
    QVERIFY(chinese.load(DrawingText::chineseCatalogue()));
    QCoreApplication::installTranslator(&chinese);
    ToolScene scene;
    QUndoStack stack;
    auto *item = addRect(&scene, 10, 20, 100, 50);
    stack.push(new AddShapeCommand(item, &scene));
    stack.push(new MoveShapeCommand(item, QPointF(3, 4)));
    stack.push(new ResizeShapeCommand(item, 5, QPointF(1.5, 1)));
    item->setSelected(true);
    stack.push(new RemoveShapeCommand(&scene));
    // The translator is removed before the texts are read, yet they are expected in Chinese, so
    // each command must take its text when it is made.
    QCoreApplication::removeTranslator(&chinese);

    QStringList texts;
    for (int i = 0; i < stack.count(); ++i)
        texts.append(stack.command(i)->text());
#ifdef WITH_CHARACTER_SHAPES
    const QString added = QStringLiteral("添加字符");
#else
    const QString added = QStringLiteral("添加触控区");
#endif
    QCOMPARE(texts,
        QStringList(
            { added, QStringLiteral("移动"), QStringLiteral("调整大小"), QStringLiteral("删除") }));
}

void TestCommands::pasteWithoutShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty clipboard") << QString();
    QTest::newRow("text") << QStringLiteral("rectangle");
}

void TestCommands::pasteWithoutShapes()
{
    QFETCH(QString, text);
    // For the empty row the clipboard stays as init left it, holding no data at all.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
    ToolScene scene;
    QUndoStack stack;
    addRect(&scene, 0, 0, 10, 10);
    // With no shape data on the clipboard, paste pushes no command, and the scene keeps only the
    // rectangle it already had.
    pasteShapes(&scene, &stack);
    QCOMPARE(stack.count(), 0);
    QCOMPARE(shapesOf(scene).size(), 1);
}

void TestCommands::copyNothingPastesNothing()
{
    ToolScene scene;
    QUndoStack stack;
    addRect(&scene, 0, 0, 10, 10);
    // Nothing is selected, yet copy still puts shape data on the clipboard, only with an empty
    // list; pasting that pushes no command.
    copyShapes(&scene);
    QVERIFY(clipboardShapes());
    QVERIFY(clipboardShapes()->items().isEmpty());
    pasteShapes(&scene, &stack);
    QCOMPARE(stack.count(), 0);
    QCOMPARE(shapesOf(scene).size(), 1);
}

void TestCommands::copyPasteIntoOtherScene()
{
    ToolScene source;
    auto *plain = addRect(&source, 12, 34, 40, 30);
    auto *round = addRect(&source, 100, 50, 20, 10, true);
    auto *unselected = addRect(&source, 300, 300, 5, 5);
    plain->setZValue(3);
    round->setRatios(0.25, 0.4);
#ifdef WITH_CHARACTER_SHAPES
    fieldsOf(plain)->asc = 0x41;
    fieldsOf(plain)->rc_x = 7;
    fieldsOf(plain)->rc_y = 8;
#endif
#ifdef WITH_TOUCH_SHAPES
    fieldsOf(plain)->picNum = 5;
    fieldsOf(plain)->pressedPage = 6;
    fieldsOf(plain)->command = 1234;
#endif
    plain->setSelected(true);
    round->setSelected(true);
    copyShapes(&source);
    // Copying leaves the source untouched: all three shapes remain in it, and the z value is still
    // 3.
    QCOMPARE(clipboardShapes()->items().size(), 2);
    QCOMPARE(shapesOf(source).size(), 3);
    QCOMPARE(plain->zValue(), 3.0);

    ToolScene target;
    QUndoStack stack;
    pasteShapes(&target, &stack);
    QCOMPARE(stack.count(), 1);
    const QList<QGraphicsItem *> pasted = target.selectedItems();
    QCOMPARE(pasted.size(), 2);
    QCOMPARE(shapesOf(target).size(), 2);
    GraphicsRectItem *plainCopy = nullptr;
    GraphicsRectItem *roundCopy = nullptr;
    // The pasted items come back selected in no fixed order, so isRound tells the plain copy from
    // the round one.
    for (QGraphicsItem *item : pasted) {
        auto *rect = dynamic_cast<GraphicsRectItem *>(item);
        QVERIFY(rect);
        (rect->isRound() ? roundCopy : plainCopy) = rect;
    }
    QVERIFY(plainCopy && roundCopy);
    QCOMPARE(sceneBox(plainCopy), sceneBox(plain));
    QCOMPARE(sceneBox(roundCopy), sceneBox(round));
    // Cloned twice, into the clipboard and out of it: 0.1 each time.
    QCOMPARE(plainCopy->zValue(), 3.2);
    QCOMPARE(roundCopy->xRatio(), 0.25);
    QCOMPARE(roundCopy->yRatio(), 0.4);
#ifdef WITH_CHARACTER_SHAPES
    QCOMPARE(fieldsOf(plainCopy)->asc, 0x41);
    QCOMPARE(fieldsOf(plainCopy)->rc_x, 7.0);
    QCOMPARE(fieldsOf(plainCopy)->rc_y, 8.0);
#endif
#ifdef WITH_TOUCH_SHAPES
    QCOMPARE(fieldsOf(plainCopy)->picNum, 5);
    QCOMPARE(fieldsOf(plainCopy)->pressedPage, 6);
    QCOMPARE(fieldsOf(plainCopy)->command, 1234);
#endif
    // Only the selected shapes travel, so the unselected one never shows up in the target.
    QVERIFY(!target.items().contains(unselected));
}

void TestCommands::pasteUndoRedo()
{
    ToolScene source;
    auto *a = addRect(&source, 12, 34, 40, 30);
    auto *b = addRect(&source, 60, 70, 10, 10);
    a->setSelected(true);
    b->setSelected(true);
    copyShapes(&source);

    ToolScene target;
    QUndoStack stack;
    pasteShapes(&target, &stack);
    QList<QRectF> boxes;
    for (QGraphicsItem *item : shapesOf(target))
        boxes.append(sceneBox(item));
    QCOMPARE(boxes.size(), 2);

    // The paste is one step, however many shapes it brought.
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QVERIFY(shapesOf(target).isEmpty());
    stack.redo();
    QList<QRectF> again;
    for (QGraphicsItem *item : shapesOf(target))
        again.append(sceneBox(item));
    // The list comparison depends on order, so redo must bring back copies with the same boxes in
    // the same scene order as the first paste.
    QCOMPARE(again, boxes);
}

void TestCommands::cutUndo()
{
    ToolScene scene;
    QUndoStack stack;
    auto *a = addRect(&scene, 12, 34, 40, 30);
    auto *b = addRect(&scene, 60, 70, 10, 10);
    auto *c = addRect(&scene, 200, 0, 10, 10);
    a->setSelected(true);
    b->setSelected(true);
    cutShapes(&scene, &stack);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(shapesOf(scene), QList<QGraphicsItem *> { c });

    stack.undo();
    QCOMPARE(a->scene(), &scene);
    QCOMPARE(b->scene(), &scene);
    QCOMPARE(sceneBox(a), QRectF(12, 34, 40, 30));
    QVERIFY(clipboardShapes());
    QList<QRectF> copies;
    for (QGraphicsItem *item : clipboardShapes()->items()) {
        // The clipboard keeps its copies outside any scene, so undoing the cut puts the originals
        // back while the clipboard still holds its copies.
        QVERIFY(!item->scene());
        copies.append(sceneBox(item));
    }
    // The test does not fix the clipboard's order, so the copies are sorted by x; a at 12 comes
    // before b at 60.
    std::sort(copies.begin(), copies.end(),
        [](const QRectF &l, const QRectF &r) { return l.x() < r.x(); });
    QCOMPARE(copies, (QList<QRectF> { sceneBox(a), sceneBox(b) }));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
