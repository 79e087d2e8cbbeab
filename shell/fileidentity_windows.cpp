#include "fileidentity.h"

#include <windows.h>

#include "systempath.h"

namespace {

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

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    if (path.isEmpty())
        return FileIdentity();
    // Backup semantics open a folder too; no access is asked, so a file open elsewhere is no
    // obstacle.
    const HANDLE handle = CreateFileW(systemPath(path).c_str(), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const FileIdentity identity = identityOf(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return identity;
}

FileIdentity standardOutputIdentity()
{
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    return GetFileType(handle) == FILE_TYPE_DISK ? identityOf(handle) : FileIdentity();
}
