/*
 * Runs one preview. Page data is built once at construction and scenes are made on first request
 * and kept for the session. A press goes in three steps: press stores the shape's jump and release
 * area, letGo decides at the release point whether the jump is due, and released ends the pressed
 * look and emits jumpRequested.
 */
#include "previewsession.h"

#include "pagescene.h"
#include "previewscene.h"

namespace touchtool {

PreviewSession::PreviewSession(const PageMap &pages, QObject *parent)
    : QObject(parent)
    , m_pages(previewPages(pages))
{
}

PreviewSession::~PreviewSession() = default;

QGraphicsScene *PreviewSession::scene(int page)
{
    const auto shown = m_scenes.find(page);
    if (shown != m_scenes.end())
        return shown->second.get();
    const auto it = m_pages.find(page);
    if (it == m_pages.end())
        return nullptr;
    // The session owns every scene it makes, so a page revisited shows the same scene.
    auto made = std::make_unique<PreviewScene>(it->second, this);
    QGraphicsScene *scene = made.get();
    m_scenes.emplace(page, std::move(made));
    return scene;
}

QPixmap PreviewSession::pagePicture(int page) const
{
    const auto it = m_pages.find(page);
    return it == m_pages.end() ? QPixmap() : ::pagePicture(it->second.picture);
}

void PreviewSession::press(const PreviewShape &shape)
{
    // The page changes when the press ends, so that the pressed look shows while held.
    m_heldJump = shape.jump;
    m_heldArea = shape.releaseArea;
    if (shape.pressedPage != -1)
        m_pressed = true;
}

void PreviewSession::letGo(const QPointF &pagePos)
{
    // For example, with a held area of (0,0,100,40), a release at (50,20) makes the jump due,
    // while one at (150,20) gives -1, so sliding off the area cancels.
    m_dueJump = m_heldArea.contains(pagePos) ? m_heldJump : -1;
    m_heldJump = -1;
    m_heldArea = QRectF();
}

void PreviewSession::released()
{
    m_pressed = false;
    // Cleared before emitting, since the slot may switch scenes, and a later release must not
    // repeat the jump.
    const int page = m_dueJump;
    m_dueJump = -1;
    if (page != -1)
        emit jumpRequested(page);
}

} // namespace touchtool
