#include "flowdock.h"

#include <QEvent>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "eventpoints.h"
#include "pagescene.h"
#include "touchareas.h"
#include "touchworkspace.h"
#include "viewnavigation.h"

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

} // namespace

FlowDock::FlowDock(TouchWorkspace *workspace, QWidget *parent)
    : QDockWidget(parent)
    , m_ws(workspace)
{
    setObjectName(QStringLiteral("dockFlow"));
    m_scene = new QGraphicsScene(this);
    m_item = new FlowGraphItem;
    m_scene->addItem(m_item);
    flowView = new QGraphicsView(m_scene, this);
    flowView->setObjectName(QStringLiteral("flowView"));
    flowView->setRenderHint(QPainter::Antialiasing);
    flowView->setRenderHint(QPainter::SmoothPixmapTransform);
    installViewNavigation(flowView);
    flowView->viewport()->installEventFilter(this);
    setWidget(flowView);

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

void FlowDock::refresh()
{
    m_timer->stop();
    QVector<int> numbers;
    QMap<int, QString> files;
    for (const PicMsg *page : qAsConst(m_ws->pages)) {
        numbers.append(page->number);
        files.insert(page->number, page->scene->file);
    }
    // No pages, no flow: not even the start page, which would show as missing.
    PageFlow flow = numbers.isEmpty()
        ? PageFlow()
        : pageFlow(hmiConfigRecords(m_ws->pages), numbers, defaultStartPage(numbers));
    const QString dot = pageFlowDot(flow);
    if (dot == m_dot && files == m_files)
        return;
    const FlowThumbnails shown = thumbnails(files);
    m_layout = flow.pages.isEmpty() ? FlowLayout() : layoutPageFlow(flow, shown);
    m_flow = std::move(flow);
    m_dot = dot;
    m_files = files;
    m_item->setFlow(&m_flow, &m_layout, shown);
    m_scene->setSceneRect(m_item->boundingRect());
    updateToolTip();
    fitView();
}

FlowThumbnails FlowDock::thumbnails(const QMap<int, QString> &files)
{
    FlowThumbnails thumbnails;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QDateTime modified = QFileInfo(it.value()).lastModified();
        auto cached = m_thumbnails.find(it.value());
        if (cached == m_thumbnails.end() || cached->modified != modified)
            cached = m_thumbnails.insert(it.value(), { modified, flowThumbnail(it.value()) });
        if (!cached->image.isNull())
            thumbnails.insert(it.key(), cached->image);
    }
    return thumbnails;
}

// The whole flow in the view, never larger than drawn: small thumbnails blown up blur.
void FlowDock::fitView()
{
    flowView->resetTransform();
    const QRectF rect = m_scene->sceneRect();
    if (rect.isEmpty())
        return;
    const QSizeF room = flowView->viewport()->size();
    const double scale
        = qMin(1.0, qMin(room.width() / rect.width(), room.height() / rect.height()));
    flowView->scale(scale, scale);
    flowView->centerOn(rect.center());
}

bool FlowDock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == flowView->viewport()) {
        if (event->type() == QEvent::Resize)
            fitView();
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
