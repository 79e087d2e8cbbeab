#pragma once

#include "shaperecord.h"

class QXmlStreamAttributes;
class QXmlStreamReader;
class XmlWriter;

// Groups nested deeper than this in a file are skipped whole, so that a damaged or hostile
// file cannot exhaust the stack.
constexpr int MaxGroupDepth = 32;

// Attributes as shapes read them: damaged or missing numbers read as 0, and so do NaN and
// infinities, which would poison every later geometry step.
double readRealAttribute(const QXmlStreamAttributes &attributes, QLatin1String name);
int readIntAttribute(const QXmlStreamAttributes &attributes, QLatin1String name);

// Reads the shape elements inside the current element (the reader on its start element),
// up to and including its end element, each with the editor's `fields`; unknown elements
// are skipped. The records come topmost first: by height, and in file order among equals.
// Returns false when the XML itself is broken (the caller reports xml->errorString()).
bool readShapeRecords(QXmlStreamReader *xml, const ShapeFields &fields, ShapeRecords *shapes);

// The "point" children of a polygon's element up to its end element; every child is
// consumed whole.
QPolygonF readShapePoints(QXmlStreamReader *xml);
// One "point" element per point.
void writeShapePoints(XmlWriter *xml, const QPolygonF &points);

// Writes one element per record, each with the editor's `fields`.
void writeShapeRecords(XmlWriter *xml, const ShapeRecords &shapes, const ShapeFields &fields);
