#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

class QListWidgetItem;

namespace zaftool {

// The start-up choice between a new project folder and an existing project file, with
// the projects opened last (`recent`, newest first) one click away.
class DlgNewPro : public QDialog
{
    Q_OBJECT

public:
    explicit DlgNewPro(QWidget *parent = nullptr, const QStringList &recent = QStringList());

    // Asked after each choice whether it opened a project; until one did, the dialog stays
    // open for another choice. Unset, every choice closes it.
    void setProjectOpened(const std::function<bool()> &opened) { m_opened = opened; }

signals:
    void newPro(const QString &path);
    void oldPro(const QString &file);
    // A recent project that still exists was chosen.
    void recentPro(const QString &file);

private slots:
    void on_btnNewPro_clicked();
    void on_btnOldPro_clicked();

private:
    void addRecentList(const QStringList &recent);
    void openRecent(QListWidgetItem *entry);
    void closeOnceOpened();

    std::function<bool()> m_opened;
};

} // namespace zaftool
