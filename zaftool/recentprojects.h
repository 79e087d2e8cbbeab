#pragma once

#include <QString>
#include <QStringList>

namespace zaftool {

// The project files opened, made or saved last, newest first and each once, kept in the
// user's settings of the icon-font tool between runs.
class RecentProjects
{
public:
    static constexpr int kMaxEntries = 8;

    QStringList files() const;
    // Puts `file` first.
    void record(const QString &file);
    void forget(const QString &file);

private:
    void store(const QStringList &files);
};

} // namespace zaftool
