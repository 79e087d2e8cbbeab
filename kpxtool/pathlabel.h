#pragma once

#include <QLabel>

namespace kpxtool {

// A label for a chosen file: shows the path shortened in the middle when it is too long for
// the label, and the whole path as its tooltip.
class PathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr);

    void setPath(const QString &path);
    // The whole path, whatever part of it is shown.
    QString path() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPath();

    QString m_path;
};

} // namespace kpxtool
