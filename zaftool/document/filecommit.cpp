/*
 * Creates a file that must not exist yet and writes it through to disk, removing it again when any
 * write step fails.
 */
#include "filecommit.h"

#include <QFile>
#include <QFileInfo>

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // A link is refused as an existing name, even one whose target is gone.
    if (QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("'%1' already exists").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("cannot create '%1': %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(&file)) {
        *error = QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}
