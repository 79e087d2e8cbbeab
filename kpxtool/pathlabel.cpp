/*
 * Shows the stored path elided in the middle to the label's content width, and redoes this
 * whenever the path is set, the label is resized or its font changes; the tooltip always holds the
 * whole path.
 */
#include "pathlabel.h"

#include <QDir>
#include <QEvent>

namespace kpxtool {

PathLabel::PathLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PathLabel::setPath(const QString &path)
{
    m_path = path;
    setToolTip(QDir::toNativeSeparators(path));
    showPath();
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showPath();
}

void PathLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showPath();
}

void PathLabel::showPath()
{
    setText(fontMetrics().elidedText(
        QDir::toNativeSeparators(m_path), Qt::ElideMiddle, contentsRect().width()));
}

} // namespace kpxtool
