// The icon-font workspace's side of the checks: the places of findings.
#include "zafworkspace.h"

#include <QGraphicsItem>

#include "drawtypes.h"
#include "fontscene.h"

// Shows the finding's font image, then selects exactly the shapes listed in finding.shapes; a
// group that is no font number in the list shows and selects nothing.
void ZafWorkspace::showFinding(const Finding &finding)
{
    const auto it = fontImages.find(finding.group);
    if (it == fontImages.end())
        return;
    addScene(finding.group);
    FontScene *scene = it->second->scene;
    scene->clearSelection();
    // Starts at -1 so that the first ShapeType item in scene->items() order is shape 0; items of
    // any other type are skipped and take no number.
    int index = -1;
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() != ShapeType)
            continue;
        ++index;
        if (finding.shapes.contains(index))
            item->setSelected(true);
    }
}
