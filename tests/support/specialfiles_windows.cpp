/*
 * Makes the special files with the Win32 calls. FIFOs and endless devices are NotHere on every
 * call, and a hard link is Made or Failed. A symbolic link can also be NotHere when the system
 * does not let this user make one. Failures carry the numeric Windows error.
 */
#include "specialfiles.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

SpecialFile failure(DWORD error)
{
    return { SpecialFile::Failed, QStringLiteral("Windows error %1").arg(error) };
}

} // namespace

SpecialFile makeFifo(const QString &)
{
    return { SpecialFile::NotHere,
        QStringLiteral("Windows has no FIFOs among files: its named pipes live apart, in "
                       "\\\\.\\pipe\\") };
}

SpecialFile makeHardLink(const QString &target, const QString &link)
{
    // CreateHardLinkW takes the new link first and the existing target second.
    if (CreateHardLinkW(wide(link).c_str(), wide(target).c_str(), nullptr))
        return { SpecialFile::Made, QString() };
    return failure(GetLastError());
}

SpecialFile makeSymbolicLink(const QString &target, const QString &link)
{
    // Windows needs to know whether a link points to a folder. The target is resolved against the
    // link's folder, as a relative target would be, to find out.
    const bool folder = QFileInfo(QFileInfo(link).dir(), target).isDir();
    const DWORD flags = (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0)
        | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (!CreateSymbolicLinkW(wide(link).c_str(), wide(target).c_str(), flags)) {
        const DWORD error = GetLastError();
        // These errors are taken as the system not allowing this user to make links, so the row is
        // skipped rather than failed.
        if (error == ERROR_PRIVILEGE_NOT_HELD || error == ERROR_INVALID_PARAMETER
            || error == ERROR_CALL_NOT_IMPLEMENTED)
            return { SpecialFile::NotHere,
                QStringLiteral("this Windows lets the user make no symbolic links (they need "
                               "Developer Mode or the right to create them)") };
        return failure(error);
    }
    // Some systems report success and make nothing.
    if (GetFileAttributesW(wide(link).c_str()) == INVALID_FILE_ATTRIBUTES)
        return { SpecialFile::NotHere,
            QStringLiteral("this system reports symbolic links made but makes none") };
    return { SpecialFile::Made, QString() };
}

QString endlessDevice()
{
    return QString();
}

const char noEndlessDevice[] = "Windows has no device that reads without end among its file names";
