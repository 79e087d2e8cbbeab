#pragma once

#include "touchrecord.h"

#include <QHash>
#include <QString>
#include <QVector>

// The pages of a touch configuration and how the module moves between them: a touch on an
// area jumps to its jump page (picNum) and, while held, shows the same region of its
// pressed-look page (catoonNum). Values are read as the module reads the 16-bit fields:
// FFFF (-1 in the touch tool) means none, anything else is a page or a command.

constexpr int flowNone = -1;

// One touch area of the configuration, in record order.
struct FlowArea
{
    int page = 0; // the page the area is on
    int left = 0;
    int top = 0;
    int jump = flowNone; // page shown after a touch
    int pressedLook = flowNone; // page whose picture shows while the area is held
    int command = flowNone; // 0x0000..0xFFFE sent with a touch
};

// How a page stands in the flow from the start page.
enum class FlowPageState {
    Reached, // the start page, or reached from it through jumps
    PressedLook, // not reached, but the pressed look of an area on a reached page
    Unreachable, // exists, but no jump from the start page leads there
    Missing, // an area jumps to it or shows it pressed, or it is the start page, but it does
             // not exist
};

struct FlowPage
{
    int number = 0;
    FlowPageState state = FlowPageState::Unreachable;
    bool start = false;
    int touches = flowNone; // the fewest jumps from the start page; flowNone when not reached
};

struct FlowLink
{
    enum Kind {
        Jump, // one per area with a jump page
        PressedLook, // one per page and pressed-look page, however many areas share it
    };
    Kind kind = Jump;
    int from = 0;
    int to = 0;
    int area = 0; // the (first) area it stands for, index into PageFlow::areas
    int command = flowNone; // of that area; jumps only
};

// An area that names a page which does not exist.
struct FlowMissingTarget
{
    int area = 0; // index into PageFlow::areas
    FlowLink::Kind kind = FlowLink::Jump;
    int page = 0;
};

struct PageFlow
{
    int start = 0;
    QVector<FlowArea> areas; // record order
    QVector<FlowPage> pages; // the pages that exist and the missing ones, ascending
    QVector<FlowLink> links; // the jumps in area order, then the pressed looks

    bool exists(int page) const;
    // The page `number`; null when the flow does not name it.
    const FlowPage *page(int number) const;
    // The numbers of the pages in `state`, ascending.
    QVector<int> pagesIn(FlowPageState state) const;
    // Every jump and pressed look, area by area, that names a page which does not exist.
    QVector<FlowMissingTarget> missingTargets() const;
};

// The flow of `records` over the pages `existing` (any order, repeats allowed) from page
// `start`. Reached is what the jumps lead to from the start page. A page that is only the
// pressed look of an area on a reached page is not unreachable: the module shows it while
// that area is held, which is all such a page is drawn for, so it is no forgotten page. It
// is not followed further: its own areas cannot be touched while it shows.
PageFlow pageFlow(const QVector<TouchRecord> &records, const QVector<int> &existing, int start);

// The pages that hold areas in `records`, ascending: what a bare configuration file tells of
// the pages that exist.
QVector<int> recordPages(const QVector<TouchRecord> &records);

// Page 0, the module's power-on page, or the lowest of `pages` when there is no page 0, as
// the preview starts; 0 when there are no pages.
int defaultStartPage(const QVector<int> &pages);

// "0x0101": a command as the module gets it, four upper-case hex digits.
QString flowCommandText(int command);

// The flow as Graphviz DOT text, nothing laid out: one node "p<N>" per page labelled
// "page N" with a note for the start page and for pages that are pressed looks only,
// unreachable (red) or missing (dashed, orange); jumps as edges labelled with the command,
// pressed looks as dashed edges; pages as many links away from the start page in one row
// (rank=same). The same flow always gives the same text.
QString pageFlowDot(const PageFlow &flow);

// The row of every page in a drawing of the flow: how many links (of any kind) away from the
// start page it is; pages no link leads to from there are counted from the lowest of them,
// and so on. Left to itself, dot ranks pages by breaking the cycles of the flow, and the
// links back to a home page then make chains as long as the flow: a few hundred pages took
// minutes.
QHash<int, int> flowRows(const PageFlow &flow);

// The node name of page `number` in the DOT text.
QString flowNodeName(int number);
