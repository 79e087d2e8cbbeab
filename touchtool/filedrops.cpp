/*
 * Watches widgets for drags of local files through an event filter and turns drops into signals. A
 * drag carrying a .hmi file is taken on every watched widget. Other local files are taken only on
 * the page list. The first .hmi file wins, and pictures are reported only when the drag holds no
 * project.
 */
#include "filedrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace touchtool {

namespace {

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    // Non-file URLs such as web links are skipped, so a drag of links alone yields an empty list.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

QString projectIn(const QStringList &files)
{
    for (const QString &file : files) {
        if (file.endsWith(QStringLiteral(".hmi"), Qt::CaseInsensitive))
            return file;
    }
    return QString();
}

} // namespace

FileDrops::FileDrops(QObject *parent)
    : QObject(parent)
{
}

void FileDrops::watch(QWidget *pageList, const QList<QWidget *> &others)
{
    m_pageList = pageList;
    for (QWidget *widget : others + QList<QWidget *> { pageList }) {
        widget->setAcceptDrops(true);
        widget->installEventFilter(this);
    }
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Returning false lets every other event reach the widget as usual.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Drag-enter and drag-move events derive from QDropEvent, so this cast holds for all three
    // types.
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = localFiles(drop->mimeData());
    const QString project = projectIn(files);
    // Any local file counts as a picture here; its extension is not checked.
    const bool pictures = watched == m_pageList && !files.isEmpty();
    if (project.isEmpty() && !pictures)
        return false;
    // The drag must also be accepted on enter and move; otherwise no drop event arrives.
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        if (!project.isEmpty())
            emit projectDropped(project);
        else
            emit picturesDropped(files);
    }
    return true;
}

} // namespace touchtool
