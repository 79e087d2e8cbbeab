#include "touchareas.h"

#include <algorithm>

#include <QHash>

#include "addedareas.h"
#include "drawtypes.h"
#include "pagescene.h"
#include "toucharea.h"
#include "touchlog.h"

namespace {

bool isGroupMember(const QGraphicsItem *item)
{
    return dynamic_cast<QGraphicsItemGroup *>(item->parentItem()) != nullptr;
}

// Handles and the scene's hidden empty rectangle share the plain rectangle type; neither
// is a touch area.
bool hasAreaAt(PageScene *scene, const QPointF &point)
{
    const QList<QGraphicsItem *> found
        = scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (const QGraphicsItem *item : found) {
        if (item->type() != HandleType)
            return true;
    }
    return false;
}

bool holdsNoArea(PageScene *scene)
{
    const QList<QGraphicsItem *> items = scene->items();
    return std::all_of(items.begin(), items.end(),
        [](const QGraphicsItem *item) { return item->type() == HandleType; });
}

QRect pixels(const TouchRecord &record)
{
    return QRect(QPoint(record.left, record.top), QPoint(record.right, record.bottom));
}

// The pages that hold no area and whose records all cover a pixel at least. On such a page
// the scene finds at a point exactly the areas whose pixels and shape hold it, so the read
// keeps them aside instead of asking the scene, whose index would be brought up to date
// after every area added. Records of no pixel make areas of no or negative size, which the
// scene's index finds or misses depending on how it is split; those pages ask the scene.
QHash<int, AddedAreas> pagesToFill(const PageMap &pages, const QVector<TouchRecord> &records)
{
    QHash<int, bool> fillable;
    for (const TouchRecord &record : records) {
        const PicMsg *page = findPage(pages, record.page);
        if (!page)
            continue;
        auto known = fillable.find(record.page);
        if (known == fillable.end())
            known = fillable.insert(record.page, holdsNoArea(page->scene.get()));
        *known = *known && pixels(record).isValid();
    }
    QHash<int, AddedAreas> fills;
    for (auto it = fillable.constBegin(); it != fillable.constEnd(); ++it) {
        if (it.value())
            fills.insert(it.key(), AddedAreas());
    }
    return fills;
}

TouchArea *newArea(const TouchRecord &record)
{
    auto *area = new TouchArea(pixels(record), false);
    area->picNum = signed16(record.picNum);
    area->pressedPage = signed16(record.pressedPage);
    area->command = record.command;
    return area;
}

} // namespace

QList<QGraphicsItem *> topLevelShapes(PageScene *scene)
{
    QList<QGraphicsItem *> shapes;
    const QList<QGraphicsItem *> items = scene->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        if (!isGroupMember(item) && (item->type() == ShapeType || item->type() == GroupType))
            shapes.append(item);
    }
    return shapes;
}

QVector<TouchRecord> pageRecords(int page, PageScene *scene)
{
    QVector<TouchRecord> records;
    const QList<QGraphicsItem *> items = scene->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        if (isGroupMember(item) || item->type() == HandleType)
            continue;
        const auto *shape = dynamic_cast<const GraphicsItem *>(item);
        const TouchFields *fields = touchFields(item);
        if (!shape || !fields || shape->width() <= 0 || shape->height() <= 0)
            continue;
        records.append(touchRecordFor(page, shape->pos().x(), shape->pos().y(), shape->width(),
            shape->height(), fields->picNum, fields->pressedPage, fields->command));
    }
    return records;
}

QVector<TouchRecord> hmiConfigRecords(const PageMap &pages)
{
    QVector<TouchRecord> records;
    for (const auto &[number, page] : pages)
        records += pageRecords(number, page->scene.get());
    return records;
}

QByteArray hmiConfigBytes(const PageMap &pages)
{
    return encodeTouchFile(hmiConfigRecords(pages));
}

int addMissingAreas(const PageMap &pages, const QVector<TouchRecord> &records)
{
    QHash<int, AddedAreas> fills = pagesToFill(pages, records);
    int added = 0;
    for (const TouchRecord &record : records) {
        // A record for a page the project lacks is skipped; it must not make an empty page.
        const PicMsg *page = findPage(pages, record.page);
        if (!page)
            continue;
        PageScene *scene = page->scene.get();
        const QPoint probe(record.left + 1, record.top + 1);
        const auto fill = fills.find(record.page);
        if (fill == fills.end() ? hasAreaAt(scene, probe) : fill->hasAreaAt(probe))
            continue;
        qCDebug(touchLog).noquote()
            << QStringLiteral("该点没有控件: ") << record.left << "," << record.top;
        TouchArea *area = newArea(record);
        qCDebug(touchLog) << "w=" << area->width() << " , h=" << area->height();
        // Placed before it joins the scene, which would otherwise be told of every step.
        area->normalizeGeometry();
        scene->addItem(area);
        if (fill != fills.end())
            fill->add(pixels(record), area);
        ++added;
    }
    return added;
}
