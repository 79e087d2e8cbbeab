/*
 * Draws a sheet picture of an icon-font file. renderZafFile reads the bytes, confirms their
 * format, refuses an output that would replace the input, and then decodes the fonts. It narrows
 * them by --font and --key, draws the sheet, encodes it as PNG and writes it. Any refusal prints
 * one message and writes nothing, and decoder remarks are printed only after a successful write.
 */
#include "zafrendercommand.h"

#include <algorithm>

#include <QBuffer>
#include <QImageWriter>

#include "commandline.h"
#include "filebytes.h"
#include "zafdump.h"
#include "zafreader.h"
#include "zafsheet.h"

namespace {

QString hexKey(int key)
{
    // The prefix is added after toUpper, so key 10 gives "0x0A" rather than "0X0A".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0')).toUpper();
}

bool hasKey(const ZafFileFont &font, int key)
{
    return std::any_of(
        font.chars.begin(), font.chars.end(), [key](const ZafFileChar &c) { return c.key == key; });
}

// The fonts and characters asked for; empty with the reason in `why` when there are none.
QVector<ZafFileFont> chosenFonts(
    const QVector<ZafFileFont> &fonts, const QString &file, int font, int key, QString *why)
{
    QVector<ZafFileFont> chosen = fonts;
    // -1 (all fonts) passes this check; font 5 of a file with 3 fonts is refused as "has 3 fonts,
    // there is no font 5".
    if (font >= fonts.size()) {
        *why = QStringLiteral("'%1' has %2 fonts, there is no font %3")
                   .arg(file)
                   .arg(fonts.size())
                   .arg(font);
        return {};
    }
    if (font >= 0)
        chosen = { fonts.at(font) };
    // The key only has to appear in one chosen font; fonts without it stay in the list, and
    // drawZafSheet is given the key as well.
    if (key >= 0 && std::none_of(chosen.begin(), chosen.end(), [key](const ZafFileFont &f) {
            return hasKey(f, key);
        })) {
        *why = font >= 0 ? QStringLiteral("font %1 of '%2' has no character with the key %3")
                               .arg(font)
                               .arg(file, hexKey(key))
                         : QStringLiteral("no font of '%1' has a character with the key %2")
                               .arg(file, hexKey(key));
        return {};
    }
    return chosen;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // An empty result marks a failed encoding, which the caller refuses.
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace

int renderZafFile(
    const QString &command, const QString &file, const QString &output, int font, int key)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(file, &bytes, &error)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(file, error));
        return ExitRefused;
    }
    // The format is decided from the bytes and not the name, and the message points a touch
    // configuration file toward --pages.
    if (!isZafFile(bytes)) {
        printError(command,
            QStringLiteral("'%1' is not an icon-font file (.ZAF); a touch configuration file "
                           "needs --pages DIR")
                .arg(file));
        return ExitRefused;
    }
    // The output is checked against the input before any decoding work.
    if (const int status = refuseOutputOverInput(
            command, output, { { file, QStringLiteral("the icon-font file") } });
        status >= 0)
        return status;
    const DecoderRemarks remarks;
    const ZafFile zaf = readZaf(bytes);
    if (!zaf.ok()) {
        printError(command, QStringLiteral("'%1': %2").arg(file, zafReadRefusalText(zaf.refusal)));
        return ExitRefused;
    }
    // An empty selection always comes with a reason in `error`, which is printed as the refusal.
    const QVector<ZafFileFont> fonts = chosenFonts(zaf.fonts, file, font, key, &error);
    if (!error.isEmpty()) {
        printError(command, error);
        return ExitRefused;
    }
    const ZafSheet sheet = drawZafSheet(fonts, key);
    if (!sheet.ok()) {
        QString text = zafReadRefusalText(sheet.refusal);
        // Only a too-large sheet gets the hint, since narrowing the selection makes it smaller.
        if (sheet.refusal.problem == ZafReadProblem::SheetTooLarge)
            text += QStringLiteral("; choose fewer characters with --font or --key");
        printError(command, QStringLiteral("'%1': %2").arg(file, text));
        return ExitRefused;
    }
    const QByteArray sheetBytes = png(sheet.image);
    if (sheetBytes.isEmpty()) {
        printError(command, QStringLiteral("cannot encode the sheet of '%1' as PNG").arg(file));
        return ExitRefused;
    }
    if (!writeOutput(output, sheetBytes, &error)) {
        printError(command, QStringLiteral("cannot write '%1': %2").arg(output, error));
        return ExitRefused;
    }
    // Warnings come after the sheet is written, so a refused run prints only its refusal.
    remarks.printAsWarnings(command);
    return ExitOk;
}
