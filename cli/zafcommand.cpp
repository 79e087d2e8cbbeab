/*
 * Builds the icon-font file of a .prozaf project. runZaf reads the project argument and the
 * required -o, then loadAndGenerate runs the steps in order: load the project, refuse missing
 * pictures, refuse an output that would replace an input, and generate. Each step returns -1 to
 * let the next one run, so the first refusal ends the chain with its status. generate refuses key
 * or overlap conflicts before building the bytes and writing them. Decoder remarks are printed as
 * warnings only when the whole chain ends with ExitOk.
 */
#include "zafcommand.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include "commandline.h"
#include "damagereport.h"
#include "characterconflicts.h"
#include "zafdocument.h"
#include "zafprojectload.h"

namespace {

const char usageLine[] = "lumo zaf PROJECT.prozaf -o OUT.ZAF";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Builds the icon-font file of an icon-font project as the icon-font tool's generate "
        "command does. The project's pictures are read from the paths stored in it or, where "
        "they are not, by file name from the project's images folder; pictures found in "
        "neither place are named and nothing is written. Every font image must have unique "
        "keys and no overlapping characters; the first conflict found is reported and "
        "nothing is written."));
    parser->addPositionalArgument(QStringLiteral("project"),
        QStringLiteral("The icon-font project file (.prozaf)."), QStringLiteral("PROJECT.prozaf"));
    parser->addOption({ { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the icon-font file to <file> (required; - for standard output)."),
        QStringLiteral("file") });
}

QString place(const QPointF &position)
{
    // Coordinates use the default number formatting of QString::arg, for example "(12, 40.5)".
    return QStringLiteral("(%1, %2)").arg(position.x()).arg(position.y());
}

// The first key or overlap conflict of the project in words; empty when there is none.
QString conflictText(const FontImageRecords &images)
{
    // Key conflicts are looked for first, so when a project has both kinds only the key conflict
    // is reported.
    const CharacterConflict keys = findKeyConflict(images);
    if (keys.isValid())
        return QStringLiteral("font image %1: the characters at %2 and %3 both have the key 0x%4")
            .arg(keys.fontNumber)
            .arg(place(keys.first), place(keys.second))
            .arg(keys.key, 2, 16, QLatin1Char('0'));
    const CharacterConflict overlap = findOverlapConflict(images);
    if (overlap.isValid())
        return QStringLiteral("font image %1: the characters at %2 and %3 overlap")
            .arg(overlap.fontNumber)
            .arg(place(overlap.first), place(overlap.second));
    return QString();
}

int generate(const QString &command, const QString &project, const QString &output,
    const FontImageRecords &images)
{
    const QString conflict = conflictText(images);
    if (!conflict.isEmpty()) {
        printError(command, QStringLiteral("'%1': %2").arg(project, conflict));
        return ExitRefused;
    }
    // The records are converted to the writer's inputs; buildZaf can still refuse them after the
    // conflict checks pass.
    const ZafResult result = buildZaf(writerInputsOf(images));
    if (!result.ok()) {
        printError(
            command, QStringLiteral("'%1': %2").arg(project, zafRefusalText(result.refusal)));
        return ExitRefused;
    }
    QString error;
    // writeOutput is given the -o value as is, which the option help says may be - for standard
    // output.
    if (!writeOutput(output, result.bytes, &error)) {
        printError(command, QStringLiteral("cannot write '%1': %2").arg(output, error));
        return ExitRefused;
    }
    return ExitOk;
}

// The project file and every picture it names.
QVector<CommandInput> projectInputs(const QString &project, const FontImageRecords &images)
{
    QVector<CommandInput> inputs { { project, QStringLiteral("the project file") } };
    // Each font image adds its picture path, labelled with its number, so an output that would
    // replace any picture is refused.
    for (const auto &entry : images)
        inputs.append({ entry.second.file.filePath(),
            QStringLiteral("the picture of font image %1").arg(entry.second.number) });
    return inputs;
}

int loadAndGenerate(const QString &command, const QString &project, const QString &output)
{
    FontImageRecords images;
    int status = loadZafProject(command, project, &images);
    // Each later step runs only while the status is still negative; the first refusal is carried
    // through to the end.
    if (status < 0)
        status = refuseMissingPictures(
            command, QStringLiteral("'%1'").arg(project), missingFontPictures(images));
    if (status < 0)
        status = refuseOutputOverInput(command, output, projectInputs(project, images));
    if (status < 0)
        status = generate(command, project, output, images);
    return status;
}

} // namespace

int runZaf(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    QString project;
    if (const int status = oneArgument(parser, command, QStringLiteral("project file"), &project);
        status >= 0)
        return status;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty())
        return usageError(command, QStringLiteral("no output file given (-o OUT.ZAF)"));

    const DecoderRemarks remarks;
    const int status = loadAndGenerate(command, project, output);
    // On a refusal the gathered remarks are dropped, leaving only the refusal message.
    if (status == ExitOk)
        remarks.printAsWarnings(command);
    return status;
}
