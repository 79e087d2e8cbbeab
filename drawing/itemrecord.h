#pragma once

#include "shaperecord.h"

#include <functional>

class QGraphicsItem;
class QGraphicsScene;

// The editor's attributes of a shape item, in the order of its ShapeFields.
using ItemFields = std::function<QVector<double>(const QGraphicsItem *)>;

// The record of a shape or group item as it stands: what saving it writes and where it lies.
ShapeRecord recordOfItem(const QGraphicsItem *item, const ItemFields &fields);

// The records of the shapes and groups of `scene` that stand for themselves (no group
// members, handles or pictures), topmost first.
ShapeRecords sceneRecords(const QGraphicsScene *scene, const ItemFields &fields);
