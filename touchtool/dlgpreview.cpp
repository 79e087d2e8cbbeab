/*
 * Shows a project's pages in a dialog for previewing. start() builds a PreviewSession from the
 * page map, and the view shows that session's scene for one page. The session's jumpRequested
 * signal switches the view to another page's scene. m_running makes stop() log the end only once,
 * whichever comes first: done(), closeEvent() or destruction. runPreview() runs the whole preview
 * modally on the stack.
 */
#include "dlgpreview.h"

#include "previewsession.h"
#include "touchlog.h"

#include <QCloseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace touchtool {

DlgPreview::DlgPreview(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("预览"));
    resize(1000, 600);
    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_hint = new QLabel(tr("Press a touch area as on the module: it shows its pressed look "
                           "while held and jumps to its page when let go. Close this window or "
                           "press Esc to end the preview."),
        this);
    m_hint->setObjectName(QStringLiteral("lbl_hint"));
    m_hint->setWordWrap(true);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(m_hint);
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_view);
    outer->addLayout(layout, 1);
}

DlgPreview::~DlgPreview()
{
    stop();
}

void DlgPreview::start(const PageMap &pages, int page)
{
    // A second start replaces the earlier session, which deletes it along with its connection.
    m_session = std::make_unique<PreviewSession>(pages);
    connect(m_session.get(), &PreviewSession::jumpRequested, this, &DlgPreview::jumpToPage);
    const PreviewPages &shown = m_session->pages();
    // For example, if page 7 is asked for but the session has only pages 3 and 5, the first entry
    // (3) is shown. With no pages at all, -1 is shown.
    if (!shown.count(page))
        page = shown.empty() ? -1 : shown.begin()->first;
    m_shownPage = page;
    m_view->setScene(m_session->scene(page));
    m_running = true;
}

void DlgPreview::jumpToPage(int page)
{
    qCDebug(touchLog) << "jump to " << page;
    // Before start there is no session. An unknown page gets a null scene, and the shown page
    // stays unchanged.
    QGraphicsScene *target = m_session ? m_session->scene(page) : nullptr;
    if (!target)
        return;
    m_shownPage = page;
    m_view->setScene(target);
}

void DlgPreview::done(int result)
{
    // Accept, reject and Escape end here without a close event; the m_running flag makes a second
    // stop() do nothing.
    stop();
    QDialog::done(result);
}

void DlgPreview::closeEvent(QCloseEvent *event)
{
    stop();
    QDialog::closeEvent(event);
}

void DlgPreview::stop()
{
    if (!m_running)
        return;
    m_running = false;
    qCDebug(touchLog) << "preview closed";
}

void runPreview(QWidget *parent, const PageMap &pages, int page)
{
    DlgPreview dialog(parent);
    dialog.start(pages, page);
    dialog.exec();
}

} // namespace touchtool
