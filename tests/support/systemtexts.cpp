/*
 * Opens a name inside a new, empty temporary folder, which cannot exist, and returns Qt's error
 * text. The folder case names a file under a missing subfolder.
 */
#include "systemtexts.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString openingError(const QString &name)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadOnly);
    return file.errorString();
}

} // namespace

QString missingFileText()
{
    return openingError(QStringLiteral("missing.bin"));
}

QString missingFolderText()
{
    return openingError(QStringLiteral("missing/file.bin"));
}
