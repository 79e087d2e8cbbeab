/*
 * Gives file identities on Unix from stat data, the device and inode numbers, read through stat
 * for a path (symbolic links followed) or through fstat for standard output.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.valid = true;
    identity.device = quint64(status.st_dev);
    identity.node = quint64(status.st_ino);
    return identity;
}

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    if (path.isEmpty())
        return FileIdentity();
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileIdentity();
    return identityOf(status);
}

FileIdentity standardOutputIdentity()
{
    struct stat status;
    // Only a regular file counts, so a terminal or pipe on standard output gives an invalid
    // identity.
    if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode))
        return FileIdentity();
    return identityOf(status);
}
