#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void fitToAvailableScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frame;
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->setMaximumSize(window->maximumSize().boundedTo(room).expandedTo(window->minimumSize()));
    window->resize(window->size().boundedTo(room));

    QRect placed(window->frameGeometry().topLeft(), window->size() + frame);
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
