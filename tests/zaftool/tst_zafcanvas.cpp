/*
 * Drives a main window's drawing view with synthetic wheel, mouse and key events, then checks
 * zoom, scroll, pan, the rulers, the property panel's spin boxes and the undo list. Each test gets
 * a fresh test project and window from init and loses them in cleanup. Most tests start with
 * openLargePicture, which queues answers to the project's folder and file prompts before clicking
 * the add-picture button, so the scene holds a 1600 by 1200 picture wider than the viewport. A
 * Chinese drawing catalogue stays installed for the whole run; the English test swaps it out and
 * puts it back, and the quiet-drawing test routes Qt messages into a static list.
 */
#include "mainwindow.h"

#include "../drawing/viewevents.h"
#include "character.h"
#include "drawingtext.h"
#include "drawscene.h"
#include "drawview.h"
#include "fontscene.h"
#include "rulebar.h"
#include "viewnavigation.h"
#include "zaffixtures.h"
#include "zafresources.h"

#include <QAction>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>
#include <QTranslator>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

using namespace zaftool;

namespace {

// Keeps only items that both cast to GraphicsRectItem and report ShapeType, so rect items of any
// other type are not counted as characters.
QList<GraphicsRectItem *> characters(QGraphicsScene *scene)
{
    QList<GraphicsRectItem *> list;
    for (QGraphicsItem *item : scene->items())
        if (auto *rect = dynamic_cast<GraphicsRectItem *>(item))
            if (item->type() == ShapeType)
                list.append(rect);
    return list;
}

// Reads column 0 of every row as text; for the undo view's model the first row is the empty-stack
// entry that is present before any step.
QStringList listTexts(const QAbstractItemModel *list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->index(row, 0).data().toString());
    return texts;
}

// Filled only while recordMessage is the installed Qt message handler; it is static because that
// handler is a plain function with no test object to write to.
QStringList s_messages;

// The message type and context are ignored, so any debug, warning or critical text counts against
// a quiet drawing.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_messages.append(text);
}

} // namespace

class TestZafCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void ctrlWheelZoomsAboutPointer_data();
    void ctrlWheelZoomsAboutPointer();
    void wheelAloneScrolls_data();
    void wheelAloneScrolls();
    void dragPans_data();
    void dragPans();
    void spaceLeavesSceneKeysAndFields();
    void fitShowsWholePage();
    void panelShowsStoredValues_data();
    void panelShowsStoredValues();
    void undoListSpeaksChinese();
    void undoListSpeaksEnglish();
    void undoListShowsWholeStep();
    void drawingStaysQuiet();

private:
    // A project with one large picture shown, scrolled to its top-left corner.
    void openLargePicture();
    DrawView *view() const { return m_window->graphicsView; }
    // Maps a point in picture pixels to viewport pixels at the current zoom and scroll, so
    // gestures given in picture coordinates land on the same spot after a zoom or pan.
    QPoint at(const QPointF &scenePoint) const { return view()->mapFromScene(scenePoint); }
    void drawRectangle(const QPointF &from, const QPointF &to);

    // A member because QCoreApplication keeps only a pointer to an installed translator; it must
    // outlive every test that reads the Chinese step names.
    QTranslator m_drawingChinese;
    QScopedPointer<ZafTestProject> m_p;
    QScopedPointer<MainWindow> m_window;
};

void TestZafCanvas::initTestCase()
{
    initZafResources();
    // The shell loads this catalogue for a program running in Chinese.
    QVERIFY(m_drawingChinese.load(DrawingText::chineseCatalogue()));
    QCoreApplication::installTranslator(&m_drawingChinese);
}

void TestZafCanvas::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_drawingChinese);
}

void TestZafCanvas::init()
{
    m_p.reset(new ZafTestProject);
    m_window.reset(new MainWindow(nullptr, false));
}

void TestZafCanvas::cleanup()
{
    // Torn down in the reverse of init's order: the window first, then the project it was opened
    // on.
    m_window.reset();
    m_p.reset();
}

void TestZafCanvas::openLargePicture()
{
    writePicture(m_p->source(QStringLiteral("1.png")), QSize(1600, 1200));
    // Two answers queued in the order the add-picture command asks: the project folder, then the
    // list of files to add.
    m_p->prompt.answer(m_p->project);
    m_p->prompt.answer(QStringList({ m_p->source(QStringLiteral("1.png")) }));
    m_window->btnAddPic->click();
    QVERIFY(m_window->currentScene());
    // Lets the window lay out, so the viewport width checked next is the real one rather than the
    // unshown default.
    QCoreApplication::processEvents();
    QVERIFY(view()->viewport()->width() < 1600);
    // Every scroll position the tests compare is measured from this corner, at zero on both bars.
    scrollToTopLeft(view());
}

void TestZafCanvas::drawRectangle(const QPointF &from, const QPointF &to)
{
    // Makes the rectangle tool current, then drags in viewport pixels mapped from the given
    // picture points.
    m_window->actionRect->trigger();
    dragOnViewport(view(), Qt::LeftButton, at(from), at(to));
}

void TestZafCanvas::ctrlWheelZoomsAboutPointer_data()
{
    QTest::addColumn<int>("notches");
    QTest::addColumn<double>("scale");
    QTest::newRow("in") << 1 << 1.2;
    // One notch zooms by 1.2, so one notch out is 1 / 1.2 and three in are 1.2 cubed, 1.728.
    QTest::newRow("out") << -1 << 0.8333333333333334;
    QTest::newRow("three in") << 3 << 1.2 * 1.2 * 1.2;
}

void TestZafCanvas::ctrlWheelZoomsAboutPointer()
{
    QFETCH(int, notches);
    QFETCH(double, scale);
    openLargePicture();
    // Scrolled away from the corner so keeping the point under the pointer has to move both scroll
    // bars, not just pin them at zero.
    view()->horizontalScrollBar()->setValue(300);
    view()->verticalScrollBar()->setValue(200);
    const QPoint pointer(120, 90);
    const QPointF under = view()->mapToScene(pointer);

    sendWheel(view(), pointer, notches, Qt::ControlModifier);

    QVERIFY(qFuzzyCompare(view()->transform().m11(), scale));
    QVERIFY(qFuzzyCompare(view()->transform().m22(), scale));
    const QPointF after = view()->mapToScene(pointer);
    // Two viewport pixels in scene units, allowing for whole-pixel scroll positions: at a scale of
    // 1.2 that is about 1.67 picture pixels.
    QVERIFY2((after - under).manhattanLength() <= 2 / scale,
        qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
    // The rulers count the scene's units at the new zoom from the viewport's corner.
    QtRuleBar *ruler = view()->horizontalRuler();
    // The ruler spans the view's width less 16 pixels, divided by the scale: a 616-pixel view at
    // 1.2 covers 500 picture pixels.
    QVERIFY(qAbs((ruler->upper - ruler->lower) - (view()->width() - 16) / scale) < 1e-6);
    QVERIFY(qAbs(ruler->lower - view()->mapToScene(QPoint(0, 0)).x()) <= 1 / scale);
}

void TestZafCanvas::wheelAloneScrolls_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("sideways");
    // Modifiers travel as int through the data column; shift turns the wheel sideways.
    QTest::newRow("wheel") << int(Qt::NoModifier) << false;
    QTest::newRow("shift and wheel") << int(Qt::ShiftModifier) << true;
}

void TestZafCanvas::wheelAloneScrolls()
{
    QFETCH(int, modifiers);
    QFETCH(bool, sideways);
    openLargePicture();
    const QTransform before = view()->transform();

    // One notch down from the top-left corner, so the affected scroll bar must move above zero
    // while the zoom stays as it was.
    sendWheel(view(), QPoint(100, 100), -1, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(view()->transform(), before);
    const QPoint scrolled = scrollPosition(view());
    QCOMPARE(scrolled.x() > 0, sideways);
    QCOMPARE(scrolled.y() > 0, !sideways);
    QVERIFY(qAbs(view()->horizontalRuler()->lower - scrolled.x()) <= 1);
    // The vertical ruler's lower end is the negative of the vertical scroll position, while the
    // horizontal one equals its scroll position.
    QVERIFY(qAbs(view()->verticalRuler()->lower + scrolled.y()) <= 1);
}

void TestZafCanvas::dragPans_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("space");
    QTest::newRow("middle button") << int(Qt::MiddleButton) << false;
    QTest::newRow("space and left button") << int(Qt::LeftButton) << true;
}

void TestZafCanvas::dragPans()
{
    QFETCH(int, button);
    QFETCH(bool, space);
    openLargePicture();
    const auto pressed = Qt::MouseButton(button);
    view()->horizontalScrollBar()->setValue(200);
    view()->verticalScrollBar()->setValue(200);
    // The drawing tool stays current and sees nothing of the pan.
    m_window->actionRect->trigger();
    QWidget *viewport = view()->viewport();

    if (space) {
        sendKey(view(), QEvent::KeyPress, Qt::Key_Space);
        sendKey(view(), QEvent::KeyPress, Qt::Key_Space, true);
        // The open hand shows as soon as space is held, before any button goes down.
        QCOMPARE(viewport->cursor().shape(), Qt::OpenHandCursor);
    }
    sendMouse(view(), QEvent::MouseButtonPress, pressed, pressed, QPoint(150, 150));
    QCOMPARE(viewport->cursor().shape(), Qt::ClosedHandCursor);
    sendMouse(view(), QEvent::MouseMove, Qt::NoButton, pressed, QPoint(120, 130));
    sendMouse(view(), QEvent::MouseMove, Qt::NoButton, pressed, QPoint(100, 110));
    sendMouse(view(), QEvent::MouseButtonRelease, pressed, Qt::NoButton, QPoint(100, 110));
    if (space) {
        QCOMPARE(viewport->cursor().shape(), Qt::OpenHandCursor);
        sendKey(view(), QEvent::KeyRelease, Qt::Key_Space);
    }

    // Dragging from 150,150 to 100,110 at scale 1 moves the content by 50 and 40 pixels, so the
    // bars go from 200,200 to 250,240.
    QCOMPARE(scrollPosition(view()), QPoint(250, 240));
    QVERIFY(qAbs(view()->horizontalRuler()->lower - 250) <= 1);
    // No cursor stays set on the viewport once the pan ends, and the rectangle tool neither drew a
    // character nor lost its mode.
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    QVERIFY(characters(m_window->currentScene()).isEmpty());
    QCOMPARE(m_window->currentScene()->mode(), rectangle);
}

void TestZafCanvas::spaceLeavesSceneKeysAndFields()
{
    openLargePicture();
    Character *item = addChar(m_window->currentScene(), QRect(40, 40, 20, 20), 0x41);
    item->setSelected(true);
    // With space held, the arrow key still reaches the scene: the selected character moves one
    // pixel right as a single undo step.
    sendKey(view(), QEvent::KeyPress, Qt::Key_Space);
    sendKey(view(), QEvent::KeyPress, Qt::Key_Right);
    sendKey(view(), QEvent::KeyRelease, Qt::Key_Right);
    sendKey(view(), QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(item->pos(), QPointF(41, 40));
    QCOMPARE(m_window->undoStack()->count(), 1);

    m_window->editAsc->clear();
    // Typed into the field, space is not taken by the view: the field ends as 1f, the character's
    // code becomes 0x1f and no pan cursor is set.
    QTest::keyClick(m_window->editAsc, Qt::Key_Space);
    QTest::keyClicks(m_window->editAsc, QStringLiteral("1f"));
    QCOMPARE(m_window->editAsc->text(), QStringLiteral("1f"));
    QCOMPARE(characterFields(item)->asc, 0x1f);
    QVERIFY(!view()->viewport()->testAttribute(Qt::WA_SetCursor));
}

void TestZafCanvas::fitShowsWholePage()
{
    openLargePicture();
    // Zoomed in three notches first so the fit has to shrink the view back down.
    sendWheel(view(), QPoint(50, 50), 3, Qt::ControlModifier);
    fitPageInView(view());
    QCoreApplication::processEvents();
    const QRect page = view()->mapFromScene(view()->sceneRect()).boundingRect();
    const QRect viewport = view()->viewport()->rect();
    // The page lies inside the viewport with one pixel of slack and fills it to within eight
    // pixels in at least one direction.
    QVERIFY(viewport.adjusted(-1, -1, 1, 1).contains(page));
    QVERIFY(page.width() >= viewport.width() - 8 || page.height() >= viewport.height() - 8);
    const double scale = view()->transform().m11();
    QtRuleBar *ruler = view()->horizontalRuler();
    QVERIFY(qAbs((ruler->upper - ruler->lower) - (view()->width() - 16) / scale) < 1e-6);
}

void TestZafCanvas::panelShowsStoredValues_data()
{
    QTest::addColumn<bool>("draw");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("stored");
    // The drawn box starts one pixel right of and below the press.
    QTest::newRow("drawn") << true << QPointF(35, 35) << QPointF(144, 144)
                           << QRect(36, 36, 108, 108);
    // The character spans 40,40 to 100,90; dragging its top-left corner to 30,28 keeps the far
    // edges, giving 70 by 62.
    QTest::newRow("resized from the top-left corner")
        << false << QPointF(40, 40) << QPointF(30, 28) << QRect(30, 28, 70, 62);
}

void TestZafCanvas::panelShowsStoredValues()
{
    QFETCH(bool, draw);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, stored);
    openLargePicture();
    FontScene *scene = m_window->currentScene();
    if (draw) {
        drawRectangle(from, to);
    } else {
        addChar(scene, QRect(40, 40, 60, 50), 0x41)->setSelected(true);
        dragOnViewport(view(), Qt::LeftButton, at(from), at(to));
    }

    QCOMPARE(characters(scene).size(), 1);
    GraphicsRectItem *item = characters(scene).first();
    QVERIFY(item->isSelected());
    const CharacterFields *fields = characterFields(item);
    // The stored box is read back as whole pixels from the item's position and size, the same way
    // the panel shows them.
    QCOMPARE(QRect(item->pos().toPoint(), QSize(int(item->width()), int(item->height()))), stored);
    const QList<int> shown = { m_window->spinX->value(), m_window->spinY->value(),
        m_window->spinWidth->value(), m_window->spinHeight->value(), m_window->spinRcX->value(),
        m_window->spinRcY->value() };
    const QList<int> values = { int(item->pos().x()), int(item->pos().y()), int(item->width()),
        int(item->height()), int(fields->rc_x), int(fields->rc_y) };
    QCOMPARE(shown, values);
    // Selecting the item again reloads the panel from it, and the values must not change.
    scene->clearSelection();
    item->setSelected(true);
    QCOMPARE(m_window->spinX->value(), shown.at(0));
    QCOMPARE(m_window->spinY->value(), shown.at(1));

    // Undoing puts the character back and the panel with it.
    m_window->undoStack()->undo();
    // Only the resize case is checked here; in the drawn case undoing removes the character
    // altogether.
    if (!draw)
        QCOMPARE(m_window->spinX->value(), 40);
}

// Each gesture is one step in the list, named in the user's words.
void TestZafCanvas::undoListSpeaksChinese()
{
    openLargePicture();
    QAbstractItemModel *list = m_window->undoView->model();
    QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("<空>"));
    drawRectangle(QPointF(35, 35), QPointF(144, 144));
    // The box drawn spans 36,36 to 144,144; this drag inside it moves it by 20,10, putting its
    // bottom-right corner at 164,154, where the next drag resizes it.
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(80, 80)), at(QPointF(100, 90)));
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(164, 154)), at(QPointF(180, 170)));
    // Copying adds no step; paste and delete each add one.
    m_window->actionCopy->trigger();
    m_window->actionPaste->trigger();
    m_window->actionDelete->trigger();
    const QStringList steps
        = { QStringLiteral("<空>"), QStringLiteral("添加字符"), QStringLiteral("移动"),
              QStringLiteral("调整大小"), QStringLiteral("粘贴"), QStringLiteral("删除") };
    QCOMPARE(listTexts(list), steps);
    // Undoing the drawing takes the character away in one step.
    for (int i = 0; i < 5; ++i)
        m_window->undoStack()->undo();
    QCOMPARE(characters(m_window->currentScene()).size(), 0);
    QCOMPARE(listTexts(list), steps);
}

// In English the steps read in English: the program then carries no drawing catalogue.
void TestZafCanvas::undoListSpeaksEnglish()
{
    QCoreApplication::removeTranslator(&m_drawingChinese);
    QTranslator english;
    QVERIFY(loadCatalogue(&english, 1, zafCatalogue));
    QCoreApplication::installTranslator(&english);
    // The window is rebuilt after the swap so its texts come from the English catalogue.
    m_window.reset(new MainWindow(nullptr, false));
    openLargePicture();
    drawRectangle(QPointF(35, 35), QPointF(144, 144));
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(80, 80)), at(QPointF(100, 90)));
    m_window->actionDelete->trigger();
    const QStringList texts = listTexts(m_window->undoView->model());
    // The Chinese catalogue is put back before comparing, so a failing comparison cannot leave it
    // out for later tests.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::installTranslator(&m_drawingChinese);
    QCOMPARE(texts.mid(1),
        QStringList(
            { QStringLiteral("Add character"), QStringLiteral("Move"), QStringLiteral("Delete") }));
}

void TestZafCanvas::undoListShowsWholeStep()
{
    openLargePicture();
    addChar(m_window->currentScene(), QRect(40, 40, 60, 50), 0x41)->setSelected(true);
    // Dragging the bottom-right corner of the 40,40 character, at 100,90, makes a resize step, the
    // second row of the list.
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(100, 90)), at(QPointF(149, 129)));
    QUndoView *undoView = m_window->undoView;
    const QModelIndex step = undoView->model()->index(1, 0);
    const QString text = step.data().toString();
    QCOMPARE(text, QStringLiteral("调整大小"));
    // Narrower than the step's name.
    undoView->setFixedWidth(
        undoView->fontMetrics().horizontalAdvance(text) * 2 / 3 + 2 * undoView->frameWidth());
    QCoreApplication::processEvents();

    const QRect shown = undoView->visualRect(step);
    const QRect needed = undoView->fontMetrics().boundingRect(
        QRect(0, 0, shown.width(), 1000), Qt::TextWordWrap, text);
    QVERIFY2(needed.height() > undoView->fontMetrics().height(), "the step fits one line");
    // Every wrapped line shown whole; a font that falls back to another for the Chinese
    // (Windows offscreen) spaces the lines apart otherwise than the metrics say.
    const QFontMetrics metrics = undoView->fontMetrics();
    // Lines counted as the wrapped height over the line spacing, rounded, so fonts whose spacing
    // differs from their height still give a whole count.
    const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
    QVERIFY2(shown.height() >= lines * metrics.height(),
        qPrintable(QStringLiteral("shown %1 px high, %2 lines of %3 px (%4 px wide)")
                       .arg(shown.height())
                       .arg(lines)
                       .arg(metrics.height())
                       .arg(shown.width())));

    // The tooltip at the row's centre must carry the full step name.
    QHelpEvent help(
        QEvent::ToolTip, shown.center(), undoView->viewport()->mapToGlobal(shown.center()));
    QApplication::sendEvent(undoView->viewport(), &help);
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void TestZafCanvas::drawingStaysQuiet()
{
    openLargePicture();
    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    drawRectangle(QPointF(35, 35), QPointF(144, 144));
    // A click without a drag: the rectangle tool drops its seed.
    drawRectangle(QPointF(300, 300), QPointF(300, 300));
    // Starts just inside the drawn box's bottom-right corner at 144,144, so the drag resizes it.
    dragOnViewport(view(), Qt::LeftButton, at(QPointF(143, 143)), at(QPointF(170, 160)));
    sendWheel(view(), QPoint(60, 60), 2, Qt::ControlModifier);
    // Middle-button drag given in viewport pixels, so it pans rather than draws.
    dragOnViewport(view(), Qt::MiddleButton, QPoint(100, 100), QPoint(60, 70));
    m_window->undoStack()->undo();
    m_window->undoStack()->redo();
    // Painted at once so any warning from drawing is caught before the old handler is restored.
    view()->viewport()->repaint();
    qInstallMessageHandler(previous);
    QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join('\n')));
}

QTEST_MAIN(TestZafCanvas)
#include "tst_zafcanvas.moc"
