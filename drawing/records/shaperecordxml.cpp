/*
 * Converts shape records to and from XML. readShapeRecords walks the child elements of the current
 * element and readElement sends each one by name to readGroup or readShape. The results are stably
 * sorted topmost first and then appended to the caller's list. Groups recurse back through
 * readElement with a growing depth, which MaxGroupDepth caps. Writing runs the other way:
 * writeShapeRecords hands each record to writeShape, which nests group members and writes points
 * after a shape's attributes. Both directions take the same ShapeFields list, so the extra
 * per-editor attributes keep their order and their integer or real type.
 */
#include "shaperecordxml.h"

#include "shapeplacement.h"
#include "xmlwriter.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

double readRealAttribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    // A parse failure and a non-finite result both fall back to 0, so a caller cannot tell a
    // stored "0" from a bad value.
    return ok && std::isfinite(value) ? value : 0;
}

int readIntAttribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    bool ok = false;
    // Base 10 is forced, so a value such as "0x10" fails to parse and reads as 0 rather than 16; a
    // number outside the int range also fails and reads as 0.
    const int value = attributes.value(name).toInt(&ok, 10);
    return ok ? value : 0;
}

namespace {

// Finds an element name's kind by a linear search over seven names. "group" is absent because
// readElement handles it before calling here, and any other name gives nullopt, so the element is
// skipped.
std::optional<ShapeKind> kindOf(QStringView name)
{
    static const struct
    {
        QLatin1String name;
        ShapeKind kind;
    } kinds[] = {
        { QLatin1String("rect"), ShapeKind::Rect },
        { QLatin1String("roundrect"), ShapeKind::RoundRect },
        { QLatin1String("ellipse"), ShapeKind::Ellipse },
        { QLatin1String("polygon"), ShapeKind::Polygon },
        { QLatin1String("bezier"), ShapeKind::Bezier },
        { QLatin1String("polyline"), ShapeKind::Polyline },
        { QLatin1String("line"), ShapeKind::Line },
    };
    for (const auto &entry : kinds) {
        if (name == entry.name)
            return entry.kind;
    }
    return std::nullopt;
}

// The inverse of kindOf for writing. Group, and any value the switch does not list, leave the
// switch and get "group", the name readElement recognises, so a written group reads back as one.
QLatin1String elementName(ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Rect:
        return QLatin1String("rect");
    case ShapeKind::RoundRect:
        return QLatin1String("roundrect");
    case ShapeKind::Ellipse:
        return QLatin1String("ellipse");
    case ShapeKind::Polygon:
        return QLatin1String("polygon");
    case ShapeKind::Bezier:
        return QLatin1String("bezier");
    case ShapeKind::Polyline:
        return QLatin1String("polyline");
    case ShapeKind::Line:
        return QLatin1String("line");
    case ShapeKind::Group:
        break;
    }
    return QLatin1String("group");
}

} // namespace

QPolygonF readShapePoints(QXmlStreamReader *xml)
{
    QPolygonF points;
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("point")) {
            const QXmlStreamAttributes attributes = xml->attributes();
            points.append(QPointF(readRealAttribute(attributes, QLatin1String("x")),
                readRealAttribute(attributes, QLatin1String("y"))));
        }
        // This also runs after a point element, so anything nested inside a point is consumed and
        // the next readNextStartElement moves on to a sibling. The loop ends at the enclosing end
        // element.
        xml->skipCurrentElement();
    }
    return points;
}

void writeShapePoints(XmlWriter *xml, const QPolygonF &points)
{
    for (const QPointF &point : points) {
        xml->writeStartElement(QLatin1String("point"));
        xml->writeRealAttribute(QLatin1String("x"), point.x());
        xml->writeRealAttribute(QLatin1String("y"), point.y());
        xml->writeEndElement();
    }
}

namespace {

// Builds one non-group record from the current element's attributes. Kind-specific attributes are
// read only for their kind, so a stray rx on an ellipse is ignored.
ShapeRecord readShape(QXmlStreamReader *xml, ShapeKind kind, const ShapeFields &fields)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    ShapeRecord shape;
    shape.kind = kind;
    if (kind == ShapeKind::RoundRect) {
        shape.xRatio = readRealAttribute(attributes, QLatin1String("rx"));
        shape.yRatio = readRealAttribute(attributes, QLatin1String("ry"));
    }
    if (kind == ShapeKind::Ellipse) {
        // Bounded so that the pie arithmetic (differences, sixteenths of a degree) cannot
        // overflow on a damaged file; drawn angles never come near the bound.
        constexpr int angleBound = 1000000;
        shape.startAngle = qBound(
            -angleBound, readIntAttribute(attributes, QLatin1String("startAngle")), angleBound);
        shape.spanAngle = qBound(
            -angleBound, readIntAttribute(attributes, QLatin1String("spanAngle")), angleBound);
    }
    shape.rotation = readRealAttribute(attributes, QLatin1String("rotate"));
    shape.pos = movedTo(QPointF(),
        QPointF(readRealAttribute(attributes, QLatin1String("x")),
            readRealAttribute(attributes, QLatin1String("y"))));
    shape.z = readRealAttribute(attributes, QLatin1String("z"));
    shape.width = readRealAttribute(attributes, QLatin1String("width"));
    shape.height = readRealAttribute(attributes, QLatin1String("height"));
    // Exactly one value is appended per entry of `fields`, in that order, with missing attributes
    // giving 0. After reading, shape.fields therefore has the same size as `fields`.
    for (const ShapeField &field : fields) {
        shape.fields.append(field.integer ? readIntAttribute(attributes, field.name)
                                          : readRealAttribute(attributes, field.name));
    }
    // When isBox() holds, any children are skipped whole and points stays empty. Otherwise the
    // children are read as points and the record is centred around them.
    if (shape.isBox()) {
        xml->skipCurrentElement();
        return shape;
    }
    shape.points = readShapePoints(xml);
    centrePolygon(&shape);
    return shape;
}

// Declared ahead because readGroup and readElement call each other.
std::optional<ShapeRecord> readElement(QXmlStreamReader *xml, const ShapeFields &fields, int depth);

// A group's members are read as top-level shapes and then join it.
std::optional<ShapeRecord> readGroup(QXmlStreamReader *xml, const ShapeFields &fields, int depth)
{
    // A group at the cap is dropped with everything inside it. Top-level elements are read at
    // depth 0, so with a cap of 32 a group on the 33rd nesting level is skipped.
    if (depth >= MaxGroupDepth) {
        xml->skipCurrentElement();
        return std::nullopt;
    }
    const QXmlStreamAttributes attributes = xml->attributes();
    const double rotation = readRealAttribute(attributes, QLatin1String("rotate"));
    // Members are written relative to the group, so a top-level group's own position puts
    // them back where they were after the group was moved. A nested group's position comes
    // from joining its enclosing group.
    const QPointF pos(readRealAttribute(attributes, QLatin1String("x")),
        readRealAttribute(attributes, QLatin1String("y")));
    QVector<ShapeRecord> members;
    // Each member is read one level deeper. Unknown or too-deep members give nullopt and are left
    // out without ending the loop.
    while (xml->readNextStartElement()) {
        if (std::optional<ShapeRecord> member = readElement(xml, fields, depth + 1))
            members.append(*member);
    }
    // A group with no readable members is dropped entirely rather than kept empty.
    if (members.isEmpty())
        return std::nullopt;
    // The last argument is true only for a nested group.
    return makeGroup(members, rotation, pos, depth > 0);
}

// In every branch the reader is left on the element's end element, which the callers'
// readNextStartElement loops rely on to move on to the next sibling.
std::optional<ShapeRecord> readElement(QXmlStreamReader *xml, const ShapeFields &fields, int depth)
{
    if (xml->name() == QLatin1String("group"))
        return readGroup(xml, fields, depth);
    const std::optional<ShapeKind> kind = kindOf(xml->name());
    if (!kind) {
        xml->skipCurrentElement();
        return std::nullopt;
    }
    return readShape(xml, *kind, fields);
}

// A group writes only its position and rotation, then its members recursively, which is the layout
// readGroup expects. Other shapes write their kind-specific attributes, the common ones, the extra
// fields and then their points.
void writeShape(XmlWriter *xml, const ShapeRecord &shape, const ShapeFields &fields)
{
    xml->writeStartElement(elementName(shape.kind));
    if (shape.isGroup()) {
        xml->writeRealAttribute(QLatin1String("x"), shape.pos.x());
        xml->writeRealAttribute(QLatin1String("y"), shape.pos.y());
        xml->writeRealAttribute(QLatin1String("rotate"), shape.rotation);
        for (const ShapeRecord &member : shape.members)
            writeShape(xml, member, fields);
        xml->writeEndElement();
        return;
    }
    if (shape.kind == ShapeKind::RoundRect) {
        xml->writeRealAttribute(QLatin1String("rx"), shape.xRatio);
        xml->writeRealAttribute(QLatin1String("ry"), shape.yRatio);
    }
    if (shape.kind == ShapeKind::Ellipse) {
        xml->writeIntAttribute(QLatin1String("startAngle"), shape.startAngle);
        xml->writeIntAttribute(QLatin1String("spanAngle"), shape.spanAngle);
    }
    xml->writeRealAttribute(QLatin1String("rotate"), shape.rotation);
    xml->writeRealAttribute(QLatin1String("x"), shape.pos.x());
    xml->writeRealAttribute(QLatin1String("y"), shape.pos.y());
    xml->writeRealAttribute(QLatin1String("z"), shape.z);
    xml->writeRealAttribute(QLatin1String("width"), shape.width);
    xml->writeRealAttribute(QLatin1String("height"), shape.height);
    // Only as many extra fields are written as both lists hold. An integer field is truncated by
    // the int cast, so 2.7 is written as "2".
    for (int i = 0; i < fields.size() && i < shape.fields.size(); ++i) {
        if (fields[i].integer)
            xml->writeIntAttribute(fields[i].name, int(shape.fields[i]));
        else
            xml->writeRealAttribute(fields[i].name, shape.fields[i]);
    }
    // When points is empty nothing is written here, and the writer closes the element as a
    // self-closing tag.
    writeShapePoints(xml, shape.points);
    xml->writeEndElement();
}

} // namespace

bool readShapeRecords(QXmlStreamReader *xml, const ShapeFields &fields, ShapeRecords *shapes)
{
    ShapeRecords read;
    // The loop stops at the current element's end element or at an XML error, since
    // readNextStartElement returns false in both cases.
    while (xml->readNextStartElement()) {
        if (std::optional<ShapeRecord> shape = readElement(xml, fields, 0))
            read.append(*shape);
    }
    // A shape higher up lies above; among equals the first in the file lies on top.
    std::stable_sort(read.begin(), read.end(),
        [](const ShapeRecord &a, const ShapeRecord &b) { return a.z > b.z; });
    *shapes += read;
    // Records read before an error are still appended, so on false *shapes may hold a partial
    // list.
    return !xml->hasError();
}

// Records are written in list order. Reading re-sorts by z, so a list that is already topmost
// first reads back in the same order.
void writeShapeRecords(XmlWriter *xml, const ShapeRecords &shapes, const ShapeFields &fields)
{
    for (const ShapeRecord &shape : shapes)
        writeShape(xml, shape, fields);
}
