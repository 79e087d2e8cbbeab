#include "windowfit.h"

#include <QWidget>

namespace touchtool {

void fitWindowToScreen(QWidget *window, const QRect &available, const QSize &preferred)
{
    const QSize size = preferred.boundedTo(available.size()).expandedTo(window->minimumSizeHint());
    QRect geometry(QPoint(), size);
    geometry.moveCenter(available.center());
    // Larger than the free area, it starts at the area's corner, where its title bar shows.
    geometry.moveTopLeft(
        QPoint(qMax(geometry.left(), available.left()), qMax(geometry.top(), available.top())));
    window->setGeometry(geometry);
}

} // namespace touchtool
