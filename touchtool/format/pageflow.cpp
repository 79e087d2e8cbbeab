#include "pageflow.h"

#include <algorithm>

#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>

namespace {

// A field as the module reads it: 16 bits, all ones for none. The touch tool holds none as
// -1, the decoded file as 0xFFFF; both come out the same.
int fieldValue(int value)
{
    const int field = value & 0xFFFF;
    return field == 0xFFFF ? flowNone : field;
}

FlowArea flowArea(const TouchRecord &record)
{
    FlowArea area;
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
        if (seen.contains(key))
            continue;
        seen.insert(key);
        links.append({ FlowLink::PressedLook, area.page, area.pressedLook, i, flowNone });
    }
    return links;
}

// The pages the jumps lead to from `start`, `start` included when it exists.
QSet<int> reachedPages(const QVector<FlowLink> &links, const QSet<int> &existing, int start)
{
    QMultiMap<int, int> jumps;
    for (const FlowLink &link : links) {
        if (link.kind == FlowLink::Jump)
            jumps.insert(link.from, link.to);
    }
    QSet<int> reached;
    if (!existing.contains(start))
        return reached;
    QVector<int> queue = { start };
    reached.insert(start);
    while (!queue.isEmpty()) {
        const int page = queue.takeLast();
        for (auto it = jumps.constFind(page); it != jumps.constEnd() && it.key() == page; ++it) {
            if (existing.contains(it.value()) && !reached.contains(it.value())) {
                reached.insert(it.value());
                queue.append(it.value());
            }
        }
    }
    return reached;
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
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
    if (page.start)
        style += QStringLiteral(", penwidth=2");
    return QStringLiteral("    %1 [label=%2%3];\n")
        .arg(flowNodeName(page.number), quoted(label), style);
}

QString linkLine(const FlowLink &link)
{
    QString attributes;
    if (link.kind == FlowLink::PressedLook)
        attributes = QStringLiteral(" [style=dashed, arrowhead=empty]");
    else if (link.command != flowNone)
        attributes = QStringLiteral(" [label=%1]").arg(quoted(flowCommandText(link.command)));
    return QStringLiteral("    %1 -> %2%3;\n")
        .arg(flowNodeName(link.from), flowNodeName(link.to), attributes);
}

} // namespace

bool PageFlow::exists(int number) const
{
    const FlowPage *found = page(number);
    return found && found->state != FlowPageState::Missing;
}

const FlowPage *PageFlow::page(int number) const
{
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
    const QSet<int> reached = reachedPages(flow.links, pages, start);
    QSet<int> pressedLooks;
    for (const FlowLink &link : qAsConst(flow.links)) {
        if (link.kind == FlowLink::PressedLook && reached.contains(link.from))
            pressedLooks.insert(link.to);
    }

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
        if (!pages.contains(number))
            page.state = FlowPageState::Missing;
        else if (reached.contains(number))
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
    if (pages.isEmpty() || pages.contains(0))
        return 0;
    return *std::min_element(pages.cbegin(), pages.cend());
}

QString flowCommandText(int command)
{
    return QStringLiteral("0x")
        + QString::number(command & 0xFFFF, 16).toUpper().rightJustified(4, QLatin1Char('0'));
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
        "// whose picture shows while an area is held.\n"
        "digraph \"page flow\" {\n"
        "    node [shape=box, fontname=\"Helvetica\", fontsize=10];\n"
        "    edge [fontname=\"Helvetica\", fontsize=9];\n")
                      .arg(flow.start);
    for (const FlowPage &page : flow.pages)
        dot += nodeLine(page);
    for (const FlowLink &link : flow.links)
        dot += linkLine(link);
    dot += QStringLiteral("}\n");
    return dot;
}
