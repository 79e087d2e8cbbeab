#include "flowrowlayout.h"

#include <algorithm>
#include <cmath>

#include <QHash>

namespace {

constexpr double kPageGap = 43; // between the boxes of a row, as dot's nodesep=0.6
constexpr double kRowGap = 64; // between rows: room for the curves and their commands
constexpr double kArrow = 9; // from a curve's end to its tip
constexpr double kLoop = 30; // how far a page's link to itself reaches right of its box

using Rows = QVector<QVector<int>>; // page numbers, row by row, in their order

Rows pagesInRows(const PageFlow &flow, const QHash<int, int> &rowOf)
{
    Rows rows;
    for (const FlowPage &page : flow.pages) {
        const int row = rowOf.value(page.number);
        if (row >= rows.size())
            rows.resize(row + 1);
        rows[row].append(page.number);
    }
    return rows;
}

// Each page of a row after the mean place of the pages linking to it from the row above:
// one sweep down, which untangles the links of a tree.
void orderRows(Rows *rows, const PageFlow &flow, const QHash<int, int> &rowOf)
{
    QVector<QVector<const FlowLink *>> linksInto(rows->size());
    for (const FlowLink &link : flow.links) {
        const int row = rowOf.value(link.to);
        if (row > 0 && rowOf.value(link.from) == row - 1)
            linksInto[row].append(&link);
    }
    QHash<int, int> place;
    for (int r = 0; r < rows->size(); ++r) {
        QHash<int, QPair<double, int>> above; // page -> sum and count of places linking to it
        for (const FlowLink *link : qAsConst(linksInto.at(r))) {
            QPair<double, int> &sum = above[link->to];
            sum.first += place.value(link->from);
            sum.second += 1;
        }
        QVector<int> &row = (*rows)[r];
        QVector<QPair<double, int>> keyed;
        for (int i = 0; i < row.size(); ++i) {
            const QPair<double, int> sum = above.value(row.at(i), { double(i), 1 });
            keyed.append({ sum.first / sum.second, row.at(i) });
        }
        std::stable_sort(keyed.begin(), keyed.end(),
            [](const QPair<double, int> &a, const QPair<double, int> &b) {
                return a.first < b.first;
            });
        for (int i = 0; i < row.size(); ++i) {
            row[i] = keyed.at(i).second;
            place.insert(row.at(i), i);
        }
    }
}

QMap<int, QRectF> placeBoxes(
    const Rows &rows, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback)
{
    QVector<double> widths;
    double widest = 0;
    for (const QVector<int> &row : rows) {
        double width = 0;
        for (int page : row)
            width += nodeSizes.value(page, fallback).width() + kPageGap;
        widths.append(std::max(0.0, width - kPageGap));
        widest = std::max(widest, widths.last());
    }
    QMap<int, QRectF> boxes;
    double top = kRowGap / 2;
    for (int r = 0; r < rows.size(); ++r) {
        double x = (widest - widths.at(r)) / 2;
        double height = 0;
        for (int page : rows.at(r))
            height = std::max(height, nodeSizes.value(page, fallback).height());
        for (int page : rows.at(r)) {
            const QSizeF size = nodeSizes.value(page, fallback);
            boxes.insert(page, QRectF(QPointF(x, top + (height - size.height()) / 2), size));
            x += size.width() + kPageGap;
        }
        top += height + kRowGap;
    }
    return boxes;
}

QPointF bezierAt(const QVector<QPointF> &c, double t)
{
    const double u = 1 - t;
    return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t)
        + c[3] * (t * t * t);
}

// One curve from box `a` to box `b`: down from the bottom, up from the top, within a row
// in an arc over it, and a page's link to itself in a loop on its right.
FlowLinkPlace linkPlace(const FlowLink &link, int index, const QRectF &a, const QRectF &b)
{
    FlowLinkPlace place;
    place.link = index;
    place.hasTip = true;
    if (link.from == link.to) {
        const QPointF start(a.right(), a.center().y() - 8);
        place.tip = QPointF(a.right(), a.center().y() + 8);
        place.curve = { start, start + QPointF(kLoop, -12), place.tip + QPointF(kLoop, 12),
            place.tip + QPointF(kArrow, 0) };
    } else if (b.top() > a.bottom()) {
        const QPointF start(a.center().x(), a.bottom());
        place.tip = QPointF(b.center().x(), b.top());
        const QPointF end = place.tip - QPointF(0, kArrow);
        const double bend = (end.y() - start.y()) / 2;
        place.curve = { start, start + QPointF(0, bend), end - QPointF(0, bend), end };
    } else if (b.bottom() < a.top()) {
        // Up a quarter right of the centres, where no link down starts or ends.
        const QPointF start(a.left() + a.width() * 0.75, a.top());
        place.tip = QPointF(b.left() + b.width() * 0.75, b.bottom());
        const QPointF end = place.tip + QPointF(0, kArrow);
        const double bend = (start.y() - end.y()) / 2;
        place.curve = { start, start - QPointF(0, bend), end + QPointF(0, bend), end };
    } else {
        const double rise
            = std::min(kRowGap / 2 - 4, 16 + std::abs(b.center().x() - a.center().x()) / 8);
        const QPointF start(a.center().x(), a.top());
        place.tip = QPointF(b.center().x(), b.top());
        const QPointF end = place.tip - QPointF(0, kArrow);
        place.curve = { start, start - QPointF(0, rise), end - QPointF(0, rise), end };
    }
    place.hasLabel = link.kind == FlowLink::Jump && link.command != flowNone;
    if (place.hasLabel)
        place.labelCentre = bezierAt(place.curve, 0.5);
    return place;
}

} // namespace

FlowLayout layoutPageFlowInRows(
    const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback)
{
    const QHash<int, int> rowOf = flowRows(flow);
    Rows rows = pagesInRows(flow, rowOf);
    orderRows(&rows, flow, rowOf);
    const QMap<int, QRectF> boxes = placeBoxes(rows, nodeSizes, fallback);

    FlowLayout layout;
    QRectF drawn;
    for (const FlowPage &page : flow.pages) {
        const QRectF box = boxes.value(page.number);
        layout.nodes.append({ page.number, box });
        drawn |= box;
    }
    for (int i = 0; i < flow.links.size(); ++i) {
        const FlowLink &link = flow.links.at(i);
        layout.links.append(linkPlace(link, i, boxes.value(link.from), boxes.value(link.to)));
        if (link.from == link.to)
            drawn |= QRectF(boxes.value(link.from).topRight(), QSizeF(kLoop + kArrow, 1));
    }
    layout.size = QSizeF(drawn.right(), drawn.bottom() + kRowGap / 2);
    return layout;
}
