/*
 * Builds ShapeRecord snapshots of scene items. Each record takes the item's position, rotation, z
 * value, transform origin and own transform, then its kind and geometry. Groups recurse into their
 * members and carry no fields, while other items get their editor fields from the ItemFields
 * callback. sceneRecords keeps only top-level shape and group items, in the order scene->items()
 * returns them.
 */
#include "itemrecord.h"

#include "graphicsellipseitem.h"
#include "graphicsitemgroup.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"

#include <QGraphicsScene>

namespace {

void takePlacement(const QGraphicsItem *item, ShapeRecord *record)
{
    record->pos = item->pos();
    record->rotation = item->rotation();
    record->z = item->zValue();
    record->origin = item->transformOriginPoint();
    record->own = item->transform();
}

ShapeKind polygonKind(const GraphicsPolygonItem *polygon)
{
    // Line and bezier are tested first. A bezier with isBezier false is recorded as a Polyline,
    // and any other polygon item as a plain Polygon.
    if (dynamic_cast<const GraphicsLineItem *>(polygon))
        return ShapeKind::Line;
    if (const auto *bezier = dynamic_cast<const GraphicsBezier *>(polygon))
        return bezier->isBezier() ? ShapeKind::Bezier : ShapeKind::Polyline;
    return ShapeKind::Polygon;
}

} // namespace

ShapeRecord recordOfItem(const QGraphicsItem *item, const ItemFields &fields)
{
    ShapeRecord record;
    takePlacement(item, &record);
    // A group records only its placement and its members' records, each built with the same fields
    // callback, to any depth.
    if (const auto *group = dynamic_cast<const GraphicsItemGroup *>(item)) {
        record.kind = ShapeKind::Group;
        for (QGraphicsItem *member : group->members())
            record.members.append(recordOfItem(member, fields));
        return record;
    }
    record.fields = fields(item);
    if (const auto *ellipse = dynamic_cast<const GraphicsEllipseItem *>(item)) {
        record.kind = ShapeKind::Ellipse;
        record.startAngle = ellipse->startAngle();
        record.spanAngle = ellipse->spanAngle();
    }
    // An Ellipse kind set above is kept here. Only a RoundRect carries the two ratios, and every
    // rect item returns with its width and height.
    if (const auto *rect = dynamic_cast<const GraphicsRectItem *>(item)) {
        if (record.kind != ShapeKind::Ellipse)
            record.kind = rect->isRound() ? ShapeKind::RoundRect : ShapeKind::Rect;
        if (record.kind == ShapeKind::RoundRect) {
            record.xRatio = rect->xRatio();
            record.yRatio = rect->yRatio();
        }
        record.width = rect->width();
        record.height = rect->height();
        return record;
    }
    if (const auto *polygon = dynamic_cast<const GraphicsPolygonItem *>(item)) {
        record.kind = polygonKind(polygon);
        record.points = polygon->points();
        record.width = polygon->width();
        record.height = polygon->height();
    }
    // An item of none of these kinds keeps ShapeRecord's default kind but still has its placement
    // and fields.
    return record;
}

ShapeRecords sceneRecords(const QGraphicsScene *scene, const ItemFields &fields)
{
    ShapeRecords records;
    for (const QGraphicsItem *item : scene->items()) {
        // Group members and items of other types are skipped; members are reached through the
        // recursion in recordOfItem.
        if (!item->parentItem() && (item->type() == ShapeType || item->type() == GroupType))
            records.append(recordOfItem(item, fields));
    }
    return records;
}
