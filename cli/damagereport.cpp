/*
 * Prints the refusals for a damaged or incomplete project file on standard error through
 * printError, one line per problem or missing picture.
 */
#include "damagereport.h"

#include "commandline.h"
#include "picturepath.h"

void printDamage(const QString &command, const QString &file, const ReadProblems &problems)
{
    // At most ten lines: 25 problems give ten lines, then '15 more problems not shown'.
    constexpr int shown = 10;
    for (int i = 0; i < problems.size() && i < shown; ++i) {
        const ReadProblem &problem = problems.at(i);
        printError(command,
            QStringLiteral("%1 is damaged at line %2, column %3: %4")
                .arg(file)
                .arg(problem.line)
                .arg(problem.column)
                .arg(problem.text));
    }
    if (problems.size() > shown)
        printError(command,
            QStringLiteral("%1: %2 more problems not shown")
                .arg(file)
                .arg(problems.size() - shown));
}

int refuseMissingPictures(const QString &command, const QString &file, const QStringList &missing)
{
    for (const QString &name : missing)
        printError(command, QStringLiteral("%1: %2").arg(file, missingPictureText(name)));
    // An empty list prints nothing and returns -1, the caller's sign to go on.
    return missing.isEmpty() ? -1 : int(ExitRefused);
}
