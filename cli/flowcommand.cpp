#include "flowcommand.h"

#include "commandline.h"

int runFlow(const QString &command, const QStringList &)
{
    printError(command, QStringLiteral("not built yet"));
    return ExitRefused;
}
