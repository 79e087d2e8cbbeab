#include "touchrendercommand.h"

#include "commandline.h"

int renderTouchFile(const QString &command, const QString &file, const QString &, const QString &)
{
    printError(command, QStringLiteral("cannot render '%1' yet").arg(file));
    return ExitRefused;
}
