/*
 * Records which shapes an edit touches and their geometry before it, one snapshot per item in the
 * same order, for later comparison.
 */
#include "shapeedit.h"

ShapeEdit ShapeEdit::of(Kind kind, const QList<QGraphicsItem *> &items)
{
    ShapeEdit edit;
    edit.kind = kind;
    edit.items = items;
    for (QGraphicsItem *item : items)
        edit.before.append(geometryOf(item));
    return edit;
}

bool ShapeEdit::changedAnything() const
{
    for (int i = 0; i < items.size(); ++i) {
        if (geometryOf(items.at(i)) != before.at(i))
            return true;
    }
    return false;
}
