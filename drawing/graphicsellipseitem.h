/*
 * Declares an ellipse or pie shape that keeps the rectangle's box and adds two control handles on
 * the outline, one at each end of its arc.
 */
#pragma once

#include "graphicsrectitem.h"

// An ellipse or pie, with its start and end angles as two control points.
class GraphicsEllipseItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    GraphicsEllipseItem(const QRect &rect, bool flag = false, QGraphicsItem *parent = nullptr);

    QString shapeName() const override;
    void controlTo(int dir, const QPointF &scenePos) override;
    QGraphicsItem *clone() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(XmlWriter *xml) override;
    void placeHandles() override;
    void saveGeometryTo(ShapeGeometry *geometry) const override;
    void restoreGeometryFrom(const ShapeGeometry &geometry) override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int startAngle() const { return m_startAngle; }
    int spanAngle() const { return m_spanAngle; }
    void setAngles(int startAngle, int spanAngle);

protected:
    void makeHandles() override;

private:
    // The defaults lie 360 apart, so a new ellipse is drawn whole and its two angle handles meet
    // at 40 degrees.
    int m_startAngle = 40;
    int m_spanAngle = 400;
};
