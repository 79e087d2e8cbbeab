/*
 * Turns file drops on a widget into signals. The constructor enables drops and installs this
 * object as the widget's event filter, which accepts a drag only when wanted() approves its local
 * files. A drop then emits projectDropped for the first file with the project suffix, or
 * picturesDropped with every local file when pictures are accepted.
 */
#include "filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QWidget *target, const QString &projectSuffix, Accepts accepts, QObject *parent)
    : QObject(parent)
    , m_projectSuffix(projectSuffix)
    , m_accepts(accepts)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QStringList FileDrop::localFiles(const QMimeData *data)
{
    QStringList files;
    // Null mime data yields no files, so wanted() refuses the drag.
    if (!data)
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

QString FileDrop::projectFile(const QStringList &files) const
{
    for (const QString &file : files) {
        if (file.endsWith(m_projectSuffix, Qt::CaseInsensitive))
            return file;
    }
    return QString();
}

bool FileDrop::wanted(const QMimeData *data) const
{
    const QStringList files = localFiles(data);
    if (m_accepts == ProjectsAndPictures)
        return !files.isEmpty();
    return !projectFile(files).isEmpty();
}

void FileDrop::dropped(const QMimeData *data)
{
    const QStringList files = localFiles(data);
    const QString project = projectFile(files);
    // When a drop mixes both kinds, the project file wins and the other files are ignored.
    if (!project.isEmpty())
        emit projectDropped(project);
    else if (m_accepts == ProjectsAndPictures && !files.isEmpty())
        emit picturesDropped(files);
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // A refused drag goes to the base filter, which returns false, so the widget gets the
        // event as usual.
        if (!wanted(drag->mimeData()))
            return QObject::eventFilter(watched, event);
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!wanted(drop->mimeData()))
            return QObject::eventFilter(watched, event);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        dropped(drop->mimeData());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
