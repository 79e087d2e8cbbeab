/*
 * Provides helpers shared by the subcommands: argument parsing and help, usage and error messages,
 * writing output to a file or to standard output, refusing an output that would replace an input,
 * and strict decimal parsing. It also provides DecoderRemarks, which swaps Qt's message handler
 * for one that holds messages in a file-level list until the command prints them.
 */
#include "commandline.h"

#include "filebytes.h"
#include "fileidentity.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCommandLineParser>
#include <QRegularExpression>

void printError(const QString &command, const QString &message)
{
    std::fputs(qPrintable(command + QStringLiteral(": ") + message + QLatin1Char('\n')), stderr);
}

int usageError(const QString &command, const QString &message)
{
    printError(command, message);
    std::fputs(
        qPrintable(QStringLiteral("Try '%1 --help' for more information.\n").arg(command)), stderr);
    return ExitUsage;
}

void printHelp(const QCommandLineParser &parser, const QString &usage)
{
    // The parser names the program as it was started; a subcommand wants its own name.
    QString text = parser.helpText();
    // The first line of the parser's help is its usage line; everything up to the first newline is
    // replaced.
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: ") + usage);
    std::fputs(qPrintable(text), stdout);
}

QCommandLineOption addHelp(QCommandLineParser *parser)
{
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Displays this help."));
    parser->addOption(help);
    return help;
}

int parseSubcommand(QCommandLineParser &parser, const QString &command,
    const QStringList &arguments, const QString &usage)
{
    const QCommandLineOption help = addHelp(&parser);
    // The command is put first because the parser takes the first argument for the program's name
    // and skips it.
    if (!parser.parse(QStringList(command) + arguments))
        return usageError(command, parser.errorText());
    // Help is answered only after a successful parse, so an unknown option is a usage error even
    // when --help is given with it.
    if (parser.isSet(help)) {
        printHelp(parser, usage);
        return ExitOk;
    }
    return -1;
}

bool writeOutput(const QString &output, const QByteArray &bytes, QString *error)
{
    if (output != QLatin1String("-"))
        return writeWholeFile(output, bytes, error);
    // A short write and a failed flush both count as failure, with errno giving the reason.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

int refuseOutputOverInput(
    const QString &command, const QString &output, const QVector<CommandInput> &inputs)
{
    const bool toStandardOutput = output == QLatin1String("-");
    const FileIdentity target = toStandardOutput ? standardOutputIdentity() : fileIdentity(output);
    // When the output's identity cannot be found out, nothing is compared and the output is let
    // through.
    if (!target.valid)
        return -1;
    for (const CommandInput &input : inputs) {
        // Files are compared by identity, not by name, so a link or another path to an input is
        // caught.
        if (fileIdentity(input.path) != target)
            continue;
        printError(command,
            QStringLiteral("the output '%1' is %2 '%3', which it would replace; nothing is "
                           "written")
                .arg(toStandardOutput ? QStringLiteral("-") : output, input.what, input.path));
        return ExitRefused;
    }
    return -1;
}

bool flushStandardOutput(QString *error)
{
    // errno is cleared first, so a reason left over from an earlier call is not reported; when the
    // failure sets none, EIO is used.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
    return false;
}

bool parseDecimal(const QString &text, qint64 minimum, qint64 maximum, qint64 *value)
{
    // Allowing at most 18 digits keeps toLongLong within qint64, so the range check sees the true
    // value. "007" gives 7, while "+7", " 7" and "0x7" all fail.
    static const QRegularExpression decimal(QStringLiteral("\\A-?[0-9]{1,18}\\z"));
    if (!decimal.match(text).hasMatch())
        return false;
    const qint64 number = text.toLongLong();
    if (number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

int oneArgument(
    const QCommandLineParser &parser, const QString &command, const QString &what, QString *value)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(command, QStringLiteral("no %1 given").arg(what));
    if (positional.size() > 1)
        return usageError(
            command, QStringLiteral("unexpected argument '%1'").arg(positional.at(1)));
    *value = positional.constFirst();
    return -1;
}

namespace {

// The list and the handler to restore are shared by every DecoderRemarks at file level, so only
// one may be active at a time.
QStringList heldRemarks;
QtMessageHandler previousHandler = nullptr;

// Debug messages are dropped. Other non-fatal messages are held, each distinct text only once.
void holdRemark(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The program ends right after a fatal message: it cannot wait.
    if (type == QtFatalMsg)
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
    else if (type != QtDebugMsg && !heldRemarks.contains(message))
        heldRemarks.append(message);
}

} // namespace

DecoderRemarks::DecoderRemarks()
{
    // Remarks held by an earlier instance are cleared, so they are not printed again.
    heldRemarks.clear();
    previousHandler = qInstallMessageHandler(holdRemark);
}

DecoderRemarks::~DecoderRemarks()
{
    // Restores whichever handler was installed before, which need not be Qt's default.
    qInstallMessageHandler(previousHandler);
}

void DecoderRemarks::printAsWarnings(const QString &command) const
{
    for (const QString &remark : qAsConst(heldRemarks))
        printError(command, QStringLiteral("warning: ") + remark);
}
