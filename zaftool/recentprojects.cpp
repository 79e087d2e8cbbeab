/*
 * Keeps the recent-project list as one string list under a single key of a per-user INI settings
 * file. Every call opens a fresh QSettings, reads the whole list, edits it and writes it back
 * whole.
 */
#include "recentprojects.h"

#include <QDir>
#include <QSettings>

namespace zaftool {

namespace {

const QString kKey = QStringLiteral("recentProjects");

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QStringLiteral("ZAFTool"));
}

} // namespace

QStringList RecentProjects::files() const
{
    return settings().value(kKey).toStringList();
}

void RecentProjects::record(const QString &file)
{
    if (file.isEmpty())
        return;
    // The path is cleaned so different spellings of one path match; forget() compares what it is
    // given without cleaning it.
    const QString path = QDir::cleanPath(file);
    QStringList list = files();
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, kMaxEntries));
}

void RecentProjects::forget(const QString &file)
{
    QStringList list = files();
    list.removeAll(file);
    store(list);
}

void RecentProjects::store(const QStringList &files)
{
    QSettings s = settings();
    s.setValue(kKey, files);
}

} // namespace zaftool
