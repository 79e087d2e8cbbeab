/*
 * POSIX forms of the disk flush and the one-step replace, built on fsync and rename.
 */
#include "filecommit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>

#include <unistd.h>

bool syncToDisk(QFile *file)
{
    return ::fsync(file->handle()) == 0;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // The permissions are copied before the rename, because afterwards `from` no longer exists;
    // when `to` is new, `from` keeps its own.
    if (QFile::exists(to))
        QFile::setPermissions(from, QFile::permissions(to));
    const bool replaced
        = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    if (!replaced)
        *error = QStringLiteral("cannot replace '%1': %2")
                     .arg(to, QString::fromLocal8Bit(std::strerror(errno)));
    return replaced;
}
