#pragma once

#include "previewpages.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace touchtool {

class PreviewSession;

// A page in the preview: its picture as the background and its shapes, its rectangle the
// page's, so that scene coordinates are module pixels.
class PreviewScene : public QGraphicsScene
{
    Q_OBJECT

public:
    PreviewScene(const PreviewPage &page, PreviewSession *session);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // Only the left button touches, as in the editor's select tool.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // The second press of a double click touches nothing.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_picture;
    PreviewSession *m_session;
};

// A shape of a page in the preview.
class PreviewShapeItem : public QGraphicsItem
{
public:
    PreviewShapeItem(const PreviewShape &shape, PreviewSession *session);

    QRectF boundingRect() const override { return m_shape.bounds; }
    QPainterPath shape() const override { return m_shape.outline; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    const PreviewShape &m_shape;
    PreviewSession *m_session;
};

} // namespace touchtool
