#include "projectlock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

// One name per project file, however the path was written: the canonical folder when it
// exists.
QString lockBase(const QString &projectFile)
{
    const QFileInfo file(projectFile);
    QString folder = file.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(file.absolutePath());
    const QByteArray key = QCryptographicHash::hash(
        (folder + QLatin1Char('/') + file.fileName()).toUtf8(), QCryptographicHash::Sha1)
                               .toHex()
                               .left(20);
    return QDir::tempPath() + QStringLiteral("/lumo-project-") + QString::fromLatin1(key);
}

} // namespace

ProjectLock::ProjectLock(const QString &projectFile)
    : m_base(lockBase(projectFile))
    , m_lock(lockFile())
{
    // A lock is never old by age alone: only when its program has ended.
    m_lock.setStaleLockTime(0);
}

bool ProjectLock::lock(int milliseconds, QString *holder)
{
    if (m_lock.tryLock(milliseconds))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.error() == QLockFile::LockFailedError
        && m_lock.getLockInfo(&pid, &host, &application))
        *holder = QStringLiteral("%1 (process %2)").arg(application).arg(pid);
    else
        *holder = QStringLiteral("'%1' cannot be made").arg(lockFile());
    return false;
}
