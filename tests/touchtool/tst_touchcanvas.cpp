/*
 * Checks how the touch tool's page view behaves under zoom, pan, fit and area drawing, and what
 * the property panel, undo stack and message log show afterwards. init gives each test a fresh
 * MainWindow, scripted prompt and temporary working folder, and cleanup frees them in reverse
 * order. openLargePage is the common start: one 2400 x 1600 picture added as a page, shown at
 * scale 1 and scrolled to its top-left corner. Drags and clicks are given in page coordinates and
 * mapped to viewport pixels through at(). s_messages is shared with the message handler that
 * drawingStaysQuiet installs.
 */
#include "mainwindow.h"

#include "../drawing/viewevents.h"
#include "drawscene.h"
#include "touchareas.h"
#include "touchfixtures.h"
#include "touchresources.h"
#include "touchworkspace.h"
#include "usersettings.h"
#include "viewnavigation.h"

#include <QAction>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace touchtool;

namespace {

// Lists the command texts from index 0 upward, oldest step first, so one QCOMPARE checks the whole
// history; an empty stack gives an empty list.
QStringList stepTexts(const QUndoStack *stack)
{
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts.append(stack->command(i)->text());
    return texts;
}

// Filled by recordMessage only while drawingStaysQuiet has it installed, and cleared before that.
QStringList s_messages;

// Keeps only the text and ignores type and context, so any level of message counts.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_messages.append(text);
}

} // namespace

class TestTouchCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlWheelZoomsAboutPointer_data();
    void ctrlWheelZoomsAboutPointer();
    void dragPans_data();
    void dragPans();
    void fitShowsWholePage();
    void panelShowsStoredRecord_data();
    void panelShowsStoredRecord();
    void drawingStaysQuiet();
    void stepsInTheUsersWords();
    void zoomedDrawingOnWholePixels();

private:
    // A project with one large page shown at its own size, scrolled to its top-left corner.
    void openLargePage();
    QGraphicsView *view() const { return m_window->graphicsView; }
    // Maps a page point through the current scroll and zoom, so a drag given in page coordinates
    // lands on the same spot at any view state.
    QPoint at(const QPointF &scenePoint) const { return view()->mapFromScene(scenePoint); }
    void drawArea(const QPointF &from, const QPointF &to);

    // cleanup resets these in reverse order, so the window goes while the prompt and the working
    // folder still exist.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<MainWindow> m_window;
};

void TestTouchCanvas::initTestCase()
{
    initTouchResources();
}

void TestTouchCanvas::init()
{
    // Recent projects and dialog folders of earlier tests do not count.
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    // The recent-projects list lives in the working directory.
    QDir::setCurrent(m_dir->path());
    // Answers are loaded into the prompt before each button that asks the user, as openLargePage
    // does for the picture dialog.
    m_prompt.reset(new ScriptedPrompt);
    m_window.reset(new MainWindow);
}

void TestTouchCanvas::cleanup()
{
    m_window.reset();
    m_prompt.reset();
    m_dir.reset();
}

void TestTouchCanvas::openLargePage()
{
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    // The picture is written beside the project, not in it, and goes in through the add-picture
    // button.
    m_window->workspace()->createPro(project);
    writePicture(m_dir->filePath(QStringLiteral("1.png")), QSize(2400, 1600));
    m_prompt->answer(QStringList({ m_dir->filePath(QStringLiteral("1.png")) }));
    m_window->btnAddPic->click();
    QVERIFY(m_window->currentScene());
    // Lets pending events run so the page has finished opening before the view is set to its own
    // size.
    QCoreApplication::processEvents();
    // Opened whole; here at its own size, larger than the view.
    view()->resetTransform();
    // With a viewport narrower than 1600 pixels the 2400 x 1600 page overflows at scale 1, so the
    // scroll bars have room.
    QVERIFY(view()->viewport()->width() < 1600);
    scrollToTopLeft(view());
}

void TestTouchCanvas::drawArea(const QPointF &from, const QPointF &to)
{
    m_window->actionRect->trigger();
    // Press at `from` and release at `to`, both mapped at the current zoom.
    dragOnViewport(view(), Qt::LeftButton, at(from), at(to));
}

void TestTouchCanvas::ctrlWheelZoomsAboutPointer_data()
{
    QTest::addColumn<int>("notches");
    QTest::addColumn<double>("scale");
    // One notch in multiplies the scale by 1.2; two notches out divide by 1.2 twice, giving 1 /
    // 1.44, about 0.694.
    QTest::newRow("in") << 1 << 1.2;
    QTest::newRow("out twice") << -2 << 1 / 1.44;
}

void TestTouchCanvas::ctrlWheelZoomsAboutPointer()
{
    QFETCH(int, notches);
    QFETCH(double, scale);
    openLargePage();
    // Scrolled away from the origin, so zooming about the view's corner instead of the pointer
    // would shift the point under it.
    view()->horizontalScrollBar()->setValue(250);
    view()->verticalScrollBar()->setValue(150);
    const QPoint pointer(200, 120);
    const QPointF under = view()->mapToScene(pointer);

    sendWheel(view(), pointer, notches, Qt::ControlModifier);

    QVERIFY(qFuzzyCompare(view()->transform().m11(), scale));
    QVERIFY(qFuzzyCompare(view()->transform().m22(), scale));
    const QPointF after = view()->mapToScene(pointer);
    // Two viewport pixels of slack in page units: about 1.67 at scale 1.2 and 2.88 at 1 / 1.44.
    QVERIFY2((after - under).manhattanLength() <= 2 / scale,
        qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
}

void TestTouchCanvas::dragPans_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("space");
    QTest::newRow("middle button") << int(Qt::MiddleButton) << false;
    QTest::newRow("space and left button") << int(Qt::LeftButton) << true;
}

void TestTouchCanvas::dragPans()
{
    QFETCH(int, button);
    QFETCH(bool, space);
    openLargePage();
    view()->horizontalScrollBar()->setValue(100);
    view()->verticalScrollBar()->setValue(100);
    m_window->actionRect->trigger();
    // Space held over the view turns the left-button drag into a pan while rectangle mode stays
    // on.
    if (space)
        sendKey(view(), QEvent::KeyPress, Qt::Key_Space);
    dragOnViewport(view(), Qt::MouseButton(button), QPoint(200, 200), QPoint(170, 180));
    if (space)
        sendKey(view(), QEvent::KeyRelease, Qt::Key_Space);

    // The pointer moves by (-30, -20) and the page follows it, so the scroll position goes from
    // (100, 100) to (130, 120).
    QCOMPARE(scrollPosition(view()), QPoint(130, 120));
    // No cursor is left set on the viewport once the pan ends.
    QVERIFY(!view()->viewport()->testAttribute(Qt::WA_SetCursor));
    QVERIFY(topLevelShapes(m_window->currentScene()).isEmpty());
    QCOMPARE(m_window->currentScene()->mode(), rectangle);
}

void TestTouchCanvas::fitShowsWholePage()
{
    openLargePage();
    // Zoomed in first, so the fit has to change the scale.
    sendWheel(view(), QPoint(50, 50), 2, Qt::ControlModifier);
    fitPageInView(view());
    QCoreApplication::processEvents();
    const QRect page = view()->mapFromScene(view()->sceneRect()).boundingRect();
    const QRect viewport = view()->viewport()->rect();
    // One pixel of slack on each side for rounding when the page rectangle is mapped to viewport
    // pixels.
    QVERIFY(viewport.adjusted(-1, -1, 1, 1).contains(page));
    // The page keeps its shape, so only one side has to fill the viewport, within 8 pixels.
    QVERIFY(page.width() >= viewport.width() - 8 || page.height() >= viewport.height() - 8);
}

void TestTouchCanvas::panelShowsStoredRecord_data()
{
    QTest::addColumn<bool>("draw");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPoint>("stored");
    // The drawn box starts one pixel right of and below the press.
    QTest::newRow("drawn") << true << QPointF(280, 150) << QPointF(380, 230) << QPoint(281, 151);
    // A selected 60 x 50 area at (40, 40) is dragged by its top-left corner to (30, 28), and the
    // stored record takes that corner with no one-pixel shift.
    QTest::newRow("resized from the top-left corner")
        << false << QPointF(40, 40) << QPointF(30, 28) << QPoint(30, 28);
}

void TestTouchCanvas::panelShowsStoredRecord()
{
    QFETCH(bool, draw);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPoint, stored);
    openLargePage();
    PageScene *scene = m_window->currentScene();
    if (draw) {
        drawArea(from, to);
    } else {
        addArea(scene, QPointF(40, 40), QSizeF(60, 50))->setSelected(true);
        dragOnViewport(view(), Qt::LeftButton, at(from), at(to));
    }

    // Records of page 1 as they would be stored; exactly one means the drag neither added nor lost
    // an area.
    const QVector<TouchRecord> records = pageRecords(1, scene);
    QCOMPARE(records.size(), 1);
    const TouchRecord &record = records.first();
    QCOMPARE(QPoint(record.left, record.top), stored);
    const auto *area = dynamic_cast<GraphicsRectItem *>(topLevelShapes(scene).first());
    QVERIFY(area && area->isSelected());
    // Left, top, width and height as the panel shows them; width and height are cut to whole
    // numbers for the comparison.
    const QStringList shown = { m_window->txt_x->text(), m_window->txt_y->text(),
        m_window->txt_w->text(), m_window->txt_h->text() };
    const QStringList values = { QString::number(record.left), QString::number(record.top),
        QString::number(int(area->width())), QString::number(int(area->height())) };
    QCOMPARE(shown, values);

    // Undoing puts the area back and the panel with it.
    m_window->undoStack()->undo();
    // Only the resize has an earlier state with the area in it; undoing a drawing removes the
    // area, so that row checks nothing more.
    if (!draw)
        QCOMPARE(m_window->txt_x->text(), QStringLiteral("40"));
}

void TestTouchCanvas::drawingStaysQuiet()
{
    openLargePage();
    s_messages.clear();
    // The previous handler is restored before the check, so a failure's own output goes through
    // it.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    drawArea(QPointF(40, 40), QPointF(120, 100));
    // Press and release at one point: a box of no size must not log anything either.
    drawArea(QPointF(300, 300), QPointF(300, 300));
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(120, 100)), at(QPointF(150, 130)));
    sendWheel(view(), QPoint(60, 60), 1, Qt::ControlModifier);
    dragOnViewport(view(), Qt::MiddleButton, QPoint(100, 100), QPoint(60, 70));
    m_window->undoStack()->undo();
    m_window->undoStack()->redo();
    view()->viewport()->repaint();
    qInstallMessageHandler(previous);
    QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join('\n')));
}

// Drawing an area is one step, and every step is named in the language the tool shows:
// the language command switches the words of later steps too.
void TestTouchCanvas::stepsInTheUsersWords()
{
    openLargePage();
    PageScene *scene = m_window->currentScene();
    drawArea(QPointF(40, 40), QPointF(120, 100));
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(60, 60)), at(QPointF(80, 70)));
    // Drawing is one step and dragging the drawn area is one more.
    QCOMPARE(stepTexts(m_window->undoStack()),
        QStringList({ QStringLiteral("Add touch area"), QStringLiteral("Move") }));

    m_window->switchLanguage();
    drawArea(QPointF(300, 300), QPointF(350, 340));
    const QRectF drawn = scene->selectedItems().value(0)->sceneBoundingRect();
    m_window->actionDelete->trigger();
    // Read while the second language is still on; mid(2) skips the two steps made before the
    // switch.
    const QStringList texts = stepTexts(m_window->undoStack());
    m_window->switchLanguage();
    QCOMPARE(texts.mid(2), QStringList({ QStringLiteral("添加触控区"), QStringLiteral("删除") }));

    // Undo takes a drawn area away in one step, redo brings it back as drawn.
    m_window->undoStack()->undo();
    // The first undo brings back the deleted area and the second removes the drawn one, leaving
    // only the first area.
    m_window->undoStack()->undo();
    QCOMPARE(topLevelShapes(scene).size(), 1);
    m_window->undoStack()->redo();
    QCOMPARE(topLevelShapes(scene).size(), 2);
    // Press at (300, 300), release at (350, 340): the box starts one pixel right of and below the
    // press and ends at the release, so it is 49 by 39.
    QCOMPARE(drawn, QRectF(301, 301, 49, 39));
    // After redo, the area found at a point inside it has exactly the rectangle it had when drawn.
    QVERIFY(scene->itemAt(QPointF(320, 320), QTransform())->sceneBoundingRect() == drawn);
}

// Zoomed in, the pointer is between the page's pixels; the area drawn is on whole ones,
// as the panel shows it.
void TestTouchCanvas::zoomedDrawingOnWholePixels()
{
    openLargePage();
    // Three notches in give a scale of 1.2 cubed, 1.728, so points such as 40.3 fall between whole
    // page pixels.
    sendWheel(view(), QPoint(60, 60), 3, Qt::ControlModifier);
    scrollToTopLeft(view());
    drawArea(QPointF(40.3, 40.6), QPointF(120.7, 100.2));
    const auto *area
        = dynamic_cast<const GraphicsRectItem *>(topLevelShapes(m_window->currentScene()).value(0));
    QVERIFY(area);
    for (qreal value : { area->pos().x(), area->pos().y(), area->width(), area->height() })
        QVERIFY2(std::trunc(value) == value, qPrintable(QString::number(value, 'g', 17)));
    // The panel shows the same whole numbers the area holds.
    QCOMPARE(m_window->txt_x->text(), QString::number(area->pos().x()));
    QCOMPARE(m_window->txt_w->text(), QString::number(area->width()));
}

QTEST_MAIN(TestTouchCanvas)
#include "tst_touchcanvas.moc"
