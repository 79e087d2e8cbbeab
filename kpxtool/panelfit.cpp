/*
 * Widens hand-placed panels whose children overflow them, then re-spaces and re-centres their
 * rows. fitPanelRows first records the gaps between neighbours in each row, then lets
 * widenToHoldChildren grow each panel through setWidth. Only if some panel grew does it move each
 * panel back to its left neighbour plus the recorded gap, stretch each row's last panel until the
 * row spans as much as the widest row, and shift every row so it is centred in the first panel's
 * parent.
 */
#include "panelfit.h"

#include <algorithm>

#include <QWidget>

namespace kpxtool {

namespace {

QList<QWidget *> childrenOf(const QWidget *panel)
{
    return panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void setWidth(QWidget *panel, int width)
{
    // Where minimum equals maximum width the panel is fixed, and a plain resize would be clamped
    // back, so the fixed width itself changes.
    if (panel->minimumWidth() == panel->maximumWidth())
        panel->setFixedWidth(width);
    else
        panel->resize(width, panel->height());
}

// Widens `panel` when a child reaches past its right edge, keeping on the right the
// margin its leftmost child keeps on the left. Returns whether it grew.
bool widenToHoldChildren(QWidget *panel)
{
    int right = 0;
    // Starting at the panel width lets any child's x lower it. Example: a child ending at 110 in a
    // 100-wide panel whose leftmost child sits at 8 makes the panel 118 wide.
    int margin = panel->width();
    for (const QWidget *child : childrenOf(panel)) {
        right = std::max(right, child->geometry().right() + 1);
        margin = std::min(margin, child->x());
    }
    if (right <= panel->width())
        return false;
    setWidth(panel, right + margin);
    return true;
}

int rowLeft(const QList<QWidget *> &row)
{
    return row.first()->x();
}

int rowRight(const QList<QWidget *> &row)
{
    return row.last()->geometry().right() + 1;
}

} // namespace

void fitPanelRows(const QList<QList<QWidget *>> &rows)
{
    // Gaps are taken before anything widens, so the moves below keep the original spacing.
    QList<QList<int>> gaps;
    for (const QList<QWidget *> &row : rows) {
        QList<int> rowGaps;
        for (int i = 1; i < row.size(); ++i)
            rowGaps.append(row[i]->x() - (row[i - 1]->geometry().right() + 1));
        gaps.append(rowGaps);
    }
    bool grown = false;
    for (const QList<QWidget *> &row : rows) {
        for (QWidget *panel : row)
            grown = widenToHoldChildren(panel) || grown;
    }
    if (!grown)
        return;

    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QWidget *> &row = rows[r];
        for (int i = 1; i < row.size(); ++i)
            row[i]->move(row[i - 1]->geometry().right() + 1 + gaps[r][i - 1], row[i]->y());
        widest = std::max(widest, rowRight(row) - rowLeft(row));
    }
    // Every row gets the same left edge, so together they sit centred in the parent.
    const int left = (rows.first().first()->parentWidget()->width() - widest) / 2;
    for (const QList<QWidget *> &row : rows) {
        QWidget *last = row.last();
        setWidth(last, last->width() + widest - (rowRight(row) - rowLeft(row)));
        const int shift = left - rowLeft(row);
        for (QWidget *panel : row)
            panel->move(panel->x() + shift, panel->y());
    }
}

} // namespace kpxtool
