/*
 * Tests EditingCommands, the select all, delete, cut, copy, paste, undo and zoom actions that act
 * on whatever scene and view they are given. Before each test init builds a main window holding an
 * undo group with one active stack, a DrawScene with two rectangle shapes, a DrawView as central
 * widget, and the commands with that view and a filter for Select All; cleanup deletes the window.
 * The scene itself reaches the commands only in tests that call setScene, together with the stack
 * its changes are pushed to.
 */
#include "drawscene.h"
#include "drawtypes.h"
#include "drawview.h"
#include "editingcommands.h"
#include "graphicsrectitem.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

// The edit and zoom commands both editors share, on a scene and view of their own.
class TestEditingCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actOnTheSceneShownOnly();
    void selectAllTakesTheEditorsShapes();
    void deleteIsOneStepOfTheScenesHistory();
    void zoomInThenOutRestoresScale();
    void undoNamesTheStepWhenGivenPrefixes_data();
    void undoNamesTheStepWhenGivenPrefixes();

private:
    // Rebuilt by init before every test; each object hangs off m_window directly or through its
    // parent, so cleanup's single delete frees them all.
    QMainWindow *m_window = nullptr;
    QUndoGroup *m_group = nullptr;
    QUndoStack *m_history = nullptr;
    DrawScene *m_scene = nullptr;
    DrawView *m_view = nullptr;
    EditingCommands *m_commands = nullptr;
    QList<GraphicsRectItem *> m_shapes;
};

void TestEditingCommands::init()
{
    m_window = new QMainWindow;
    m_group = new QUndoGroup(m_window);
    m_history = new QUndoStack(m_group);
    // addStack and setActiveStack make this stack the one the group's undo and redo follow.
    m_group->addStack(m_history);
    m_group->setActiveStack(m_history);
    m_scene = new DrawScene(m_window);
    m_scene->setSceneRect(0, 0, 400, 300);
    // Both shapes sit at the scene's origin; once added, the scene owns them.
    m_shapes = { new GraphicsRectItem(QRect(0, 0, 40, 20), false),
        new GraphicsRectItem(QRect(0, 0, 30, 30), false) };
    for (GraphicsRectItem *shape : qAsConst(m_shapes))
        m_scene->addItem(shape);
    m_view = new DrawView(m_scene);
    m_window->setCentralWidget(m_view);
    m_commands = new EditingCommands(m_window, m_group);
    // Only the view is set here, not the scene, which actOnTheSceneShownOnly relies on.
    m_commands->setView(m_view);
    // Select All selects whatever this callback returns; here every item whose type() is
    // ShapeType, so items of other types in the scene are left out.
    m_commands->setShapesToSelect([](DrawScene *scene) {
        QList<QGraphicsItem *> shapes;
        for (QGraphicsItem *item : scene->items()) {
            if (item->type() == ShapeType)
                shapes.append(item);
        }
        return shapes;
    });
}

void TestEditingCommands::cleanup()
{
    // Deleting the window deletes every object parented to it, the scene and the shapes it owns
    // included.
    delete m_window;
}

void TestEditingCommands::actOnTheSceneShownOnly()
{
    m_shapes.first()->setSelected(true);
    for (QAction *action : { m_commands->actionSelectAll, m_commands->actionDelete,
             m_commands->actionCut, m_commands->actionCopy, m_commands->actionPaste })
        action->trigger();
    // With a view but no scene set, none of the actions touch the scene: the one selected shape
    // stays the only selection and nothing reaches the undo stack.
    QCOMPARE(m_scene->selectedItems().size(), 1);
    QCOMPARE(m_history->count(), 0);
}

void TestEditingCommands::selectAllTakesTheEditorsShapes()
{
    m_commands->setScene(m_scene, m_history);
    // Replacing the filter after setScene still takes effect: only the last shape gets selected.
    m_commands->setShapesToSelect(
        [this](DrawScene *) { return QList<QGraphicsItem *>({ m_shapes.last() }); });
    m_commands->actionSelectAll->trigger();
    QCOMPARE(m_scene->selectedItems(), QList<QGraphicsItem *>({ m_shapes.last() }));
}

void TestEditingCommands::deleteIsOneStepOfTheScenesHistory()
{
    m_commands->setScene(m_scene, m_history);
    m_commands->actionSelectAll->trigger();
    QCOMPARE(m_scene->selectedItems().size(), 2);
    // Deleting two shapes pushes a single undo command, and one undo brings both back into the
    // scene.
    m_commands->actionDelete->trigger();
    QCOMPARE(m_history->count(), 1);
    QVERIFY(m_shapes.first()->scene() == nullptr);
    m_commands->actionUndo->trigger();
    QCOMPARE(m_shapes.first()->scene(), m_scene);
    QCOMPARE(m_shapes.last()->scene(), m_scene);
}

void TestEditingCommands::zoomInThenOutRestoresScale()
{
    m_commands->actionZoomIn->trigger();
    QCOMPARE(m_view->transform().m11(), 1.2);
    m_commands->actionZoomOut->trigger();
    // zoomOut undoes zoomIn; the fuzzy check allows for floating-point rounding in the two
    // scalings.
    QVERIFY(qFuzzyCompare(m_view->transform().m11(), 1.0));
}

void TestEditingCommands::undoNamesTheStepWhenGivenPrefixes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << "undo"
                           << "undo delete";
    QTest::newRow("window's own text") << ""
                                       << "";
}

void TestEditingCommands::undoNamesTheStepWhenGivenPrefixes()
{
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QMainWindow window;
    QUndoGroup group;
    QUndoStack history;
    group.addStack(&history);
    group.setActiveStack(&history);
    // The same string is passed as both prefix arguments; with "undo" the action reads "undo
    // delete", with an empty prefix its text stays empty.
    EditingCommands commands(&window, &group, prefix, prefix);
    history.push(new QUndoCommand(QStringLiteral("delete")));
    // Pushing a command onto the active stack is what sets the text of the undo action.
    QCOMPARE(commands.actionUndo->text(), text);
    QCOMPARE(commands.actionUndo->objectName(), QStringLiteral("actionUndo"));
    QCOMPARE(commands.actionUndo->parent(), &window);
}

QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
