#include "previewpages.h"

#include "graphicsitem.h"
#include "pagescene.h"
#include "toucharea.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// The shape drawn as the editor draws it when it is not selected.
QPicture lookOf(QGraphicsItem *item)
{
    QPicture look;
    QPainter painter(&look);
    QStyleOptionGraphicsItem option;
    option.state = QStyle::State_None;
    option.exposedRect = item->boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    item->paint(&painter, &option, nullptr);
    painter.end();
    return look;
}

// The region of the pressed-look page under `area`: from the whole pixel of its position,
// its size rounded.
QRect pressedCutOf(const TouchArea *area)
{
    const QPointF at = area->scenePos();
    return QRect(static_cast<int>(paintable(at.x())), static_cast<int>(paintable(at.y())),
        qRound(paintable(area->width())), qRound(paintable(area->height())));
}

PreviewShape previewShape(QGraphicsItem *item)
{
    PreviewShape shape;
    shape.toPage = item->sceneTransform();
    shape.bounds = item->boundingRect();
    shape.outline = item->shape();
    shape.releaseArea = item->sceneBoundingRect();
    // A group takes the presses on its members, and in the preview it lets them through.
    shape.takesPress = dynamic_cast<GraphicsRectItem *>(item) && !item->parentItem();
    if (const TouchFields *fields = touchFields(item)) {
        shape.jump = fields->picNum;
        shape.pressedPage = fields->pressedPage;
    }
    if (const auto *area = dynamic_cast<const TouchArea *>(item)) {
        shape.isTouchArea = true;
        shape.pressedCut = pressedCutOf(area);
    } else {
        shape.look = lookOf(item);
    }
    return shape;
}

PreviewPage previewPage(const PicMsg &page)
{
    PreviewPage shown;
    shown.picture = page.scene->file;
    shown.size = page.scene->pageSize();
    const QList<QGraphicsItem *> items = page.scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        // As the preview shows no selection: no handles, and of a group nothing.
        const bool handle = item->type() == HandleType && item->parentItem();
        if (handle || item->type() == GroupType || !item->isVisible())
            continue;
        shown.shapes.append(previewShape(item));
    }
    return shown;
}

} // namespace

PreviewPages previewPages(const PageMap &pages)
{
    PreviewPages shown;
    for (const auto &[number, page] : pages)
        shown.emplace(number, previewPage(*page));
    return shown;
}
