/*
 * Holds the state and commands of an open touch project: pages keyed by number, each with a scene
 * whose undo stack joins the workspace's undo group. Adding pictures checks each file and makes a
 * page and scene for each new number. It then copies the pictures into the images folder, warns of
 * bad names and sizes, and shows a page. Removing pages detaches the view before the scenes are
 * deleted. The modified flag covers changes the undo histories miss, while historyClean asks every
 * page's stack.
 */
#include "touchworkspace.h"

#include "dialogfolder.h"
#include "drawscene.h"
#include "pagepicture.h"
#include "pagescene.h"
#include "picturenumber.h"
#include "picturepath.h"
#include "prompt.h"
#include "touchcheck.h"
#include "touchlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QMap<int, QSize> pageSizesOf(const PageMap &pages, const QList<int> &numbers)
{
    QMap<int, QSize> sizes;
    for (int number : numbers) {
        const QSize size = ::pageSize(pages.at(number)->scene.get());
        // Pages of empty size (without a picture) are left out, so they play no part in finding
        // the common size.
        if (!size.isEmpty())
            sizes.insert(number, size);
    }
    return sizes;
}

} // namespace

QString TouchWorkspace::writtenText(const QString &done, const QString &file)
{
    const QFileInfo info(file);
    return tr("%1: %2 in folder %3")
        .arg(done, info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

TouchWorkspace::TouchWorkspace(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<PageScene *>();
}

TouchWorkspace::~TouchWorkspace()
{
    // Whoever follows the histories may be gone already; the pages' histories go now.
    m_undoGroup.disconnect();
    blockSignals(true);
    // pages is declared before m_undoGroup, so the group would be destroyed first; clearing here
    // lets each scene's stack go while the group still exists.
    pages.clear();
}

bool TouchWorkspace::checkFile(const QFileInfo &finfo)
{
    return isPagePicture(finfo);
}

QString TouchWorkspace::pageNumberDigits(const QString &filename)
{
    return pictureNumberDigits(filename);
}

std::unique_ptr<PageScene> TouchWorkspace::createScene(const QFileInfo &finfo)
{
    auto scene = std::make_unique<PageScene>(finfo);
    // Joining the group lets this stack become the active history when its page is shown.
    m_undoGroup.addStack(scene->undoStack());
    connect(
        scene->undoStack(), &QUndoStack::cleanChanged, this, &TouchWorkspace::historyCleanChanged);
    // Emitted before the page exists, so receivers get only the scene.
    emit sceneCreated(scene.get());
    return scene;
}

bool TouchWorkspace::historyClean() const
{
    for (const auto &entry : pages) {
        if (!entry.second->scene->undoStack()->isClean())
            return false;
    }
    return true;
}

void TouchWorkspace::addPic(const QStringList &picList, int &wrongNum)
{
    for (const QString &name : picList) {
        const QFileInfo finfo(name);
        if (!checkFile(finfo))
            continue;
        const QString digits = pageNumberDigits(finfo.fileName());
        // A name with no page digits, or a number that is already a page (including one added
        // earlier in this same list), is counted as wrong and skipped.
        if (digits.isEmpty() || pages.count(digits.toInt())) {
            ++wrongNum;
            continue;
        }
        // Taken, such a page would decode to gigabytes at every paint.
        if (const QString problem = pagePictureProblem(finfo.absoluteFilePath());
            !problem.isEmpty()) {
            Prompt::current().warning(m_dialogParent, tr("add images"),
                tr("This picture cannot become a page:\n%1").arg(problem));
            continue;
        }
        const int number = digits.toInt();
        pages.emplace(number, std::make_unique<PicMsg>(number, finfo, createScene(finfo)));
        // Each page added becomes the current one, so after a list the last one added is current.
        currentPage = number;
    }
}

void TouchWorkspace::copyPic(const PageMap &pics)
{
    for (const auto &entry : pics) {
        PicMsg *page = entry.second.get();
        if (QDir(page->file.absolutePath()) == QDir(imagePath))
            continue;
        // Never over a file that is there already, a picture of the project or the user's:
        // beside it under a name of its own, so that the page still lies in the project.
        const QString target = unusedFilePath(imagePath + QLatin1Char('/') + page->file.fileName());
        if (QFile::copy(page->file.filePath(), target)) {
            qCDebug(touchLog).noquote() << "copy ok " + target;
            // Recorded so that discardUnsavedPictures can delete the copy if the project is let go
            // unsaved.
            m_unsavedPictures.append(target);
            page->file = QFileInfo(target);
            // The background follows the copy, so the source may go away.
            page->scene->file = page->file.absoluteFilePath();
        } else {
            qCDebug(touchLog).noquote() << "copy err " + page->file.filePath();
        }
    }
}

void TouchWorkspace::discardUnsavedPictures()
{
    for (const QString &file : qAsConst(m_unsavedPictures))
        QFile::remove(file);
    m_unsavedPictures.clear();
}

void TouchWorkspace::chooseAndAddPictures()
{
    qCDebug(touchLog) << "add pic";
    if (projectPath.isEmpty()) {
        emit newProjectRequested();
        return;
    }
    const QStringList files = Prompt::current().getOpenFileNames(m_dialogParent, tr("open"),
        dialogStartFolder(), tr("Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"));
    // The folder of the first chosen file becomes the next dialog's start; a cancelled dialog
    // gives an empty list, and addPictures then returns.
    if (!files.isEmpty())
        rememberDialogFolder(files.first());
    addPictures(files);
}

void TouchWorkspace::addPictures(const QStringList &files)
{
    if (projectPath.isEmpty()) {
        emit newProjectRequested();
        return;
    }
    if (files.isEmpty())
        return;
    int wrongNum = 0;
    const QList<int> before = pageNumbers(pages);
    addPic(files, wrongNum);
    // Removing the numbers present before leaves the pages this call added: with 1 and 2 before
    // and 1, 2 and 5 after, added is 5.
    QList<int> added = pageNumbers(pages);
    for (int number : before)
        added.removeOne(number);
    if (!added.isEmpty())
        setModified(true);
    // Runs over all pages, not only the added ones; pages whose picture already lies in the images
    // folder are skipped.
    copyPic(pages);
    emit tableChanged();
    if (wrongNum > 0)
        Prompt::current().warning(
            m_dialogParent, tr("add images"), QString::number(wrongNum) + tr("image name error"));
    warnOfPageSizes(added, before);
    // With several files the lowest-numbered page is shown; with one, the current page is shown,
    // which is the new page when it was added.
    if (files.size() > 1) {
        if (!pages.empty())
            addScene(pages.begin()->first);
    } else if (pages.count(currentPage)) {
        addScene(currentPage);
    }
}

void TouchWorkspace::warnOfPageSizes(const QList<int> &added, const QList<int> &before)
{
    // The size the pages there already share; of a new project, the size most added share.
    QSize common = commonPageSize(pageSizesOf(pages, before));
    if (common.isEmpty())
        common = commonPageSize(pageSizesOf(pages, added));
    QStringList lines;
    for (const auto &[number, page] : pages) {
        const QSize size = ::pageSize(page->scene.get());
        // Only added pages of known size that differ from the common size are listed.
        if (!added.contains(number) || size.isEmpty() || size == common)
            continue;
        lines.append(tr("%1 is %2 x %3 pixels; the project's pages are %4 x %5.")
                         .arg(page->file.fileName())
                         .arg(size.width())
                         .arg(size.height())
                         .arg(common.width())
                         .arg(common.height()));
    }
    if (!lines.isEmpty())
        Prompt::current().warning(m_dialogParent, tr("add images"),
            tr("Pages of another size than the others were added:\n%1").arg(lines.join('\n')));
}

void TouchWorkspace::removePages(const QList<int> &numbers)
{
    const std::size_t before = pages.size();
    dropPages(numbers);
    // Marked modified only when at least one of the numbers named an existing page.
    if (pages.size() != before)
        setModified(true);
    emit tableChanged();
}

void TouchWorkspace::dropPages(const QList<int> &numbers)
{
    // The view lets go before the scenes go; each takes its history with it.
    emit pageShown(-1, nullptr);
    // Cleared so that the group keeps no active stack that is about to be deleted.
    m_undoGroup.setActiveStack(nullptr);
    emit pagesAboutToBeDropped();
    for (int number : numbers) {
        const auto it = pages.find(number);
        if (it == pages.end())
            continue;
        // Out of the map first: its history reports as it goes, and the pages are asked.
        std::unique_ptr<PicMsg> page = std::move(it->second);
        pages.erase(it);
        page.reset();
    }
}

void TouchWorkspace::addScene(int number)
{
    const PicMsg *page = findPage(pages, number);
    if (!page)
        return;
    PageScene *scene = page->scene.get();
    currentPage = number;
    // Kept for keeping areas on the shown page; a page without a picture gives an empty size.
    pageSize = ::pageSize(scene);
    m_undoGroup.setActiveStack(scene->undoStack());
    emit pageShown(number, scene);
}

void TouchWorkspace::setModified(bool modified)
{
    // edited fires at every change marked modified, while modifiedChanged fires only when the flag
    // flips.
    if (modified)
        emit edited();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}
