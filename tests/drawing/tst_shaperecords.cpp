/*
 * Checks that a canvas read into plain shape records, with no scene, agrees with the same canvas
 * read into a ToolScene of live items. Each test parses one canvas twice, once with readShapes
 * into a scene and once with readShapeRecords using toolFields, then compares the two results. The
 * comparisons cover the written XML text, the placement, bounds, membership and collisions that
 * stackShapes derives, and the records rebuilt from the scene's items. Canvases come from fixed
 * rows, from the example project files and from seeded random generation, so a failing seed
 * rebuilds the same document.
 */
#include "toolshapes.h"
#include "itemrecord.h"
#include "itemxml.h"
#include "shaperecordxml.h"
#include "shapestack.h"
#include "xmlwriter.h"

#include <QDirIterator>

#include <algorithm>
#include <cmath>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <QtTest>

// A document read without a scene must say exactly what the editor's scene says of it: the
// records are written back byte for byte as the scene's shapes are.
namespace {

#if defined(WITH_CHARACTER_SHAPES)
// The extra per-shape attributes the record reader and writer carry, each a name with a flag.
// Their order must match what fieldsOfItem returns, because recordDifference compares the field
// vectors element by element.
const ShapeFields toolFields = { { QLatin1String("asc"), true }, { QLatin1String("rc_x"), false },
    { QLatin1String("rc_y"), false } };
#else
// Builds without WITH_CHARACTER_SHAPES carry these three attributes instead, and someShape gives
// each of them a random number.
const ShapeFields toolFields = { { QLatin1String("picNum"), true },
    { QLatin1String("catoonNum"), true }, { QLatin1String("commond"), true } };
#endif

// Reads a scene item's tool fields as doubles for sceneRecords. An item with no ToolFields yields
// an empty vector.
QVector<double> fieldsOfItem(const QGraphicsItem *item)
{
    const ToolFields *fields = fieldsOf(item);
    if (!fields)
        return {};
#if defined(WITH_CHARACTER_SHAPES)
    return { double(fields->asc), fields->rc_x, fields->rc_y };
#else
    return { double(fields->picNum), double(fields->pressedPage), double(fields->command) };
#endif
}

// Bit for bit, signed zeros apart.
bool same(const QTransform &a, const QTransform &b)
{
    // All nine entries are compared with ==, so -0 equals 0, while a NaN entry makes two
    // transforms differ.
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21()
        && a.m22() == b.m22() && a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32()
        && a.m33() == b.m33();
}

// Where two records differ; empty when they hold the same numbers.
QString recordDifference(const ShapeRecord &a, const ShapeRecord &b)
{
    // Checks run from coarse to fine and return at the first mismatch, so the result names only
    // the first differing property.
    if (a.kind != b.kind)
        return QStringLiteral("kind");
    if (a.pos.x() != b.pos.x() || a.pos.y() != b.pos.y())
        return QStringLiteral("position");
    if (a.rotation != b.rotation || a.z != b.z)
        return QStringLiteral("rotation or height");
    // The kinds are already equal here, so testing a alone decides it: groups skip the size
    // comparison.
    if (!a.isGroup() && (a.width != b.width || a.height != b.height))
        return QStringLiteral("size");
    // Rounding ratios count only for rounded rectangles; other kinds may hold any rx and ry
    // without a difference.
    if (a.kind == ShapeKind::RoundRect && (a.xRatio != b.xRatio || a.yRatio != b.yRatio))
        return QStringLiteral("rounding");
    if (a.startAngle != b.startAngle || a.spanAngle != b.spanAngle)
        return QStringLiteral("angles");
    if (a.points != b.points || a.fields != b.fields)
        return QStringLiteral("points or fields");
    if (a.origin.x() != b.origin.x() || a.origin.y() != b.origin.y())
        return QStringLiteral("turning point");
    if (!same(a.own, b.own))
        return QStringLiteral("own transform");
    if (a.members.size() != b.members.size())
        return QStringLiteral("member count");
    // Members are compared in order and recursively, and each level prefixes its index, as in
    // "member 1: member 0: size".
    for (int i = 0; i < a.members.size(); ++i) {
        const QString difference = recordDifference(a.members[i], b.members[i]);
        if (!difference.isEmpty())
            return QStringLiteral("member %1: %2").arg(i).arg(difference);
    }
    return QString();
}

// Runs the canvas through the editor's scene. Only items without a parent are passed to
// writeShapes, so group members are not listed on their own. scene.items() gives items in
// descending stacking order, so the text comes out in that order.
QByteArray throughScene(const QByteArray &canvas)
{
    ToolScene scene;
    QXmlStreamReader xml(canvas);
    // Moves onto the canvas element so the reader starts inside it, as throughRecords does too.
    xml.readNextStartElement();
    readShapes(&xml, &scene);
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        if (!item->parentItem() && (item->type() == ShapeType || item->type() == GroupType))
            shapes.append(item);
    }
    QByteArray text;
    XmlWriter writer(&text);
    writeShapes(&writer, shapes);
    return text;
}

// Takes the same canvas through records alone. The tests expect its bytes to equal throughScene's.
QByteArray throughRecords(const QByteArray &canvas)
{
    QXmlStreamReader xml(canvas);
    xml.readNextStartElement();
    ShapeRecords shapes;
    readShapeRecords(&xml, toolFields, &shapes);
    QByteArray text;
    XmlWriter writer(&text);
    writeShapeRecords(&writer, shapes, toolFields);
    return text;
}

// Numbers as files hold them: whole, fractional, far out, signed zeros, damaged.
QByteArray someNumber(QRandomGenerator &random)
{
    // There are nine branches. Values 6 and 7 fall to the default, so plain integers 0..399 come
    // up twice as often as any other case.
    switch (random.bounded(9)) {
    case 8:
        // Moves this small are none to the scene.
        return QByteArray::number((random.generateDouble() - 0.5) * 1e-11, 'g', 17);
    case 0:
        // Whole numbers from -1000 to 999.
        return QByteArray::number(random.bounded(2000) - 1000);
    case 1:
        // Two-decimal values in [-1000, 1000), written with up to 9 significant digits.
        return QByteArray::number(random.bounded(200000) / 100.0 - 1000, 'g', 9);
    case 2:
        return QByteArray::number(random.generateDouble() * 1e7 - 5e6, 'g', 17);
    case 3:
        // Zero of either sign, as text.
        return random.bounded(2) ? "-0" : "0";
    case 4:
        // Fractions whose magnitude is at most 5e-7.
        return QByteArray::number((random.generateDouble() - 0.5) * 1e-6, 'g', 17);
    case 5:
        // A value that is not a number, so both readers must handle damaged input in the same way.
        return "x";
    default:
        return QByteArray::number(random.bounded(400));
    }
}

QByteArray someAngle(QRandomGenerator &random)
{
    static const char *const angles[] = { "0", "90", "180", "270", "-90", "360", "45.5", "-30" };
    // One time in three this gives a random angle in [-360, 360) at full precision; otherwise it
    // picks a listed angle, which includes 360 and negatives.
    if (random.bounded(3) == 0)
        return QByteArray::number(random.generateDouble() * 720 - 360, 'g', 17);
    return angles[random.bounded(8)];
}

QByteArray someShape(QRandomGenerator &random, int depth)
{
    static const char *const kinds[] = { "rect", "roundrect", "ellipse", "polygon", "bezier",
        "polyline", "line", "group", "text" };
    // Below depth 3 all nine kinds may appear. From depth 3 on only the first seven can, so group
    // and text are excluded, and groups nest at depths 0, 1 and 2 only.
    const QByteArray kind = kinds[random.bounded(depth < 3 ? 9 : 7)];
    QByteArray element = "<" + kind;
    // Each attribute is left out one time in ten, so the readers also meet missing values.
    const auto attribute = [&](const char *name, const QByteArray &value) {
        if (random.bounded(10) != 0)
            element += " " + QByteArray(name) + "=\"" + value + "\"";
    };
    // Half the shapes are unturned; the other half get an angle from someAngle.
    attribute("rotate", random.bounded(2) ? QByteArrayLiteral("0") : someAngle(random));
    attribute("x", someNumber(random));
    attribute("y", someNumber(random));
    attribute("z", QByteArray::number(random.bounded(5) - 2));
    attribute("width", someNumber(random));
    attribute("height", someNumber(random));
    attribute("rx", QByteArray::number(random.generateDouble(), 'g', 17));
    attribute("ry", QByteArray::number(random.generateDouble(), 'g', 17));
    attribute("startAngle", QByteArray::number(random.bounded(800) - 400));
    attribute("spanAngle", QByteArray::number(random.bounded(800) - 400));
    // The tool fields get the same number mix, damaged values included.
    for (const ShapeField &field : toolFields)
        attribute(field.name.data(), someNumber(random));
    element += ">";
    // Groups get 0..3 nested shapes. Every other kind gets 0..7 point children, including kinds
    // such as rect.
    if (kind == "group") {
        for (int i = random.bounded(4); i > 0; --i)
            element += someShape(random, depth + 1);
    } else {
        for (int i = random.bounded(8); i > 0; --i)
            element += "<point x=\"" + someNumber(random) + "\" y=\"" + someNumber(random) + "\"/>";
    }
    return element + "</" + kind + ">";
}

// The seed alone fixes the canvas, which holds 0 to 11 top-level shapes.
QByteArray someCanvas(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray canvas = "<canvas>";
    for (int i = random.bounded(12); i > 0; --i)
        canvas += someShape(random, 0);
    return canvas + "</canvas>";
}

// Every canvas element of a project file, as a document of its own.
QList<QByteArray> canvasesOf(const QString &file)
{
    // An unreadable file yields no canvases, and projectFiles simply counts none from it.
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return {};
    const QByteArray document = device.readAll();
    QList<QByteArray> canvases;
    // Each "<canvas" starts a slice that runs up to and including the next "</canvas>"; 9 is that
    // tag's length. A start with no closing tag after it ends the scan.
    for (int from = document.indexOf("<canvas"); from >= 0;
         from = document.indexOf("<canvas", from + 1)) {
        const int end = document.indexOf("</canvas>", from);
        if (end < 0)
            break;
        canvases.append(document.mid(from, end - from + 9));
    }
    return canvases;
}

} // namespace

// Data-driven, random and project-file checks of records against the scene.
class TestShapeRecords : public QObject
{
    Q_OBJECT

private slots:
    void writtenAsTheSceneWritesThem_data();
    void writtenAsTheSceneWritesThem();
    void randomCanvases();
    void projectFiles();
    void placedAsTheSceneDoes();
    void recordedAsTheItemsStand();
};

// The rows cover file order, ordering by z, turned boxes, point shapes, nested turned groups, and
// empty or unknown elements.
void TestShapeRecords::writtenAsTheSceneWritesThem_data()
{
    QTest::addColumn<QByteArray>("canvas");
    QTest::newRow("boxes in file order")
        << QByteArray("<canvas><rect x=\"3\" y=\"4\" width=\"10\" height=\"20\"/>"
                      "<roundrect rx=\"0.2\" ry=\"0.3\" x=\"1\" width=\"5\" height=\"6\"/>"
                      "<ellipse startAngle=\"30\" spanAngle=\"200\" x=\"7\"/></canvas>");
    // The z values -1, 2, none and 2 check ordering by height, including a tie.
    QTest::newRow("higher shapes first")
        << QByteArray("<canvas><rect z=\"-1\" x=\"1\"/><rect z=\"2\" x=\"2\"/>"
                      "<rect x=\"3\"/><rect z=\"2\" x=\"4\"/></canvas>");
    QTest::newRow("turned box") << QByteArray(
        "<canvas><rect rotate=\"33.3\" x=\"-0\" y=\"12.5\" width=\"9\" "
        "height=\"-4\"/></canvas>");
    QTest::newRow("polygon centred")
        << QByteArray("<canvas><polygon x=\"10\" y=\"10\"><point x=\"0\" y=\"0\"/>"
                      "<point x=\"40\" y=\"0\"/><point x=\"20\" y=\"30\"/></polygon></canvas>");
    QTest::newRow("turned bezier")
        << QByteArray("<canvas><bezier rotate=\"47\" x=\"3.25\" y=\"-8\"><point x=\"1\" y=\"2\"/>"
                      "<point x=\"13\" y=\"-5\"/><point x=\"20\" y=\"30\"/><point x=\"8\" "
                      "y=\"8\"/><point x=\"0\" y=\"1\"/></bezier></canvas>");
    QTest::newRow("line") << QByteArray(
        "<canvas><line x=\"5\"><point x=\"0\" y=\"0\"/><point x=\"9\" y=\"3\"/>"
        "</line></canvas>");
    QTest::newRow("group of turned members")
        << QByteArray("<canvas><group x=\"5\" y=\"6\" rotate=\"20\"><rect rotate=\"30\" x=\"1\" "
                      "y=\"2\" width=\"10\" height=\"10\" z=\"1\"/><polygon rotate=\"-12\" x=\"4\">"
                      "<point x=\"0\" y=\"0\"/><point x=\"7\" y=\"2\"/><point x=\"1\" y=\"9\"/>"
                      "</polygon></group></canvas>");
    QTest::newRow("turned group in a group")
        << QByteArray("<canvas><group rotate=\"10\"><group rotate=\"35\" x=\"99\"><rect x=\"3\" "
                      "width=\"8\" height=\"5\"/><ellipse x=\"20\" y=\"4\" width=\"6\" "
                      "height=\"6\"/></group><rect x=\"-4\" width=\"2\" height=\"2\"/></group>"
                      "</canvas>");
    // An empty group and a text element sit beside a plain rect.
    QTest::newRow("empty group and unknown elements")
        << QByteArray("<canvas><group x=\"1\"/><text x=\"1\"/><rect x=\"2\"/></canvas>");
}

void TestShapeRecords::writtenAsTheSceneWritesThem()
{
    QFETCH(QByteArray, canvas);
    QCOMPARE(throughRecords(canvas), throughScene(canvas));
}

void TestShapeRecords::randomCanvases()
{
    // There are 2000 seeds. The failure message carries the seed, the canvas and both outputs, so
    // the case can be replayed.
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        const QByteArray canvas = someCanvas(seed);
        const QByteArray expected = throughScene(canvas);
        const QByteArray actual = throughRecords(canvas);
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("seed %1\n%2\nscene:   %3\nrecords: %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(canvas), QString::fromUtf8(expected),
                                     QString::fromUtf8(actual))));
    }
}

void TestShapeRecords::projectFiles()
{
    // QFINDTESTDATA resolves the examples folder near the test. An empty path means it was not
    // found.
    const QString root = QFINDTESTDATA("../../examples");
    QVERIFY(!root.isEmpty());
    int canvases = 0;
    // Reads every .prozaf and .hmi file in all subfolders.
    QDirIterator files(root, { QStringLiteral("*.prozaf"), QStringLiteral("*.hmi") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        for (const QByteArray &canvas : canvasesOf(files.next())) {
            QCOMPARE(throughRecords(canvas), throughScene(canvas));
            ++canvases;
        }
    }
    // Fails when no canvas was found, so an empty or missing examples tree cannot pass.
    QVERIFY(canvases > 0);
}

namespace {

// The same numbers but for what Qt's transforms take for no move at all (a millionth of a
// millionth); its own comparisons of points and rectangles allow for far more.
bool same(double a, double b)
{
    // The tolerance is absolute below magnitude 1 and relative above it: for a = 1000 the allowed
    // gap is 1e-9, and for a = 0.5 it is 1e-12.
    return a == b || std::abs(a - b) <= 1e-12 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

bool same(const QPointF &a, const QPointF &b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

bool same(const QRectF &a, const QRectF &b)
{
    // Rectangles are compared by top-left corner and size, each within the same tolerance.
    return same(a.topLeft(), b.topLeft()) && same(a.width(), b.width())
        && same(a.height(), b.height());
}

// Where the scene and the records disagree on `canvas`; empty when they agree.
QString placementDifference(const QByteArray &canvas)
{
    // Unlike throughScene, this keeps members too, in scene.items() order. The comparison is index
    // by index, so stackShapes must produce its records in that same order.
    ToolScene scene;
    QXmlStreamReader xml(canvas);
    xml.readNextStartElement();
    readShapes(&xml, &scene);
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : scene.items()) {
        if (item->type() == ShapeType || item->type() == GroupType)
            items.append(item);
    }
    QXmlStreamReader again(canvas);
    again.readNextStartElement();
    ShapeRecords shapes;
    readShapeRecords(&again, toolFields, &shapes);
    const ShapeStack stack = stackShapes(shapes);
    // A count mismatch is reported before any per-index comparison, which would otherwise run past
    // the shorter list.
    if (stack.size() != items.size())
        return QStringLiteral("%1 items, %2 records").arg(items.size()).arg(stack.size());
    for (int i = 0; i < items.size(); ++i) {
        // Positions are printed with 17 digits, so differences below the default precision still
        // show.
        if (!same(items[i]->scenePos(), canvasPosition(stack[i])))
            return QStringLiteral("position of %1: (%2, %3) against (%4, %5)")
                .arg(i)
                .arg(items[i]->scenePos().x(), 0, 'g', 17)
                .arg(items[i]->scenePos().y(), 0, 'g', 17)
                .arg(canvasPosition(stack[i]).x(), 0, 'g', 17)
                .arg(canvasPosition(stack[i]).y(), 0, 'g', 17);
        if (!same(items[i]->sceneBoundingRect(), canvasBounds(stack[i])))
            return QStringLiteral("bounds of %1").arg(i);
        // An item has a parent exactly when its record is marked as a member.
        if ((items[i]->parentItem() != nullptr) != stack[i].isMember())
            return QStringLiteral("membership of %1").arg(i);
    }
    // Every ordered pair of plain shapes is checked, an item with itself and both orders included.
    // Group items are skipped.
    for (int a = 0; a < items.size(); ++a) {
        for (int b = 0; b < items.size(); ++b) {
            if (items[a]->type() != ShapeType || items[b]->type() != ShapeType)
                continue;
            if (items[a]->collidesWithItem(items[b], Qt::IntersectsItemShape)
                != shapesCollide(stack, a, b))
                return QStringLiteral("collision of %1 and %2").arg(a).arg(b);
        }
    }
    // The records' grown canvas must match the bounding rectangle of all the scene's items.
    if (!same(scene.itemsBoundingRect(), grownCanvas(stack)))
        return QStringLiteral("grown canvas");
    return QString();
}

} // namespace

void TestShapeRecords::placedAsTheSceneDoes()
{
    // When DEBUG_ONE holds a canvas text, the test prints the scene items' and the records'
    // positions for it and returns without checking anything.
    if (qEnvironmentVariableIsSet("DEBUG_ONE")) {
        const QByteArray canvas = qgetenv("DEBUG_ONE");
        ToolScene scene;
        QXmlStreamReader xml(canvas);
        xml.readNextStartElement();
        readShapes(&xml, &scene);
        for (QGraphicsItem *item : scene.items())
            qDebug("type %d pos %.17g %.17g", item->type(), item->pos().x(), item->pos().y());
        QXmlStreamReader again(canvas);
        again.readNextStartElement();
        ShapeRecords shapes;
        readShapeRecords(&again, toolFields, &shapes);
        for (const ShapeRecord &r : shapes) {
            qDebug("record pos %.17g %.17g", r.pos.x(), r.pos.y());
            for (const ShapeRecord &m : r.members)
                qDebug("  member pos %.17g %.17g", m.pos.x(), m.pos.y());
        }
        return;
    }
    // These are the same 2000 seeds as randomCanvases, so a failing seed can be carried between
    // the tests.
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        const QByteArray canvas = someCanvas(seed);
        const QString difference = placementDifference(canvas);
        if (!difference.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2\n%3")
                                 .arg(seed)
                                 .arg(difference, QString::fromUtf8(canvas))));
    }
}

void TestShapeRecords::recordedAsTheItemsStand()
{
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        const QByteArray canvas = someCanvas(seed);
        ToolScene scene;
        QXmlStreamReader xml(canvas);
        xml.readNextStartElement();
        readShapes(&xml, &scene);
        // Rebuilds records from the live items, taking tool fields through fieldsOfItem, to
        // compare them with records read straight from the file.
        const ShapeRecords fromItems = sceneRecords(&scene, fieldsOfItem);
        QXmlStreamReader again(canvas);
        again.readNextStartElement();
        ShapeRecords fromFile;
        readShapeRecords(&again, toolFields, &fromFile);
        // Sizes are compared first, so the indexed loop below stays in range.
        QCOMPARE(fromItems.size(), fromFile.size());
        for (int i = 0; i < fromItems.size(); ++i) {
            const QString difference = recordDifference(fromItems[i], fromFile[i]);
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, shape %2: %3\n%4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(difference, QString::fromUtf8(canvas))));
        }
    }
}

QTEST_MAIN(TestShapeRecords)
#include "tst_shaperecords.moc"
