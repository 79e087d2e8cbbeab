#pragma once

#include "flowlayout.h"

#include <QMap>
#include <QSizeF>

// `flow` laid out in its rows (flowRows) without Graphviz, in time about linear in its pages
// and links: the pages of a row side by side, ordered once after the pages they are linked
// from in the row above, the links as single curves from box to box. For flows too large for
// dot, which grows far faster. Boxes as in layoutPageFlow.
FlowLayout layoutPageFlowInRows(
    const PageFlow &flow, const QMap<int, QSizeF> &nodeSizes, const QSizeF &fallback);
