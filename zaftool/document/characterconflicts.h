#pragma once

#include "fontimagerecord.h"
#include "shapestack.h"

// The first two characters of a project that break a rule, as the generate command
// checks: font images in ascending number, characters in stacking order (group members
// too), topmost first.
struct CharacterConflict
{
    int fontNumber = -1; // -1 when the project passed
    int key = -1; // the shared key; -1 for an overlap
    QPointF first; // where each character lies on its canvas
    QPointF second;

    bool isValid() const { return fontNumber >= 0; }
};

// The first character whose key another shares, and the first such other.
CharacterConflict findKeyConflict(const FontImageRecords &images);
// The first character that overlaps another, and the first such other.
CharacterConflict findOverlapConflict(const FontImageRecords &images);

// Indexes into `stack` of the first pair of shapes (not groups) that share a key; -1, -1
// when none do.
QPair<int, int> firstKeyClash(const ShapeStack &stack);
// Likewise for the first pair that overlap.
QPair<int, int> firstOverlap(const ShapeStack &stack);
// Every pair of shapes that overlap, the higher of each first, in stacking order.
QVector<QPair<int, int>> overlappingShapes(const ShapeStack &stack);
