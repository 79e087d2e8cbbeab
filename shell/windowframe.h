#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QMouseEvent;
class QWidget;
class QWindow;

// What a window manager's frame gives other windows, for a frameless top-level window: resizing
// from its edges and corners, moving and snapping by its title area, and maximising or
// restoring by a double click on the title area. Where the platform cannot resize a window
// itself, the window follows the pointer; where it cannot move it, the title area's own drag
// moves it as before.
class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // How near to an edge, in pixels, a press resizes instead of reaching the content.
    static constexpr int margin = 5;

    // `title` lies inside the top-level `window`; `toggleMaximised` runs on a double click
    // there. The frame is a child of `window`.
    WindowFrame(QWidget *window, QWidget *title, std::function<void()> toggleMaximised);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowHandle();
    bool resizable() const;
    bool onTitle(const QPoint &pos) const;
    bool press(QMouseEvent *event);
    bool move(QMouseEvent *event);
    bool release(QMouseEvent *event);
    bool doubleClick(QMouseEvent *event);
    void showEdgeCursor(Qt::Edges edges);

    QWidget *m_window;
    QWidget *m_title;
    std::function<void()> m_toggleMaximised;
    QPointer<QWindow> m_handle;

    enum class Drag { None, TitlePressed, TitleByPlatform, TitleByBar, Resize };
    Drag m_drag = Drag::None;
    Qt::Edges m_edges;
    QRect m_startGeometry;
    QPoint m_startGlobal;
    Qt::Edges m_cursorEdges;
};
