/*
 * Windows forms of the disk flush and the replace, built on _commit and MoveFileExW.
 */
#include "filecommit.h"

#include <QFile>

#include <io.h>
#include <windows.h>

#include "systempath.h"

bool syncToDisk(QFile *file)
{
    return _commit(file->handle()) == 0;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    if (QFile::exists(to))
        QFile::setPermissions(from, QFile::permissions(to));
    const bool replaced
        = MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!replaced)
        *error = QStringLiteral("cannot replace '%1' (error %2)").arg(to).arg(GetLastError());
    return replaced;
}
