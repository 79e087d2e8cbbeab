/*
 * Turns touch records into a graph of pages and writes the dot text that draws it. pageFlow reads
 * each record as an area and derives jump links and deduplicated pressed-look links from the
 * areas. It then counts touches from the start page, breadth first over jumps through existing
 * pages, and gives each page a state from those counts. flowRows reuses the same breadth-first
 * count over all links to put pages in rows, which pageFlowDot turns into rank=same groups.
 * PageFlow::page searches pages by number and relies on the ascending order pageFlow leaves them
 * in.
 */
#include "pageflow.h"

#include <algorithm>

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>

namespace {

// A field as the module reads it: 16 bits, all ones for none. The touch tool holds none as
// -1, the decoded file as 0xFFFF; both come out the same.
int fieldValue(int value)
{
    // Only the low 16 bits count, so -1 and 0xFFFF both become flowNone, and 0x10005 reads as 5.
    const int field = value & 0xFFFF;
    return field == 0xFFFF ? flowNone : field;
}

FlowArea flowArea(const TouchRecord &record)
{
    FlowArea area;
    // The page is masked like the fields but has no none value, so a page of 0xFFFF stays 65535.
    area.page = record.page & 0xFFFF;
    area.left = record.left;
    area.top = record.top;
    area.jump = fieldValue(record.picNum);
    area.pressedLook = fieldValue(record.pressedPage);
    area.command = fieldValue(record.command);
    return area;
}

QVector<FlowLink> flowLinks(const QVector<FlowArea> &areas)
{
    // Jump links come first, in area order, then pressed-look links; each link keeps the index of
    // the area it came from.
    QVector<FlowLink> links;
    for (int i = 0; i < areas.size(); ++i) {
        const FlowArea &area = areas.at(i);
        if (area.jump != flowNone)
            links.append({ FlowLink::Jump, area.page, area.jump, i, area.command });
    }
    // Ten buttons of a page mostly share one pressed-look page; one link says it.
    QSet<QPair<int, int>> seen;
    for (int i = 0; i < areas.size(); ++i) {
        const FlowArea &area = areas.at(i);
        if (area.pressedLook == flowNone)
            continue;
        const QPair<int, int> key(area.page, area.pressedLook);
        // Only the first area with a given page and look gives the link and its area index; later
        // areas with the same pair add nothing.
        if (seen.contains(key))
            continue;
        seen.insert(key);
        links.append({ FlowLink::PressedLook, area.page, area.pressedLook, i, flowNone });
    }
    return links;
}

// Page -> the pages its links lead to.
using NextPages = QMultiHash<int, int>;

template <class Follow> NextPages nextPages(const QVector<FlowLink> &links, Follow follow)
{
    // `follow` chooses which links count as steps: jumps only for touches, every link for rows.
    NextPages next;
    for (const FlowLink &link : links) {
        if (follow(link))
            next.insert(link.from, link.to);
    }
    return next;
}

// Breadth first from `roots` along `next` through the pages `passable`: the fewest steps to
// each page reached, into `steps`; pages there already are not visited again.
void countSteps(const NextPages &next, const QVector<int> &roots, const QSet<int> &passable,
    QHash<int, int> *steps)
{
    // The queue only grows; `at` is its read position, so each page is taken out once.
    QVector<int> queue;
    for (int root : roots) {
        // A root counted by an earlier call keeps its count, which lets flowRows call this once
        // per page without renumbering anything.
        if (!steps->contains(root)) {
            steps->insert(root, 0);
            queue.append(root);
        }
    }
    for (int at = 0; at < queue.size(); ++at) {
        const int page = queue.at(at);
        // A QMultiHash keeps the values of one key together, so the walk stops at the first entry
        // of another key.
        for (auto it = next.constFind(page); it != next.constEnd() && it.key() == page; ++it) {
            if (passable.contains(it.value()) && !steps->contains(it.value())) {
                // Breadth first gives the fewest steps: with 0 -> 3 -> 5 and 0 -> 5, page 5 gets
                // 1, not 2.
                steps->insert(it.value(), steps->value(page) + 1);
                queue.append(it.value());
            }
        }
    }
}

// The touches from `start` to every page the jumps lead to.
QHash<int, int> touchesFrom(const QVector<FlowLink> &links, const QSet<int> &existing, int start)
{
    QHash<int, int> touches;
    // A start that is not an existing page yields an empty map: nothing is reached, not even the
    // start itself.
    if (existing.contains(start))
        countSteps(nextPages(links, [](const FlowLink &l) { return l.kind == FlowLink::Jump; }),
            { start }, existing, &touches);
    return touches;
}

QString rowLine(const QVector<int> &row)
{
    QString line = QStringLiteral("    { rank=same;");
    for (int page : row)
        line += QLatin1Char(' ') + flowNodeName(page) + QLatin1Char(';');
    return line + QStringLiteral(" }\n");
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are escaped first so that the ones added for quotes and newlines are not
    // doubled.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    // Dot reads \n in a label as a centred line break, so "page 7\nstart, unreachable" draws as
    // two lines.
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString nodeLine(const FlowPage &page)
{
    QStringList notes;
    if (page.start)
        notes.append(QStringLiteral("start"));
    QString style;
    switch (page.state) {
    case FlowPageState::Reached:
        break;
    case FlowPageState::PressedLook:
        notes.append(QStringLiteral("pressed look"));
        break;
    case FlowPageState::Unreachable:
        notes.append(QStringLiteral("unreachable"));
        style = QStringLiteral(", color=red, fontcolor=red");
        break;
    case FlowPageState::Missing:
        notes.append(QStringLiteral("missing"));
        style = QStringLiteral(", style=dashed, color=darkorange, fontcolor=darkorange");
        break;
    }
    QString label = QStringLiteral("page %1").arg(page.number);
    if (!notes.isEmpty())
        label += QLatin1Char('\n') + notes.join(QStringLiteral(", "));
    // The thicker outline is added to whatever style the state chose.
    if (page.start)
        style += QStringLiteral(", penwidth=2");
    return QStringLiteral("    %1 [label=%2%3];\n")
        .arg(flowNodeName(page.number), quoted(label), style);
}

// A link within a row carries its command as an external label: Graphviz 2.42 loses such
// links when they carry a label of their own, and then frees memory twice.
QString linkLine(const FlowLink &link, const QHash<int, int> &rows)
{
    QString attributes;
    // Pressed-look links never carry a command; a jump without a command gets a bare arrow.
    if (link.kind == FlowLink::PressedLook) {
        attributes = QStringLiteral(" [style=dashed, arrowhead=empty]");
    } else if (link.command != flowNone) {
        // The two pages lie in the same row when their flowRows counts are equal.
        const bool flat = rows.value(link.from) == rows.value(link.to);
        attributes = QStringLiteral(" [%1=%2]")
                         .arg(flat ? QStringLiteral("xlabel") : QStringLiteral("label"),
                             quoted(flowCommandText(link.command)));
    }
    return QStringLiteral("    %1 -> %2%3;\n")
        .arg(flowNodeName(link.from), flowNodeName(link.to), attributes);
}

} // namespace

bool PageFlow::exists(int number) const
{
    // A Missing page is listed in pages but counts as absent, so a link to it is a missing target.
    const FlowPage *found = page(number);
    return found && found->state != FlowPageState::Missing;
}

const FlowPage *PageFlow::page(int number) const
{
    // Binary search by number; this is only correct while pages stay sorted ascending.
    const auto it = std::lower_bound(pages.cbegin(), pages.cend(), number,
        [](const FlowPage &page, int value) { return page.number < value; });
    return it != pages.cend() && it->number == number ? &*it : nullptr;
}

QVector<int> PageFlow::pagesIn(FlowPageState state) const
{
    QVector<int> numbers;
    for (const FlowPage &page : pages) {
        if (page.state == state)
            numbers.append(page.number);
    }
    return numbers;
}

QVector<FlowMissingTarget> PageFlow::missingTargets() const
{
    QVector<FlowMissingTarget> missing;
    // One area can add two entries, one per kind, and areas sharing a target each add their own.
    for (int i = 0; i < areas.size(); ++i) {
        const FlowArea &area = areas.at(i);
        if (area.jump != flowNone && !exists(area.jump))
            missing.append({ i, FlowLink::Jump, area.jump });
        if (area.pressedLook != flowNone && !exists(area.pressedLook))
            missing.append({ i, FlowLink::PressedLook, area.pressedLook });
    }
    return missing;
}

PageFlow pageFlow(const QVector<TouchRecord> &records, const QVector<int> &existing, int start)
{
    PageFlow flow;
    flow.start = start;
    for (const TouchRecord &record : records)
        flow.areas.append(flowArea(record));
    flow.links = flowLinks(flow.areas);

    const QSet<int> pages(existing.cbegin(), existing.cend());
    const QHash<int, int> touches = touchesFrom(flow.links, pages, start);
    QSet<int> pressedLooks;
    // Looks count only from reached pages, so a page used solely as the look of unreached pages
    // does not get the PressedLook state.
    for (const FlowLink &link : qAsConst(flow.links)) {
        if (link.kind == FlowLink::PressedLook && touches.contains(link.from))
            pressedLooks.insert(link.to);
    }

    // Link targets are named even when absent from `existing`, so they appear as Missing pages.
    QSet<int> named = pages;
    named.insert(start);
    for (const FlowLink &link : qAsConst(flow.links))
        named.insert(link.to);
    QVector<int> numbers(named.cbegin(), named.cend());
    std::sort(numbers.begin(), numbers.end());
    for (int number : qAsConst(numbers)) {
        FlowPage page;
        page.number = number;
        page.start = number == start;
        // Unreached pages keep flowNone; with 0 -> 3 -> 5, pages 0, 3 and 5 get 0, 1 and 2.
        page.touches = touches.value(number, flowNone);
        // Checked in this order, so a page both reached and used as a pressed look is Reached; a
        // page matching none keeps FlowPage's default state.
        if (!pages.contains(number))
            page.state = FlowPageState::Missing;
        else if (touches.contains(number))
            page.state = FlowPageState::Reached;
        else if (pressedLooks.contains(number))
            page.state = FlowPageState::PressedLook;
        flow.pages.append(page);
    }
    return flow;
}

QVector<int> recordPages(const QVector<TouchRecord> &records)
{
    QSet<int> pages;
    for (const TouchRecord &record : records)
        pages.insert(record.page & 0xFFFF);
    QVector<int> numbers(pages.cbegin(), pages.cend());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int defaultStartPage(const QVector<int> &pages)
{
    // Page 0 wins whenever present; otherwise the smallest, as {4, 2, 9} gives 2.
    if (pages.isEmpty() || pages.contains(0))
        return 0;
    return *std::min_element(pages.cbegin(), pages.cend());
}

QString flowCommandText(int command)
{
    // Four uppercase hex digits of the low 16 bits: 0x1a gives "0x001A", -1 gives "0xFFFF".
    return QStringLiteral("0x")
        + QString::number(command & 0xFFFF, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QHash<int, int> flowRows(const PageFlow &flow)
{
    QSet<int> all;
    for (const FlowPage &page : flow.pages)
        all.insert(page.number);
    const NextPages next = nextPages(flow.links, [](const FlowLink &) { return true; });
    QHash<int, int> rows;
    // The start goes first so its distances win; each later page that is still uncounted starts at
    // row 0 with what only it reaches.
    countSteps(next, { flow.start }, all, &rows);
    for (const FlowPage &page : flow.pages)
        countSteps(next, { page.number }, all, &rows);
    return rows;
}

QString flowNodeName(int number)
{
    return QStringLiteral("p%1").arg(number);
}

QString pageFlowDot(const PageFlow &flow)
{
    QString dot = QStringLiteral(
        "// Pages of a touch configuration from start page %1: a solid arrow is the jump of a\n"
        "// touch area, labelled with the command it sends; a dashed arrow leads to the page\n"
        "// whose picture shows while an area is held. Pages in one row are as many links away\n"
        "// from the start page.\n"
        "digraph \"page flow\" {\n"
        "    graph [nodesep=0.6];\n"
        "    node [shape=box, fontname=\"Helvetica\", fontsize=10];\n"
        "    edge [fontname=\"Helvetica\", fontsize=9];\n")
                      .arg(flow.start);
    for (const FlowPage &page : flow.pages)
        dot += nodeLine(page);
    const QHash<int, int> rows = flowRows(flow);
    QMap<int, QVector<int>> pagesByRow;
    for (const FlowPage &page : flow.pages)
        pagesByRow[rows.value(page.number)].append(page.number);
    // QMap keeps rows in ascending order; a row with one page needs no rank=same group.
    for (const QVector<int> &row : qAsConst(pagesByRow)) {
        if (row.size() > 1)
            dot += rowLine(row);
    }
    for (const FlowLink &link : flow.links)
        dot += linkLine(link, rows);
    dot += QStringLiteral("}\n");
    return dot;
}
