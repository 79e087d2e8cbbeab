#pragma once

#include <QDialog>
#include <QStringList>

// The start-up choice between a new project folder and an existing project file, with
// the projects opened last (`recent`, newest first) one click away.
class DlgNewPro : public QDialog
{
    Q_OBJECT

public:
    explicit DlgNewPro(QWidget *parent = nullptr, const QStringList &recent = QStringList());

signals:
    void newPro(const QString &path);
    void oldPro(const QString &file);
    // A recent project was chosen; it may no longer exist.
    void recentPro(const QString &file);

private slots:
    void on_btnNewPro_clicked();
    void on_btnOldPro_clicked();
};
