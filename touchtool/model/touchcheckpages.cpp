#include "touchcheckpages.h"

#include <QGraphicsItemGroup>

#include "drawtypes.h"
#include "graphicsitem.h"
#include "pagescene.h"
#include "picturepath.h"
#include "touchareas.h"
#include "touchpages.h"
#include "toucharea.h"

CheckedPages checkedProjectPages(const PageMap &pages)
{
    CheckedPages checked;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        PageScene *scene = it.value()->scene;
        // A page without its picture has no size; its scene rect only bounds its areas.
        if (const QSize size = pageSize(scene); !size.isEmpty())
            checked.pictures.insert(it.key(), size);
        int shapeIndex = -1;
        for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
            if (item->type() != ShapeType)
                continue;
            ++shapeIndex;
            // Areas in a group reach no record; they are not the module's areas.
            if (dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
                continue;
            const auto *shape = dynamic_cast<const GraphicsItem *>(item);
            const TouchFields *fields = touchFields(item);
            if (!shape || !fields)
                continue;
            CheckedArea area;
            area.page = it.key();
            area.x = shape->pos().x();
            area.y = shape->pos().y();
            area.width = shape->width();
            area.height = shape->height();
            area.jumpPage = fields->picNum;
            area.pressedPage = fields->pressedPage;
            area.command = fields->command;
            area.shape = shapeIndex;
            checked.areas.append(area);
        }
    }
    return checked;
}

namespace {

// Named as the project file names them: those are the names the user can look for.
Findings missingPictures(const PageMap &pages, const QString &file)
{
    Findings findings;
    for (const PicMsg *page : pages) {
        if (page->storedFile.isEmpty() || page->file.exists())
            continue;
        Finding finding;
        finding.severity = Finding::Error;
        finding.file = file;
        finding.where = QStringLiteral("page %1").arg(page->number);
        finding.message = missingPictureText(page->storedFile);
        finding.group = page->number;
        findings.append(finding);
    }
    return findings;
}

} // namespace

Findings checkTouchProject(const PageMap &pages, const QString &file, int start)
{
    Findings findings = missingPictures(pages, file);
    const TouchPageRefusal refusal = checkTouchPages(hmiConfigRecords(pages));
    if (!refusal.ok()) {
        Finding finding;
        finding.severity = Finding::Error;
        finding.file = file;
        finding.message = touchPageRefusalText(refusal);
        findings.append(finding);
    }
    const CheckedPages checked = checkedProjectPages(pages);
    return findings + checkTouchAreas(checked, file)
        + checkTouchFlow(checked, pages.keys().toVector(), start, true, file);
}
