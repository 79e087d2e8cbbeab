/*
 * Writes files so that their bytes are on disk before success is reported. writeNewFile creates a
 * file that must not exist yet, and syncs it. replaceFile renames a finished file over its target
 * and keeps the target's permissions. Both return false and set the error text on failure.
 */
#include "filecommit.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace {

// Pushes the operating system's buffered data for the open file to the disk. The file must be
// open, so that its handle is valid.
bool syncToDisk(QFile *file)
{
#ifdef Q_OS_WIN
    return _commit(file->handle()) == 0;
#else
    return ::fsync(file->handle()) == 0;
#endif
}

} // namespace

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // A path that is a symbolic link counts as taken, whether or not its target exists.
    if (QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("'%1' already exists").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("cannot create '%1': %2").arg(path, file.errorString());
        return false;
    }
    // After a short write, a failed flush or a failed sync, the partial file is closed and
    // removed.
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(&file)) {
        *error = QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // Copying the target's permissions onto the new file first lets the replacement keep the mode
    // of the file it replaces.
    if (QFile::exists(to))
        QFile::setPermissions(from, QFile::permissions(to));
#ifdef Q_OS_WIN
    const bool replaced = MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
        reinterpret_cast<const wchar_t *>(to.utf16()), MOVEFILE_REPLACE_EXISTING);
    if (!replaced)
        *error = QStringLiteral("cannot replace '%1' (error %2)").arg(to).arg(GetLastError());
#else
    const bool replaced
        = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    if (!replaced)
        *error = QStringLiteral("cannot replace '%1': %2")
                     .arg(to, QString::fromLocal8Bit(std::strerror(errno)));
#endif
    return replaced;
}
