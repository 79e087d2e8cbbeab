/*
 * Parses the arguments of lumo render and hands them to one of two renderers. With --pages the
 * file is treated as a touch configuration file and goes to renderTouchFile; otherwise it is
 * treated as an icon-font file and goes to renderZafFile with the chosen font and key. Each helper
 * returns a negative number to mean "go on" and a status of 0 or more to end the run with that
 * status, so every step returns at once on the first refusal.
 */
#include "rendercommand.h"

#include <QCommandLineParser>

#include "commandline.h"
#include "touchrendercommand.h"
#include "zafrendercommand.h"

namespace {

// Both forms of the command, handed to parseSubcommand for its usage text.
const char usageLine[] = "lumo render FILE.ZAF -o SHEET.png [--font N] [--key HEX]\n"
                         "       lumo render HmiConfig.bin --pages DIR -o OUTDIR";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Draws what a written file will show, reading the file alone. An icon-font file "
        "(.ZAF) gives one sheet: per font, every character cut out of its restored and "
        "decoded picture at its rectangle, its key in hexadecimal under it and its rotation "
        "centre marked. A touch configuration file with --pages gives one picture per page, "
        "the page picture with each touch area outlined and labelled with its jump page, "
        "pressed-look page and command."));
    parser->addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("The icon-font file or touch configuration file."), QStringLiteral("FILE"));
    parser->addOption({ { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("The sheet (PNG) for an icon-font file, the folder of page pictures for "
                       "a touch configuration file (required)."),
        QStringLiteral("file") });
    parser->addOption({ QStringLiteral("font"),
        QStringLiteral("Only font <n> of the icon-font file, counted from 0 in file order."),
        QStringLiteral("n") });
    parser->addOption({ QStringLiteral("key"),
        QStringLiteral("Only the characters of key <hex> (00 to FF)."), QStringLiteral("hex") });
    parser->addOption({ QStringLiteral("pages"),
        QStringLiteral("The folder of the page pictures, named by page number as the touch "
                       "project stores them."),
        QStringLiteral("dir") });
}

// A key as hexadecimal digits, with or without 0x.
bool parseKey(QString text, int *key)
{
    // A prefix in either case is stripped, so "0x1f", "0X1F" and "1f" all leave "1f".
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    // After the prefix is stripped, one or two digits must remain: "7" and "FF" pass, while "", a
    // bare "0x" and "100" are refused.
    if (text.isEmpty() || text.size() > 2)
        return false;
    bool ok = false;
    *key = text.toInt(&ok, 16);
    // toInt accepts a leading sign, so "-1" would otherwise parse to -1; refusing a sign keeps
    // every accepted key in 0 to 255.
    return ok && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-'));
}

} // namespace

int runRender(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    // A status of 0 or more ends the run with that status before any option is read.
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    QString file;
    if (const int status = oneArgument(parser, command, QStringLiteral("file"), &file); status >= 0)
        return status;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty())
        return usageError(command, QStringLiteral("no output given (-o)"));

    // --pages alone chooses the touch path; --font and --key only narrow an icon-font sheet, so
    // using them with it is refused rather than ignored.
    if (parser.isSet(QStringLiteral("pages"))) {
        if (parser.isSet(QStringLiteral("font")) || parser.isSet(QStringLiteral("key")))
            return usageError(command,
                QStringLiteral("--font and --key choose characters of an icon-font file, not "
                               "pages"));
        const QString pages = parser.value(QStringLiteral("pages"));
        // An explicitly empty value, as in --pages "", is refused here instead of being treated as
        // the current folder.
        if (pages.isEmpty())
            return usageError(command, QStringLiteral("no page folder given (--pages DIR)"));
        return renderTouchFile(command, file, pages, output);
    }

    // -1 means every font; a given value must lie in 0 to 1019, which also makes the int
    // conversion below exact.
    qint64 font = -1;
    if (parser.isSet(QStringLiteral("font"))
        && !parseDecimal(parser.value(QStringLiteral("font")), 0, 1019, &font))
        return usageError(command,
            QStringLiteral("--font takes a font's position in the file, 0 to 1019, not '%1'")
                .arg(parser.value(QStringLiteral("font"))));
    // -1 means every key; parseKey only yields 0 to 255.
    int key = -1;
    if (parser.isSet(QStringLiteral("key")) && !parseKey(parser.value(QStringLiteral("key")), &key))
        return usageError(command,
            QStringLiteral("--key takes a key in hexadecimal, 00 to FF, not '%1'")
                .arg(parser.value(QStringLiteral("key"))));
    return renderZafFile(command, file, output, int(font), key);
}
