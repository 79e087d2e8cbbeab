/*
 * Fits top-level windows to the available area of their own screen, or of the primary screen when
 * a window has none. With no area known, fitToAvailableScreen does nothing and showRestored only
 * clears the maximised state.
 */
#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QRect availableGeometry(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void fitToAvailableScreen(QWidget *window)
{
    const QRect available = availableGeometry(window);
    if (available.isEmpty())
        return;
    // The frame's thickness, outer size minus client size, is taken off the room so that the
    // framed window fits: a 1920×1040 area with an 8×31 frame leaves 1912×1009.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frame;
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->setMaximumSize(window->maximumSize().boundedTo(room).expandedTo(window->minimumSize()));
    window->resize(window->size().boundedTo(room));

    QRect placed(window->frameGeometry().topLeft(), window->size() + frame);
    // Right and bottom are clamped before left and top, so a window that still overhangs keeps its
    // top-left corner visible.
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    window->move(placed.topLeft());
}

void showRestored(QWidget *window)
{
    const QRect available = availableGeometry(window);
    const QSize normal = window->normalGeometry().size();
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    if (available.isEmpty()
        || (normal.isValid() && normal.width() < available.width()
            && normal.height() < available.height()))
        return;
    const QSize size = (available.size() * 3 / 4)
                           .expandedTo(window->minimumSize())
                           .boundedTo(window->maximumSize());
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    window->setGeometry(placed);
}
