#pragma once

#include "picmsg.h"

#include <memory>

#include <QDialog>

class QGraphicsView;
class QLabel;

namespace touchtool {

class PreviewSession;

// The preview: the project's pages with their touch areas hidden, reacting to a press on an
// area as the module reacts to a touch.
class DlgPreview : public QDialog
{
    Q_OBJECT

public:
    explicit DlgPreview(QWidget *parent = nullptr);
    ~DlgPreview() override;

    // Takes the pages as they are now and shows `page` (the first page when there is no
    // such page). The pages are not touched, and may go once this returns.
    void start(const PageMap &pages, int page);
    QGraphicsView *view() const { return m_view; }
    // The page shown; -1 before the start or for a project without pages.
    int shownPage() const { return m_shownPage; }
    // The run started last; null before the start.
    PreviewSession *session() const { return m_session.get(); }
    // How to use and end the preview, shown above the page.
    QLabel *hint() const { return m_hint; }

    // Ends the preview however the dialog is closed (Escape does not send a close event).
    void done(int result) override;

public slots:
    // Shows page `page`; a page the project does not have is ignored.
    void jumpToPage(int page);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void stop();

    QGraphicsView *m_view = nullptr;
    QLabel *m_hint = nullptr;
    std::unique_ptr<PreviewSession> m_session;
    int m_shownPage = -1;
    bool m_running = false;
};

// Runs the preview of `pages` from `page` modally over `parent`.
void runPreview(QWidget *parent, const PageMap &pages, int page);

} // namespace touchtool
