#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace zaftool {

// Files dragged from a file manager onto a widget: a project file among them is opened,
// otherwise, where pictures are welcome, they are added.
class FileDrop : public QObject
{
    Q_OBJECT

public:
    enum Accepts { ProjectsOnly, ProjectsAndPictures };

    // Watches `target` (which is made to accept drops); `parent` owns the filter.
    FileDrop(QWidget *target, Accepts accepts, QObject *parent);

    // The local files of a drag, in its order.
    static QStringList localFiles(const QMimeData *data);
    // The first project file among `files`; empty when there is none.
    static QString projectFile(const QStringList &files);

signals:
    void projectDropped(const QString &file);
    void picturesDropped(const QStringList &files);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wanted(const QMimeData *data) const;
    void dropped(const QMimeData *data);

    Accepts m_accepts;
};

} // namespace zaftool
