#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

// Files dragged from a file manager onto a widget: a project file among them is opened,
// otherwise, where pictures are welcome, they are added. The files are taken as a copy, so
// that a file manager never removes what was dropped.
class FileDrop : public QObject
{
    Q_OBJECT

public:
    enum Accepts { ProjectsOnly, ProjectsAndPictures };

    // Watches `target` (which is made to accept drops) for project files ending in
    // `projectSuffix` (".prozaf") and, if accepted, pictures; `parent` owns the filter.
    FileDrop(QWidget *target, const QString &projectSuffix, Accepts accepts, QObject *parent);

    // The local files of a drag, in its order.
    static QStringList localFiles(const QMimeData *data);
    // The first project file among `files`; empty when there is none.
    QString projectFile(const QStringList &files) const;

signals:
    void projectDropped(const QString &file);
    void picturesDropped(const QStringList &files);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wanted(const QMimeData *data) const;
    void dropped(const QMimeData *data);

    QString m_projectSuffix;
    Accepts m_accepts;
};
