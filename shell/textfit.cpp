/*
 * Grows hand-placed labels and buttons whose text needs more room than they have, then shifts the
 * texts beside them so none is covered. growToFitText visits every descendant of the root.
 * placedByHand and holdsText narrow these to non-wrapping labels and text buttons that their
 * parent's layout does not manage. A widget that grows keeps its left edge and is re-centred
 * vertically. makeRoomRightOf then pushes the later texts of the same row to the right, in order
 * of their x.
 */
#include "textfit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

// A widget without a parent never counts. A parent without a layout, or whose layout does not hold
// the widget, does count. indexOf takes a non-const pointer, hence the cast.
bool placedByHand(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent
        && (!parent->layout() || parent->layout()->indexOf(const_cast<QWidget *>(widget)) < 0);
}

bool holdsText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() && !label->wordWrap();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    return false;
}

// QRect's bottom is inclusive, so spans 0..19 and 19..30 share a row, but 0..19 and 20..30 do not.
bool sameRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A grown text pushes the texts that stood to its right in its row along, keeping a small
// gap, so that it hides none of them.
void makeRoomRightOf(QWidget *grown, const QRect &old)
{
    const int gap = 4;
    QList<QWidget *> row;
    for (QWidget *sibling :
        grown->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only siblings that began right of the grown widget's old right edge are pushed; one that
        // already overlapped it stays put.
        if (sibling != grown && holdsText(sibling) && placedByHand(sibling)
            && sibling->x() > old.right() && sameRow(sibling->geometry(), grown->geometry()))
            row.append(sibling);
    }
    std::sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    // Example with a gap of 4: the edge is 120 and the next sibling is at x 110, so it moves to
    // 125 and leaves pixels 121..124 empty. If its right edge is then 175 and the next sits at
    // 200, which is past 179, the walk stops.
    int edge = grown->geometry().right();
    for (QWidget *next : row) {
        if (next->x() > edge + gap)
            break;
        next->move(edge + gap + 1, next->y());
        edge = next->geometry().right();
    }
}

} // namespace

void growToFitText(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!holdsText(widget) || !placedByHand(widget))
            continue;
        // expandedTo only ever grows: a hint of 80x20 on a 100x16 widget gives 100x20.
        const QSize wanted = widget->sizeHint().expandedTo(widget->size());
        if (wanted == widget->size())
            continue;
        const QRect old = widget->geometry();
        // From 16 to 20 high at top 50 gives top 48; an odd growth puts its extra pixel below.
        const int top = old.top() - (wanted.height() - old.height()) / 2;
        widget->setGeometry(QRect(QPoint(old.left(), top), wanted));
        makeRoomRightOf(widget, old);
    }
}
