#include "viewnavigation.h"

#include "eventpoints.h"
#include "drawview.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// One notch of a common mouse wheel.
const int wheelNotch = 120;
// Space left around a fitted page, as Qt's own fitting leaves.
const int fitMargin = 2;

void followRulers(QGraphicsView *view)
{
    if (auto *drawView = qobject_cast<DrawView *>(view))
        drawView->updateRuler();
}

void scrollBy(QGraphicsView *view, const QPoint &delta)
{
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + delta.x());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + delta.y());
}

// Watches the view and its viewport; mouse and wheel events it takes never reach the
// scene, so the drawing tools do not see a pan or a zoom.
class ViewNavigation : public QObject
{
public:
    explicit ViewNavigation(QGraphicsView *view)
        : QObject(view)
        , m_view(view)
        , m_viewport(view->viewport())
    {
        view->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view)
            return viewEvent(event);
        // Compared with the viewport kept at the start: while the view is being destroyed
        // its viewport still sends events, and the view can no longer be asked for it.
        if (watched == m_viewport)
            return viewportEvent(event);
        return false;
    }

private:
    bool viewEvent(QEvent *event)
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return spaceKey(static_cast<QKeyEvent *>(event), true);
        case QEvent::KeyRelease:
            return spaceKey(static_cast<QKeyEvent *>(event), false);
        case QEvent::FocusOut:
            // The release of Space goes elsewhere now.
            if (m_spaceHeld && !m_panning)
                setSpaceHeld(false);
            return false;
        default:
            return false;
        }
    }

    bool viewportEvent(QEvent *event)
    {
        switch (event->type()) {
        case QEvent::Wheel:
            return wheel(static_cast<QWheelEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return press(static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove:
            return move(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return release(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

    bool spaceKey(QKeyEvent *event, bool pressed)
    {
        if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier)
            return false;
        if (!event->isAutoRepeat())
            setSpaceHeld(pressed);
        return true;
    }

    void setSpaceHeld(bool held)
    {
        m_spaceHeld = held;
        if (!m_panning)
            showHand(held ? Qt::OpenHandCursor : Qt::ArrowCursor, held);
    }

    bool wheel(QWheelEvent *event)
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const int delta = event->angleDelta().y();
        if (modifiers & Qt::ControlModifier) {
            m_zoomDelta += delta;
            while (qAbs(m_zoomDelta) >= wheelNotch) {
                const bool in = m_zoomDelta > 0;
                m_zoomDelta -= in ? wheelNotch : -wheelNotch;
                zoomViewAbout(
                    m_view, in ? viewZoomStep : 1.0 / viewZoomStep, event->position().toPoint());
            }
            event->accept();
            return true;
        }
        if ((modifiers & Qt::ShiftModifier) && delta != 0 && event->angleDelta().x() == 0) {
            // Qt's scroll bars page on Shift; desktop users expect a sideways scroll.
            QScrollBar *bar = m_view->horizontalScrollBar();
            const int lines = QApplication::wheelScrollLines();
            bar->setValue(bar->value() - delta * lines * bar->singleStep() / wheelNotch);
            event->accept();
            return true;
        }
        return false;
    }

    bool press(QMouseEvent *event)
    {
        const bool middle = event->button() == Qt::MiddleButton;
        const bool spaceDrag = event->button() == Qt::LeftButton && m_spaceHeld;
        if (!middle && !spaceDrag)
            return m_panning;
        m_panning = true;
        m_panButton = event->button();
        m_lastPos = eventPos(event);
        showHand(Qt::ClosedHandCursor, true);
        event->accept();
        return true;
    }

    bool move(QMouseEvent *event)
    {
        if (!m_panning)
            return false;
        scrollBy(m_view, m_lastPos - eventPos(event));
        m_lastPos = eventPos(event);
        event->accept();
        return true;
    }

    bool release(QMouseEvent *event)
    {
        if (!m_panning)
            return false;
        if (event->button() == m_panButton) {
            m_panning = false;
            showHand(m_spaceHeld ? Qt::OpenHandCursor : Qt::ArrowCursor, m_spaceHeld);
        }
        event->accept();
        return true;
    }

    // The hand is the viewport's own cursor; without it the viewport shows the view's
    // cursor again, which the drawing tools set.
    void showHand(Qt::CursorShape shape, bool on)
    {
        if (on)
            m_viewport->setCursor(shape);
        else
            m_viewport->unsetCursor();
    }

    QGraphicsView *m_view;
    QWidget *m_viewport;
    bool m_spaceHeld = false;
    bool m_panning = false;
    Qt::MouseButton m_panButton = Qt::NoButton;
    QPoint m_lastPos;
    int m_zoomDelta = 0;
};

} // namespace

void fitPageInView(QGraphicsView *view)
{
    const QRectF page = view->sceneRect();
    if (!view->scene() || page.isEmpty())
        return;
    // A fitted page needs no scroll bars: fit it to the room they leave when they go, or
    // the page ends up smaller than the view once they have gone.
    QSize room = view->viewport()->size();
    if (view->verticalScrollBar()->isVisibleTo(view))
        room.rwidth() += view->verticalScrollBar()->sizeHint().width();
    if (view->horizontalScrollBar()->isVisibleTo(view))
        room.rheight() += view->horizontalScrollBar()->sizeHint().height();
    const double scale = qMin((room.width() - 2 * fitMargin) / page.width(),
        (room.height() - 2 * fitMargin) / page.height());
    if (scale <= 0)
        return;
    view->setTransform(QTransform::fromScale(scale, scale));
    view->centerOn(page.center());
    followRulers(view);
}

void installViewNavigation(QGraphicsView *view)
{
    new ViewNavigation(view);
}

void zoomViewAbout(QGraphicsView *view, double factor, const QPoint &viewportPos)
{
    const QPointF anchor = view->mapToScene(viewportPos);
    const QGraphicsView::ViewportAnchor previous = view->transformationAnchor();
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->scale(factor, factor);
    view->setTransformationAnchor(previous);
    scrollBy(view, view->mapFromScene(anchor) - viewportPos);
    followRulers(view);
}
