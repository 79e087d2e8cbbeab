#include "projectrecord.h"

#include "prompt.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace touchtool {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("touchtool::MainWindow", source);
}

const QString recentKey = QStringLiteral("recentProjects");
// More than the record file's four: the user's list is the one that follows the user.
constexpr int mostRecent = 8;

} // namespace

void saveOpenRecord(QWidget *parent, const QString &path, const QString &recordFile)
{
    // No record file yet means no project recorded yet; the write below creates it.
    QStringList records;
    QFile in(recordFile);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            Prompt::current().warning(parent, QString(), text("读取工程记录文件打开失败"));
            return;
        }
        QTextStream stream(&in);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        stream.setCodec("UTF-8"); // Qt 6 streams read and write UTF-8 always
#endif
        while (!stream.atEnd())
            records.append(stream.readLine());
        in.close();
    }

    records.removeOne(path);
    records = records.mid(0, 3);
    records.prepend(path);

    QSaveFile out(recordFile);
    // Every line ends in "\n" alone, on Windows too: not in text mode.
    if (!out.open(QIODevice::WriteOnly)) {
        Prompt::current().warning(parent, QString(), text("保存工程记录文件打开失败"));
        return;
    }
    QTextStream stream(&out);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8"); // Qt 6 streams read and write UTF-8 always
#endif
    for (const QString &record : qAsConst(records))
        stream << record << '\n';
    stream.flush();
    // Qt 5's commit() swaps the file in even when the buffered bytes could not be written.
    if (!out.flush() || !out.commit())
        Prompt::current().warning(parent, QString(), text("保存工程记录文件打开失败"));
}

void recordRecentProject(const QString &path)
{
    QStringList recent = userSettings().value(recentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    userSettings().setValue(recentKey, QVariant(recent.mid(0, mostRecent)));
}

QStringList recentProjects(const QStringList &recorded, int most)
{
    QStringList shown;
    for (const QString &path : userSettings().value(recentKey).toStringList() + recorded) {
        if (!path.isEmpty() && !shown.contains(path))
            shown.append(path);
    }
    return shown.mid(0, most);
}

} // namespace touchtool
