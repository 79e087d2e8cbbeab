#include "zafrendercommand.h"

#include "commandline.h"

int renderZafFile(const QString &command, const QString &file, const QString &, int, int)
{
    printError(command, QStringLiteral("cannot render '%1' yet").arg(file));
    return ExitRefused;
}
