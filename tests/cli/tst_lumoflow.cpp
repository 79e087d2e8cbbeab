/*
 * Checks `lumo flow`, which draws the page graph of a touch project or touch configuration file as
 * DOT, SVG or PNG. Each test runs in a fresh temporary folder that init makes and cleanup removes.
 * A test builds its input (the shipped touch example, the small project from makeStranded, or
 * records passed to encodeTouchFile), runs the program through run(), and reads what it wrote.
 * readDot parses the DOT text into a Dot, and projectGraph builds the same kind of Dot straight
 * from a project's XML, so the two can be compared. Errors are checked by exit code and by the
 * first words of standard error.
 */
#include "programrun.h"
#include "testfiles.h"
#include "touchrecord.h"
#include "unwritable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Pages = QSet<int>;

// Creates or truncates the file and checks that every byte was written; a failed check is recorded
// against the running test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A page picture of one colour, so that its thumbnail can be found in a drawn flow.
QColor pageColour(int page)
{
    // The hue steps 67 degrees per page and wraps at 360, with full saturation and value 200.
    // Pages 0, 1, 2, 4 and 5 get hues 0, 67, 134, 268 and 335, which are all different, and page 6
    // wraps to 42. pictures() looks for each of these exact colours in the drawn PNG.
    return QColor::fromHsv((page * 67) % 360, 255, 200);
}

void writePicture(const QString &path, int page)
{
    // The size matches the 320 x 240 canvas that makeStranded writes for every page.
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(pageColour(page));
    QVERIFY2(picture.save(path), qPrintable(path));
}

// The graph as the DOT text gives it.
struct Dot
{
    // The key is the page number, and the value is whatever follows the line break in the node's
    // label. A label of plain "page N" leaves an empty note. A node with several notes keeps them
    // joined by ", ".
    QMap<int, QString> nodes; // page -> its note ("start", "unreachable", ...)
    // Each entry is "from -> to 0xHHHH". The list keeps file order, so comparing two lists also
    // compares their order.
    QStringList jumps; // "from -> to command", in order
    // These are the dashed edges, without a command. They are kept as a set because only
    // membership is compared.
    QSet<QString> pressedLooks; // "from -> to"

    // Splitting on ", " lets a node noted "start, pressed look" count for both notes. Each part
    // must equal `note` exactly.
    Pages notedAs(const QString &note) const
    {
        Pages pages;
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
            if (it.value().split(QStringLiteral(", ")).contains(note))
                pages.insert(it.key());
        }
        return pages;
    }
};

Dot readDot(const QByteArray &text)
{
    // In the C++ literal, \\\\n becomes the regex \\n, which matches a backslash followed by n:
    // DOT's line break inside a label. \\1 makes the number in the label match the node's id. For
    // example, `    p3 [label="page 3\npressed look"` gives nodes[3] = "pressed look".
    static const QRegularExpression node(
        QStringLiteral("^    p(\\d+) \\[label=\"page \\1(?:\\\\n([^\"]*))?\""));
    // Only edge lines indented by exactly four spaces and ending in ";" match. The bracketed
    // attributes are optional and are captured whole.
    static const QRegularExpression edge(
        QStringLiteral("^    p(\\d+) -> p(\\d+)(?: \\[(.*)\\])?;$"));
    // A command is read only when it is written as 0x followed by four uppercase hex digits. An
    // edge without such a label adds a jump whose text ends in a space.
    static const QRegularExpression label(QStringLiteral("label=\"(0x[0-9A-F]{4})\""));
    Dot dot;
    // Lines matching neither pattern are skipped, such as the graph header, default attributes and
    // the closing brace.
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch n = node.match(line); n.hasMatch()) {
            dot.nodes.insert(n.captured(1).toInt(), n.captured(2));
        } else if (const QRegularExpressionMatch e = edge.match(line); e.hasMatch()) {
            const QString link = e.captured(1) + QStringLiteral(" -> ") + e.captured(2);
            // A dashed edge becomes a pressed look such as "5 -> 4". Any other edge becomes a jump
            // such as "0 -> 1 0x0010".
            if (e.captured(3).contains(QLatin1String("style=dashed")))
                dot.pressedLooks.insert(link);
            else
                dot.jumps.append(link + QLatin1Char(' ') + label.match(e.captured(3)).captured(1));
        }
    }
    return dot;
}

// The graph a touch project describes, read straight from its XML: pages in file order,
// each area's jump with its command, and its pressed look.
Dot projectGraph(const QString &path)
{
    // Canvas keys become pages, with empty notes, so callers compare only the keys of nodes. A
    // rect's picNum, catoonNum and commond are taken as its jump target, pressed look and command,
    // with the attribute names spelled as the project format has them. A file that cannot be
    // opened gives an empty Dot.
    Dot graph;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return graph;
    QXmlStreamReader xml(&file);
    // A rect met before any canvas would be filed under page -1.
    int page = -1;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("canvas")) {
            page = a.value(QLatin1String("key")).toInt();
            graph.nodes.insert(page, QString());
        } else if (xml.name() == QLatin1String("rect")) {
            const int jump = a.value(QLatin1String("picNum")).toInt();
            const int pressed = a.value(QLatin1String("catoonNum")).toInt();
            const int command = a.value(QLatin1String("commond")).toInt();
            const QString from = QString::number(page) + QStringLiteral(" -> ");
            // The command is formatted the way readDot captures it: 16 gives "0x0010" and 80 gives
            // "0x0050". A negative command gives empty text, so the jump ends in a space, just as
            // readDot's jump does for an edge without a label.
            const QString commandText = command < 0 ? QString()
                                                    : QStringLiteral("0x")
                    + QString::number(command, 16).toUpper().rightJustified(4, QLatin1Char('0'));
            // A negative picNum or catoonNum means the area has no jump or no pressed look. That
            // is why page 2 of makeStranded adds nothing.
            if (jump >= 0)
                graph.jumps.append(from + QString::number(jump) + QLatin1Char(' ') + commandText);
            if (pressed >= 0)
                graph.pressedLooks.insert(from + QString::number(pressed));
        }
    }
    return graph;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
// Every test and every row gets its own temporary folder.
class TestLumoFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exampleProject();
    void touchFileGivesProjectsGraph();
    void stranded_data();
    void stranded();
    void pictures_data();
    void pictures();
    void refused_data();
    void refused();
    void widePictureDrawnWhole();
    void largeFlows_data();
    void largeFlows();
    void writeFailure_data();
    void writeFailure();
    void usage_data();
    void usage();

private:
    ProgramRun run(const QStringList &arguments)
    {
        // The working folder is the test's temporary one, so relative arguments such as "flow.dot"
        // are read and written there.
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_dir->path());
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The touch example copied to `folder`, HmiConfig.bin made by lumo hmi beside it.
    void copyExample(const QString &folder);
    // Pages 0, 1, 2, 4 and 5 in folder "stranded": page 0 jumps to 1, 1 to page 9, which is
    // not there, 5 to 0 with page 4 as its pressed look; page 2 has an area without a jump.
    void makeStranded();

    // init replaces this for every test and data row, and cleanup deletes it, which removes the
    // folder and everything left in it.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLumoFlow::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestLumoFlow::cleanup()
{
    m_dir.reset();
}

void TestLumoFlow::copyExample(const QString &folder)
{
    const QDir example(QStringLiteral(LUMO_EXAMPLES "/touch"));
    // mkpath makes the project folder and its images folder in one call. QFile::copy does not
    // overwrite, so `folder` must not already hold these files.
    QVERIFY(QDir().mkpath(path(folder + QStringLiteral("/images"))));
    QVERIFY(QFile::copy(example.filePath(QStringLiteral("LMprj.hmi")),
        path(folder + QStringLiteral("/LMprj.hmi"))));
    // Only plain files of images/ are copied; subfolders are left out.
    for (const QString &name :
        QDir(example.filePath(QStringLiteral("images"))).entryList(QDir::Files))
        QVERIFY(QFile::copy(example.filePath(QStringLiteral("images/") + name),
            path(folder + QStringLiteral("/images/") + name)));
    // `hmi` turns the copied project into the touch configuration file that
    // touchFileGivesProjectsGraph and writeFailure read.
    const ProgramRun hmi = run({ "hmi", folder + "/LMprj.hmi", "-o", folder + "/HmiConfig.bin" });
    QCOMPARE(hmi.exitCode, 0);
}

void TestLumoFlow::makeStranded()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("stranded/images"))));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Lumo_ZAF_Tool>\n"
                     "<scenes>\n";
    // QMap iterates in key order, so canvases are written for pages 0, 1, 2, 4 and 5 in that
    // order. That order is the order of the jumps that stranded() expects. An empty value writes a
    // canvas without any rect.
    const QMap<int, QByteArray> areas = {
        { 0, "picNum=\"1\" catoonNum=\"-1\" commond=\"16\"" },
        { 1, "picNum=\"9\" catoonNum=\"-1\" commond=\"25\"" },
        { 2, "picNum=\"-1\" catoonNum=\"-1\" commond=\"-1\"" },
        { 4, QByteArray() },
        { 5, "picNum=\"0\" catoonNum=\"4\" commond=\"80\"" },
    };
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        // Each page gets a picture of its own colour, so pictures() can find every thumbnail.
        writePicture(path(QStringLiteral("stranded/images/%1.png").arg(it.key())), it.key());
        xml += QStringLiteral("    <canvas width=\"320\" height=\"240\" file=\"images/%1.png\" "
                              "key=\"%1\">\n")
                   .arg(it.key())
                   .toUtf8();
        if (!it.value().isEmpty())
            xml += "        <rect rotate=\"0\" x=\"10\" y=\"20\" z=\"0\" width=\"50\" "
                   "height=\"30\" "
                + it.value() + "/>\n";
        xml += "    </canvas>\n";
    }
    xml += "</scenes>\n";
    writeFile(path(QStringLiteral("stranded/LMprj.hmi")), xml);
}

void TestLumoFlow::exampleProject()
{
    const QString project = QStringLiteral(LUMO_EXAMPLES "/touch/LMprj.hmi");
    // With a relative output name, the DOT lands in the test folder, not beside the example.
    const ProgramRun result = run({ "flow", project, "-o", "flow.dot" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, QByteArray());
    const Dot dot = readDot(fileBytes(path("flow.dot")));
    const Dot expected = projectGraph(project);
    // projectGraph has no notes, so only the sets of pages are compared here. Notes are checked
    // separately below.
    QCOMPARE(Pages(dot.nodes.keyBegin(), dot.nodes.keyEnd()),
        Pages(expected.nodes.keyBegin(), expected.nodes.keyEnd()));
    QCOMPARE(dot.jumps, expected.jumps);
    QCOMPARE(dot.pressedLooks, expected.pressedLooks);
    // Every page is reached from page 0, but page 3, which only shows pressed buttons.
    QCOMPARE(dot.notedAs("unreachable"), Pages());
    QCOMPARE(dot.notedAs("missing"), Pages());
    QCOMPARE(dot.notedAs("start"), Pages({ 0 }));
    QCOMPARE(dot.notedAs("pressed look"), Pages({ 3 }));
    // Requiring five jumps means that an empty graph on both sides cannot pass the comparisons
    // above.
    QCOMPARE(dot.jumps.size(), 5);
}

void TestLumoFlow::touchFileGivesProjectsGraph()
{
    copyExample(QStringLiteral("example"));
    // The DOT from the project is the reference that the touch file's DOT must equal byte for
    // byte.
    QCOMPARE(run({ "flow", "example/LMprj.hmi", "-o", "project.dot" }).exitCode, 0);
    const ProgramRun result = run({ "flow", "example/HmiConfig.bin", "-o", "file.dot" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // Page 3 has no areas: it exists for the file through its picture in images/.
    QCOMPARE(fileBytes(path("file.dot")), fileBytes(path("project.dot")));

    // Without the pictures only pages with areas are known to exist.
    QVERIFY(QFile::rename(path("example/HmiConfig.bin"), path("HmiConfig.bin")));
    QCOMPARE(run({ "flow", "HmiConfig.bin", "-o", "bare.dot" }).exitCode, 0);
    const Dot bare = readDot(fileBytes(path("bare.dot")));
    // Page 3 is still named as a pressed look by an area, so it stays in the graph, but it is
    // marked missing. The jumps are the same as the project's.
    QCOMPARE(bare.notedAs("missing"), Pages({ 3 }));
    QCOMPARE(bare.jumps, readDot(fileBytes(path("project.dot"))).jumps);
}

void TestLumoFlow::stranded_data()
{
    QTest::addColumn<QStringList>("start"); // the --start option, if any
    QTest::addColumn<Pages>("unreachable");
    QTest::addColumn<Pages>("missing");
    QTest::addColumn<Pages>("pressedLook");
    // From page 0, the path runs 0 -> 1 -> 9. Page 9 does not exist and is missing, and 2, 4 and 5
    // are never reached. Page 4 is not noted as a pressed look because the page that names it is
    // unreached.
    QTest::newRow("from page 0") << QStringList() << Pages({ 2, 4, 5 }) << Pages({ 9 }) << Pages();
    // From page 5, the path runs 5 -> 0 -> 1 -> 9. Page 4 is noted as the pressed look of a
    // reached page and is not unreachable; only page 2 is left.
    QTest::newRow("from page 5") << QStringList({ "--start", "5" }) << Pages({ 2 }) << Pages({ 9 })
                                 << Pages({ 4 });
    // Page 3 has no canvas, so it is itself missing, and nothing else is reached from it.
    QTest::newRow("from a missing page") << QStringList({ "--start", "3" })
                                         << Pages({ 0, 1, 2, 4, 5 }) << Pages({ 3, 9 }) << Pages();
}

void TestLumoFlow::stranded()
{
    // The --start option, when present, is appended after the output.
    QFETCH(QStringList, start);
    makeStranded();
    const ProgramRun result
        = run(QStringList({ "flow", "stranded/LMprj.hmi", "-o", "flow.dot" }) + start);
    QCOMPARE(result.exitCode, 0);
    const Dot dot = readDot(fileBytes(path("flow.dot")));
    QTEST(dot.notedAs("unreachable"), "unreachable");
    QTEST(dot.notedAs("missing"), "missing");
    QTEST(dot.notedAs("pressed look"), "pressedLook");
    // Exactly one page is the start in every row, even when it is the missing page 3.
    QCOMPARE(dot.notedAs("start").size(), 1);
    // Jumps do not depend on the start page. Page 2's area with picNum -1 adds none.
    QCOMPARE(dot.jumps, QStringList({ "0 -> 1 0x0010", "1 -> 9 0x0019", "5 -> 0 0x0050" }));
    QCOMPARE(dot.pressedLooks, QSet<QString>({ "5 -> 4" }));
}

void TestLumoFlow::pictures_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("project, svg") << "stranded/LMprj.hmi"
                                  << "flow.svg";
    QTest::newRow("project, png") << "stranded/LMprj.hmi"
                                  << "flow.png";
    QTest::newRow("touch file, svg") << "stranded/HmiConfig.bin"
                                     << "flow.svg";
    // The capital suffix must still be accepted as PNG.
    QTest::newRow("touch file, png") << "stranded/HmiConfig.bin"
                                     << "FLOW.PNG";
}

void TestLumoFlow::pictures()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    makeStranded();
    // The touch file is made in every row, so both kinds of input exist for both kinds of output.
    QCOMPARE(run({ "hmi", "stranded/LMprj.hmi", "-o", "stranded/HmiConfig.bin" }).exitCode, 0);
    const ProgramRun result = run({ "flow", input, "-o", output });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    const QByteArray bytes = fileBytes(path(output));
    const QList<int> withPictures = { 0, 1, 2, 4, 5 };

    // endsWith is case-sensitive, so "FLOW.PNG" takes the PNG branch below.
    if (output.endsWith(QLatin1String(".svg"))) {
        // Lines end alike on every platform.
        QVERIFY(!bytes.contains('\r'));
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        // The thumbnails are inside, not beside: one embedded picture per page picture.
        QXmlStreamReader xml(bytes);
        int images = 0;
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("image")) {
                ++images;
                QVERIFY(
                    xml.attributes()
                        .value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href"))
                        .startsWith(QLatin1String("data:image/png;base64,")));
            } else if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
                ++texts;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // There must be one embedded picture for each of the five pages that have a picture; page
        // 9 has none.
        QCOMPARE(images, withPictures.size());
        // The words are outlines, shown alike without the font; drawn, the SVG is the PNG of
        // the same flow, words included, but for the edges smoothed otherwise.
        QCOMPARE(texts, 0);
        // A PNG of the same input is drawn for comparison with the rendered SVG.
        QCOMPARE(run({ "flow", input, "-o", "same.png" }).exitCode, 0);
        QImage png;
        QVERIFY(png.load(path("same.png")));
        png = png.convertToFormat(QImage::Format_RGB32);
        // The viewBox must equal the PNG's pixel size, so rendering maps one SVG unit to one
        // pixel.
        QCOMPARE(renderer.viewBox().size(), png.size());
        QImage drawn(png.size(), QImage::Format_RGB32);
        // Filling with white first makes anything the SVG leaves unpainted compare as white.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        int differing = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QRgb a = png.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                // The bool adds 0 or 1. A pixel counts as differing when its channel differences
                // sum to more than 96: (200,0,0) against (170,30,10) sums to 70 and does not
                // count.
                differing += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                        + qAbs(qBlue(a) - qBlue(b))
                    > 96;
            }
        }
        // Fewer than one pixel in a thousand may differ. For a 1000 x 500 picture, that means
        // fewer than 500.
        QVERIFY2(
            differing < png.width() * png.height() / 1000, qPrintable(QString::number(differing)));
        return;
    }
    QImage picture;
    QVERIFY(picture.loadFromData(bytes, "PNG"));
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) | 0xFF000000);
    }
    for (int page : withPictures)
        QVERIFY2(colours.contains(pageColour(page).rgb()), qPrintable(QString::number(page)));
    // Unreachable pages are drawn in red.
    QVERIFY(colours.contains(qRgb(200, 0, 0)));
}

void TestLumoFlow::refused_data()
{
    QTest::addColumn<QString>("name");
    // A null array, not an empty one, means the input file is not created at all.
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "in.bin" << QByteArray() << "cannot read 'in.bin'";
    QTest::newRow("damaged project")
        << "in.hmi" << QByteArray("<scenes><canvas key=\"1\"><rect x=></canvas>")
        << "project file 'in.hmi' is damaged at line 1, column";
    QTest::newRow("project without pages")
        << "LMprj.hmi" << QByteArray("<scenes/>") << "project file 'LMprj.hmi' has no pages";
    QTest::newRow("jump page beyond the file")
        << "in.hmi"
        << QByteArray("<scenes><canvas file=\"\" key=\"1\"><rect x=\"0\" y=\"0\" width=\"5\" "
                      "height=\"5\" picNum=\"40000\"/></canvas></scenes>")
        << "the jump page 40000 cannot be stored";
    QTest::newRow("record cut short")
        << "in.bin" << QByteArray::fromHex("0000000A0014002700180004000012340000000A")
        << "'in.bin' is not a sound touch configuration file: error at offset 16: record 1 is "
           "cut short";
    // The explicit length keeps the two zero bytes that a C string would end at.
    QTest::newRow("not a touch file") << "in.bin" << QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10)
                                      << "'in.bin' is not a sound touch configuration file";
    QTest::newRow("area too wide")
        << "in.bin" << QByteArray::fromHex("00000000000090000001FFFFFFFFFFFFFFFF")
        << "'in.bin' is not a touch configuration file: an area spans more than 32768 pixels";
}

void TestLumoFlow::refused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // The "missing" row leaves in.bin absent, so the read fails.
    if (!content.isNull())
        writeFile(path(name), content);
    // A file that already exists must survive a refused run unchanged.
    writeFile(path("kept.dot"), "kept");
    // The same refusal must hold for a new DOT, a new SVG and an output that already exists.
    for (const char *output : { "flow.dot", "flow.svg", "kept.dot" }) {
        const ProgramRun result = run({ "flow", name, "-o", output });
        // Refusals of the input exit with 1, while bad arguments exit with 2 in usage().
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.startsWith("lumo flow: ") && result.err.contains(message.toUtf8()),
            result.err.constData());
    }
    QVERIFY(!QFile::exists(path("flow.dot")));
    QVERIFY(!QFile::exists(path("flow.svg")));
    QCOMPARE(fileBytes(path("kept.dot")), QByteArray("kept"));
}

// A start page with 211 jumps: a row wider than the 32767 pixels Qt 5 draws, which left
// the rest black (Qt 6 drew it whole). Both now draw it smaller, whole.
void TestLumoFlow::widePictureDrawnWhole()
{
    // The records hold 211 areas on page 0, one for each target page 1 to 211, with the page
    // number as the command.
    QVector<TouchRecord> records;
    for (int page = 1; page <= 211; ++page)
        records.append(touchRecordFor(0, 0, 0, 10, 10, page, -1, page));
    writeFile(path("HmiConfig.bin"), encodeTouchFile(records));
    const ProgramRun result = run({ "flow", "HmiConfig.bin", "-o", "flow.png" });
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    const QImage picture(path("flow.png"));
    // The width must fit the limit and must not shrink by more than a quarter: 32767 * 3 / 4 is
    // 24575 in integer arithmetic.
    QVERIFY(picture.width() <= 32767);
    QVERIFY(picture.width() > 32767 * 3 / 4);
    // The margin right of the last page, white as on the left.
    for (int y = 0; y < picture.height(); y += 7)
        QCOMPARE(picture.pixel(picture.width() - 3, y), qRgb(255, 255, 255));
}

// An empty refusal means the output must be written, with nothing on standard error.
void TestLumoFlow::largeFlows_data()
{
    QTest::addColumn<int>("pages"); // in a chain, each jumping to the next
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("refusal"); // empty: written
    // Laid out by dot, 5000 pages took minutes and crashed on a small stack.
    QTest::newRow("5000 pages as SVG") << 5000 << "flow.svg" << QString();
    QTest::newRow("5000 pages as PNG")
        << 5000 << "flow.png"
        << "lumo flow: the page graph would be 139 x 535024 pixels, and a PNG picture holds "
           "32767 x 32767 and 64 million pixels at the most, even drawn at a quarter of its "
           "size; an SVG picture has no such limit; nothing is written\n";
    QTest::newRow("12000 pages as SVG")
        << 12000 << "flow.svg"
        << "lumo flow: the page graph has 12000 pages and 11999 links, and a picture of it holds "
           "10000 pages and links at the most (a .dot output has no such limit); nothing is "
           "written\n";
    QTest::newRow("12000 pages as DOT") << 12000 << "flow.dot" << QString();
}

void TestLumoFlow::largeFlows()
{
    QFETCH(int, pages);
    QFETCH(QString, output);
    QFETCH(QString, refusal);
    QVector<TouchRecord> records;
    // N pages need N - 1 records. The last page has no area and is known only as a jump target.
    for (int page = 0; page + 1 < pages; ++page)
        records.append(touchRecordFor(page, 0, 0, 10, 10, page + 1, -1, 0x0100));
    writeFile(path("HmiConfig.bin"), encodeTouchFile(records));
    const ProgramRun result = run({ "flow", "HmiConfig.bin", "-o", output });
    // Standard error must equal the whole refusal, including its final newline, or be empty.
    QCOMPARE(result.err, refusal.toUtf8());
    QCOMPARE(result.exitCode, refusal.isEmpty() ? 0 : 1);
    // The output exists exactly when there is no refusal.
    QCOMPARE(QFile::exists(path(output)), refusal.isEmpty());
}

void TestLumoFlow::writeFailure_data()
{
    // The rows, each an Unwritable destination, come from addUnwritableRows.
    addUnwritableRows();
}

void TestLumoFlow::writeFailure()
{
    QFETCH(Unwritable, destination);
    copyExample(QStringLiteral("example"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    UnwritableDestination target(destination, path("out"), QStringLiteral("flow.png"));
    // When the destination cannot be made unwritable in the way the row names, the test is
    // skipped.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    const ProgramRun result = run({ "flow", "example/LMprj.hmi", "-o", target.path() });
    // unblock runs before any check, because a failing check returns at once and would leave the
    // destination blocked.
    target.unblock();
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("lumo flow: cannot write '" + target.path().toUtf8() + "': "),
        result.err.constData());
    // Nothing at the destination may have changed; the changes found are printed when there are
    // any.
    QVERIFY2(target.changes().isEmpty(), qPrintable(target.changes()));
}

void TestLumoFlow::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList({ "in.hmi" }) << "no output file given";
    QTest::newRow("no input") << QStringList({ "-o", "flow.dot" })
                              << "no project or touch configuration file given";
    QTest::newRow("two inputs") << QStringList({ "a.hmi", "b.hmi", "-o", "flow.dot" })
                                << "unexpected argument 'b.hmi'";
    // The output format is chosen by suffix, so a suffix other than .dot, .svg or .png is refused.
    QTest::newRow("other suffix") << QStringList({ "in.hmi", "-o", "flow.jpg" })
                                  << "the output 'flow.jpg' must end in .dot, .svg or .png";
    // "-" has no such suffix either, so standard output is refused the same way.
    QTest::newRow("standard output")
        << QStringList({ "in.hmi", "-o", "-" }) << "the output '-' must end in .dot, .svg or .png";
    // The three --start rows bound the page number to 0 through 65535, inclusive.
    QTest::newRow("start not a number") << QStringList({ "in.hmi", "-o", "f.dot", "--start", "x" })
                                        << "--start takes a page number, 0 to 65535, not 'x'";
    QTest::newRow("start negative") << QStringList({ "in.hmi", "-o", "f.dot", "--start", "-1" })
                                    << "--start takes a page number, 0 to 65535, not '-1'";
    QTest::newRow("start too large") << QStringList({ "in.hmi", "-o", "f.dot", "--start", "65536" })
                                     << "--start takes a page number, 0 to 65535, not '65536'";
    QTest::newRow("unknown option")
        << QStringList({ "in.hmi", "-o", "f.dot", "--from", "1" }) << "Unknown option 'from'";
}

void TestLumoFlow::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun result = run(QStringList({ "flow" }) + arguments);
    // Usage errors exit with 2, give the message and then point to --help.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("lumo flow: " + message.toUtf8()), result.err.constData());
    QVERIFY(result.err.contains("Try 'lumo flow --help'"));
    // No file at all may appear in the test folder, which nothing else writes into.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestLumoFlow)
#include "tst_lumoflow.moc"
