#include "flowcommand.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QFont>
#include <QSvgGenerator>

#include "commandline.h"
#include "drawnpicture.h"
#include "flowpicture.h"
#include "pageflow.h"
#include "pagepicture.h"
#include "pagescene.h"
#include "touchareas.h"
#include "touchinput.h"

namespace {

const char usageLine[]
    = "lumo flow (PROJECT.hmi | HmiConfig.bin) -o FLOW.(dot|svg|png) [--start N]";

// Wrapped by hand: the parser prints the description as it stands.
const char description[]
    = "Draws how the module moves between the pages of a touch project (LMprj.hmi) or\n"
      "touch configuration file (HmiConfig.bin): one box per page, a solid arrow per\n"
      "touch area with a jump page, labelled with the area's command, and a dashed arrow\n"
      "to the page whose picture shows while an area is held (its pressed look).\n"
      "\n"
      "Pages that no chain of jumps from the start page reaches are marked\n"
      "'unreachable' (red), unless an area of a reached page shows them pressed; pages\n"
      "that an area names but that do not exist are marked 'missing' (dashed orange).\n"
      "The pages that exist are a project's pages; for a touch configuration file, the\n"
      "pages that hold areas and the pictures numbered by name in the 'images' folder\n"
      "beside it.\n"
      "\n"
      "The output's suffix chooses the form: .dot is Graphviz text, not laid out; .svg\n"
      "and .png are laid out by Graphviz's dot with a thumbnail of each page picture at\n"
      "hand (a project's pictures, or those of the 'images' folder), the SVG with its\n"
      "thumbnails inside.";

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QLatin1String(description));
    parser->addPositionalArgument(QStringLiteral("input"),
        QStringLiteral("The touch project file or touch configuration file."),
        QStringLiteral("PROJECT.hmi|HmiConfig.bin"));
    parser->addOption({ { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the graph to <file>, ending in .dot, .svg or .png (required)."),
        QStringLiteral("file") });
    parser->addOption({ QStringLiteral("start"),
        QStringLiteral("The page the module starts on, 0 to 65535 (default: page 0, or the "
                       "lowest page when there is no page 0, as the preview starts)."),
        QStringLiteral("n") });
}

// What the flow is drawn from: the areas, the pages that exist and their pictures.
struct FlowInput
{
    QVector<TouchRecord> records;
    QVector<int> pages;
    QMap<int, QString> pictures;
};

int readProject(
    const QString &command, const QString &file, const QByteArray &bytes, FlowInput *input)
{
    LoadedPages loaded;
    if (const int status = loadTouchProject(command, file, bytes, &loaded); status >= 0)
        return status;
    input->records = hmiConfigRecords(loaded.pages);
    for (const auto &[number, page] : loaded.pages) {
        input->pages.append(number);
        input->pictures.insert(number, page->scene->file);
    }
    return -1;
}

int readConfiguration(
    const QString &command, const QString &file, const QByteArray &bytes, FlowInput *input)
{
    if (const int status = readTouchFile(command, file, bytes, &input->records); status >= 0)
        return status;
    // The file sits in its project folder, beside the pictures: a page without areas
    // exists all the same when its picture is there.
    input->pictures
        = pagePicturesIn(QFileInfo(file).absoluteDir().filePath(QStringLiteral("images")));
    input->pages = recordPages(input->records) + input->pictures.keys().toVector();
    return -1;
}

int readInput(const QString &command, const QString &file, FlowInput *input)
{
    QByteArray bytes;
    if (const int status = readInputFile(command, file, &bytes); status >= 0)
        return status;
    return isTouchProjectFile(file, bytes) ? readProject(command, file, bytes, input)
                                           : readConfiguration(command, file, bytes, input);
}

// Qt 5 draws nothing past 32767 pixels, and a picture is held whole in memory: a larger
// flow is drawn smaller, down to a quarter of its size.
constexpr int kMostSide = 32767;
constexpr qint64 kMostPixels = qint64(1) << 26;
constexpr double kLeastScale = 0.25;

double pngScale(const QSize &size)
{
    const double pixels = double(size.width()) * size.height();
    return std::min({ 1.0, double(kMostSide) / size.width(), double(kMostSide) / size.height(),
        std::sqrt(kMostPixels / pixels) });
}

// The PNG of the flow; empty, with the reason in `error`, when it would be too large.
QByteArray pngBytes(
    const PageFlow &flow, const FlowLayout &layout, const FlowThumbnails &thumbs, QString *error)
{
    const QSize size = flowPictureSize(layout);
    const double scale = pngScale(size);
    if (scale < kLeastScale) {
        *error = QStringLiteral("the page graph would be %1 x %2 pixels, and a PNG picture "
                                "holds %3 x %3 and %4 million pixels at the most, even drawn at "
                                "a quarter of its size; an SVG picture has no such limit")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kMostSide)
                     .arg(kMostPixels / (1 << 20));
        return QByteArray();
    }
    const QSize drawn = scale < 1 ? QSize(std::min(kMostSide, int(std::ceil(size.width() * scale))),
                            std::min(kMostSide, int(std::ceil(size.height() * scale))))
                                  : size;
    QImage picture = drawnPicture(drawn, QImage::Format_RGB32);
    QPainter painter(&picture);
    if (scale < 1) {
        painter.fillRect(picture.rect(), Qt::white);
        painter.scale(scale, scale);
    }
    paintFlowPicture(&painter, flow, layout, thumbs);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The thumbnails go inside as data: the picture needs nothing beside it.
QByteArray svgBytes(const PageFlow &flow, const FlowLayout &layout, const FlowThumbnails &thumbs)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened by the generator, the buffer would be in text mode, and Windows lines end in
    // CR LF: the picture's bytes are the same on every platform.
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size = flowPictureSize(layout);
    generator.setSize(size);
    // One pixel of the picture to one pixel of a browser.
    generator.setResolution(96);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Page flow"));
    generator.setDescription(
        QStringLiteral("Pages of a touch configuration from start page %1").arg(flow.start));
    QPainter painter(&generator);
    // The generator writes the painter's font on every group, and the default font is named
    // and sized otherwise by Qt 5 and Qt 6; the words themselves are outlines.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    paintFlowPicture(&painter, flow, layout, thumbs);
    painter.end();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 marks every picture with a rendering hint that Qt 5 never wrote; the thumbnails
    // are drawn at their own size, so the hint says nothing.
    bytes.replace(" image-rendering=\"optimizeSpeed\"", "");
#endif
    return bytes;
}

// The flow drawn as a PNG or SVG picture; empty, with the reason in `error`, when it cannot
// be.
QByteArray pictureBytes(const PageFlow &flow, const FlowInput &input, bool png, QString *error)
{
    if (flow.pages.size() + flow.links.size() > flowMostDrawn) {
        *error = QStringLiteral("the page graph has %1 pages and %2 links, and a picture of it "
                                "holds %3 pages and links at the most (a .dot output has no such "
                                "limit)")
                     .arg(flow.pages.size())
                     .arg(flow.links.size())
                     .arg(flowMostDrawn);
        return QByteArray();
    }
    const FlowThumbnails thumbnails = flowThumbnails(input.pictures);
    const FlowLayout layout = layoutPageFlow(flow, thumbnails);
    if (!layout.ok()) {
        *error = QStringLiteral("cannot lay out the page graph: %1").arg(layout.error);
        return QByteArray();
    }
    return png ? pngBytes(flow, layout, thumbnails, error) : svgBytes(flow, layout, thumbnails);
}

int writeFlow(const QString &command, const FlowInput &input, int start, const QString &output)
{
    const PageFlow flow = pageFlow(input.records, input.pages, start);
    const QString suffix = QFileInfo(output).suffix().toLower();
    QString error;
    const QByteArray bytes = suffix == QLatin1String("dot")
        ? pageFlowDot(flow).toUtf8()
        : pictureBytes(flow, input, suffix == QLatin1String("png"), &error);
    if (!error.isEmpty()) {
        printError(command, error + QStringLiteral("; nothing is written"));
        return ExitRefused;
    }
    if (!writeOutput(output, bytes, &error)) {
        printError(command, QStringLiteral("cannot write '%1': %2").arg(output, error));
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace

int runFlow(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(&parser);
    const int parsed = parseSubcommand(parser, command, arguments, QLatin1String(usageLine));
    if (parsed >= 0)
        return parsed;
    QString input;
    if (const int status = oneArgument(
            parser, command, QStringLiteral("project or touch configuration file"), &input);
        status >= 0)
        return status;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty())
        return usageError(command, QStringLiteral("no output file given (-o FLOW.dot)"));
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("dot") && suffix != QLatin1String("svg")
        && suffix != QLatin1String("png"))
        return usageError(
            command, QStringLiteral("the output '%1' must end in .dot, .svg or .png").arg(output));
    qint64 start = -1;
    if (parser.isSet(QStringLiteral("start"))
        && !parseDecimal(parser.value(QStringLiteral("start")), 0, 65535, &start))
        return usageError(command,
            QStringLiteral("--start takes a page number, 0 to 65535, not '%1'")
                .arg(parser.value(QStringLiteral("start"))));

    const DecoderRemarks remarks;
    FlowInput flowInput;
    if (const int status = readInput(command, input, &flowInput); status >= 0)
        return status;
    QVector<CommandInput> inputs { { input, QStringLiteral("the input") } };
    for (const QString &picture : qAsConst(flowInput.pictures))
        inputs.append({ picture, QStringLiteral("a page picture") });
    if (const int status = refuseOutputOverInput(command, output, inputs); status >= 0)
        return status;
    if (start < 0)
        start = defaultStartPage(flowInput.pages);
    const int status = writeFlow(command, flowInput, int(start), output);
    if (status == ExitOk)
        remarks.printAsWarnings(command);
    return status;
}
