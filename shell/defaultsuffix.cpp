/*
 * Appends the suffix only when QFileInfo finds none; an empty path passes through unchanged.
 */
#include "defaultsuffix.h"

#include <QFileInfo>

QString withDefaultSuffix(const QString &path, const QString &suffix)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}
