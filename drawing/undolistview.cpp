#include "undolistview.h"

#include "drawingtext.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUndoView>

namespace {

// Wraps a step's name within the list's width; the list's own layout asks for the size
// before it knows the width, so the delegate supplies it.
class WrappingStepDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingStepDelegate(QUndoView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped(option);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        wrapped.rect.setWidth(m_view->viewport()->width());
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QUndoView *m_view;
};

// Shows an item's whole text as its tooltip.
class StepToolTip : public QObject
{
public:
    explicit StepToolTip(QUndoView *view)
        : QObject(view)
        , m_view(view)
        , m_viewport(view->viewport())
    {
        m_viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport kept at the start: a view being destroyed cannot be asked for it.
        if (watched != m_viewport || event->type() != QEvent::ToolTip)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        if (!index.isValid())
            return false;
        QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), m_viewport,
            m_view->visualRect(index));
        return true;
    }

private:
    QUndoView *m_view;
    QWidget *m_viewport;
};

} // namespace

void makeUndoListReadable(QUndoView *view)
{
    view->setEmptyLabel(DrawingText::tr("<empty>"));
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideNone);
    view->setUniformItemSizes(false);
    view->setResizeMode(QListView::Adjust);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setItemDelegate(new WrappingStepDelegate(view));
    new StepToolTip(view);
}
