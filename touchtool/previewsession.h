#pragma once

#include "previewpages.h"

#include <map>
#include <memory>

#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

class QGraphicsScene;

namespace touchtool {

class PreviewScene;

// One run of the preview: the project's pages as they were when it started, each shown in a
// scene of its own, and the press in progress. The editor's pages are not touched.
class PreviewSession : public QObject
{
    Q_OBJECT

public:
    explicit PreviewSession(const PageMap &pages, QObject *parent = nullptr);
    ~PreviewSession() override;

    const PreviewPages &pages() const { return m_pages; }
    // The scene of page `page`, made when first asked for; null for a page the project
    // does not have.
    QGraphicsScene *scene(int page);

    // Whether the touch areas show their pressed look: from a press on an area with a
    // pressed-look page until the next release anywhere.
    bool pressed() const { return m_pressed; }
    // The picture of `page`; null when the project has no such page or it cannot be read.
    QPixmap pagePicture(int page) const;

    // A press on `shape`. As on the module, the jump comes when the press ends, and only when
    // it ends on the shape.
    void press(const PreviewShape &shape);
    // The press ends at `pagePos` on the shape pressed.
    void letGo(const QPointF &pagePos);
    // A mouse button was let go anywhere: the pressed look ends, and a jump the press
    // earned is asked for.
    void released();

signals:
    // A press on an area with a jump target ended on it.
    void jumpRequested(int page);

private:
    PreviewPages m_pages;
    std::map<int, std::unique_ptr<PreviewScene>> m_scenes;
    bool m_pressed = false;
    int m_heldJump = -1;
    QRectF m_heldArea;
    int m_dueJump = -1;
};

} // namespace touchtool
