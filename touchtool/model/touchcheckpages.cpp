/*
 * Gathers every check of a touch project into one list of findings. checkedProjectPages turns each
 * page's scene into area records and picture sizes for the area and flow checks. checkTouchProject
 * runs the missing-picture check first, then the page-number check over the same records the
 * writer encodes, then the area and flow checks over the drawn areas. The findings keep that
 * order.
 */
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
    for (const auto &[number, page] : pages) {
        PageScene *scene = page->scene.get();
        // A page without its picture has no size; its scene rect only bounds its areas.
        if (const QSize size = pageSize(scene); !size.isEmpty())
            checked.pictures.insert(number, size);
        // Starts at -1 so that the first shape becomes 0. The count advances for every shape,
        // grouped ones and those without touch fields included, so `shape` indexes the page's
        // shapes in stacking order even when some give no area.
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
            // Unlike the records the writer makes, areas of zero or negative width or height are
            // kept here.
            CheckedArea area;
            area.page = number;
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
    for (const auto &entry : pages) {
        const PicMsg *page = entry.second.get();
        // Only pages whose project file named a picture are checked; a page with an empty stored
        // name is never reported, even when its picture is absent.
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
    // These are the records that buildHmiConfig encodes, so this refuses exactly the page numbers
    // that generating refuses.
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
        + checkTouchFlow(checked, pageNumbers(pages).toVector(), start, true, file);
}
