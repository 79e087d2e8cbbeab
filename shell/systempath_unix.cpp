/*
 * Encodes through QFile::encodeName, as Qt's own file calls do.
 */
#include "systempath.h"

#include <QFile>

std::filesystem::path systemPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
