#include "flowdock.h"
#include "mainwindow.h"

#include "../drawing/viewevents.h"
#include "commands.h"
#include "touchareas.h"
#include "touchfixtures.h"
#include "touchresources.h"
#include "touchworkspace.h"
#include "usersettings.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QTableWidget>
#include <QThreadPool>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace touchtool;

class TestFlowDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheProjectsFlow();
    void doubleClickOpensPage_data();
    void doubleClickOpensPage();
    void followsEditsAfterAMoment();
    void followsPagesAndUndo();
    void closedProjectShowsNothing();
    void followsLanguage();
    void zoomStaysUntilFitted();
    void fittedReadablyWhenShown();
    void labelsFollowLanguage();
    void laidOutWhileTheWindowGoesOn();
    void onlyTheNewestFlowIsShown();
    void closedWhileLayingOut();

private:
    void openExample();
    // Until the flow asked for last is laid out and shown.
    void waitForFlow();
    // Adds page `number`, a picture no area jumps to.
    void addPage(int number);
    // The window at 1280 x 800, less a panel, on screen.
    void showWindow();
    double flowScale() const { return m_window->dockFlow->flowView->transform().m11(); }
    QImage flowPicture() const;
    // Double-clicks the middle of page `number`'s box in the dock.
    void doubleClickPage(int number);
    PageScene *scene(int number) const
    {
        return m_window->workspace()->pages.at(number)->scene.get();
    }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<MainWindow> m_window;
};

void TestFlowDock::initTestCase()
{
    initTouchResources();
}

void TestFlowDock::init()
{
    // Recent projects and dialog folders of earlier tests do not count.
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    // The recent-projects list lives in the working directory.
    QDir::setCurrent(m_dir->path());
    m_prompt.reset(new ScriptedPrompt);
    m_window.reset(new MainWindow);
}

void TestFlowDock::cleanup()
{
    m_window.reset();
    m_prompt.reset();
    m_dir.reset();
}

void TestFlowDock::openExample()
{
    // A copy: pictures added to the project are copied into its images folder.
    const QDir example(QStringLiteral(LUMO_EXAMPLES "/touch"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("touch/images")));
    const QDir copy(m_dir->filePath(QStringLiteral("touch")));
    QVERIFY(QFile::copy(
        example.filePath(QStringLiteral("LMprj.hmi")), copy.filePath(QStringLiteral("LMprj.hmi"))));
    for (const QString &name :
        QDir(example.filePath(QStringLiteral("images"))).entryList(QDir::Files))
        QVERIFY(QFile::copy(example.filePath(QStringLiteral("images/") + name),
            copy.filePath(QStringLiteral("images/") + name)));
    m_window->workspace()->openByPath(copy.filePath(QStringLiteral("LMprj.hmi")));
    QCOMPARE(m_window->workspace()->pages.size(), 4);
    m_window->dockFlow->refresh();
    waitForFlow();
    QVERIFY(m_window->dockFlow->layout().ok());
}

void TestFlowDock::waitForFlow()
{
    QTRY_VERIFY(!m_window->dockFlow->isLayingOut());
}

void TestFlowDock::doubleClickPage(int number)
{
    QGraphicsView *view = m_window->dockFlow->flowView;
    const QPointF centre = m_window->dockFlow->pageCentre(number);
    QVERIFY(!centre.isNull());
    QTest::mouseDClick(
        view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(centre));
}

void TestFlowDock::showsTheProjectsFlow()
{
    FlowDock *dock = m_window->dockFlow;
    QCOMPARE(dock->objectName(), QStringLiteral("dockFlow"));
    QVERIFY(m_window->menuEdit->actions().contains(dock->toggleViewAction()));
    QCOMPARE(m_window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    openExample();
    const PageFlow &flow = dock->flow();
    QCOMPARE(dock->layout().nodes.size(), 4);
    QCOMPARE(dock->layout().links.size(), 6);
    QCOMPARE(flow.start, 0);
    QCOMPARE(flow.pagesIn(FlowPageState::Reached), QVector<int>({ 0, 1, 2 }));
    QCOMPARE(flow.pagesIn(FlowPageState::PressedLook), QVector<int>({ 3 }));
    // Every box lies in the picture the view shows.
    const QRectF shown = dock->flowView->scene()->sceneRect();
    for (int page : { 0, 1, 2, 3 })
        QVERIFY(shown.contains(dock->pageCentre(page)));
}

void TestFlowDock::doubleClickOpensPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 2") << 2;
    QTest::newRow("page 3, a pressed look") << 3;
}

void TestFlowDock::doubleClickOpensPage()
{
    QFETCH(int, page);
    openExample();
    m_window->frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->frame()));
    QVERIFY(m_window->graphicsView->scene() != scene(page));
    doubleClickPage(page);
    QCOMPARE(m_window->graphicsView->scene(), scene(page));
    QCOMPARE(m_window->workspace()->currentPage, page);
    QCOMPARE(m_window->tableWidget->item(m_window->tableWidget->currentRow(), 0)->text(),
        QString::number(page));
    QCOMPARE(m_window->tableWidget->selectedItems().first()->text(), QString::number(page));

    // Outside every box nothing changes.
    QTest::mouseDClick(
        m_window->dockFlow->flowView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(m_window->graphicsView->scene(), scene(page));
}

void TestFlowDock::followsEditsAfterAMoment()
{
    openExample();
    FlowDock *dock = m_window->dockFlow;
    // Page 1's first area jumps to page 9 instead of 0, typed into the panel.
    m_window->openPage(1);
    QList<QGraphicsItem *> areas = topLevelShapes(scene(1));
    QGraphicsItem *area = nullptr;
    for (QGraphicsItem *item : areas) {
        if (touchFields(item)->picNum == 0)
            area = item;
    }
    QVERIFY(area);
    area->setSelected(true);
    m_window->sp_pixNum->setValue(9);
    QCOMPARE(touchFields(area)->picNum, 9);
    // Not at every keystroke: a moment later.
    QCOMPARE(dock->flow().pagesIn(FlowPageState::Missing), QVector<int>());
    QTRY_COMPARE(dock->flow().pagesIn(FlowPageState::Missing), QVector<int>({ 9 }));
    QCOMPARE(dock->layout().nodes.size(), 5);
    QVERIFY(!dock->pageCentre(9).isNull());

    // A missing page cannot be opened.
    const PageScene *shown = m_window->currentScene();
    doubleClickPage(9);
    QCOMPARE(m_window->currentScene(), shown);
}

void TestFlowDock::followsPagesAndUndo()
{
    openExample();
    FlowDock *dock = m_window->dockFlow;
    // Page 7, added as a picture, is reached by nothing.
    writePicture(m_dir->filePath(QStringLiteral("7.png")), QSize(480, 272));
    m_window->workspace()->addPictures({ m_dir->filePath(QStringLiteral("7.png")) });
    QTRY_COMPARE(dock->flow().pagesIn(FlowPageState::Unreachable), QVector<int>({ 7 }));

    // An area drawn on page 2 that jumps to page 7 reaches it; undoing it does not.
    GraphicsRectItem *area = addArea(scene(2), QPointF(300, 100), QSizeF(40, 30), 7);
    scene(2)->removeItem(area);
    m_window->undoStack()->push(new AddShapeCommand(area, scene(2)));
    QTRY_COMPARE(dock->flow().pagesIn(FlowPageState::Unreachable), QVector<int>());
    m_window->undoStack()->undo();
    QTRY_COMPARE(dock->flow().pagesIn(FlowPageState::Unreachable), QVector<int>({ 7 }));
}

void TestFlowDock::closedProjectShowsNothing()
{
    openExample();
    m_window->workspace()->closePro();
    QTRY_VERIFY(m_window->dockFlow->flow().pages.isEmpty());
    QVERIFY(m_window->dockFlow->layout().nodes.isEmpty());
    QVERIFY(m_window->dockFlow->flowView->scene()->sceneRect().isEmpty());
}

void TestFlowDock::followsLanguage()
{
    openExample();
    FlowDock *dock = m_window->dockFlow;
    QCOMPARE(dock->windowTitle(), QStringLiteral("page flow"));
    m_window->switchLanguage();
    QCOMPARE(dock->windowTitle(), QStringLiteral("页面流程"));
    QCOMPARE(dock->toggleViewAction()->text(), QStringLiteral("页面流程"));
    QVERIFY(dock->flowView->toolTip().startsWith(QStringLiteral("双击页面")));
    m_window->switchLanguage();
    QCOMPARE(dock->windowTitle(), QStringLiteral("page flow"));
}

void TestFlowDock::showWindow()
{
    m_window->fitFrameTo(QRect(0, 0, 1280, 770));
    m_window->frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->frame()));
    QTest::qWait(50);
}

QImage TestFlowDock::flowPicture() const
{
    QGraphicsScene *scene = m_window->dockFlow->flowView->scene();
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter);
    return image;
}

// Ctrl and the wheel zoom the flow, and the zoom stays through resizes and changes; the
// whole-flow command fits it all in.
void TestFlowDock::zoomStaysUntilFitted()
{
    openExample();
    showWindow();
    FlowDock *dock = m_window->dockFlow;
    QGraphicsView *view = dock->flowView;
    const double fitted = flowScale();
    // As fitted, its words can be read.
    QVERIFY2(fitted >= FlowDock::readableScale, qPrintable(QString::number(fitted)));

    sendWheel(view, view->viewport()->rect().center(), 1, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(flowScale(), fitted * 1.2));
    QTest::qWait(50);
    m_window->frame()->resize(1200, 740);
    QTest::qWait(50);
    dock->refresh();
    QTest::qWait(50);
    QVERIFY(qFuzzyCompare(flowScale(), fitted * 1.2));

    dock->actionFitFlow->trigger();
    const auto whole = [view] {
        const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
        return view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown);
    };
    QTRY_VERIFY(whole());
    // The fit holds as the scroll bars go and the dock is resized.
    m_window->frame()->resize(1280, 770);
    QTest::qWait(50);
    QVERIFY(whole());
    QVERIFY(flowScale() < fitted);
}

// Shown again, the flow is fitted again, readably.
void TestFlowDock::fittedReadablyWhenShown()
{
    openExample();
    showWindow();
    FlowDock *dock = m_window->dockFlow;
    const double fitted = flowScale();
    sendWheel(dock->flowView, QPoint(20, 20), -3, Qt::ControlModifier);
    QVERIFY(flowScale() < FlowDock::readableScale);
    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isHidden());
    dock->toggleViewAction()->trigger();
    QTRY_VERIFY(qFuzzyCompare(flowScale(), fitted));
}

// The words in the boxes follow the language switch, also when they are drawn later.
void TestFlowDock::labelsFollowLanguage()
{
    openExample();
    showWindow();
    const QImage english = flowPicture();
    m_window->switchLanguage();
    QTest::qWait(500); // the dock lays the flow out again a moment later
    waitForFlow();
    const QImage chinese = flowPicture();
    QVERIFY(chinese != english);
    m_window->switchLanguage();
    QTest::qWait(500);
    waitForFlow();
    QCOMPARE(flowPicture(), english);
    m_window->switchLanguage();
    QTest::qWait(500);
    waitForFlow();
    QCOMPARE(flowPicture(), chinese);
}

void TestFlowDock::addPage(int number)
{
    const QString file = m_dir->filePath(QStringLiteral("%1.png").arg(number));
    writePicture(file, QSize(480, 272));
    m_window->workspace()->addPictures({ file });
}

// Graphviz takes its time with a large flow: the window answers meanwhile, the flow shown
// stays until the new one is laid out, and the dock says that it is laying out.
void TestFlowDock::laidOutWhileTheWindowGoesOn()
{
    openExample();
    FlowDock *dock = m_window->dockFlow;
    const QToolBar *bar = dock->findChild<QToolBar *>(QStringLiteral("flowToolBar"));
    QAction *busy = nullptr;
    for (QAction *action : bar->actions()) {
        if (bar->widgetForAction(action) == dock->labelLayingOut)
            busy = action;
    }
    QVERIFY(busy);
    QVERIFY(!busy->isVisible());
    QSignalSpy shown(dock, &FlowDock::flowShown);

    addPage(7); // laid out at once, not a moment later
    QVERIFY(dock->isLayingOut());
    QVERIFY(busy->isVisible());
    QCOMPARE(dock->layout().nodes.size(), 4);
    QVERIFY(dock->pageCentre(7).isNull());

    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(!dock->isLayingOut());
    QVERIFY(!busy->isVisible());
    QCOMPARE(dock->layout().nodes.size(), 5);
    QCOMPARE(dock->flow().pagesIn(FlowPageState::Unreachable), QVector<int>({ 7 }));
    QVERIFY(dock->flowView->scene()->sceneRect().contains(dock->pageCentre(7)));
}

// Flows asked for while one is laid out: only the newest is shown, once.
void TestFlowDock::onlyTheNewestFlowIsShown()
{
    openExample();
    FlowDock *dock = m_window->dockFlow;
    QSignalSpy shown(dock, &FlowDock::flowShown);
    addPage(7);
    addPage(8);
    addPage(9);
    QTRY_VERIFY(!dock->isLayingOut());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(dock->flow().pagesIn(FlowPageState::Unreachable), QVector<int>({ 7, 8, 9 }));
    QCOMPARE(dock->layout().nodes.size(), 7);
    // Nothing more comes later.
    QTest::qWait(100);
    QCOMPARE(shown.count(), 1);
}

// The window closed while a flow is laid out: the result goes nowhere.
void TestFlowDock::closedWhileLayingOut()
{
    openExample();
    addPage(7);
    QVERIFY(m_window->dockFlow->isLayingOut());
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestFlowDock)
#include "tst_flowdock.moc"
