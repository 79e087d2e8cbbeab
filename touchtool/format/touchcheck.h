#pragma once

#include <QMap>
#include <QSize>
#include <QVector>

#include "finding.h"

// One touch area as a check sees it: as drawn in a project (before the writer drops or
// truncates anything) or as read back from a touch configuration file.
struct CheckedArea
{
    int page = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    int jumpPage = -1; // -1 for none
    int pressedPage = -1; // -1 for none
    int command = -1; // -1 (written FF FF) for none
    int shape = -1; // index among its page's shapes in stacking order; -1 in a file
};

// The areas of every page, each page's in the order the module searches them (topmost
// first), pages ascending; and the size of each page's picture where it is known.
struct CheckedPages
{
    QVector<CheckedArea> areas;
    QMap<int, QSize> pictures;
};

// Areas the writer drops (no pixel), areas reaching outside their page picture, areas
// hidden under an area the module finds first, one command sent by several areas of a
// page, and pages whose picture differs in size from the others (checkPageSizes). All are
// warnings; `file` names the input in every finding. The words are translated in the
// context "TouchCheck" where a catalogue is installed.
Findings checkTouchAreas(const CheckedPages &pages, const QString &file);

// The size most of `sizes` (page number -> picture size) share; of sizes shared as often,
// the one of the lowest page. Empty sizes do not count; empty when none is left.
QSize commonPageSize(const QMap<int, QSize> &sizes);

// One warning per page of `pictures` whose picture is not of their common size: the module
// has one screen, so such a page shows cut off or not filled.
Findings checkPageSizes(const QMap<int, QSize> &pictures, const QString &file);

// "page 2, area at (40, 180)": where a finding about `area` lies.
QString areaWhere(const CheckedArea &area);

// How the pages hang together from the page `start`, over the pages `existing`: pages no
// jump leads to from there and, when `pagesKnown` says `existing` holds every page (a project,
// or a touch file beside its pictures), jumps and pressed looks that name no page and a start
// page that is not there. All are warnings; areas of no width or height are not in the flow,
// as the writer leaves them out.
Findings checkTouchFlow(const CheckedPages &pages, const QVector<int> &existing, int start,
    bool pagesKnown, const QString &file);
