/*
 * Entry point of lumo. It first builds the Qt application class that the named subcommand needs,
 * then installs the English catalogues for the format libraries and refuses arguments that cannot
 * be decoded. The second argument is then looked up in the subcommand table, and its run function
 * receives the remaining arguments. An empty call, or one whose second argument starts with '-',
 * goes to lumo's own help and version parser instead. After a subcommand returns, standard output
 * is flushed, and a flush failure turns ExitOk into ExitRefused.
 */
#include <cstdio>
#include <memory>
#include <new>

#include <QCommandLineParser>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include "checkcommand.h"
#include "commandline.h"
#include "consoleencoding.h"
#include "dumpcommand.h"
#include "flowcommand.h"
#include "glyphscommand.h"
#include "hmicommand.h"
#include "jpegcommand.h"
#include "kpxbuilder.h"
#include "kpxcommand.h"
#include "rendercommand.h"
#include "scancommand.h"
#include "zafcommand.h"
#include "zafwriter.h"

namespace {

// Every subcommand of lumo; a new one is one more row here.
const Subcommand subcommands[] = {
    { "kpx", "Build a start-up configuration file (.KPX).", runKpx },
    { "jpeg", "Encode one picture as the icon-font tool stores it.", runJpeg },
    { "scan", "Print the glyph rectangles found in one picture.", runScan },
    { "zaf", "Build the icon-font file (.ZAF) of an icon-font project.", runZaf,
        SubcommandNeeds::Gui },
    { "hmi", "Build the touch configuration file of a touch project.", runHmi,
        SubcommandNeeds::Scenes },
    { "dump", "Print the fields of a .ZAF, .KPX or touch configuration file.", runDump },
    { "glyphs", "Add a font image made from an icon font or SVG icons to a project.", runGlyphs,
        SubcommandNeeds::Gui },
    { "render", "Draw the characters of a .ZAF file or the pages of a touch file.", runRender,
        SubcommandNeeds::Scenes },
    { "flow", "Draw the page graph of a touch project or touch configuration file.", runFlow,
        SubcommandNeeds::Scenes },
    { "check", "Find what breaks the screen in projects and files, before the module does.",
        runCheck, SubcommandNeeds::Scenes },
};

// A linear, case-sensitive search that returns the first row with that exact name, or nullptr.
const Subcommand *findSubcommand(const QString &name)
{
    for (const Subcommand &subcommand : subcommands) {
        if (name == QLatin1String(subcommand.name))
            return &subcommand;
    }
    return nullptr;
}

// The field width of -8 pads each name on the right to eight characters, so "kpx" prints as "  kpx
// Build…" and the summaries line up.
QString description()
{
    QString text = QStringLiteral("The Lumo resource tools on the command line.\n\nSubcommands:\n");
    for (const Subcommand &subcommand : subcommands)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QLatin1String(subcommand.name), -8)
                    .arg(QLatin1String(subcommand.summary));
    text += QStringLiteral("\nRun 'lumo SUBCOMMAND --help' for the options of a subcommand.");
    return text;
}

// Only the options of lumo itself: no subcommand word came first.
int runWithoutSubcommand(const QStringList &arguments)
{
    // Errors here are reported under plain "lumo", since no subcommand was chosen.
    const QString command = QStringLiteral("lumo");
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    const QCommandLineOption help = addHelp(&parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("subcommand"),
        QStringLiteral("The subcommand to run, then its options."),
        QStringLiteral("SUBCOMMAND [options]"));
    if (!parser.parse(arguments))
        return usageError(command, parser.errorText());
    // Help is checked before version, so `--help --version` prints help.
    if (parser.isSet(help)) {
        printHelp(parser, QStringLiteral("lumo [--help | --version] SUBCOMMAND [options]"));
        return ExitOk;
    }
    if (parser.isSet(version)) {
        std::fputs(
            qPrintable(QStringLiteral("lumo %1\n").arg(QCoreApplication::applicationVersion())),
            stdout);
        return ExitOk;
    }
    // This is reached, for example, by "lumo -- kpx", where "--" makes the subcommand word a
    // positional argument.
    if (!parser.positionalArguments().isEmpty())
        return usageError(command,
            QStringLiteral("unknown subcommand '%1'")
                .arg(parser.positionalArguments().constFirst()));
    return usageError(command, QStringLiteral("no subcommand given"));
}

// Fonts, pictures and scenes need a GUI application; lumo never shows a window, so it needs
// no display either.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    // The application does not exist yet, so argv[1] is decoded by hand. An unknown name, or no
    // name, falls back to SubcommandNeeds::Core.
    const Subcommand *subcommand
        = argc >= 2 ? findSubcommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    const SubcommandNeeds needs = subcommand ? subcommand->needs : SubcommandNeeds::Core;
    if (needs == SubcommandNeeds::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Set before the GUI application is constructed, since the platform is chosen during
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's start-up remarks (a missing runtime folder, say) are not lumo's output.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::unique_ptr<QCoreApplication> application;
    if (needs == SubcommandNeeds::Scenes)
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QGuiApplication>(argc, argv);
    // The previous handler is restored once construction is done, so the subcommands' own messages
    // are shown again.
    qInstallMessageHandler(previous);
    return application;
}

} // namespace

int main(int argc, char **argv)
{
    // Held for the whole of main, around every output lumo writes.
    const ConsoleEncoding console;
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_VERSION));
    // The format libraries word their refusals in the tools' Chinese; lumo speaks English.
    QTranslator zafWords;
    QTranslator kpxWords;
    // The translators are locals of main, so they outlive every subcommand. Each one is installed
    // only when its catalogue loaded.
    if (loadZafWriterCommandLineCatalogue(&zafWords))
        QCoreApplication::installTranslator(&zafWords);
    if (loadKpxBuilderCommandLineCatalogue(&kpxWords))
        QCoreApplication::installTranslator(&kpxWords);

    const QStringList arguments = QCoreApplication::arguments();
    // Checked before any argument is used. When the subcommand word itself is known, the error is
    // reported under "lumo NAME".
    if (const QString problem = undecodableArgumentProblem(argc, argv); !problem.isEmpty()) {
        const Subcommand *subcommand = findSubcommand(arguments.value(1));
        printError(subcommand ? QStringLiteral("lumo ") + arguments.at(1) : QStringLiteral("lumo"),
            problem);
        return ExitRefused;
    }
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-')))
        return runWithoutSubcommand(arguments);
    const QString name = arguments.at(1);
    const Subcommand *subcommand = findSubcommand(name);
    if (!subcommand)
        return usageError(
            QStringLiteral("lumo"), QStringLiteral("unknown subcommand '%1'").arg(name));
    const QString command = QStringLiteral("lumo ") + name;
    int status = ExitRefused;
    try {
        // `mid(2)` drops the program name and the subcommand word.
        status = subcommand->run(command, arguments.mid(2));
    } catch (const std::bad_alloc &) {
        // Outputs are written whole once everything is made: running out before writes nothing.
        printError(command, QStringLiteral("out of memory"));
        return ExitRefused;
    }
    QString error;
    // The flush runs even after a failed subcommand; in that case the subcommand's own status is
    // kept.
    if (!flushStandardOutput(&error)) {
        printError(command, QStringLiteral("cannot write standard output: %1").arg(error));
        return status == ExitOk ? ExitRefused : status;
    }
    return status;
}
