#include "flowlayout.h"

#include "cnumbers.h"
#include "flowrowlayout.h"
#include "graphvizcontext.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <QByteArray>
#include <QStringList>

#include <graphviz/gvc.h>

namespace {

QStringList graphvizErrors;

int collectError(char *message)
{
    graphvizErrors.append(QString::fromUtf8(message).trimmed());
    return 0;
}

// Graphviz keeps its error handler, its errors and its context for the whole process: one
// layout at a time, from whichever thread.
std::mutex graphvizInUse;

// While it lives, Graphviz is this thread's alone, its complaints are collected instead of
// printed (lumo's standard error is for its own messages), and its warnings dropped.
class GraphvizSession
{
public:
    GraphvizSession()
        : m_lock(graphvizInUse)
    {
        graphvizErrors.clear();
        m_previousHandler = agseterrf(collectError);
        m_previousLevel = agseterr(AGERR);
    }
    ~GraphvizSession()
    {
        agseterr(m_previousLevel);
        agseterrf(m_previousHandler);
    }
    GraphvizSession(const GraphvizSession &) = delete;
    GraphvizSession &operator=(const GraphvizSession &) = delete;

    // One for the process, never freed: Graphviz's text layout keeps the names of the fonts
    // it measured, which a freed context takes along (the next layout would read freed
    // memory).
    static GVC_t *context()
    {
        static GVC_t *const context = newGraphvizContext();
        return context;
    }
    bool failed() const { return !graphvizErrors.isEmpty(); }
    QString error(const char *fallback) const
    {
        return graphvizErrors.isEmpty() ? QLatin1String(fallback)
                                        : graphvizErrors.join(QLatin1Char(' '));
    }

private:
    std::lock_guard<std::mutex> m_lock;
    CNumbersInThisThread m_numbers;
    agusererrf m_previousHandler = nullptr;
    agerrlevel_t m_previousLevel = AGWARN;
};

void setAttribute(void *object, const char *name, const QByteArray &value)
{
    agsafeset(object, const_cast<char *>(name), const_cast<char *>(value.constData()),
        const_cast<char *>(""));
}

QByteArray inches(double pixels)
{
    return QByteArray::number(pixels / 72.0, 'f', 4);
}

// Graphviz counts points upwards from the bottom left; the picture pixels downwards.
struct Flip
{
    boxf bb;
    QPointF operator()(pointf p) const { return QPointF(p.x - bb.LL.x, bb.UR.y - p.y); }
};

FlowLinkPlace linkPlace(Agedge_t *edge, int index, const Flip &flip)
{
    FlowLinkPlace place;
    place.link = index;
    if (const splines *spl = ED_spl(edge); spl && spl->size > 0) {
        const bezier &curve = spl->list[0];
        for (int i = 0; i < curve.size; ++i)
            place.curve.append(flip(curve.list[i]));
        place.hasTip = curve.eflag != 0;
        if (place.hasTip)
            place.tip = flip(curve.ep);
    }
    for (const textlabel_t *label : { ED_label(edge), ED_xlabel(edge) }) {
        if (label && label->set) {
            place.labelCentre = flip(label->pos);
            place.hasLabel = true;
        }
    }
    return place;
}

// The edges in the order of their statements in the DOT text: the order of the links.
QVector<Agedge_t *> edgesInOrder(Agraph_t *graph)
{
    QVector<Agedge_t *> edges;
    for (Agnode_t *node = agfstnode(graph); node; node = agnxtnode(graph, node)) {
        for (Agedge_t *edge = agfstout(graph, node); edge; edge = agnxtout(graph, edge))
            edges.append(edge);
    }
    std::sort(
        edges.begin(), edges.end(), [](Agedge_t *a, Agedge_t *b) { return AGSEQ(a) < AGSEQ(b); });
    return edges;
}

void readLayout(Agraph_t *graph, const PageFlow &flow, FlowLayout *layout)
{
    const Flip flip { GD_bb(graph) };
    layout->size = QSizeF(flip.bb.UR.x - flip.bb.LL.x, flip.bb.UR.y - flip.bb.LL.y);
    for (const FlowPage &page : flow.pages) {
        const QByteArray name = flowNodeName(page.number).toLatin1();
        Agnode_t *node = agnode(graph, const_cast<char *>(name.constData()), 0);
        if (!node)
            continue;
        const QSizeF size(ND_width(node) * 72.0, ND_height(node) * 72.0);
        const QPointF centre = flip(ND_coord(node));
        layout->nodes.append(
            { page.number, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size) });
    }
    const QVector<Agedge_t *> edges = edgesInOrder(graph);
    for (int i = 0; i < edges.size() && i < flow.links.size(); ++i)
        layout->links.append(linkPlace(edges.at(i), i, flip));
}

void sizeNodes(Agraph_t *graph, const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes,
    const QSizeF &fallback)
{
    for (const FlowPage &page : flow.pages) {
        const QByteArray name = flowNodeName(page.number).toLatin1();
        Agnode_t *node = agnode(graph, const_cast<char *>(name.constData()), 0);
        const QSizeF size = nodeSizes.value(page.number, fallback);
        setAttribute(node, "width", inches(size.width()));
        setAttribute(node, "height", inches(size.height()));
        setAttribute(node, "fixedsize", "true");
    }
}

} // namespace

int FlowLayout::pageAt(const QPointF &point) const
{
    for (const FlowNodePlace &node : nodes) {
        if (node.box.contains(point))
            return node.page;
    }
    return flowNone;
}

FlowLayout layoutPageFlow(
    const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback)
{
    if (dotWork(flow) > flowMostDotWork)
        return layoutPageFlowInRows(flow, nodeSizes, fallback);
    FlowLayout layout;
    GraphvizSession session;
    const QByteArray dot = pageFlowDot(flow).toUtf8();
    Agraph_t *graph = agmemread(dot.constData());
    if (!graph) {
        layout.error = session.error("the page graph could not be read");
        return layout;
    }
    // Network simplex, left to itself, has taken minutes over the x places of 60 pages
    // that each link back to the start page.
    setAttribute(graph, "nslimit", "10");
    setAttribute(graph, "nslimit1", "10");
    sizeNodes(graph, flow, nodeSizes, fallback);
    const bool laidOut = gvLayout(GraphvizSession::context(), graph, "dot") == 0;
    if (laidOut && !session.failed()) {
        readLayout(graph, flow, &layout);
        gvFreeLayout(GraphvizSession::context(), graph);
    } else {
        // After an error of its own, dot's clean-up has been seen to free memory twice: what
        // the layout holds is left to the end of the program instead.
        layout.error = session.error("the page graph could not be laid out");
    }
    agclose(graph);
    return layout;
}

qint64 dotWork(const PageFlow &flow)
{
    const QHash<int, int> rows = flowRows(flow);
    qint64 work = flow.pages.size() + flow.links.size();
    for (const FlowLink &link : flow.links)
        work += std::max(0, std::abs(rows.value(link.to) - rows.value(link.from)) - 1);
    return work;
}
