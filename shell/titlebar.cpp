/*
 * A toolbar used as a title bar: it reports left-button presses and drags as titlePress and
 * titleMove with global positions, and it paints the title picture.
 */
#include "titlebar.h"

#include "eventpoints.h"
#include "sharppixmap.h"

#include <QMouseEvent>
#include <QPainter>

TitleBar::TitleBar(QWidget *parent)
    : QToolBar(parent)
{
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit titlePress(eventGlobalPos(event));
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit titleMove(eventGlobalPos(event));
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, sharpPixmap(QStringLiteral("://icons/title.png")));
}
