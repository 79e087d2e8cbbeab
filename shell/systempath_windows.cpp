#include "systempath.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

const QString longPathMark = QStringLiteral("\\\\?\\");

} // namespace

std::filesystem::path systemPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    // A folder's name must leave room for an 8.3 file name inside it.
    if (native.size() < MAX_PATH - 12 || native.startsWith(longPathMark))
        return std::filesystem::path(native.toStdWString());
    // Marked names are taken literally: no "..", no forward slashes, no relative names.
    const QString absolute
        = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (absolute.startsWith(QStringLiteral("\\\\")))
        return std::filesystem::path(
            (longPathMark + QStringLiteral("UNC\\") + absolute.mid(2)).toStdWString());
    return std::filesystem::path((longPathMark + absolute).toStdWString());
}
