/*
 * Runs lumo check: each named input is read and classified, checked alone, and then every KPX file
 * is checked against every touch file. All findings go to standard output together. An input that
 * could only be taken for a variable file, yet declares no records, gets an extra "not recognised"
 * error. The exit status is ExitRefused when any finding is an error, when --werror is set and
 * there is any finding at all, or when standard output cannot be written; otherwise it is ExitOk.
 */
#include "checkcommand.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QFileInfo>

#include "checkinputs.h"
#include "commandline.h"
#include "kpxcheck.h"

namespace {

const char usageLine[] = "lumo check INPUT... [--start N] [--werror] [--format text|json]";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Checks icon-font projects (.prozaf), touch projects (.hmi), touch configuration "
        "files (HmiConfig.bin, the 13 file), variable files (the 14 file) and KPX files, "
        "alone and against each other, for what builds but breaks the screen. Prints one "
        "finding per line: 'error|warning FILE: WHERE: MESSAGE'. An error is what the tools "
        "refuse to build or read; a warning builds but shows wrong on the module. Exits 0 "
        "without errors, 1 with an error (or a warning under --werror)."));
    parser->addPositionalArgument(QStringLiteral("inputs"),
        QStringLiteral("The projects and files to check, in any mix."), QStringLiteral("INPUT..."));
    parser->addOption({ QStringLiteral("start"),
        QStringLiteral("The page the module shows at power-on (default 0)."),
        QStringLiteral("n") });
    parser->addOption({ QStringLiteral("werror"),
        QStringLiteral("Treat warnings as errors for the exit status.") });
    parser->addOption({ QStringLiteral("format"),
        QStringLiteral("text (default), or json: one JSON object per finding and line."),
        QStringLiteral("text|json") });
}

// Whether the variable file `bytes` declares any variable record for a page.
bool declaresVariableRecords(const QByteArray &bytes)
{
    // Bytes 8 and 9 hold the highest page, big-endian; a file too short to hold them declares
    // nothing.
    if (bytes.size() < 10)
        return false;
    const int highestPage = quint8(bytes.at(8)) << 8 | quint8(bytes.at(9));
    // There is one 4-byte entry per page from offset 16, for pages 0 to highestPage inclusive, cut
    // off at the end of the file. With highestPage 2, the bytes at 16, 20 and 24 are tested, and
    // any non-zero one counts as a record.
    for (qint64 entry = 16; entry < bytes.size() && entry <= 16 + 4 * qint64(highestPage);
         entry += 4) {
        if (bytes.at(int(entry)) != 0)
            return true;
    }
    return false;
}

// A file taken for a variable file only because it is nothing else, and declaring no
// record (all zeros, say), is most likely no file lumo check knows: said, not passed over.
Findings unrecognised(const CheckInput &input)
{
    // Only a variable-file guess is questioned here. A file named like the 14 file, one under 10
    // bytes, or one with a record gets no error from this check and goes on to the usual
    // variable-file checks.
    if (input.kind != CheckInput::VariableFile || input.bytes.size() < 10
        || QFileInfo(input.name).fileName().startsWith(QLatin1String("14"))
        || declaresVariableRecords(input.bytes))
        return {};
    Finding finding;
    finding.severity = Finding::Error;
    finding.file = input.name;
    finding.message = QStringLiteral(
        "not recognised: it is no project, no icon-font, KPX or touch configuration file, "
        "and read as a variable file it declares no variable records; nothing is checked");
    return { finding };
}

// A KPX file is checked against every touch file given with it.
Findings crossChecks(const QVector<CheckInput> &inputs)
{
    Findings findings;
    // Pairs every KPX input with every touch-file input, so two KPX files and three touch files
    // give six checks; inputs of other kinds take no part.
    for (const CheckInput &kpx : inputs) {
        if (kpx.kind != CheckInput::KpxFile)
            continue;
        for (const CheckInput &touch : inputs) {
            if (touch.kind == CheckInput::TouchFile)
                findings += checkKpxTouchRecords(kpx.bytes, kpx.name, touch.bytes, touch.name);
        }
    }
    return findings;
}

// A control character in a name (a picture path holding a line break, say) would break a
// finding over lines, and could forge one: it is written as an escape, "\n" or "\x1b".
QString escapedControls(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line
            && category != QChar::Separator_Paragraph)
            escaped += c;
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c.unicode() < 0x100)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}

// One finding on one line, however it is worded.
QByteArray findingLine(const Finding &finding, bool json)
{
    // JSON findings are handed to findingJson as they are; only the text form is escaped here.
    if (json)
        return findingJson(finding);
    // This is a copy, so the caller's finding keeps its unescaped file, place and message.
    Finding shown = finding;
    shown.file = escapedControls(finding.file);
    shown.where = escapedControls(finding.where);
    shown.message = escapedControls(finding.message);
    return findingText(shown).toUtf8();
}

bool printFindings(const Findings &findings, bool json, QString *error)
{
    // All lines are gathered first and written with one fwrite. A failed write sets the stream's
    // error indicator, which flushStandardOutput then reports.
    QByteArray text;
    for (const Finding &finding : findings) {
        text += findingLine(finding, json);
        text += '\n';
    }
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return flushStandardOutput(error);
}

} // namespace

int runCheck(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    // A non-negative result is an exit status that is already settled: either help was shown or
    // the arguments did not parse.
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    const QStringList names = parser.positionalArguments();
    if (names.isEmpty())
        return usageError(command, QStringLiteral("no input given"));
    qint64 start = 0;
    // Only decimal numbers from 0 to 65535 are taken; the value is later passed on as an int page
    // number.
    if (parser.isSet(QStringLiteral("start"))
        && !parseDecimal(parser.value(QStringLiteral("start")), 0, 65535, &start))
        return usageError(command,
            QStringLiteral("--start takes a page number from 0 to 65535, not '%1'")
                .arg(parser.value(QStringLiteral("start"))));
    const QString format = parser.value(QStringLiteral("format"));
    // With no --format given, the findings are printed as text.
    if (!format.isEmpty() && format != QLatin1String("text") && format != QLatin1String("json"))
        return usageError(
            command, QStringLiteral("--format takes text or json, not '%1'").arg(format));

    // A picture the decoders remark on is a finding of its own; their words name no file.
    const DecoderRemarks remarks;
    QVector<CheckInput> inputs;
    Findings findings;
    // Inputs are read and checked alone in the order given, so the findings of each input stay
    // together and come before all cross checks.
    for (const QString &name : names) {
        inputs.append(readCheckInput(name));
        findings += unrecognised(inputs.last());
        findings += checkInputAlone(inputs.last(), int(start));
    }
    findings += crossChecks(inputs);

    QString error;
    // A failure to write standard output ends the run with ExitRefused, whatever the findings
    // were.
    if (!printFindings(findings, format == QLatin1String("json"), &error)) {
        printError(command, QStringLiteral("cannot write standard output: %1").arg(error));
        return ExitRefused;
    }
    // Under --werror a finding of any severity fails the run; without it, only errors do.
    const bool failed
        = hasErrors(findings) || (parser.isSet(QStringLiteral("werror")) && !findings.isEmpty());
    return failed ? ExitRefused : ExitOk;
}
