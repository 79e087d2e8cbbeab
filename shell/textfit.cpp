#include "textfit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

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

} // namespace

void growToFitText(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!holdsText(widget) || !placedByHand(widget))
            continue;
        const QSize wanted = widget->sizeHint().expandedTo(widget->size());
        if (wanted == widget->size())
            continue;
        const QRect old = widget->geometry();
        const int top = old.top() - (wanted.height() - old.height()) / 2;
        widget->setGeometry(QRect(QPoint(old.left(), top), wanted));
    }
}
