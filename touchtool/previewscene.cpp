/*
 * Shows the project's pages for clicking through. The scene paints the page picture behind one
 * item per shape; touch areas stay invisible except for the pressed region while the session
 * reports a press. A press on an item hands its jump to the session, the item's release reports
 * where the press ended, and the scene's release then ends the press. That last step may switch
 * page, which is why it runs after everything else.
 */
#include "previewscene.h"

#include "pagescene.h"
#include "previewsession.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace touchtool {

PreviewScene::PreviewScene(const PreviewPage &page, PreviewSession *session)
    : m_picture(page.picture)
    , m_session(session)
{
    setSceneRect(0, 0, page.size.width(), page.size.height());
    for (const PreviewShape &shape : page.shapes)
        addItem(new PreviewShapeItem(shape, session));
}

void PreviewScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    // Loaded at every paint, as the editor does, so a picture replaced on disk shows.
    const QPixmap picture = pagePicture(m_picture);
    if (!picture.isNull())
        painter->drawPixmap(sceneRect(), picture, QRectF(picture.rect()));
}

void PreviewScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);
}

void PreviewScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QGraphicsScene::mouseReleaseEvent(event);
    update();
    // Last: a jump shows another scene.
    m_session->released();
}

void PreviewScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) { }

PreviewShapeItem::PreviewShapeItem(const PreviewShape &shape, PreviewSession *session)
    : m_shape(shape)
    , m_session(session)
{
    setTransform(shape.toPage);
}

// Shapes that are not touch areas replay their recorded look. A touch area draws only while a
// press is held and it has a pressed-look page, showing the cut of that page's picture at the
// item's origin.
void PreviewShapeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_shape.isTouchArea) {
        painter->drawPicture(0, 0, m_shape.look);
        return;
    }
    if (!m_session->pressed() || m_shape.pressedPage < 0)
        return;
    // The pressed look: the same region of the pressed-look page's picture.
    const QPixmap picture = m_session->pagePicture(m_shape.pressedPage);
    if (!picture.isNull())
        painter->drawPixmap(0, 0, picture.copy(m_shape.pressedCut));
}

void PreviewShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Ignoring the press lets it pass to items beneath or to the scene, so shapes that take no
    // press do not block those that do.
    if (!m_shape.takesPress) {
        event->ignore();
        return;
    }
    m_session->press(m_shape);
    if (scene())
        scene()->update();
}

void PreviewShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Scene coordinates are page pixels, so the scene position can be tested against the held area
    // directly.
    m_session->letGo(event->scenePos());
}

} // namespace touchtool
