#pragma once

#include "fontimage.h"
#include "fontimagerecord.h"

class QGraphicsItem;

// A font image as plain values, as it stands in its scene: what saving writes and
// generating takes.
FontImageRecord recordOf(const FontImage &image);
FontImageRecords recordsOf(const FontImageList &images);

// The characters of `scene` as records, topmost first.
ShapeRecords characterRecords(const FontScene *scene);

// The key and rotation centre of a character item, in the order of characterAttributes().
QVector<double> characterAttributeValues(const QGraphicsItem *item);
