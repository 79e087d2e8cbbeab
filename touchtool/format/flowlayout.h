#pragma once

#include "pageflow.h"

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// Where a page of the flow stands once laid out.
struct FlowNodePlace
{
    int page = 0;
    QRectF box;
};

// The course of a link once laid out: cubic Bézier segments (a start point, then three
// points per segment), then the arrow from the last point to the tip.
struct FlowLinkPlace
{
    int link = 0; // index into PageFlow::links
    QVector<QPointF> curve;
    QPointF tip;
    bool hasTip = false;
    QPointF labelCentre; // of the command; only for a jump that sends one
    bool hasLabel = false;
};

// The flow laid out by Graphviz's dot, in pixels with y growing downwards, the drawing
// starting at (0, 0).
struct FlowLayout
{
    QSizeF size;
    QVector<FlowNodePlace> nodes; // ascending page number, as PageFlow::pages
    QVector<FlowLinkPlace> links; // as PageFlow::links
    QString error; // what Graphviz said when it could not lay the flow out; empty otherwise

    bool ok() const { return error.isEmpty(); }
    // The page whose box holds `point`; flowNone when none does.
    int pageAt(const QPointF &point) const;
};

// The work of laying `flow` out with dot: its pages and links, and for every link the rows
// it crosses, each of which dot gives a point of its own.
qint64 dotWork(const PageFlow &flow);

// The most work given to dot. Dot's time grows far faster than its work (measured on two
// loaded cores: a chain of 3000 pages 0.8 s, of 5000 pages minutes and then a crash on a
// 1 MiB stack; 60 pages each linking back to the start page minutes, 3000 links from one
// page more than two minutes); at this much it takes about a second at the worst and
// 256 KiB of stack.
constexpr qint64 flowMostDotWork = 2000;

// Lays out pageFlowDot(flow) with dot, each page's box of the size given in `nodeSizes`
// (pixels; `fallback` for pages not there); labels of links are sized by Graphviz. A flow
// of more than flowMostDotWork is laid out in its rows instead (layoutPageFlowInRows), in
// time about linear in its size. Safe to call from any thread: one layout with dot runs at
// a time, and it changes no other thread's locale.
FlowLayout layoutPageFlow(
    const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback);
