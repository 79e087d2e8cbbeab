#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace touchtool {

// Puts `path` first in the record file of recently opened projects (at most four, no
// duplicates), reporting failures over `parent`.
void saveOpenRecord(
    QWidget *parent, const QString &path, const QString &recordFile = QStringLiteral("record.txt"));

// Puts `path` first in the user's own list of recent projects, kept with the user's
// settings, so that the list follows the user wherever the program is started.
void recordRecentProject(const QString &path);

// The projects to offer as recent: the user's own list, newest first, then the lines of the
// record file `recorded` it does not hold (another user's, or older); no empty entries, each
// once, at most `most`.
QStringList recentProjects(const QStringList &recorded, int most);

} // namespace touchtool
