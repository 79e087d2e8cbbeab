#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace touchtool {

// Files dragged from a file manager: pictures dropped on the page list become pages, a
// project file dropped anywhere on the window opens.
class FileDrops : public QObject
{
    Q_OBJECT

public:
    explicit FileDrops(QObject *parent = nullptr);

    // Pictures and projects are taken on `pageList`; projects only on every `other`.
    void watch(QWidget *pageList, const QList<QWidget *> &others);

signals:
    void picturesDropped(const QStringList &files);
    void projectDropped(const QString &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_pageList = nullptr;
};

} // namespace touchtool
