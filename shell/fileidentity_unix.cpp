#include "fileidentity.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN

// A volume's serial number and the file's index on it, through an open handle.
FileIdentity identityOf(HANDLE handle)
{
    FileIdentity identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info)) {
        identity.valid = true;
        identity.device = info.dwVolumeSerialNumber;
        identity.node = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    return identity;
}

#else

FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.valid = true;
    identity.device = quint64(status.st_dev);
    identity.node = quint64(status.st_ino);
    return identity;
}

#endif

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    if (path.isEmpty())
        return FileIdentity();
#ifdef Q_OS_WIN
    // Backup semantics open a folder too; no access is asked, so an open file is no obstacle.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const FileIdentity identity = identityOf(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return identity;
#else
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileIdentity();
    return identityOf(status);
#endif
}

FileIdentity standardOutputIdentity()
{
#ifdef Q_OS_WIN
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    return GetFileType(handle) == FILE_TYPE_DISK ? identityOf(handle) : FileIdentity();
#else
    struct stat status;
    if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode))
        return FileIdentity();
    return identityOf(status);
#endif
}
