#pragma once

#include <QDialog>

namespace touchtool {

// The recently opened projects, one button each: the user's own list, then those of the
// record file it does not hold.
class DlgProRecord : public QDialog
{
    Q_OBJECT

public:
    explicit DlgProRecord(
        QWidget *parent = nullptr, const QString &recordFile = QStringLiteral("record.txt"));

signals:
    void openProject(const QString &fileName);

private:
    // The first four lines of `recordFile`, made empty when it is missing.
    QStringList readRecord(const QString &recordFile);
};

} // namespace touchtool
