#pragma once

#include <QList>

class QWidget;

namespace kpxtool {

// Panels placed by hand in rows (each row from left to right) within one parent: a panel
// that a grown text reaches past widens to hold it, the panels to its right in its row move
// along, every row becomes as wide as the widest, and the rows are centred again in their
// parent. Where every text fits its panel, nothing moves.
void fitPanelRows(const QList<QList<QWidget *>> &rows);

} // namespace kpxtool
