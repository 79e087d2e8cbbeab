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

// Lays out pageFlowDot(flow) with dot, each page's box of the size given in `nodeSizes`
// (pixels; `fallback` for pages not there). Labels of links are sized by Graphviz.
FlowLayout layoutPageFlow(
    const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback);
