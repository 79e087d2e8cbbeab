#pragma once

#include <memory>
#include <optional>

#include <QDockWidget>
#include <QMap>
#include <QTransform>

#include "flowlayout.h"
#include "flowpicture.h"
#include "flowwork.h"
#include "pageflow.h"

class QAction;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QTimer;
template <typename T> class QFutureWatcher;
class TouchWorkspace;

namespace touchtool {

class FlowGraphItem;

// The page flow of the open project, laid out by Graphviz as lumo flow lays it out: one box
// per page with its thumbnail, the jumps of the areas with their commands, pressed looks
// dashed, pages no jump from the start page reaches in red. A double click on a page asks
// for that page to be shown. Ctrl and the wheel zoom; shown, or laid out anew, the flow is
// fitted into the dock, but never so small that its words cannot be read. The flow is laid
// out off the window's thread; the flow shown stays until the newest one is laid out.
class FlowDock : public QDockWidget
{
    Q_OBJECT

public:
    // Shows the pages of `workspace` (not owned), from page 0, or the first page when there
    // is no page 0, as the preview starts.
    explicit FlowDock(TouchWorkspace *workspace, QWidget *parent = nullptr);
    // A layout still running is abandoned: its result goes nowhere.
    ~FlowDock() override;

    QGraphicsView *flowView = nullptr;
    QAction *actionFitFlow = nullptr; // the whole flow in the dock, however small
    QLabel *labelLayingOut = nullptr; // shown while a flow is laid out

    // The flow shown; its layout and the page boxes in the view's scene, offset by the
    // margin (flowMargin).
    const PageFlow &flow() const { return m_flow; }
    const FlowLayout &layout() const { return m_layout; }
    // The scene position of the middle of page `number`'s box; null when it is not shown.
    QPointF pageCentre(int number) const;
    // Whether a flow asked for is still being laid out; the flow shown is older then.
    bool isLayingOut() const;

    void retranslateUi();

    // The smallest scale at which the words of the flow can still be read.
    static constexpr double readableScale = 0.9;

public slots:
    // Lays the flow out again a moment later: a drag or a typed command changes the project
    // at every step, and Graphviz takes its time.
    void scheduleRefresh();
    // Starts laying the flow out again now, when the project's pages or areas changed since
    // the flow asked for last.
    void refresh();
    // The whole flow in the view, never larger than drawn.
    void fitWholeFlow();
    // The whole flow in the view where it can be read so, else from its start page at the
    // smallest scale that can be read; never larger than drawn.
    void fitReadably();

signals:
    // Page `number` was double-clicked; it exists.
    void pageActivated(int number);
    // The newest flow asked for is laid out and shown.
    void flowShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays `work` out on a worker, or after the one running, which is not wanted any more.
    void layOut(FlowWork work);
    void startWork(FlowWork work);
    void workFinished();
    void showFlow(const FlowWorkDone &done);
    void showBusy();
    // Scales the view by `scale` about the middle of `centre`'s box, or of the whole flow.
    void showAt(double scale, const QRectF &centre);
    // The scale of fitReadably in the view as it is now.
    double readableFit() const;
    // Fits the flow again as it was fitted last, the whole flow or readably.
    void refit();
    // Whether the view is as the dock fitted it last: the user has not zoomed since.
    bool asFitted() const;
    void updateToolTip();

    TouchWorkspace *m_ws;
    QGraphicsScene *m_scene = nullptr;
    FlowGraphItem *m_item = nullptr;
    QTimer *m_timer = nullptr;
    QAction *m_layingOutShown = nullptr; // labelLayingOut in the tool bar
    PageFlow m_flow;
    FlowLayout m_layout;
    QString m_dot; // of the flow asked for last, to tell whether anything changed
    QMap<int, QString> m_files; // page pictures of the flow asked for last
    QString m_project; // the project file of the flow shown
    FlowThumbnailCache m_thumbnails; // read once while unchanged
    int m_generation = 0; // flows asked for
    QFutureWatcher<FlowWorkDone> *m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_abandonRunning; // of the work running
    std::optional<FlowWork> m_next; // asked for while other work ran
    QTransform m_fitted; // the view's transform as the dock fitted it last
    bool m_whole = false; // fitted last as the whole flow, else readably
};

} // namespace touchtool
