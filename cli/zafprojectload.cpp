#include "zafprojectload.h"

#include <QFileInfo>

#include "commandline.h"
#include "damagereport.h"
#include "filebytes.h"
#include "zafdocument.h"
#include "zafprojectcheck.h"

int loadZafProject(const QString &command, const QString &project, FontImageRecords *images)
{
    QByteArray document;
    QString readError;
    if (!readWholeFile(project, &document, &readError)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(project, readError));
        return ExitRefused;
    }
    // A file that the window would read only in part, or with values it made up, is not
    // the project the user made.
    const ReadProblems problems = checkZafDocument(document);
    if (!problems.isEmpty()) {
        printDamage(command, QStringLiteral("'%1'").arg(project), problems);
        return ExitRefused;
    }
    const ZafProjectError error
        = readZafDocument(document, QFileInfo(project).absolutePath(), images);
    if (error.sound)
        return -1;
    printError(command,
        QStringLiteral("'%1' is damaged at line %2, column %3: %4")
            .arg(project)
            .arg(error.line)
            .arg(error.column)
            .arg(error.text));
    return ExitRefused;
}
