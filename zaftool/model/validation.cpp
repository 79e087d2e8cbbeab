/*
 * Finds characters in font-image scenes that share a key or overlap, selects the first offending
 * pair in its scene, and builds the warning title and text for it. The scene-wide searches go
 * through StackedScene. It lines up the stack of character records with the scene's shape and
 * group items, so an index pair found among the records maps back to graphics items. The
 * project-wide searches walk the font images in ascending number and stop at the first scene with
 * a conflict. Scenes checked on the way may lose their selection.
 */
#include "validation.h"

#include "character.h"
#include "characterconflicts.h"
#include "fontimagerecords.h"
#include "itemrecord.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVector>

namespace {

bool isShape(const QGraphicsItem *item)
{
    return item->type() == ShapeType;
}

// Items without character fields count as key 0, so they clash with any real character keyed 0.
int keyOf(const QGraphicsItem *item)
{
    const CharacterFields *fields = characterFields(item);
    return fields ? fields->asc : 0;
}

void selectPair(const ShapePair &pair)
{
    pair.first->setSelected(true);
    pair.second->setSelected(true);
}

// One visit of checkSceneAsc() per shape comes down to clearing once, then selecting.
ShapePair checkSceneKeys(QGraphicsScene *scene)
{
    // With fewer than two items, or no shape at all, no clash is possible, and the selection is
    // left as it was.
    const QList<QGraphicsItem *> items = scene->items();
    if (items.size() < 2 || std::none_of(items.begin(), items.end(), isShape))
        return {};
    // Cleared before searching, so that only the clashing pair ends up selected. A scene without a
    // clash is left with nothing selected.
    scene->clearSelection();
    const ShapePair pair = firstKeyClash(scene);
    if (pair.isValid())
        selectPair(pair);
    return pair;
}

ShapePair collideScene(QGraphicsScene *scene)
{
    // Unlike the key check, this needs no shape among the items before it clears the selection.
    if (scene->items().size() < 2)
        return {};
    scene->clearSelection();
    const ShapePair pair = firstOverlap(scene);
    if (pair.isValid())
        selectPair(pair);
    return pair;
}

} // namespace

namespace {

// The records of a font scene's characters, and its shape and group items in the same
// order: the records' stack is the scene's stacking order.
struct StackedScene
{
    ShapeRecords records;
    ShapeStack stack;
    QVector<QGraphicsItem *> items;

    // Takes only shape and group items, in the order scene->items() gives them, so that position i
    // here is meant to match position i of the stack.
    explicit StackedScene(QGraphicsScene *scene)
        : records(sceneRecords(scene, characterAttributeValues))
        , stack(stackShapes(records))
    {
        for (QGraphicsItem *item : scene->items()) {
            if (item->type() == ShapeType || item->type() == GroupType)
                items.append(item);
        }
    }

    ShapePair pair(const QPair<int, int> &indexes) const
    {
        // A negative first index means the search found nothing. When the item and stack counts
        // differ, an index cannot be mapped to an item, so no pair is reported.
        if (indexes.first < 0 || items.size() != stack.size())
            return {};
        return { items.at(indexes.first), items.at(indexes.second) };
    }
};

} // namespace

ShapePair firstKeyClash(QGraphicsScene *scene)
{
    const StackedScene stacked(scene);
    return stacked.pair(firstKeyClash(stacked.stack));
}

ShapePair firstOverlap(QGraphicsScene *scene)
{
    const StackedScene stacked(scene);
    return stacked.pair(firstOverlap(stacked.stack));
}

bool checkSceneAsc(QGraphicsItem *item, QGraphicsScene *scene)
{
    if (!isShape(item))
        return true;
    // The item is removed from the list so that it cannot match its own key.
    QList<QGraphicsItem *> items = scene->items();
    if (items.size() < 2)
        return true;
    scene->clearSelection();
    items.removeAll(item);
    const int key = keyOf(item);
    for (QGraphicsItem *other : qAsConst(items)) {
        if (isShape(other) && keyOf(other) == key) {
            // The other shape comes first and the checked item second. Both end up selected,
            // because the selection was cleared above.
            selectPair({ other, item });
            return false;
        }
    }
    return true;
}

bool checkSceneCollide(QGraphicsScene *scene)
{
    return collideScene(scene).isValid();
}

FontConflict findKeyConflict(const FontImageList &images)
{
    // Walks in ascending font number. The reported key is that of the pair's first item. For
    // example, image 3 with key 65 gives the text arguments "3" and "41", since the key is written
    // in hex.
    for (const auto &entry : images) {
        FontImage *image = entry.second.get();
        const ShapePair pair = checkSceneKeys(image->scene);
        if (!pair.isValid())
            continue;
        const int key = keyOf(pair.first);
        return { image, key, pair, keyConflictTitle(), keyConflictText(image->number, key) };
    }
    return {};
}

FontConflict findOverlapConflict(const FontImageList &images)
{
    for (const auto &entry : images) {
        FontImage *image = entry.second.get();
        const ShapePair pair = collideScene(image->scene);
        if (pair.isValid())
            return { image, -1, pair, overlapConflictTitle(), overlapConflictText(image->number) };
    }
    return {};
}

QString keyConflictTitle()
{
    return QCoreApplication::translate("Validation", "键值冲突");
}

QString keyConflictText(int number, int key)
{
    return QCoreApplication::translate("Validation", "第%1张图片 %2 键值冲突")
        .arg(QString::number(number), QString::number(key, 16));
}

QString overlapConflictTitle()
{
    return QCoreApplication::translate("Validation", "重叠冲突");
}

QString overlapConflictText(int number)
{
    return QCoreApplication::translate("Validation", "第%1张图片，重叠冲突").arg(number);
}
