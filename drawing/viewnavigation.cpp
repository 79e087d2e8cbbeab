#include "viewnavigation.h"

#include "drawview.h"

#include <QGraphicsView>

void fitPageInView(QGraphicsView *view)
{
    if (!view->scene())
        return;
    view->fitInView(view->sceneRect(), Qt::KeepAspectRatio);
    if (auto *drawView = qobject_cast<DrawView *>(view))
        drawView->updateRuler();
}
