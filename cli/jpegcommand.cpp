/*
 * Runs the `jpeg` subcommand: after the options are parsed and an output over the picture is
 * refused, `pictureKind` sends a JPEG to `copyJpeg` and any other accepted picture to `convert`.
 * `copyJpeg` reads the bytes once and checks size, structure and decoding in that order before
 * writing them unchanged. `convert` works through a temporary folder and prints the quality that
 * `convertPicture` reports. Every failure prints an error and returns ExitRefused. The verdict
 * line goes to standard error whenever the picture itself goes to standard output.
 */
#include "jpegcommand.h"

#include <cstdio>

#include <QBuffer>
#include <QCommandLineParser>
#include <QImageReader>
#include <QTemporaryDir>

#include "commandline.h"
#include "filebytes.h"
#include "glyphencoder.h"
#include "picturelimit.h"
#include "signalcleanup.h"
#include "zafwriter.h"

namespace {

const char usageLine[] = "lumo jpeg PICTURE -o OUT.jpg";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Encodes one picture as the icon-font tool stores it. A jpg or jpeg picture is copied "
        "unchanged; a bmp, gif, png or ico picture is flattened onto white and encoded as a "
        "baseline JPEG, lowering the quality from 100 until the file is at most 255999 bytes "
        "or the quality is 50. Prints the quality used, or 'copied'."));
    parser->addPositionalArgument(QStringLiteral("picture"),
        QStringLiteral("The picture (bmp, gif, png, ico, jpg or jpeg)."),
        QStringLiteral("PICTURE"));
    parser->addOption({ { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the JPEG to <file> (required; - for standard output, the quality "
                       "then\ngoes to standard error)."),
        QStringLiteral("file") });
}

// What makes `jpeg` no whole JPEG: empty, not starting with FF D8, or cut short. A
// progressive picture is a whole JPEG and is copied as the icon-font tool stores it,
// though the icon-font file cannot take it.
ZafProblem damage(const QByteArray &jpeg)
{
    // An empty or short array fails here too, so `jpegMarkerProblem` only ever sees bytes that
    // begin with the start marker.
    if (!jpeg.startsWith(QByteArrayLiteral("\xFF\xD8")))
        return ZafProblem::NoStartMarker;
    const ZafProblem problem = jpegMarkerProblem(jpeg);
    // NoFrameMarker is not counted as damage here; every other problem from the marker scan is
    // returned as it is.
    return problem == ZafProblem::NoFrameMarker ? ZafProblem::None : problem;
}

int copyJpeg(const QString &command, const QString &source, const QString &output)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(source, &bytes, &error)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(source, error));
        return ExitRefused;
    }
    // A buffer over the bytes already read lets QImageReader take the picture size from memory,
    // without opening the file a second time.
    QBuffer header(&bytes);
    header.open(QIODevice::ReadOnly);
    if (const QString problem = fileSizeProblem(source, QImageReader(&header).size());
        !problem.isEmpty()) {
        printError(command, problem);
        return ExitRefused;
    }
    if (const ZafProblem problem = damage(bytes); problem != ZafProblem::None) {
        printError(command,
            QStringLiteral("'%1' is refused: %2").arg(source, zafJpegProblemText(problem)));
        return ExitRefused;
    }
    // This runs only after the structural checks, so a decoder is never handed bytes that lack the
    // start marker.
    if (const QString problem = jpegDecodingProblem(source, bytes); !problem.isEmpty()) {
        printError(command, problem);
        return ExitRefused;
    }
    if (!writeOutput(output, bytes, &error)) {
        printError(command, QStringLiteral("cannot write '%1': %2").arg(output, error));
        return ExitRefused;
    }
    // With the picture on standard output, the verdict goes beside it.
    std::fputs("copied\n", output == QLatin1String("-") ? stderr : stdout);
    return ExitOk;
}

int convert(const QString &command, const QString &source, const QString &output)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        printError(command,
            QStringLiteral("cannot make a temporary folder: %1").arg(folder.errorString()));
        return ExitRefused;
    }
    const QString bmpName = QStringLiteral("temp.bmp");
    const QString jpegName = QStringLiteral("out.jpg");
    // The temporary names are handed to RemovedOnSignal for as long as this function runs.
    const RemovedOnSignal stopped(folder.path(), { bmpName, jpegName });
    const bool toStandardOutput = output == QLatin1String("-");
    // `convertPicture` needs a path, so for "-" the JPEG is first made inside the temporary folder
    // and then copied out.
    const QString target = toStandardOutput ? folder.filePath(jpegName) : output;
    const GlyphResult result = convertPicture(source, folder.filePath(bmpName), target);
    if (!result.stored()) {
        printError(command, result.error);
        return ExitRefused;
    }
    if (toStandardOutput) {
        QByteArray bytes;
        QString error;
        // Both steps share `error`, so the message names '-' whichever of the read or the write
        // failed.
        if (!readWholeFile(target, &bytes, &error) || !writeOutput(output, bytes, &error)) {
            printError(command, QStringLiteral("cannot write '-': %1").arg(error));
            return ExitRefused;
        }
    }
    std::fputs(
        qPrintable(result.qualityText() + QLatin1Char('\n')), toStandardOutput ? stderr : stdout);
    return ExitOk;
}

} // namespace

int runJpeg(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    // A status of zero or more means parsing already finished the run (help, or a usage error). A
    // negative status means go on.
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    QString source;
    if (const int status = onePicture(parser, command, &source); status >= 0)
        return status;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty())
        return usageError(command, QStringLiteral("no output file given (-o OUT.jpg)"));

    if (const int status
        = refuseOutputOverInput(command, output, { { source, QStringLiteral("the picture") } });
        status >= 0)
        return status;
    const PictureKind kind = pictureKind(source);
    if (kind != PictureKind::Refused) {
        // It is created before the copy or conversion, and its remarks are printed only when the
        // status is ExitOk, so a failed run shows its error alone.
        const DecoderRemarks remarks;
        const int status = kind == PictureKind::Copied ? copyJpeg(command, source, output)
                                                       : convert(command, source, output);
        if (status == ExitOk)
            remarks.printAsWarnings(command);
        return status;
    }
    // Reached only for PictureKind::Refused.
    printError(command,
        QStringLiteral("'%1' is refused: only bmp, gif, png, ico, jpg and jpeg pictures are "
                       "accepted")
            .arg(source));
    return ExitRefused;
}
