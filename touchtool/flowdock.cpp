#include "flowdock.h"

#include <QAction>
#include <QEvent>
#include <QFutureWatcher>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "eventpoints.h"
#include "pagescene.h"
#include "touchareas.h"
#include "touchworkspace.h"
#include "viewnavigation.h"

namespace touchtool {

// The whole flow as one item: Graphviz placed every box and course already.
class FlowGraphItem : public QGraphicsItem
{
public:
    void setFlow(const PageFlow *flow, const FlowLayout *layout, const FlowThumbnails &thumbnails)
    {
        prepareGeometryChange();
        m_flow = flow;
        m_layout = layout;
        m_thumbnails = thumbnails;
        m_size = layout->ok() && !flow->pages.isEmpty() ? flowPictureSize(*layout) : QSize();
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (!m_size.isEmpty())
            paintFlowPicture(painter, *m_flow, *m_layout, m_thumbnails);
    }

private:
    const PageFlow *m_flow = nullptr;
    const FlowLayout *m_layout = nullptr;
    FlowThumbnails m_thumbnails;
    QSize m_size;
};

namespace {

constexpr int refreshDelay = 300; // ms
// Kept free around a fitted flow, so that rounding brings up no scroll bar.
constexpr int fitMargin = 2;

QSizeF roomIn(const QGraphicsView *view)
{
    return QSizeF(view->viewport()->size()) - QSizeF(2 * fitMargin, 2 * fitMargin);
}

} // namespace

FlowDock::FlowDock(TouchWorkspace *workspace, QWidget *parent)
    : QDockWidget(parent)
    , m_ws(workspace)
{
    setObjectName(QStringLiteral("dockFlow"));
    m_scene = new QGraphicsScene(this);
    m_item = new FlowGraphItem;
    m_scene->addItem(m_item);
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(body);
    bar->setObjectName(QStringLiteral("flowToolBar"));
    actionFitFlow = bar->addAction(QString(), this, &FlowDock::fitWholeFlow);
    actionFitFlow->setObjectName(QStringLiteral("actionFitFlow"));
    labelLayingOut = new QLabel(bar);
    labelLayingOut->setObjectName(QStringLiteral("labelLayingOut"));
    labelLayingOut->setContentsMargins(6, 0, 6, 0);
    m_layingOutShown = bar->addWidget(labelLayingOut);
    layout->addWidget(bar);
    flowView = new QGraphicsView(m_scene, body);
    flowView->setObjectName(QStringLiteral("flowView"));
    flowView->setRenderHint(QPainter::Antialiasing);
    flowView->setRenderHint(QPainter::SmoothPixmapTransform);
    installViewNavigation(flowView);
    flowView->viewport()->installEventFilter(this);
    layout->addWidget(flowView, 1);
    setWidget(body);
    // Shown again, the flow is fitted again: it may have changed a lot while hidden.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            fitReadably();
    });

    m_worker = new QFutureWatcher<FlowWorkDone>(this);
    connect(m_worker, &QFutureWatcherBase::finished, this, &FlowDock::workFinished);
    showBusy();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(refreshDelay);
    connect(m_timer, &QTimer::timeout, this, &FlowDock::refresh);
    // A project opened or closed, pages added or removed: shown at once.
    connect(m_ws, &TouchWorkspace::tableChanged, this, &FlowDock::refresh);
    // Areas read back or given other fields.
    connect(m_ws, &TouchWorkspace::edited, this, &FlowDock::scheduleRefresh);
    retranslateUi();
}

FlowDock::~FlowDock()
{
    if (m_abandonRunning)
        *m_abandonRunning = true;
}

QPointF FlowDock::pageCentre(int number) const
{
    for (const FlowNodePlace &node : m_layout.nodes) {
        if (node.page == number)
            return node.box.center() + QPointF(flowMargin, flowMargin);
    }
    return QPointF();
}

void FlowDock::retranslateUi()
{
    setWindowTitle(tr("page flow"));
    actionFitFlow->setText(tr("whole flow"));
    actionFitFlow->setToolTip(tr("Show the whole page flow. Ctrl and the wheel zoom."));
    labelLayingOut->setText(tr("laying out …"));
    updateToolTip();
    // The boxes are as wide as their words in the language shown.
    m_dot.clear();
    scheduleRefresh();
}

void FlowDock::updateToolTip()
{
    // Graphviz's own words when it failed: there is nothing else to show.
    flowView->setToolTip(m_layout.ok()
            ? tr("Double-click a page to show it. Red pages cannot be reached from the start "
                 "page; dashed arrows lead to pressed looks.")
            : tr("The page flow could not be laid out: %1").arg(m_layout.error));
}

void FlowDock::scheduleRefresh()
{
    m_timer->start();
}

bool FlowDock::isLayingOut() const
{
    return m_abandonRunning != nullptr;
}

void FlowDock::refresh()
{
    m_timer->stop();
    QVector<int> numbers;
    QMap<int, QString> files;
    for (const auto &[number, page] : m_ws->pages) {
        numbers.append(number);
        files.insert(number, page->scene->file);
    }
    // No pages, no flow: not even the start page, which would show as missing.
    PageFlow flow = numbers.isEmpty()
        ? PageFlow()
        : pageFlow(hmiConfigRecords(m_ws->pages), numbers, defaultStartPage(numbers));
    const QString dot = pageFlowDot(flow);
    if (dot == m_dot && files == m_files)
        return;
    m_dot = dot;
    m_files = files;
    FlowWork work;
    work.generation = ++m_generation;
    work.words = flowWordSizes(flow);
    work.plainBox = flowPlainNodeSize();
    work.flow = std::move(flow);
    work.files = files;
    // Another project's flow would only mislead while this one's is laid out.
    if (m_ws->projectFile != m_project || work.flow.pages.isEmpty())
        showFlow(FlowWorkDone());
    m_project = m_ws->projectFile;
    if (!work.flow.pages.isEmpty()) {
        layOut(std::move(work));
    } else {
        if (m_abandonRunning)
            *m_abandonRunning = true;
        emit flowShown();
    }
    showBusy();
}

void FlowDock::layOut(FlowWork work)
{
    if (!m_abandonRunning) {
        startWork(std::move(work));
        return;
    }
    // One layout at a time: dot lays out one flow at a time anyway, and the newest is the
    // only one wanted.
    *m_abandonRunning = true;
    m_next = std::move(work);
}

void FlowDock::startWork(FlowWork work)
{
    work.cache = m_thumbnails;
    m_abandonRunning = work.abandoned;
    m_worker->setFuture(QtConcurrent::run([work]() { return doFlowWork(work); }));
}

void FlowDock::workFinished()
{
    const FlowWorkDone done = m_worker->result();
    m_abandonRunning.reset();
    m_thumbnails = done.cache;
    if (!done.abandoned && done.generation == m_generation) {
        showFlow(done);
        emit flowShown();
    }
    if (m_next) {
        FlowWork next = std::move(*m_next);
        m_next.reset();
        if (next.generation == m_generation)
            startWork(std::move(next));
    }
    showBusy();
}

void FlowDock::showFlow(const FlowWorkDone &done)
{
    m_layout = done.layout;
    m_flow = done.flow;
    m_item->setFlow(&m_flow, &m_layout, done.thumbnails);
    m_scene->setSceneRect(m_item->boundingRect());
    updateToolTip();
    // A zoom of the user's own stays while the flow changes under it.
    if (asFitted())
        refit();
}

void FlowDock::showBusy()
{
    // A tool bar shows and hides its widgets through their actions.
    m_layingOutShown->setVisible(isLayingOut());
}

// Never larger than drawn: small thumbnails blown up blur.
void FlowDock::fitWholeFlow()
{
    m_whole = true;
    const QRectF rect = m_scene->sceneRect();
    if (rect.isEmpty())
        return;
    const QSizeF room = roomIn(flowView);
    showAt(qMin(1.0, qMin(room.width() / rect.width(), room.height() / rect.height())), rect);
}

double FlowDock::readableFit() const
{
    const QRectF rect = m_scene->sceneRect();
    if (rect.isEmpty())
        return 1;
    const QSizeF room = roomIn(flowView);
    const double whole = qMin(room.width() / rect.width(), room.height() / rect.height());
    return whole >= readableScale ? qMin(1.0, whole) : readableScale;
}

void FlowDock::fitReadably()
{
    m_whole = false;
    const double scale = readableFit();
    QRectF centre = m_scene->sceneRect();
    // Too large to read whole: the page the module starts on.
    if (scale == readableScale) {
        for (const FlowNodePlace &node : qAsConst(m_layout.nodes)) {
            if (node.page == m_flow.start)
                centre = node.box.translated(flowMargin, flowMargin);
        }
    }
    showAt(scale, centre);
}

void FlowDock::showAt(double scale, const QRectF &centre)
{
    flowView->resetTransform();
    flowView->scale(scale, scale);
    if (!centre.isEmpty())
        flowView->centerOn(centre.center());
    m_fitted = flowView->transform();
}

void FlowDock::refit()
{
    if (m_whole)
        fitWholeFlow();
    // Where the user scrolled to stays, as long as the scale does.
    else if (readableFit() != flowView->transform().m11())
        fitReadably();
}

bool FlowDock::asFitted() const
{
    return flowView->transform() == m_fitted;
}

bool FlowDock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == flowView->viewport()) {
        if (event->type() == QEvent::Resize && asFitted())
            QTimer::singleShot(0, this, &FlowDock::refit);
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPointF at
                = flowView->mapToScene(eventPos(mouse)) - QPointF(flowMargin, flowMargin);
            const int page = m_layout.pageAt(at);
            if (page != flowNone && m_flow.exists(page)) {
                emit pageActivated(page);
                return true;
            }
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace touchtool
