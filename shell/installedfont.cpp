/*
 * Reads the whole file the system picks for a font; a read failure's reason is dropped and empty
 * bytes returned.
 */
#include "installedfont.h"

#include "filebytes.h"

QByteArray installedFontBytes(const QString &family, bool bold, bool italic)
{
    const QString file = installedFontFile(family, bold, italic);
    QByteArray bytes;
    QString error;
    if (file.isEmpty() || !readWholeFile(file, &bytes, &error))
        return QByteArray();
    return bytes;
}
