/*
 * Implements lumo hmi, which reads a touch project file and writes its touch configuration bytes
 * to the output. runHmi checks the arguments, then writeConfig reads the file and stops on any
 * problem that checkTouchDocument reports. It then stops on any problem that buildHmiConfig
 * reports, refuses an output that is one of the inputs, and writes. Each refusal prints its
 * reason, and nothing is written then.
 */
#include "hmicommand.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "commandline.h"
#include "damagereport.h"
#include "filebytes.h"
#include "touchhmi.h"
#include "touchprojectcheck.h"

namespace {

const char usageLine[] = "lumo hmi PROJECT.hmi -o HmiConfig.bin";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Loads a touch project file (LMprj.hmi) and writes its touch configuration file: one "
        "16-byte record per touch area (page, left, top, right, bottom, jump page, animation "
        "page, command; big-endian), pages in ascending order, the topmost area of a page "
        "first, then the end mark FF FF. Every page picture must be found, where the project "
        "names it or by file name in the project's images folder; pictures found in neither "
        "place are named and nothing is written."));
    parser->addPositionalArgument(QStringLiteral("project"),
        QStringLiteral("The touch project file."), QStringLiteral("PROJECT.hmi"));
    parser->addOption({ { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the file to <file> (required; - for standard output)."),
        QStringLiteral("file") });
}

int writeConfig(const QString &command, const QString &project, const QString &output)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(project, &bytes, &error)) {
        printError(
            command, QStringLiteral("cannot read project file '%1': %2").arg(project, error));
        return ExitRefused;
    }
    // Areas the touch tool would read only in part, or with values it made up, are not the
    // project the user made.
    const ReadProblems problems = checkTouchDocument(bytes);
    if (!problems.isEmpty()) {
        printDamage(command, QStringLiteral("project file '%1'").arg(project), problems);
        return ExitRefused;
    }
    // Pictures are looked up relative to the folder that holds the project.
    const HmiConfigBuild build = buildHmiConfig(bytes, QFileInfo(project).absolutePath());
    // Each problem refuses with its own message; only None goes on to writing.
    switch (build.problem) {
    case HmiConfigBuild::Damaged:
        printError(command,
            QStringLiteral("project file '%1' is damaged at line %2, column %3: %4")
                .arg(project)
                .arg(build.line)
                .arg(build.column)
                .arg(build.error));
        return ExitRefused;
    case HmiConfigBuild::NoPages:
        printError(command,
            QStringLiteral("project file '%1' has no pages; no touch configuration file is "
                           "written")
                .arg(project));
        return ExitRefused;
    case HmiConfigBuild::MissingPictures:
        // Missing pictures are reported one line each, in the same words as other subcommands use.
        return refuseMissingPictures(
            command, QStringLiteral("project file '%1'").arg(project), build.missingPictures);
    case HmiConfigBuild::PageOutOfRange:
        printError(command,
            QStringLiteral("project file '%1': %2 No touch configuration file is written.")
                .arg(project, touchPageRefusalText(build.pages)));
        return ExitRefused;
    case HmiConfigBuild::None:
        break;
    }
    // The project and every picture it uses count as inputs, so an -o that names any of them is
    // refused before anything is written.
    QVector<CommandInput> inputs { { project, QStringLiteral("the project file") } };
    for (const QString &picture : build.pictures)
        inputs.append({ picture, QStringLiteral("a page picture of the project") });
    if (const int status = refuseOutputOverInput(command, output, inputs); status >= 0)
        return status;
    // Per the option's help, an output of '-' stands for standard output.
    if (!writeOutput(output, build.bytes, &error)) {
        printError(command, QStringLiteral("cannot write '%1': %2").arg(output, error));
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace

int runHmi(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    const QStringList positional = parser.positionalArguments();
    // Exactly one positional argument is taken: none is a usage error, and a second one is named
    // in the error.
    if (positional.isEmpty())
        return usageError(command, QStringLiteral("no project file given"));
    if (positional.size() > 1)
        return usageError(
            command, QStringLiteral("unexpected argument '%1'").arg(positional.at(1)));
    const QString output = parser.value(QStringLiteral("o"));
    // -o has no default, so leaving it out is a usage error rather than a guess at a file name.
    if (output.isEmpty())
        return usageError(command, QStringLiteral("no output file given (-o HmiConfig.bin)"));
    return writeConfig(command, positional.constFirst(), output);
}
