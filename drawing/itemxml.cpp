#include "itemxml.h"

#include "drawscene.h"
#include "graphicsellipseitem.h"
#include "graphicsitemgroup.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"
#include "shapefactory.h"
#include "shapevisit.h"
#include "xmlwriter.h"

#include <QXmlStreamReader>

#include <cmath>

namespace {

using Shape = AbstractShapeType<QGraphicsItem>;

double readReal(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    return readRealAttribute(attributes, name);
}

int readInt(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    return readIntAttribute(attributes, name);
}

} // namespace

namespace {

struct CommonAttributes
{
    double rotate = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    double width = 0;
    double height = 0;
};

CommonAttributes readCommon(const QXmlStreamAttributes &attributes)
{
    CommonAttributes common;
    common.rotate = readReal(attributes, QLatin1String("rotate"));
    common.x = readReal(attributes, QLatin1String("x"));
    common.y = readReal(attributes, QLatin1String("y"));
    common.z = readReal(attributes, QLatin1String("z"));
    common.width = readReal(attributes, QLatin1String("width"));
    common.height = readReal(attributes, QLatin1String("height"));
    return common;
}

// Everything but the size, which only the shape itself may set; the position goes last.
void applyCommon(Shape *shape, const CommonAttributes &common)
{
    shape->setZValue(common.z);
    shape->setRotation(common.rotate);
    shape->setPos(common.x, common.y);
}

void writeCommon(XmlWriter *xml, const GraphicsItem *shape)
{
    xml->writeRealAttribute(QLatin1String("rotate"), shape->rotation());
    xml->writeRealAttribute(QLatin1String("x"), shape->pos().x());
    xml->writeRealAttribute(QLatin1String("y"), shape->pos().y());
    xml->writeRealAttribute(QLatin1String("z"), shape->zValue());
    xml->writeRealAttribute(QLatin1String("width"), shape->width());
    xml->writeRealAttribute(QLatin1String("height"), shape->height());
    shape->writeToolAttributes(xml);
}

GraphicsItemGroup *readGroupOutsideScene(QXmlStreamReader *xml, DrawScene *scene, int depth);

// Reads the current element, outside the scene; `depth` counts the groups around it.
QGraphicsItem *readItem(QXmlStreamReader *xml, DrawScene *scene, int depth)
{
    if (xml->name() == QLatin1String("group"))
        return readGroupOutsideScene(xml, scene, depth);
    GraphicsItem *shape = scene->shapeFactory().forElement(xml->name());
    if (!shape) {
        xml->skipCurrentElement();
        return nullptr;
    }
    if (!shape->readXml(xml)) {
        delete shape;
        return nullptr;
    }
    return shape;
}

} // namespace

bool readShapes(QXmlStreamReader *xml, DrawScene *scene)
{
    QList<QGraphicsItem *> items;
    while (xml->readNextStartElement()) {
        if (QGraphicsItem *item = readItem(xml, scene, 0))
            items.append(item);
    }
    // Files list the topmost shape first, while a shape added later lies above the earlier
    // ones: adding the shapes last to first keeps the order of the file, so that saving and
    // reopening does not turn the stack upside down. Restacking them one by one instead
    // would take time quadratic in their number.
    for (int i = items.size() - 1; i >= 0; --i)
        scene->addItem(items.at(i));
    return !xml->hasError();
}

GraphicsItemGroup *readGroup(QXmlStreamReader *xml, DrawScene *scene, int depth)
{
    GraphicsItemGroup *group = readGroupOutsideScene(xml, scene, depth);
    if (group)
        scene->addItem(group);
    return group;
}

namespace {

GraphicsItemGroup *readGroupOutsideScene(QXmlStreamReader *xml, DrawScene *scene, int depth)
{
    if (depth >= MaxGroupDepth) {
        xml->skipCurrentElement();
        return nullptr;
    }
    const QXmlStreamAttributes attributes = xml->attributes();
    const double rotate = readReal(attributes, QLatin1String("rotate"));
    // Members are written relative to the group, so a top-level group's own position puts
    // them back where they were after the group was moved. A nested group's position comes
    // from joining its enclosing group, which rebuilding repeats; it cannot be moved alone.
    const QPointF position(
        readReal(attributes, QLatin1String("x")), readReal(attributes, QLatin1String("y")));
    QList<QGraphicsItem *> members;
    while (xml->readNextStartElement()) {
        if (QGraphicsItem *item = readItem(xml, scene, depth + 1))
            members.append(item);
    }
    if (members.isEmpty())
        return nullptr;
    // Outside the scene, like every shape being read; readShapes adds the outermost.
    GraphicsItemGroup *group = scene->createGroup(members, false);
    group->setRotation(rotate);
    group->normalizeGeometry();
    if (depth == 0)
        group->setPos(position);
    return group;
}

} // namespace

void writeShapes(XmlWriter *xml, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        visitShape(item, [xml](auto *shape) { shape->writeXml(xml); });
}

bool GraphicsRectItem::readXml(QXmlStreamReader *xml)
{
    const bool round = xml->name() == QLatin1String("roundrect");
    if (round != m_isRound) {
        m_isRound = round;
        // The radius handles come and go with the kind.
        if (m_handlesMade) {
            qDeleteAll(m_handles);
            m_handles.clear();
            makeHandles();
            setHandleStates(isSelected() ? 2 : 0);
        }
    }
    const QXmlStreamAttributes attributes = xml->attributes();
    if (m_isRound) {
        m_xRatio = readReal(attributes, QLatin1String("rx"));
        m_yRatio = readReal(attributes, QLatin1String("ry"));
    }
    return readBox(attributes, xml);
}

bool GraphicsRectItem::readBox(const QXmlStreamAttributes &attributes, QXmlStreamReader *xml)
{
    const CommonAttributes common = readCommon(attributes);
    prepareGeometryChange();
    m_width = common.width;
    m_height = common.height;
    readToolAttributes(attributes);
    applyCommon(this, common);
    xml->skipCurrentElement();
    normalizeGeometry();
    return true;
}

bool GraphicsRectItem::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(m_isRound ? QLatin1String("roundrect") : QLatin1String("rect"));
    if (m_isRound) {
        xml->writeRealAttribute(QLatin1String("rx"), m_xRatio);
        xml->writeRealAttribute(QLatin1String("ry"), m_yRatio);
    }
    writeCommon(xml, this);
    xml->writeEndElement();
    return true;
}

bool GraphicsEllipseItem::readXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    // Bounded so that the pie arithmetic (differences, sixteenths of a degree) cannot
    // overflow on a damaged file; drawn angles never come near the bound.
    constexpr int angleBound = 1000000;
    m_startAngle
        = qBound(-angleBound, readInt(attributes, QLatin1String("startAngle")), angleBound);
    m_spanAngle = qBound(-angleBound, readInt(attributes, QLatin1String("spanAngle")), angleBound);
    return readBox(attributes, xml);
}

bool GraphicsEllipseItem::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(QLatin1String("ellipse"));
    xml->writeIntAttribute(QLatin1String("startAngle"), m_startAngle);
    xml->writeIntAttribute(QLatin1String("spanAngle"), m_spanAngle);
    writeCommon(xml, this);
    xml->writeEndElement();
    return true;
}

bool GraphicsPolygonItem::readXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    const CommonAttributes common = readCommon(attributes);
    m_width = common.width;
    m_height = common.height;
    readToolAttributes(attributes);
    applyCommon(this, common);
    // All points at once: the vertex handles follow the points when they are first needed.
    setPoints(readShapePoints(xml));
    normalizeGeometry();
    return true;
}

bool GraphicsPolygonItem::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(QLatin1String("polygon"));
    writeCommon(xml, this);
    writeShapePoints(xml, m_points);
    xml->writeEndElement();
    return true;
}

bool GraphicsBezier::readXml(QXmlStreamReader *xml)
{
    m_isBezier = xml->name() == QLatin1String("bezier");
    return GraphicsPolygonItem::readXml(xml);
}

bool GraphicsBezier::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(m_isBezier ? QLatin1String("bezier") : QLatin1String("polyline"));
    writeCommon(xml, this);
    writeShapePoints(xml, m_points);
    xml->writeEndElement();
    return true;
}

bool GraphicsLineItem::readXml(QXmlStreamReader *xml)
{
    return GraphicsPolygonItem::readXml(xml);
}

bool GraphicsLineItem::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(QLatin1String("line"));
    writeCommon(xml, this);
    writeShapePoints(xml, m_points);
    xml->writeEndElement();
    return true;
}

// Groups are read by readGroup, which needs the scene.
bool GraphicsItemGroup::readXml(QXmlStreamReader *)
{
    return true;
}

bool GraphicsItemGroup::writeXml(XmlWriter *xml)
{
    xml->writeStartElement(QLatin1String("group"));
    xml->writeRealAttribute(QLatin1String("x"), pos().x());
    xml->writeRealAttribute(QLatin1String("y"), pos().y());
    xml->writeRealAttribute(QLatin1String("rotate"), rotation());
    for (QGraphicsItem *member : members()) {
        visitShape(member, [xml](auto *shape) {
            shape->normalizeGeometry();
            shape->writeXml(xml);
        });
    }
    xml->writeEndElement();
    return true;
}
