#pragma once

#include <QLockFile>
#include <QString>

// Held by a program while it changes a project file on disk, so that two programs (two
// `lumo glyphs --add-to`, or lumo and a window saving) never change the same project at
// once: each waits for the other. The lock lives in the temporary folder, named after the
// project's path, never in the project folder. A lock whose program has ended is taken over.
class ProjectLock
{
public:
    explicit ProjectLock(const QString &projectFile);
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Waits at most `milliseconds` for the lock. On false, `holder` says who holds it
    // (a process id, or the reason the lock could not be made).
    bool lock(int milliseconds, QString *holder);
    void unlock() { m_lock.unlock(); }
    // After a failed lock(): whether another program holds it (else it could not be made).
    bool heldByAnother() const { return m_lock.error() == QLockFile::LockFailedError; }

    // The lock's file, and beside it other files kept for this project by the programs that
    // change it (`suffix` names one, as "additions").
    QString lockFile() const { return m_base + QStringLiteral(".lock"); }
    QString stateFile(const QString &suffix) const { return m_base + QLatin1Char('.') + suffix; }

private:
    QString m_base;
    QLockFile m_lock;
};
