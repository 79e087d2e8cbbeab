#include "dlgprorecord.h"

#include "projectrecord.h"
#include "prompt.h"

#include <QCommandLinkButton>
#include <QFile>
#include <QLabel>
#include <QTextStream>

namespace touchtool {

namespace {

// The record file holds four; the user's own list may add as many again.
constexpr int mostShown = 8;

} // namespace

DlgProRecord::DlgProRecord(QWidget *parent, const QString &recordFile)
    : QDialog(parent)
{
    setWindowTitle(tr("打开记录"));
    resize(653, 332);
    auto *caption = new QLabel(tr("最近打开的工程"), this);
    caption->setGeometry(30, 40, 600, 40);

    const QStringList projects = recentProjects(readRecord(recordFile), mostShown);
    for (int i = 0; i < projects.size(); ++i) {
        auto *button = new QCommandLinkButton(projects[i], this);
        button->setGeometry(30, 100 + 50 * i, 600, 30);
        connect(button, &QCommandLinkButton::clicked, this, [this, button] {
            emit openProject(button->text());
            accept();
        });
    }
    resize(width(), qMax(height(), 100 + 50 * projects.size()));
}

QStringList DlgProRecord::readRecord(const QString &recordFile)
{
    // Read and write, so that a missing record file is created empty.
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        Prompt::current().warning(parentWidget(), QString(), tr("工程记录文件打开失败"));
        return {};
    }
    QTextStream stream(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8"); // Qt 6 streams read and write UTF-8 always
#endif
    QStringList lines;
    for (int i = 0; i < 4 && !stream.atEnd(); ++i)
        lines.append(stream.readLine());
    return lines;
}

} // namespace touchtool
