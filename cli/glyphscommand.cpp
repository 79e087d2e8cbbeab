/*
 * Adds one font image to a project, made from an icon font or from SVG icons. runGlyphs parses the
 * options into an IconSheetRequest, first through readRequest and then through readLists for the
 * code points and key map. It then has makeIconSheet build the sheet and hands it to addToProject,
 * which locks the project, reads it, prepares the picture and commits the new document with its
 * files. Each step returns -1 to go on, or an exit status to stop with after printing its reason.
 * Standard output carries the font number and one line per character, and it is flushed only after
 * the addition succeeded.
 */
#include "glyphscommand.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "commandline.h"
#include "filebytes.h"
#include "iconfontrecord.h"
#include "iconsheet.h"
#include "projectaddition.h"
#include "zafdocument.h"
#include "zafprojectload.h"

namespace {

// The alternatives in parentheses and the bracketed options match the rules that readRequest
// enforces.
const char usageLine[] = "lumo glyphs (--font FILE --codepoints LIST | --svg FILE...) --size PX "
                         "[--colour RRGGBB] [--background RRGGBB] [--key-start HEX | --keymap "
                         "FILE] --add-to PROJECT.prozaf";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
        "Adds one font image to an icon-font project, made from an icon font at chosen code "
        "points or from SVG icons: one character each, laid out in a grid of 16 columns, "
        "with its key and its rotation centre in the middle. The picture is stored as every "
        "added picture is, under the next free font number. Code points the font lacks are "
        "reported and skipped. More than 256 characters, keys beyond FF or keys that "
        "collide are refused, and nothing is written then; so is a font or SVG file that does "
        "not load whole. The picture takes a name no file uses, and additions to one project "
        "wait for each other. Prints the font number, then one "
        "line 'key codepoint x y w h' per character (codepoint '-' for an SVG icon)."));
    // None of these options has a parser default: readRequest tests isSet for each one, so an
    // unset colour or background leaves the request's own value.
    parser->addOptions({
        { QStringLiteral("font"), QStringLiteral("The icon font (TTF, OTF, WOFF)."),
            QStringLiteral("file") },
        { QStringLiteral("codepoints"),
            QStringLiteral("The code points of the font, e.g. '0xF000-0xF0FF, 0xE001'."),
            QStringLiteral("list") },
        { QStringLiteral("svg"),
            QStringLiteral("SVG icons: files or folders (all their .svg files), here and after "
                           "the options."),
            QStringLiteral("file") },
        { QStringLiteral("size"),
            QStringLiteral("The font's pixel size, or the side of an SVG icon's square (1 to "
                           "1024)."),
            QStringLiteral("px") },
        { QStringLiteral("colour"), QStringLiteral("The glyphs' colour (default FFFFFF)."),
            QStringLiteral("RRGGBB") },
        { QStringLiteral("background"), QStringLiteral("The background (default 000000)."),
            QStringLiteral("RRGGBB") },
        { QStringLiteral("key-start"),
            QStringLiteral("Keys from this one on, in the order of the characters (default 00 "
                           "for a font; SVG files without it take the hexadecimal number at "
                           "the start of their names, as 41-home.svg takes 41)."),
            QStringLiteral("hex") },
        { QStringLiteral("keymap"),
            QStringLiteral("With a font: a file of 'codepoint key' lines giving each key."),
            QStringLiteral("file") },
        { QStringLiteral("add-to"),
            QStringLiteral("The project to add to; a new one is made, with its picture "
                           "folder, when the file does not exist."),
            QStringLiteral("PROJECT.prozaf") },
    });
    // Positional files are taken only with --svg; readRequest refuses them otherwise and appends
    // them after the --svg values.
    parser->addPositionalArgument(QStringLiteral("svg files"), QStringLiteral("More SVG icons."),
        QStringLiteral("[FILE...]"));
}

bool readColour(const QString &text, QColor *colour)
{
    // Exactly six characters are required, so '#FFFFFF' or 'FFF' is refused.
    if (text.size() != 6)
        return false;
    bool ok = false;
    // Base 16: 'FF8000' gives 0xFF8000, which fromRgb reads as red FF, green 80, blue 00; any
    // character that is not a hex digit fails.
    const uint value = text.toUInt(&ok, 16);
    // On failure the colour is left as it was.
    if (ok)
        *colour = QColor::fromRgb(value);
    return ok;
}

// The SVG files given, a folder standing for its .svg files in name order.
QStringList svgFiles(const QStringList &given)
{
    QStringList files;
    for (const QString &path : given) {
        // Anything that is not a folder is kept as given, a path that does not exist included.
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        const QDir folder(path);
        // Only the folder's own files matching *.svg are taken, sorted by name, so that order also
        // sets the order of the characters.
        for (const QString &name :
            folder.entryList({ QStringLiteral("*.svg") }, QDir::Files, QDir::Name))
            files.append(folder.filePath(name));
    }
    return files;
}

// The request the options describe, or the usage error's exit status.
int readRequest(const QCommandLineParser &parser, const QString &command, IconSheetRequest *request)
{
    const bool font = parser.isSet(QStringLiteral("font"));
    const bool svg = parser.isSet(QStringLiteral("svg"));
    // One test catches both cases: neither option given, and both given.
    if (font == svg)
        return usageError(command, QStringLiteral("give either --font or --svg"));
    // Refuses --codepoints without --font as well as --font without --codepoints.
    if (font != parser.isSet(QStringLiteral("codepoints")))
        return usageError(command, QStringLiteral("--font and --codepoints go together"));
    if (!svg && !parser.positionalArguments().isEmpty())
        return usageError(command, QStringLiteral("files are taken only with --svg"));
    // A key map pairs code points with keys, so SVG icons cannot use one.
    if (svg && parser.isSet(QStringLiteral("keymap")))
        return usageError(command, QStringLiteral("--keymap is for a font's code points"));
    if (parser.isSet(QStringLiteral("keymap")) && parser.isSet(QStringLiteral("key-start")))
        return usageError(command, QStringLiteral("give either --key-start or --keymap"));
    if (!parser.isSet(QStringLiteral("size")))
        return usageError(command, QStringLiteral("no size given (--size PX)"));
    if (!parser.isSet(QStringLiteral("add-to")))
        return usageError(command, QStringLiteral("no project given (--add-to PROJECT.prozaf)"));
    bool sizeRead = false;
    // Only that the text is an integer is checked here.
    request->size = parser.value(QStringLiteral("size")).toInt(&sizeRead);
    if (!sizeRead)
        return usageError(command, QStringLiteral("--size takes a number of pixels"));
    if (parser.isSet(QStringLiteral("colour"))
        && !readColour(parser.value(QStringLiteral("colour")), &request->colour))
        return usageError(command, QStringLiteral("--colour takes RRGGBB"));
    if (parser.isSet(QStringLiteral("background"))
        && !readColour(parser.value(QStringLiteral("background")), &request->background))
        return usageError(command, QStringLiteral("--background takes RRGGBB"));
    if (parser.isSet(QStringLiteral("key-start"))) {
        bool ok = false;
        QString start = parser.value(QStringLiteral("key-start"));
        // '0x41' and '41' both give 0x41; the prefix is stripped before the length check, so it
        // does not count toward the two digits.
        if (start.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            start = start.mid(2);
        request->keys.start = start.toInt(&ok, 16);
        // '041' is refused for its length even though its value fits. '-1' has two characters and
        // parses to -1 in base 16, so the sign test is what refuses it.
        if (!ok || start.size() > 2 || request->keys.start < 0)
            return usageError(command, QStringLiteral("--key-start takes a key 00 to FF"));
    } else if (svg) {
        request->keys.kind = IconKeys::Kind::FileName;
    }
    if (font) {
        request->fontFile = parser.value(QStringLiteral("font"));
    } else {
        // The --svg values come first, then the positional files, and svgFiles expands each folder
        // among them.
        request->svgFiles
            = svgFiles(parser.values(QStringLiteral("svg")) + parser.positionalArguments());
    }
    return -1;
}

// What the request needs from files besides the font or the icons: the code points and the
// key map. Refusals are printed; returns -1 when all was read.
int readLists(const QCommandLineParser &parser, const QString &command, IconSheetRequest *request)
{
    QString error;
    // readRequest sets fontFile only for a font request, so code points are parsed just then.
    if (!request->fontFile.isEmpty()
        && !parseCodePoints(
            parser.value(QStringLiteral("codepoints")), &request->codePoints, &error)) {
        printError(command, QStringLiteral("--codepoints: %1").arg(error));
        return ExitRefused;
    }
    // readRequest has already refused a key map given with --svg or with --key-start, so a map
    // read here belongs to a font.
    if (!parser.isSet(QStringLiteral("keymap")))
        return -1;
    const QString file = parser.value(QStringLiteral("keymap"));
    QByteArray text;
    if (!readWholeFile(file, &text, &error)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(file, error));
        return ExitRefused;
    }
    if (!parseKeyMap(text, &request->keys.map, &error)) {
        printError(command, QStringLiteral("'%1': %2").arg(file, error));
        return ExitRefused;
    }
    // The kind is switched only after the whole map parsed, so a refused map leaves the kind that
    // readRequest set.
    request->keys.kind = IconKeys::Kind::Map;
    return -1;
}

// Standard output: the font number, then for each character its key as two uppercase hex digits
// (0x41 prints '41'), its code point, and the x, y, width and height of its rectangle in the
// picture.
void printCharacters(int number, const IconSheet &sheet)
{
    std::printf("%d\n", number);
    for (const IconCharacter &character : sheet.characters) {
        // An SVG character carries its file name; a font character has none and shows its code
        // point instead.
        const QString codePoint
            = character.file.isEmpty() ? codePointText(character.codePoint) : QStringLiteral("-");
        std::printf("%02X %s %d %d %d %d\n", character.key, qPrintable(codePoint),
            character.rect.x(), character.rect.y(), character.rect.width(),
            character.rect.height());
    }
}

// The project as it is on disk: `read` holds its bytes, `existed` whether there is one.
int readProject(const QString &command, const QString &project, FontImageRecords *images,
    bool *existed, QByteArray *read)
{
    *existed = QFileInfo::exists(project);
    // A project that does not exist is no error: `read` stays empty and the addition makes a new
    // project.
    if (!*existed)
        return -1;
    QString error;
    if (!readWholeFile(project, read, &error)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(project, error));
        return ExitRefused;
    }
    // `read` keeps the bytes as they were before the addition; addToProject passes them, with
    // `existed`, to commit.
    return loadZafProject(command, project, images);
}

int addToProject(const QString &command, const QString &project, const IconSheet &sheet)
{
    FontImageRecords images;
    // The lock is taken before the project is read, so another addition to the same project cannot
    // change it between this read and the commit.
    ProjectAddition addition(project);
    QString error;
    if (!addition.lock(&error)) {
        printError(command, error);
        return ExitRefused;
    }
    bool existed = false;
    QByteArray read;
    if (const int status = readProject(command, project, &images, &existed, &read); status >= 0)
        return status;
    // This runs after the read because it needs the project's images; each file it removes gets a
    // warning.
    for (const QString &file : addition.removeLeftovers(images))
        printError(command,
            QStringLiteral("warning: removed '%1', left by an addition that was stopped")
                .arg(file));
    const GlyphFolders folders = GlyphFolders::forProject(QFileInfo(project).absolutePath());
    // The number and picture path chosen here depend on the pictures the project already holds.
    const PreparedIconFontImage prepared = prepareIconFontImage(picturesOf(images), folders, sheet);
    if (!prepared.ok()) {
        printError(command, QStringLiteral("'%1': %2").arg(project, prepared.error));
        return ExitRefused;
    }
    // Deferred: `images` changes and the document is built only when this lambda runs, so a
    // refusal before that point leaves `images` as it was read.
    const auto document = [&] {
        addPreparedIconFontImage(&images, prepared, sheet);
        return zafDocument(images, QFileInfo(project).absolutePath());
    };
    // The files the addition makes (the picture, the conversion's JPEG and BMP, and the temporary
    // BMP) are handed to commit.
    const ProjectAddition::Files files = { prepared.picturePath, prepared.conversion.loop.jpeg,
        folders.temporaryBmp(), prepared.conversion.bmp };
    QString warning;
    if (!addition.commit(existed, read, document, files, &error, &warning)) {
        printError(command, error);
        return ExitRefused;
    }
    // A warning from commit is printed but does not turn success into failure.
    if (!warning.isEmpty())
        printError(command, QStringLiteral("warning: %1").arg(warning));
    // The listing is printed only after commit succeeded, so the number shown is one that the
    // project holds.
    printCharacters(prepared.number, sheet);
    return ExitOk;
}

} // namespace

int runGlyphs(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    IconSheetRequest request;
    // The order matters: readLists relies on the fontFile that readRequest sets.
    if (const int status = readRequest(parser, command, &request); status >= 0)
        return status;
    if (const int status = readLists(parser, command, &request); status >= 0)
        return status;
    const IconSheet sheet = makeIconSheet(request);
    if (!sheet.ok()) {
        printError(command, sheet.refusal);
        return ExitRefused;
    }
    // Code points that the font lacks do not stop the run; the sheet holds the rest, and all of
    // the missing ones are named on one line.
    if (!sheet.missing.isEmpty()) {
        QStringList names;
        for (uint codePoint : sheet.missing)
            names.append(codePointText(codePoint));
        printError(command,
            QStringLiteral("warning: the font has no glyph for %1; skipped")
                .arg(names.join(QLatin1String(", "))));
    }
    const int status = addToProject(command, parser.value(QStringLiteral("add-to")), sheet);
    if (status == ExitOk) {
        QString error;
        // The listing went through printf's buffer; if it cannot be flushed, the run ends refused
        // even though the project was written.
        if (!flushStandardOutput(&error)) {
            printError(command, QStringLiteral("cannot write standard output: %1").arg(error));
            return ExitRefused;
        }
    }
    return status;
}
