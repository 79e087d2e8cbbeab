// The touch workspace's side of the checks: the places of findings.
#include "touchworkspace.h"

#include <QGraphicsItem>

#include "drawtypes.h"
#include "pagescene.h"

void TouchWorkspace::showFinding(const Finding &finding)
{
    const PicMsg *page = findPage(pages, finding.group);
    if (!page)
        return;
    addScene(finding.group);
    PageScene *scene = page->scene.get();
    scene->clearSelection();
    // Shapes are counted only among shape items, in descending stacking order, so the indices in
    // finding.shapes are positions in that order; items of other types do not advance the count.
    int index = -1;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (item->type() != ShapeType)
            continue;
        ++index;
        if (finding.shapes.contains(index))
            item->setSelected(true);
    }
}
