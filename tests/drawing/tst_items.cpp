/*
 * Tests the editor's shape items, rectangles, rounded rectangles, ellipses, polygons, Bezier
 * curves, polylines and lines, and the groups that hold them. A shape keeps a local box, eight box
 * handles numbered 1 to 8 clockwise from the top-left (lines have none) and control handles
 * numbered from 9, and shows them through the handle state when selected. stretchBy resizes by
 * total factors about a fixed origin, measured from the geometry captured by the last
 * normalizeGeometry, which also re-anchors the box while keeping scene geometry; controlTo drags
 * control handles and clone copies a shape with its scene geometry. The helpers build shapes on
 * the box (0, 0) to (100, 50), compare geometry within 1e-6 and render a scene to an image to look
 * for drawn colours.
 */
#include "toolshapes.h"
#include "graphicsellipseitem.h"
#include "graphicsitemgroup.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"

#include <QtMath>
#include <QtTest>

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Integer corners as the tools give them: the size is right - left + 1.
QRect corners(int left, int top, int right, int bottom)
{
    // corners(0, 0, 99, 49) is therefore the 100 × 50 box most tests use.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Absolute, not relative, so it is as strict for values near 0 as for coordinates in the hundreds.
constexpr qreal tolerance = 1e-6;

bool close(qreal a, qreal b)
{
    return qAbs(a - b) < tolerance;
}
bool close(const QPointF &a, const QPointF &b)
{
    return close(a.x(), b.x()) && close(a.y(), b.y());
}
// Rectangles compare by both corners, so a box off in either position or size fails.
bool close(const QRectF &a, const QRectF &b)
{
    return close(a.topLeft(), b.topLeft()) && close(a.bottomRight(), b.bottomRight());
}
bool close(const QPolygonF &a, const QPolygonF &b)
{
    // Polygons of different lengths never match, whatever their points.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!close(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Twelve significant digits show a difference at the tolerance's scale on values in the hundreds.
QString show(qreal v)
{
    return QString::number(v, 'g', 12);
}
QString show(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(show(p.x()), show(p.y()));
}
QString show(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(show(r.x()), show(r.y()), show(r.width()), show(r.height()));
}
QString show(const QPolygonF &poly)
{
    QStringList parts;
    for (const QPointF &p : poly)
        parts << show(p);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Compares geometry within a small tolerance and prints both values on failure.
#define COMPARE_CLOSE(actual, expected)                                                            \
    do {                                                                                           \
        const auto actual_ = (actual);                                                             \
        const decltype(actual_) expected_ = (expected);                                            \
        if (!close(actual_, expected_))                                                            \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(QStringLiteral(#actual), show(actual_), show(expected_))));  \
    } while (false)

namespace {

// polyline is a ToolBezier built with false, the same class as bezier; any kind not listed gives
// nullptr.
GraphicsPolygonItem *makePolygonKind(const QString &kind)
{
    if (kind == QLatin1String("polygon"))
        return new ToolPolygon;
    if (kind == QLatin1String("bezier"))
        return new ToolBezier(true);
    if (kind == QLatin1String("polyline"))
        return new ToolBezier(false);
    if (kind == QLatin1String("line"))
        return new ToolLine;
    return nullptr;
}

// Every non-group kind on the box (0, 0) - (100, 50); a line joins two opposite corners.
GraphicsItem *makeShape(const QString &kind)
{
    if (kind == QLatin1String("rect"))
        return new ToolRect(corners(0, 0, 99, 49), false);
    if (kind == QLatin1String("roundrect"))
        return new ToolRect(corners(0, 0, 99, 49), true);
    if (kind == QLatin1String("ellipse"))
        return new ToolEllipse(corners(0, 0, 99, 49));
    // Every kind after the three box kinds is a point list: a line gets only its two end points,
    // the others the four corners clockwise from the top-left.
    GraphicsPolygonItem *poly = makePolygonKind(kind);
    if (kind == QLatin1String("line")) {
        poly->appendPoint(QPointF(0, 0));
        poly->appendPoint(QPointF(100, 50));
    } else {
        for (const QPointF &p :
            { QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50) })
            poly->appendPoint(p);
    }
    return poly;
}

QPolygonF pointList(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPolygonF scenePoints(const GraphicsPolygonItem *item)
{
    // Points are stored in item coordinates; mapped to the scene they can be compared across
    // re-anchoring.
    return item->mapToScene(item->points());
}

void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &scenePos)
{
    // The press position doubles as the button-down position, so a press and release sent to the
    // same point carry no drag distance.
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(scenePos.toPoint());
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    event.setButtonDownScreenPos(Qt::LeftButton, scenePos.toPoint());
    event.setButton(Qt::LeftButton);
    // buttons() lists what is held after the event, so a release holds none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

// A group of shapes already in the scene, built as the scene's grouping does.
GraphicsItemGroup *groupOf(QGraphicsScene &scene, std::initializer_list<QGraphicsItem *> members)
{
    // The members must already be in the scene; normalizeGeometry then fits the group's box to
    // them.
    auto *group = new GraphicsItemGroup();
    scene.addItem(group);
    for (QGraphicsItem *member : members)
        group->addToGroup(member);
    group->normalizeGeometry();
    return group;
}

QImage renderScene(QGraphicsScene &scene)
{
    const QRectF area(0, 0, 300, 300);
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With antialiasing off, drawn pixels keep their exact pen colour, which colourNear compares
    // by rgb value.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Source and target are the same 300 × 300 rectangle, so one image pixel is one scene unit.
    scene.render(&painter, area, area);
    return image;
}

// The pixel or one of its eight neighbours has the colour: tolerates the half-pixel
// placement of aliased lines while still telling drawn from not drawn.
bool colourNear(const QImage &image, int x, int y, const QColor &colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // rgb() ignores alpha, so only the colour counts; callers pick points at least one
            // pixel inside the image so every neighbour exists.
            if (QColor(image.pixel(x + dx, y + dy)).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

bool isWhite(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)) == QColor(Qt::white);
}

} // namespace

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void rectConstruction_data();
    void rectConstruction();
    void boxHandlePositions_data();
    void boxHandlePositions();
    void roundedControlHandles_data();
    void roundedControlHandles();
    void ellipseDefaults();
    void ellipsePieHandlesAndBox();
    void handleOrder_data();
    void handleOrder();
    void typeNumbers_data();
    void typeNumbers();
    void shapeFlags_data();
    void shapeFlags();
    void defaultPenAndBrush();
    void toolFieldDefaults_data();
    void toolFieldDefaults();
    void sizeHandleGeometry();
    void sizeHandleStateAndHover();
    void handlesFollowSelection_data();
    void handlesFollowSelection();

    void roundedControl_data();
    void roundedControl();
    void ellipseControl_data();
    void ellipseControl();

    void rectStretch_data();
    void rectStretch();
    void edgeHandlesScaleOneAxis_data();
    void edgeHandlesScaleOneAxis();
    void stretchUsesTotalFactors_data();
    void stretchUsesTotalFactors();
    void rectNormalizeKeepsSceneGeometry_data();
    void rectNormalizeKeepsSceneGeometry();

    void appendPoint_data();
    void appendPoint();
    void polygonNormalizeKeepsScenePoints_data();
    void polygonNormalizeKeepsScenePoints();
    void polygonControl();
    void polygonStretch();
    void lineHandlesArePoints();
    void lineOppositeHandle_data();
    void lineOppositeHandle();
    void finishPoint_data();
    void finishPoint();

    void groupMemberCannotBeSelected();
    void pressOnMemberSelectsGroup();
    void groupNormalizeKeepsMembers();
    void groupAnchorsAtBoxCentre();
    void groupSelectionNormalizes();
    void groupStretchScalesMembers();
    void memberNormalizeOnlyCaptures();
    void rotatedGroupNormalizeKeepsMembers();
    void groupBoxIndependentOfHandleUse();

    void cloneRect_data();
    void cloneRect();
    void cloneRoundsHalfAwayFromZero();
    void cloneEllipse();
    void clonePolygonFamily_data();
    void clonePolygonFamily();
    void cloneGroup();

    void rectBoundingRectHasNoPenMargin();
    void roundedShapeCutsCorners();
    void ellipseShape_data();
    void ellipseShape();
    void properties();
    void groupProperties();
    void shapeName_data();
    void shapeName();
    void translateBy_data();
    void translateBy();
    void selectionOutline();
    void blueCrossFollowsOriginMark();

#ifdef WITH_CHARACTER_SHAPES
    void zafPaintsBothCrosses();
#endif
#ifdef WITH_TOUCH_SHAPES
    void touchPress_data();
    void touchPress();
    void touchPaint_data();
    void touchPaint();
#endif
};

void TestItems::rectConstruction_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRectF>("local");

    QTest::newRow("at origin") << corners(0, 0, 99, 49) << QRectF(0, 0, 100, 50);
    QTest::newRow("offset") << corners(10, 20, 109, 69) << QRectF(10, 20, 100, 50);
}

void TestItems::rectConstruction()
{
    QFETCH(QRect, rect);
    QFETCH(QRectF, local);

    // The box keeps the offset it was given: the item stays at pos (0, 0) with a local box
    // starting at (10, 20), so construction does not re-anchor.
    ToolRect item(rect, false);
    QCOMPARE(item.width(), 100.0);
    QCOMPARE(item.height(), 50.0);
    COMPARE_CLOSE(item.localRect(), local);
    // initialRect is the captured geometry that later stretches start from; a new item has already
    // captured its first box.
    COMPARE_CLOSE(item.initialRect(), local);
    QCOMPARE(item.originMark(), QPointF(0, 0));
    QCOMPARE(item.pos(), QPointF(0, 0));
#ifdef WITH_CHARACTER_SHAPES
    // Half the size, not the middle of the box: the centre is relative to the size.
    QCOMPARE(fieldsOf(&item)->rc_x, 50.0);
    QCOMPARE(fieldsOf(&item)->rc_y, 25.0);
    QCOMPARE(item.savedCentre(), QPointF(50, 25));
    QCOMPARE(fieldsOf(&item)->asc, 0);
#endif
}

void TestItems::boxHandlePositions_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("position");

    // On the box (10, 20) to (110, 70) the dirs run clockwise from the top-left, corners and edge
    // middles alternating.
    QTest::newRow("1 top-left") << 1 << QPointF(10, 20);
    QTest::newRow("2 top") << 2 << QPointF(60, 20);
    QTest::newRow("3 top-right") << 3 << QPointF(110, 20);
    QTest::newRow("4 right") << 4 << QPointF(110, 45);
    QTest::newRow("5 bottom-right") << 5 << QPointF(110, 70);
    QTest::newRow("6 bottom") << 6 << QPointF(60, 70);
    QTest::newRow("7 bottom-left") << 7 << QPointF(10, 70);
    QTest::newRow("8 left") << 8 << QPointF(10, 45);
}

void TestItems::boxHandlePositions()
{
    QFETCH(int, dir);
    QFETCH(QPointF, position);

    ToolRect item(corners(10, 20, 109, 69), false);
    QCOMPARE(item.handles().size(), 8);
    // Handle dir d is stored at index d - 1.
    QCOMPARE(item.handles().at(dir - 1)->pos(), position);
    QCOMPARE(item.handlePosition(dir), position);
    // The opposite of the opposite handle is the handle itself: for dir 1,
    // oppositeHandlePosition(5) must give handle 1's position.
    QCOMPARE(item.oppositeHandlePosition(oppositeDir(dir)), position);
}

void TestItems::roundedControlHandles_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPointF>("radiusY");
    QTest::addColumn<QPointF>("radiusX");

    // Rounded corners start at yRatio 1/3 and xRatio 0.1, so on the 100 × 50 box handle 9 sits on
    // the right edge 50/3 down and handle 10 on the top edge 10 in from the right.
    QTest::newRow("at origin") << corners(0, 0, 99, 49) << QPointF(100, 50 / 3.0) << QPointF(90, 0);
    QTest::newRow("offset") << corners(10, 20, 109, 69) << QPointF(110, 20 + 50 / 3.0)
                            << QPointF(100, 20);
}

void TestItems::roundedControlHandles()
{
    QFETCH(QRect, rect);
    QFETCH(QPointF, radiusY);
    QFETCH(QPointF, radiusX);

    ToolRect item(rect, true);
    QVERIFY(item.isRound());
    COMPARE_CLOSE(item.yRatio(), 1 / 3.0);
    COMPARE_CLOSE(item.xRatio(), 0.1);
    QCOMPARE(item.handles().size(), 10);
    QCOMPARE(item.handleTotal(), 10);
    COMPARE_CLOSE(item.handles().at(8)->pos(), radiusY);
    COMPARE_CLOSE(item.handles().at(9)->pos(), radiusX);
    COMPARE_CLOSE(item.handlePosition(9), radiusY);
    COMPARE_CLOSE(item.handlePosition(10), radiusX);

    ToolRect plain(rect, false);
    QCOMPARE(plain.handles().size(), 8);
    // A plain rectangle has no handle 9, and asking for its position gives (0, 0).
    QCOMPARE(plain.handlePosition(9), QPointF(0, 0));
}

void TestItems::ellipseDefaults()
{
    ToolEllipse item(corners(0, 0, 99, 49));
    // The default angles are 40 and 400; 400 is 40 + 360, so both angle handles start on the same
    // point and the whole ellipse counts as inside (see ellipseShape).
    QCOMPARE(item.startAngle(), 40);
    QCOMPARE(item.spanAngle(), 400);
    QCOMPARE(item.width(), 100.0);
    QCOMPARE(item.height(), 50.0);
    QCOMPARE(item.handles().size(), 10);

    // Both angles sit on the ellipse: (w/2 cos a + cx, h/2 sin a + cy), a = -angle in radians.
    const auto onEllipse = [](int angle) {
        const double a = -angle * M_PI / 180;
        return QPointF(50 * std::cos(a) + 50, 25 * std::sin(a) + 25);
    };
    COMPARE_CLOSE(item.handles().at(8)->pos(), onEllipse(40));
    COMPARE_CLOSE(item.handles().at(9)->pos(), onEllipse(400));
    // The fixed numbers are the same point written out: 50 cos(-40°) + 50 ≈ 88.30 and 25 sin(-40°)
    // + 25 ≈ 8.93.
    COMPARE_CLOSE(item.handles().at(8)->pos(), QPointF(88.302222155948904, 8.930309757836516));
}

void TestItems::ellipsePieHandlesAndBox()
{
    ToolEllipse item(corners(0, 0, 99, 49));
    // Calling handles() builds the handles before the angles change.
    item.handles();
    item.setAngles(0, 90);
    QCOMPARE(item.startAngle(), 0);
    QCOMPARE(item.spanAngle(), 90);
    // placeHandles puts the handles on the new angles: 0 degrees is the right end (100, 25) and 90
    // the top (50, 0), the angle turning upwards on screen because y points down.
    item.placeHandles();

    COMPARE_CLOSE(item.handles().at(8)->pos(), QPointF(100, 25));
    COMPARE_CLOSE(item.handles().at(9)->pos(), QPointF(50, 0));
    // The box of a quarter pie is that quarter, and the box handles follow it.
    COMPARE_CLOSE(item.boundingRect(), QRectF(50, 0, 50, 25));
    COMPARE_CLOSE(item.handlePosition(1), QPointF(50, 0));
    COMPARE_CLOSE(item.handlePosition(5), QPointF(100, 25));
}

void TestItems::handleOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("boxHandles");
    QTest::addColumn<QList<int>>("controlDirs");
    QTest::addColumn<QList<bool>>("controlStyled");

    // Box handles come first with dirs 1 to 8 and are not control-styled; control handles follow
    // from 9, two for rounded rectangles and ellipses and one per vertex for the point lists.
    QTest::newRow("rect") << "rect" << 8 << QList<int>() << QList<bool>();
    QTest::newRow("roundrect") << "roundrect" << 8 << QList<int> { 9, 10 }
                               << QList<bool> { true, true };
    QTest::newRow("ellipse") << "ellipse" << 8 << QList<int> { 9, 10 }
                             << QList<bool> { true, true };
    QTest::newRow("polygon") << "polygon" << 8 << QList<int> { 9, 10, 11, 12 }
                             << QList<bool> { true, true, true, true };
    QTest::newRow("bezier") << "bezier" << 8 << QList<int> { 9, 10, 11, 12 }
                            << QList<bool> { true, true, true, true };
    QTest::newRow("polyline") << "polyline" << 8 << QList<int> { 9, 10, 11, 12 }
                              << QList<bool> { true, true, true, true };
    // A line has no box handles, only its two vertex handles, and the first of them is not drawn
    // in the control style.
    QTest::newRow("line") << "line" << 0 << QList<int> { 9, 10 } << QList<bool> { false, true };
}

void TestItems::handleOrder()
{
    QFETCH(QString, kind);
    QFETCH(int, boxHandles);
    QFETCH(QList<int>, controlDirs);
    QFETCH(QList<bool>, controlStyled);

    // makeShape returns an unparented item, so unique_ptr owns it, and its child handles go with
    // it.
    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    const QVector<SizeHandleRect *> &handles = item->handles();
    QCOMPARE(handles.size(), boxHandles + controlDirs.size());
    for (int i = 0; i < boxHandles; ++i) {
        QCOMPARE(handles.at(i)->dir(), i + 1);
        QVERIFY(!handles.at(i)->isControl());
    }
    for (int i = 0; i < controlDirs.size(); ++i) {
        QCOMPARE(handles.at(boxHandles + i)->dir(), controlDirs.at(i));
        QCOMPARE(handles.at(boxHandles + i)->isControl(), controlStyled.at(i));
    }
    for (SizeHandleRect *handle : handles) {
        // Every handle reports the same type() and is a child of its shape, so it moves and
        // transforms with it.
        QCOMPARE(handle->type(), 3);
        QCOMPARE(handle->parentItem(), static_cast<QGraphicsItem *>(item.get()));
    }
}

void TestItems::typeNumbers_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind :
        { "rect", "roundrect", "ellipse", "polygon", "bezier", "polyline", "line" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestItems::typeNumbers()
{
    QFETCH(QString, kind);
    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    // Every shape kind uses QGraphicsItem::UserType + 1, and a group UserType + 2.
    QCOMPARE(item->type(), 65537);
    QCOMPARE(GraphicsItemGroup().type(), 65538);
}

void TestItems::shapeFlags_data()
{
    // Reuses typeNumbers_data's column and rows and adds a group row; the column is declared there
    // only once.
    typeNumbers_data();
    QTest::newRow("group") << "group";
}

void TestItems::shapeFlags()
{
    QFETCH(QString, kind);
    std::unique_ptr<QGraphicsItem> item;
    if (kind == QLatin1String("group"))
        item.reset(new GraphicsItemGroup);
    else
        item.reset(makeShape(kind));
    const QGraphicsItem::GraphicsItemFlags wanted = QGraphicsItem::ItemIsMovable
        | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges;
    // Masking lets an item carry more flags than these three.
    QCOMPARE(item->flags() & wanted, wanted);
    QVERIFY(item->acceptHoverEvents());
}

void TestItems::defaultPenAndBrush()
{
    ToolRect rect(corners(0, 0, 9, 9), false);
    QCOMPARE(rect.brush().style(), Qt::SolidPattern);
    // A new rectangle gets a translucent solid fill and a one-pixel black solid pen.
    QCOMPARE(rect.brush().color(), QColor(12, 12, 111, 100));
    QCOMPARE(rect.pen().style(), Qt::SolidLine);
    QCOMPARE(rect.pen().widthF(), 1.0);
    QCOMPARE(rect.pen().color(), QColor(Qt::black));

    ToolPolygon polygon;
    QCOMPARE(polygon.pen().style(), Qt::SolidLine);
    QCOMPARE(polygon.pen().color(), QColor(Qt::black));
    QVERIFY(polygon.points().isEmpty());

    ToolBezier bezier(true);
    QCOMPARE(bezier.brush().style(), Qt::NoBrush);
    // ToolBezier(true) is a curve; built with false, the same class is the polyline form.
    QVERIFY(bezier.isBezier());
    QVERIFY(!GraphicsBezier(false).isBezier());

    ToolLine line;
    QCOMPARE(line.pen().color(), QColor(Qt::black));
}

void TestItems::toolFieldDefaults_data()
{
    // The same rows as shapeFlags: every shape kind plus a group.
    shapeFlags_data();
}

void TestItems::toolFieldDefaults()
{
    QFETCH(QString, kind);
    std::unique_ptr<GraphicsItemGroup> group;
    std::unique_ptr<GraphicsItem> shape;
    if (kind == QLatin1String("group"))
        group.reset(new GraphicsItemGroup);
    else
        shape.reset(makeShape(kind));
    // A group holds shapes; the editor's fields belong to its members.
    if (group) {
        QVERIFY(!fieldsOf(group.get()));
        return;
    }
    const ToolFields *fields = fieldsOf(shape.get());
    QVERIFY(fields);
#ifdef WITH_TOUCH_SHAPES
    QCOMPARE(fields->picNum, -1);
    QCOMPARE(fields->pressedPage, -1);
    QCOMPARE(fields->command, -1);
#endif
#ifdef WITH_CHARACTER_SHAPES
    QCOMPARE(fields->asc, 0);
    // Box kinds start with a centre at half their size (see rectConstruction), so only the
    // point-list kinds are expected at (0, 0).
    if (!kind.contains(QLatin1String("rect")) && kind != QLatin1String("ellipse")) {
        QCOMPARE(fields->rc_x, 0.0);
        QCOMPARE(fields->rc_y, 0.0);
    }
#endif
}

void TestItems::sizeHandleGeometry()
{
    ToolRect item(corners(0, 0, 99, 49), true);
    for (SizeHandleRect *handle : item.handles()) {
        // Each handle is a 6 × 6 square centred on its position, and ItemIgnoresTransformations
        // keeps it that size on screen whatever the zoom or the shape's own transform.
        QCOMPARE(handle->rect(), QRectF(-3, -3, 6, 6));
        QVERIFY(handle->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QVERIFY(handle->acceptHoverEvents());
        // Handles start hidden, in state 0 and white.
        QVERIFY(!handle->isVisible());
        QCOMPARE(handle->state(), 0);
        QCOMPARE(handle->colour(), QColor(Qt::white));
    }
}

void TestItems::sizeHandleStateAndHover()
{
    QGraphicsScene scene;
    auto *item = new ToolRect(corners(0, 0, 99, 49), false);
    scene.addItem(item);
    SizeHandleRect *handle = item->handles().at(0);

    // Any non-zero state shows the handle.
    handle->setState(1);
    QVERIFY(handle->isVisible());
    QCOMPARE(handle->state(), 1);

    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(handle, &enter);
    // Hovering turns a shown handle blue.
    QCOMPARE(handle->colour(), QColor(Qt::blue));
    // The same state again changes nothing, not even the colour.
    handle->setState(1);
    QCOMPARE(handle->colour(), QColor(Qt::blue));
    // A different state resets the colour to white and keeps the handle shown.
    handle->setState(2);
    QCOMPARE(handle->colour(), QColor(Qt::white));
    QVERIFY(handle->isVisible());

    scene.sendEvent(handle, &enter);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(handle, &leave);
    // Leaving restores white as well.
    QCOMPARE(handle->colour(), QColor(Qt::white));

    // State 0 hides the handle again.
    handle->setState(0);
    QVERIFY(!handle->isVisible());
    QCOMPARE(handle->state(), 0);
}

void TestItems::handlesFollowSelection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("handlesUsedFirst");

    // Handles are built on first use, so each kind runs twice: once with handles built before
    // selection and once with handles first built while selected.
    for (const char *kind : { "rect", "roundrect", "ellipse", "group" }) {
        QTest::addRow("%s, handles used before selection", kind) << kind << true;
        QTest::addRow("%s, handles first used when selected", kind) << kind << false;
    }
}

void TestItems::handlesFollowSelection()
{
    QFETCH(QString, kind);
    QFETCH(bool, handlesUsedFirst);

    QGraphicsScene scene;
    QGraphicsItem *item = nullptr;
    // The function returns the vector by reference, so each call reads the handles as they are at
    // that moment, including any built since the previous call.
    std::function<const QVector<SizeHandleRect *> &()> handles;
    if (kind == QLatin1String("group")) {
        auto *group = new GraphicsItemGroup;
        scene.addItem(group);
        auto *member = new ToolRect(corners(0, 0, 9, 9), false);
        scene.addItem(member);
        group->addToGroup(member);
        group->normalizeGeometry();
        handles = [group]() -> const QVector<SizeHandleRect *> & { return group->handles(); };
        item = group;
    } else {
        GraphicsItem *shape = makeShape(kind);
        scene.addItem(shape);
        handles = [shape]() -> const QVector<SizeHandleRect *> & { return shape->handles(); };
        item = shape;
    }

    if (handlesUsedFirst) {
        // Every kind here has at least the eight box handles.
        QVERIFY(handles().size() >= 8);
        for (SizeHandleRect *handle : handles()) {
            QVERIFY(!handle->isVisible());
            QCOMPARE(handle->state(), 0);
        }
    }

    // Selecting sets every handle to state 2 and shows it; deselecting puts them back to state 0
    // and hides them.
    item->setSelected(true);
    QVERIFY(item->isSelected());
    QVERIFY(handles().size() >= 8);
    for (SizeHandleRect *handle : handles()) {
        QCOMPARE(handle->state(), 2);
        QVERIFY(handle->isVisible());
    }

    item->setSelected(false);
    for (SizeHandleRect *handle : handles()) {
        QCOMPARE(handle->state(), 0);
        QVERIFY(!handle->isVisible());
    }
}

void TestItems::roundedControl_data()
{
    QTest::addColumn<QPointF>("stretch"); // total factors of a dir 5 resize made first
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("scenePos");
    QTest::addColumn<double>("xRatio");
    QTest::addColumn<double>("yRatio");

    // The item sits at (10, 20), so scene points are item points + (10, 20).
    const QPointF none(1, 1);
    // Dir 10 sets xRatio to the distance in from the right edge over the width, dir 9 sets yRatio
    // to the distance down from the top over the height, from the dragged point truncated to whole
    // item units. Scene x 90 is item x 80, so (100 - 80) / 100 = 0.2; scene y 30 is item y 10, so
    // 10 / 50 = 0.2.
    QTest::newRow("10 inside") << none << 10 << QPointF(90, 20) << 0.2 << 1 / 3.0;
    QTest::newRow("10 truncates") << none << 10 << QPointF(90.9, 20) << 0.2 << 1 / 3.0;
    // Item x 20 would give 0.8 and item x 140 would give -0.4; the ratio is held at 0.5 and at 0
    // instead.
    QTest::newRow("10 beyond centre") << none << 10 << QPointF(30, 20) << 0.5 << 1 / 3.0;
    QTest::newRow("10 beyond edge") << none << 10 << QPointF(150, 20) << 0.0 << 1 / 3.0;
    // Each handle reads only its own axis, so a far-off y leaves dir 10's result alone.
    QTest::newRow("10 y ignored") << none << 10 << QPointF(90, 300) << 0.2 << 1 / 3.0;
    QTest::newRow("9 inside") << none << 9 << QPointF(110, 30) << 0.1 << 0.2;
    QTest::newRow("9 truncates") << none << 9 << QPointF(110, 30.9) << 0.1 << 0.2;
    QTest::newRow("9 beyond centre") << none << 9 << QPointF(110, 60) << 0.1 << 0.5;
    QTest::newRow("9 beyond edge") << none << 9 << QPointF(110, 0) << 0.1 << 0.0;
    QTest::newRow("9 x ignored") << none << 9 << QPointF(-300, 30) << 0.1 << 0.2;
    // A rounded rectangle has no handle 11, so both ratios keep their defaults.
    QTest::newRow("11 no effect") << none << 11 << QPointF(50, 40) << 0.1 << 1 / 3.0;
    // Width 100.7: |100.7 - 80| over the integer width 100.
    QTest::newRow("10 divides by the integer width")
        << QPointF(1.007, 1) << 10 << QPointF(90.9, 20) << 0.207 << 1 / 3.0;
    // Height 50.5: 10 over the integer height 50.
    QTest::newRow("9 divides by the integer height")
        << QPointF(1, 1.01) << 9 << QPointF(110, 30.9) << 0.1 << 0.2;
}

void TestItems::roundedControl()
{
    QFETCH(QPointF, stretch);
    QFETCH(int, dir);
    QFETCH(QPointF, scenePos);
    QFETCH(double, xRatio);
    QFETCH(double, yRatio);

    ToolRect item(corners(0, 0, 99, 49), true);
    item.setPos(10, 20);
    item.handles();
    // The non-unit rows first stretch with dir 5 about (0, 0) and capture the result, making the
    // box 100.7 wide or 50.5 tall before the drag.
    if (stretch != QPointF(1, 1)) {
        item.stretchBy(5, stretch.x(), stretch.y(), QPointF(0, 0));
        item.normalizeGeometry();
    }
    item.controlTo(dir, scenePos);

    COMPARE_CLOSE(item.xRatio(), xRatio);
    COMPARE_CLOSE(item.yRatio(), yRatio);
    const QRectF box = item.localRect();
    // After the drag both handles sit at the new ratios on the real, untruncated box.
    COMPARE_CLOSE(item.handlePosition(9), QPointF(box.right(), box.top() + box.height() * yRatio));
    COMPARE_CLOSE(item.handlePosition(10), QPointF(box.right() - box.width() * xRatio, box.top()));
}

void TestItems::ellipseControl_data()
{
    QTest::addColumn<int>("initialStart");
    QTest::addColumn<int>("initialSpan");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("offset"); // from the centre, y down
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");

    // (3, -10) is 73.3 degrees, (10, 3) is -16.7, (-10, -3) is 163.3.
    QTest::newRow("start follows the point") << 40 << 400 << 9 << QPointF(3, -10) << 73 << 400;
    // The rows pin the rule: the dragged angle becomes the point's angle truncated toward zero; if
    // span is then below start, start drops by 360; if span is still below, the two swap; if they
    // end more than 360 apart, both reset to 40 and 400. Here start -16 against span 400 is 416
    // apart, so the defaults return.
    QTest::newRow("more than 360 apart resets") << 40 << 400 << 9 << QPointF(10, 3) << 40 << 400;
    // -16.7 truncates to -16, below start 40, so start becomes 40 - 360 = -320.
    QTest::newRow("span below start wraps start, truncated toward zero")
        << 40 << 400 << 10 << QPointF(10, 3) << -320 << -16;
    // 73 is below 135, so start becomes 135 - 360 = -225.
    QTest::newRow("span below start wraps start")
        << 135 << 400 << 10 << QPointF(3, -10) << -225 << 73;
    // Start 163 above span 90 wraps the same way, to 163 - 360 = -197.
    QTest::newRow("start above span wraps start") << 0 << 90 << 9 << QPointF(-10, -3) << -197 << 90;
    // 500 wraps to 140, still above 73, so the two swap to 73 and 140.
    QTest::newRow("still below after wrapping swaps")
        << 500 << 0 << 10 << QPointF(3, -10) << 73 << 140;
    // (-10, -3.58) is 160.3 degrees: exactly 360 apart is kept.
    QTest::newRow("360 apart is kept") << -200 << 400 << 10 << QPointF(-10, -3.58) << -200 << 160;
    // 800 wraps to 440, swaps to 73 and 440, which are 367 apart, so both reset.
    QTest::newRow("swapped and too far apart resets")
        << 800 << 0 << 10 << QPointF(3, -10) << 40 << 400;
}

void TestItems::ellipseControl()
{
    QFETCH(int, initialStart);
    QFETCH(int, initialSpan);
    QFETCH(int, dir);
    QFETCH(QPointF, offset);
    QFETCH(int, start);
    QFETCH(int, span);

    ToolEllipse item(corners(0, 0, 99, 49));
    item.setPos(10, 20);
    item.handles();
    if (initialStart != 40 || initialSpan != 400) {
        item.setAngles(initialStart, initialSpan);
        QCOMPARE(item.startAngle(), initialStart);
        QCOMPARE(item.spanAngle(), initialSpan);
    }
    // The box centre (50, 25) plus the item position (10, 20); every row's offset is taken from
    // here.
    const QPointF centreInScene(60, 45);
    item.controlTo(dir, centreInScene + offset);

    QCOMPARE(item.startAngle(), start);
    QCOMPARE(item.spanAngle(), span);
    const auto onEllipse = [](int angle) {
        const double a = -angle * M_PI / 180;
        return QPointF(50 * std::cos(a) + 50, 25 * std::sin(a) + 25);
    };
    // Both angle handles must then lie on the ellipse at the resulting angles.
    COMPARE_CLOSE(item.handles().at(8)->pos(), onEllipse(start));
    COMPARE_CLOSE(item.handles().at(9)->pos(), onEllipse(span));
}

void TestItems::rectStretch_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("local");
    QTest::addColumn<QPointF>("centre");

    // Box (0, 0, 100, 50), total factors 3 and 4, about the opposite handle.
    QTest::newRow("1") << 1 << QPointF(100, 50) << QRectF(-200, -150, 300, 200) << QPointF(50, 50);
    // Each origin is the handle opposite the dragged one. Row 1 keeps the bottom-right (100, 50)
    // fixed: left 100 - 3 × 100 = -200, top 50 - 4 × 50 = -150. Edge handles scale one axis only,
    // so row 2 keeps x at 0 to 100 and stretches y to -150 to 50.
    QTest::newRow("2") << 2 << QPointF(50, 50) << QRectF(0, -150, 100, 200) << QPointF(50, 50);
    QTest::newRow("3") << 3 << QPointF(0, 50) << QRectF(0, -150, 300, 200) << QPointF(150, 50);
    QTest::newRow("4") << 4 << QPointF(0, 25) << QRectF(0, 0, 300, 50) << QPointF(150, 25);
    QTest::newRow("5") << 5 << QPointF(0, 0) << QRectF(0, 0, 300, 200) << QPointF(150, 100);
    QTest::newRow("6") << 6 << QPointF(50, 0) << QRectF(0, 0, 100, 200) << QPointF(50, 100);
    QTest::newRow("7") << 7 << QPointF(100, 0) << QRectF(-200, 0, 300, 200) << QPointF(50, 100);
    QTest::newRow("8") << 8 << QPointF(100, 25) << QRectF(-200, 0, 300, 50) << QPointF(50, 25);
}

void TestItems::rectStretch()
{
    QFETCH(int, dir);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, local);
    QFETCH(QPointF, centre);

    ToolRect item(corners(0, 0, 99, 49), false);
    QCOMPARE(item.oppositeHandlePosition(dir), origin);
    item.stretchBy(dir, 3, 4, origin);

    COMPARE_CLOSE(item.localRect(), local);
    COMPARE_CLOSE(item.width(), local.width());
    COMPARE_CLOSE(item.height(), local.height());
    // The origin of the last stretch is kept as the origin mark.
    QCOMPARE(item.originMark(), origin);
    COMPARE_CLOSE(item.boundingRect(), local);
    COMPARE_CLOSE(item.handlePosition(1), local.topLeft());
    COMPARE_CLOSE(item.handlePosition(5), local.bottomRight());
    // The handles follow the stretched box at once.
    COMPARE_CLOSE(item.handlePosition(2), QPointF(local.center().x(), local.top()));
#ifdef WITH_CHARACTER_SHAPES
    COMPARE_CLOSE(QPointF(fieldsOf(&item)->rc_x, fieldsOf(&item)->rc_y), centre);
    QCOMPARE(item.savedCentre(), QPointF(50, 25));
#else
    Q_UNUSED(centre)
#endif
    // Nothing is captured until the resize ends.
    COMPARE_CLOSE(item.initialRect(), QRectF(0, 0, 100, 50));
}

void TestItems::edgeHandlesScaleOneAxis_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("dir");

    // Edge handles on a box kind and on point lists, the line included.
    for (const char *kind : { "rect", "ellipse", "polygon", "line" }) {
        for (int dir : { 2, 4, 6, 8 })
            QTest::newRow(qPrintable(QStringLiteral("%1 dir %2").arg(QLatin1String(kind)).arg(dir)))
                << kind << dir;
    }
}

void TestItems::edgeHandlesScaleOneAxis()
{
    QFETCH(QString, kind);
    QFETCH(int, dir);

    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    // Captures the starting geometry that stretchBy scales from.
    item->normalizeGeometry();
    const qreal width = item->width();
    const qreal height = item->height();
    QVERIFY(width > 0 && height > 0);

    // Factors 2 for x and 3 for y, but dirs 2 and 6 apply only the y factor and dirs 4 and 8 only
    // the x factor.
    item->stretchBy(dir, 2, 3, item->oppositeHandlePosition(dir));
    const bool vertical = dir == 2 || dir == 6;
    COMPARE_CLOSE(item->width(), vertical ? width : 2 * width);
    COMPARE_CLOSE(item->height(), vertical ? 3 * height : height);
    COMPARE_CLOSE(item->localRect().width(), item->width());
    COMPARE_CLOSE(item->localRect().height(), item->height());
}

void TestItems::stretchUsesTotalFactors_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "rect", "ellipse", "polygon", "bezier", "line" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestItems::stretchUsesTotalFactors()
{
    QFETCH(QString, kind);

    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    item->normalizeGeometry();
    const QPointF origin = item->localRect().topLeft();
    // Factors are totals relative to the captured geometry, not steps.
    item->stretchBy(5, 2, 1.5, origin);
    const QRectF once = item->localRect();
    // Repeating the call does not compound: the box stays at 2 × 100 by 1.5 × 50.
    item->stretchBy(5, 2, 1.5, origin);
    COMPARE_CLOSE(item->localRect(), once);
    COMPARE_CLOSE(item->width(), 200.0);
    COMPARE_CLOSE(item->height(), 75.0);
    // Back to factor 1 restores the captured geometry.
    item->stretchBy(5, 1, 1, origin);
    COMPARE_CLOSE(item->width(), 100.0);
    COMPARE_CLOSE(item->height(), 50.0);
#ifdef WITH_CHARACTER_SHAPES
    if (kind == QLatin1String("rect")) {
        auto *rect = static_cast<GraphicsRectItem *>(item.get());
        rect->stretchBy(5, 2, 2, origin);
        rect->stretchBy(5, 2, 2, origin);
        // The centre (50, 25) doubles about the top-left origin (0, 0) to (100, 50) once, however
        // often the call repeats.
        COMPARE_CLOSE(QPointF(fieldsOf(rect)->rc_x, fieldsOf(rect)->rc_y), QPointF(100, 50));
    }
#endif
}

void TestItems::rectNormalizeKeepsSceneGeometry_data()
{
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<QTransform>("transform");

    QTest::newRow("plain") << qreal(0) << QTransform();
    QTest::newRow("rotated") << qreal(30) << QTransform();
    // Re-anchoring must keep the scene corners under rotation, a general transform, or both.
    QTest::newRow("transformed") << qreal(0) << QTransform().shear(0.25, 0).scale(1.5, 1);
    QTest::newRow("rotated and transformed") << qreal(-20) << QTransform().shear(0, 0.3);
}

void TestItems::rectNormalizeKeepsSceneGeometry()
{
    QFETCH(qreal, rotation);
    QFETCH(QTransform, transform);

    ToolRect item(corners(0, 0, 99, 49), false);
    item.setPos(40, 30);
    item.setRotation(rotation);
    item.setTransform(transform);
    item.handles();
    // Dragging the top-left handle by 1.5 and 2 about the bottom-right (100, 50) gives left 100 -
    // 150 = -50 and top 50 - 100 = -50.
    item.stretchBy(1, 1.5, 2, item.oppositeHandlePosition(1));
    COMPARE_CLOSE(item.localRect(), QRectF(-50, -50, 150, 100));

    const QPolygonF before = item.mapToScene(item.localRect());
    const QRectF boundsBefore = item.sceneBoundingRect();
    // normalizeGeometry moves the box to start at (0, 0) and shifts the item so every scene corner
    // stays put, keeping rotation and transform.
    item.normalizeGeometry();

    COMPARE_CLOSE(item.mapToScene(item.localRect()), before);
    COMPARE_CLOSE(item.sceneBoundingRect(), boundsBefore);
    COMPARE_CLOSE(item.localRect(), QRectF(0, 0, 150, 100));
    COMPARE_CLOSE(item.initialRect(), QRectF(0, 0, 150, 100));
    QCOMPARE(item.originMark(), QPointF(0, 0));
    QCOMPARE(item.transformOriginPoint(), QPointF(0, 0));
    QCOMPARE(item.rotation(), rotation);
    QVERIFY(item.transform() == transform);
    COMPARE_CLOSE(item.handlePosition(5), QPointF(150, 100));
    // Untransformed, the position absorbs the old box offset: (40, 30) + (-50, -50) = (-10, -20).
    if (rotation == 0 && transform.isIdentity())
        COMPARE_CLOSE(item.pos(), QPointF(-10, -20));
#ifdef WITH_CHARACTER_SHAPES
    COMPARE_CLOSE(item.savedCentre(), QPointF(fieldsOf(&item)->rc_x, fieldsOf(&item)->rc_y));
#endif

    // The next resize starts from the captured geometry.
    item.stretchBy(5, 2, 1, QPointF(0, 0));
    // The newly captured box is 150 × 100, so factor 2 gives 300, and local (0, 0) still maps to
    // the scene corner it was at before normalizing.
    COMPARE_CLOSE(item.localRect(), QRectF(0, 0, 300, 100));
    COMPARE_CLOSE(item.mapToScene(QPointF(0, 0)), before.at(0));
}

void TestItems::appendPoint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("handlesUsedFirst");

    for (const char *kind : { "polygon", "bezier", "line" }) {
        QTest::addRow("%s, handles used before the points", kind) << kind << true;
        QTest::addRow("%s, handles first used after the points", kind) << kind << false;
    }
}

void TestItems::appendPoint()
{
    QFETCH(QString, kind);
    QFETCH(bool, handlesUsedFirst);

    std::unique_ptr<GraphicsPolygonItem> item(makePolygonKind(kind));
    const bool isLine = kind == QLatin1String("line");
    const int boxHandles = isLine ? 0 : 8;
    // The item moves before any point is added, and each appended point is stored relative to its
    // position: (30, 40) becomes (20, 20).
    item->setPos(10, 20);
    if (handlesUsedFirst)
        QCOMPARE(item->handles().size(), boxHandles);

    item->appendPoint(QPointF(30, 40));
    item->appendPoint(QPointF(70, 40));
    item->appendPoint(QPointF(70, 90));

    QCOMPARE(item->points(), pointList({ QPointF(20, 20), QPointF(60, 20), QPointF(60, 70) }));
    const QVector<SizeHandleRect *> &handles = item->handles();
    // Each point adds one handle after the box handles, whether or not the handles existed before
    // the points.
    QCOMPARE(handles.size(), boxHandles + 3);
    // handleTotal counts eight box handles for every kind here, even a line, which builds none.
    QCOMPARE(item->handleTotal(), 8 + 3);
    for (int i = 0; i < 3; ++i) {
        SizeHandleRect *handle = handles.at(boxHandles + i);
        QCOMPARE(handle->dir(), 9 + i);
        // New vertex handles start in state 2, while the box handles stay in state 0.
        QCOMPARE(handle->state(), 2);
        QCOMPARE(handle->isControl(), !(isLine && i == 0));
    }
    for (int i = 0; i < boxHandles; ++i)
        QCOMPARE(handles.at(i)->state(), 0);
}

void TestItems::polygonNormalizeKeepsScenePoints_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<QPointF>("transformOrigin");
    QTest::addColumn<QTransform>("transform");

    QTest::newRow("polygon plain") << "polygon" << qreal(0) << QPointF() << QTransform();
    QTest::newRow("polygon rotated") << "polygon" << qreal(30) << QPointF() << QTransform();
    // Rotating about a point other than (0, 0) checks that normalizing leaves the transform origin
    // where it was.
    QTest::newRow("polygon rotated about its own origin")
        << "polygon" << qreal(30) << QPointF(10, 5) << QTransform();
    QTest::newRow("polygon transformed")
        << "polygon" << qreal(0) << QPointF() << QTransform().shear(0.3, 0);
    QTest::newRow("bezier rotated") << "bezier" << qreal(-45) << QPointF() << QTransform();
    QTest::newRow("line rotated") << "line" << qreal(15) << QPointF(3, 4) << QTransform();
}

void TestItems::polygonNormalizeKeepsScenePoints()
{
    QFETCH(QString, kind);
    QFETCH(qreal, rotation);
    QFETCH(QPointF, transformOrigin);
    QFETCH(QTransform, transform);

    std::unique_ptr<GraphicsPolygonItem> item(makePolygonKind(kind));
    const bool isLine = kind == QLatin1String("line");
    for (const QPointF &p : { QPointF(10, 10), QPointF(50, 10), QPointF(50, 30), QPointF(10, 30) })
        item->appendPoint(p);
    item->setTransformOriginPoint(transformOrigin);
    item->setRotation(rotation);
    item->setTransform(transform);
    const QPolygonF before = scenePoints(item.get());

    item->normalizeGeometry();

    COMPARE_CLOSE(scenePoints(item.get()), before);
    // Normalizing moves the points so the centre of their box lies on the transform origin point,
    // and moves the item so each point stays in place in the scene.
    COMPARE_CLOSE(item->mapToScene(item->boundingRect().center()),
        item->mapToScene(item->transformOriginPoint()));
    QCOMPARE(item->transformOriginPoint(), transformOrigin);
    QCOMPARE(item->rotation(), rotation);
    COMPARE_CLOSE(item->initialPoints(), item->points());
    COMPARE_CLOSE(item->localRect(), item->points().boundingRect());
    COMPARE_CLOSE(item->width(), 40.0);
    COMPARE_CLOSE(item->height(), 20.0);
    // With no rotation or transform the points (10, 10) to (50, 30) centre on (30, 20), which
    // becomes the position, and run from (-20, -10) to (20, 10) locally.
    if (rotation == 0 && transform.isIdentity())
        COMPARE_CLOSE(item->pos(), QPointF(30, 20));
    // The vertex handles stay on the moved points.
    const int boxHandles = isLine ? 0 : 8;
    for (int i = 0; i < item->points().size(); ++i)
        COMPARE_CLOSE(item->handles().at(boxHandles + i)->pos(), item->points().at(i));
}

void TestItems::polygonControl()
{
    std::unique_ptr<GraphicsPolygonItem> item(makePolygonKind(QStringLiteral("polygon")));
    for (const QPointF &p : { QPointF(10, 10), QPointF(50, 10), QPointF(50, 30) })
        item->appendPoint(p);
    item->normalizeGeometry();
    const QPointF pos = item->pos();
    const QPolygonF before = item->points();

    // Dir 5 is a box handle, not a vertex, so controlTo leaves the points alone.
    item->controlTo(5, QPointF(200, 200));
    QCOMPARE(item->points(), before);

    // Dir 10 is the second vertex, dir 9 being the first; with no rotation it moves to the scene
    // point less the item position.
    item->controlTo(10, QPointF(90, 70));
    const QPolygonF moved = item->points();
    QCOMPARE(moved.size(), 3);
    COMPARE_CLOSE(moved.at(1), QPointF(90, 70) - pos);
    COMPARE_CLOSE(moved.at(0), before.at(0));
    COMPARE_CLOSE(moved.at(2), before.at(2));
    // A vertex drag captures at once, so initialPoints and the box follow it. The normalized
    // points were (-20, -10), (20, -10), (20, 10) around (30, 20); (90, 70) - (30, 20) = (60, 50)
    // widens the box to 80 × 60.
    COMPARE_CLOSE(item->initialPoints(), moved);
    COMPARE_CLOSE(item->localRect(), moved.boundingRect());
    COMPARE_CLOSE(item->width(), 80.0);
    COMPARE_CLOSE(item->height(), 60.0);
    COMPARE_CLOSE(item->handlePosition(10), moved.at(1));
    COMPARE_CLOSE(item->handlePosition(1), item->boundingRect().topLeft());
    COMPARE_CLOSE(item->handlePosition(5), item->boundingRect().bottomRight());
}

void TestItems::polygonStretch()
{
    std::unique_ptr<GraphicsPolygonItem> item(makePolygonKind(QStringLiteral("polygon")));
    for (const QPointF &p : { QPointF(10, 10), QPointF(50, 10), QPointF(30, 30) })
        item->appendPoint(p);
    item->normalizeGeometry();
    const QPolygonF initial = item->points();
    // An origin that is no handle position shows that any fixed point works.
    const QPointF origin(-5, 7);

    // Dir 3 is a corner, so both factors apply: the triangle's 40 × 20 box becomes 80 × 60, while
    // initialPoints stays as captured.
    item->stretchBy(3, 2, 3, origin);
    QPolygonF expected;
    for (const QPointF &p : initial)
        expected << origin + QPointF(2 * (p.x() - origin.x()), 3 * (p.y() - origin.y()));
    COMPARE_CLOSE(item->points(), expected);
    COMPARE_CLOSE(item->localRect(), expected.boundingRect());
    COMPARE_CLOSE(item->width(), 80.0);
    COMPARE_CLOSE(item->height(), 60.0);
    COMPARE_CLOSE(item->initialPoints(), initial);
    COMPARE_CLOSE(item->handlePosition(11), expected.at(2));
}

void TestItems::lineHandlesArePoints()
{
    ToolLine line;
    // A line has no box handles, yet handleTotal still counts eight, plus one per point.
    QCOMPARE(line.handles().size(), 0);
    QCOMPARE(line.handleTotal(), 8);
    line.appendPoint(QPointF(10, 10));
    QCOMPARE(line.handles().size(), 1);
    QCOMPARE(line.handleTotal(), 9);
    line.appendPoint(QPointF(50, 30));
    QCOMPARE(line.handles().size(), 2);
    QCOMPARE(line.handleTotal(), 10);
    // Dir 10 moves the second point only.
    line.controlTo(10, QPointF(60, 40));
    COMPARE_CLOSE(line.handles().at(0)->pos(), QPointF(10, 10));
    COMPARE_CLOSE(line.handles().at(1)->pos(), QPointF(60, 40));
    QCOMPARE(line.handlePosition(1), QPointF(0, 0));
}

void TestItems::lineOppositeHandle_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPointF>("position");

    const QPointF first(10, 10), second(50, 30);
    // For a line, dirs 1 to 4 and 8 anchor at the second point and 5 to 7 at the first; anything
    // outside 1 to 8 gives (0, 0).
    for (int dir : { 1, 2, 3, 4, 8 })
        QTest::addRow("%d", dir) << dir << second;
    for (int dir : { 5, 6, 7 })
        QTest::addRow("%d", dir) << dir << first;
    for (int dir : { 0, 9, 10, 11 })
        QTest::addRow("%d", dir) << dir << QPointF(0, 0);
}

void TestItems::lineOppositeHandle()
{
    QFETCH(int, dir);
    QFETCH(QPointF, position);

    ToolLine line;
    line.appendPoint(QPointF(10, 10));
    line.appendPoint(QPointF(50, 30));
    // Each end is dragged onto its own point, which leaves the line as appended.
    line.controlTo(9, QPointF(10, 10));
    line.controlTo(10, QPointF(50, 30));
    QCOMPARE(line.oppositeHandlePosition(dir), position);
}

void TestItems::finishPoint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<int>("kept");

    const QPolygonF two = pointList({ QPointF(0, 0), QPointF(40, 0) });
    const auto plus = [](QPolygonF poly, const QPointF &last) -> QPolygonF {
        poly << last;
        return poly;
    };
    for (const char *kind : { "polygon", "line" }) {
        // The rows pin when finishPoint drops the last point: when it repeats the one before or
        // lies one unit to its right on the same row. One below, two to the right or one to the
        // left keeps it, and a list of only two points keeps both.
        QTest::addRow("%s repeated last point", kind) << kind << plus(two, QPointF(40, 0)) << 2;
        QTest::addRow("%s last point one to the right", kind)
            << kind << plus(two, QPointF(41, 0)) << 2;
        QTest::addRow("%s last point one below", kind) << kind << plus(two, QPointF(40, 1)) << 3;
        QTest::addRow("%s last point two to the right", kind)
            << kind << plus(two, QPointF(42, 0)) << 3;
        QTest::addRow("%s last point one to the left", kind)
            << kind << plus(two, QPointF(39, 0)) << 3;
        QTest::addRow("%s two equal points", kind)
            << kind << pointList({ QPointF(5, 5), QPointF(5, 5) }) << 2;
        QTest::addRow("%s two points one apart", kind)
            << kind << pointList({ QPointF(5, 5), QPointF(6, 5) }) << 2;
    }
}

void TestItems::finishPoint()
{
    QFETCH(QString, kind);
    QFETCH(QPolygonF, points);
    QFETCH(int, kept);

    std::unique_ptr<GraphicsPolygonItem> item(makePolygonKind(kind));
    const int boxHandles = kind == QLatin1String("line") ? 0 : 8;
    for (const QPointF &p : points)
        item->appendPoint(p);
    item->finishPoint();

    // The first kept points remain, with handles and initialPoints to match; the last handle's dir
    // is 8 + kept.
    const QPolygonF expected(points.mid(0, kept));
    QCOMPARE(item->points(), expected);
    QCOMPARE(item->handles().size(), boxHandles + kept);
    QCOMPARE(item->handles().last()->dir(), 8 + kept);
    QCOMPARE(item->initialPoints(), expected);
}

void TestItems::groupMemberCannotBeSelected()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolEllipse(corners(0, 0, 39, 39));
    scene.addItem(a);
    scene.addItem(b);
    b->setPos(200, 100);
    auto *g = new GraphicsItemGroup();
    scene.addItem(g);
    g->addToGroup(a);
    g->addToGroup(b);
    g->normalizeGeometry();

    // Members refuse selection, so their handles stay in state 0.
    a->setSelected(true);
    b->setSelected(true);
    QVERIFY(!a->isSelected());
    QVERIFY(!b->isSelected());
    for (SizeHandleRect *handle : a->handles())
        QCOMPARE(handle->state(), 0);

    // Only the group becomes selected, and the scene lists it alone.
    g->setSelected(true);
    QVERIFY(g->isSelected());
    QVERIFY(!a->isSelected());
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { g });
}

void TestItems::pressOnMemberSelectsGroup()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolRect(corners(0, 0, 39, 39), false);
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    auto *g = new GraphicsItemGroup();
    scene.addItem(g);
    g->addToGroup(a);
    g->addToGroup(b);
    g->normalizeGeometry();

    // (60, 45) is inside member a, placed at (10, 20) with size 100 × 50, yet the press selects
    // the group instead of a.
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(60, 45));
    QVERIFY(g->isSelected());
    QVERIFY(!a->isSelected());
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(60, 45));
}

void TestItems::groupNormalizeKeepsMembers()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolRect(corners(0, 0, 39, 39), false);
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    // The scene boxes before grouping; grouping must not move the members.
    const QRectF aScene = a->sceneBoundingRect(), bScene = b->sceneBoundingRect();

    GraphicsItemGroup *g = groupOf(scene, { a, b });

    COMPARE_CLOSE(a->sceneBoundingRect(), aScene);
    COMPARE_CLOSE(b->sceneBoundingRect(), bScene);
    QCOMPARE(g->members().size(), 2);
    QVERIFY(g->members().contains(a));
    QVERIFY(g->members().contains(b));
    // The members' box is (10, 20) - (240, 140); the group turns about its centre.
    COMPARE_CLOSE(g->mapToScene(g->itemsRect().center()), QPointF(125, 80));
    COMPARE_CLOSE(g->transformOriginPoint(), g->itemsRect().center());
    QVERIFY(g->mapRectToScene(g->itemsRect()).contains(aScene.united(bScene)));
    COMPARE_CLOSE(g->width(), g->itemsRect().width());
    COMPARE_CLOSE(g->height(), g->itemsRect().height());
    COMPARE_CLOSE(g->initialRect(), g->itemsRect());
    COMPARE_CLOSE(g->boundingRect(), g->itemsRect());
    COMPARE_CLOSE(g->handlePosition(1), g->itemsRect().topLeft());
    COMPARE_CLOSE(
        g->handlePosition(6), QPointF(g->itemsRect().center().x(), g->itemsRect().bottom()));

    // Once more changes nothing.
    const QPointF pos = g->pos();
    g->normalizeGeometry();
    COMPARE_CLOSE(g->pos(), pos);
    COMPARE_CLOSE(a->sceneBoundingRect(), aScene);
    COMPARE_CLOSE(b->sceneBoundingRect(), bScene);
}

void TestItems::groupAnchorsAtBoxCentre()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolRect(corners(0, 0, 39, 39), false);
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    GraphicsItemGroup *g = groupOf(scene, { a, b });

    // The group turns about its box centre but stays where it is: its members keep their
    // scene positions as their positions in the group, so a saved group reloads in place.
    COMPARE_CLOSE(g->itemsRect(), QRectF(10, 20, 230, 120));
    COMPARE_CLOSE(g->transformOriginPoint(), QPointF(125, 80));
    COMPARE_CLOSE(g->pos(), QPointF(0, 0));
    COMPARE_CLOSE(a->pos(), QPointF(10, 20));
    COMPARE_CLOSE(b->pos(), QPointF(200, 100));

    // The rotated group is stretched by 2 from the handle opposite dir 5 and then normalized: its
    // origin returns to the box centre, while the box and member b stay where the stretch left
    // them in the scene.
    g->setRotation(90);
    const QRectF bBox = b->sceneBoundingRect();
    g->stretchBy(5, 2, 2, g->oppositeHandlePosition(5));
    const QRectF stretched = g->mapRectToScene(g->itemsRect());
    const QRectF bStretched = b->sceneBoundingRect();
    g->normalizeGeometry();
    COMPARE_CLOSE(g->transformOriginPoint(), g->itemsRect().center());
    COMPARE_CLOSE(g->mapRectToScene(g->itemsRect()), stretched);
    COMPARE_CLOSE(b->sceneBoundingRect(), bStretched);
    // b did move with the stretch, so the checks above are not met trivially.
    QVERIFY(bBox != bStretched);
}

void TestItems::groupSelectionNormalizes()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    scene.addItem(a);
    a->setPos(10, 20);
    const QRectF aScene = a->sceneBoundingRect();
    auto *g = new GraphicsItemGroup();
    scene.addItem(g);
    g->addToGroup(a);
    // A member added without normalizing leaves the group with no box yet.
    QCOMPARE(g->width(), 0.0);

    // Selecting the group fits its box to its member, centred on a's scene box, without moving a.
    g->setSelected(true);
    QVERIFY(g->width() > 0);
    QVERIFY(g->height() > 0);
    QVERIFY(g->mapRectToScene(g->itemsRect()).contains(aScene));
    COMPARE_CLOSE(a->sceneBoundingRect(), aScene);
    COMPARE_CLOSE(g->mapToScene(g->itemsRect().center()), aScene.center());
}

void TestItems::groupStretchScalesMembers()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolRect(corners(0, 0, 39, 39), false);
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    GraphicsItemGroup *g = groupOf(scene, { a, b });
    const qreal width = g->width(), height = g->height();
    // For dir 5 the origin is the box's top-left; its scene point stays fixed while everything
    // doubles away from it.
    const QPointF origin = g->oppositeHandlePosition(5);
    COMPARE_CLOSE(origin, g->itemsRect().topLeft());
    const QPointF fixed = g->mapToScene(origin);
    // A scene box scaled by 2 about the fixed point: each corner moves twice as far from it.
    const auto scaled = [fixed](const QRectF &r) {
        return QRectF(fixed + 2 * (r.topLeft() - fixed), 2 * r.size());
    };
    const QRectF aExpected = scaled(a->sceneBoundingRect());
    const QRectF bExpected = scaled(b->sceneBoundingRect());

    g->stretchBy(5, 2, 2, origin);

    COMPARE_CLOSE(a->sceneBoundingRect(), aExpected);
    COMPARE_CLOSE(b->sceneBoundingRect(), bExpected);
    // a's width of 100 and b's height of 40 both double.
    COMPARE_CLOSE(a->width(), 200.0);
    COMPARE_CLOSE(b->height(), 80.0);
    COMPARE_CLOSE(g->width(), 2 * width);
    COMPARE_CLOSE(g->height(), 2 * height);
    COMPARE_CLOSE(g->itemsRect(), QRectF(origin, 2 * QSizeF(width, height)));
    COMPARE_CLOSE(g->handlePosition(5), g->itemsRect().bottomRight());

    // The same total factors again give the same geometry.
    g->stretchBy(5, 2, 2, origin);
    COMPARE_CLOSE(a->sceneBoundingRect(), aExpected);
    COMPARE_CLOSE(g->width(), 2 * width);

    // Normalizing afterwards captures the doubled box without moving any member.
    g->normalizeGeometry();
    COMPARE_CLOSE(a->sceneBoundingRect(), aExpected);
    COMPARE_CLOSE(b->sceneBoundingRect(), bExpected);
    COMPARE_CLOSE(g->initialRect(), g->itemsRect());
    COMPARE_CLOSE(g->width(), 2 * width);
}

void TestItems::memberNormalizeOnlyCaptures()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolRect(corners(0, 0, 39, 39), false);
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    GraphicsItemGroup *g = groupOf(scene, { a, b });
    g->stretchBy(5, 2, 2, g->oppositeHandlePosition(5));
    // b lies away from the fixed corner, so its own box leaves (0, 0).
    const QRectF local = b->localRect();
    const QRectF inScene = b->sceneBoundingRect();
    QVERIFY(local.topLeft() != QPointF(0, 0));

    // Inside a group the box is not re-anchored, only captured.
    b->normalizeGeometry();
    COMPARE_CLOSE(b->localRect(), local);
    COMPARE_CLOSE(b->initialRect(), local);
    COMPARE_CLOSE(b->sceneBoundingRect(), inScene);
#ifdef WITH_CHARACTER_SHAPES
    COMPARE_CLOSE(b->savedCentre(), QPointF(fieldsOf(b)->rc_x, fieldsOf(b)->rc_y));
#endif
    // With the stretched box captured, factors 1 about its own corner leave it as it is.
    b->stretchBy(5, 1, 1, b->localRect().topLeft());
    COMPARE_CLOSE(b->localRect(), local);
}

void TestItems::rotatedGroupNormalizeKeepsMembers()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolEllipse(corners(0, 0, 39, 39));
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
    GraphicsItemGroup *g = groupOf(scene, { a, b });
    g->setRotation(30);
    // The resize moves the box centre away from the transform origin.
    g->stretchBy(5, 2, 1.5, g->oppositeHandlePosition(5));
    const QPolygonF aBefore = a->mapToScene(a->localRect());
    const QPolygonF bBefore = b->mapToScene(b->localRect());
    const QPolygonF boxBefore = g->mapToScene(g->itemsRect());

    g->normalizeGeometry();

    COMPARE_CLOSE(a->mapToScene(a->localRect()), aBefore);
    COMPARE_CLOSE(b->mapToScene(b->localRect()), bBefore);
    COMPARE_CLOSE(g->mapToScene(g->itemsRect()), boxBefore);
    COMPARE_CLOSE(g->transformOriginPoint(), g->itemsRect().center());
    QCOMPARE(g->rotation(), 30.0);
}

void TestItems::groupBoxIndependentOfHandleUse()
{
    // Handles are made on first use; the group's box must not depend on whether they were.
    QRectF boxes[2];
    for (int used = 0; used < 2; ++used) {
        QGraphicsScene scene;
        auto *a = new ToolRect(corners(0, 0, 99, 49), true);
        scene.addItem(a);
        a->setPos(10, 20);
        if (used)
            a->handles();
        auto *g = new GraphicsItemGroup();
        scene.addItem(g);
        g->addToGroup(a);
        g->normalizeGeometry();
        boxes[used] = g->mapRectToScene(g->itemsRect());
    }
    COMPARE_CLOSE(boxes[0], boxes[1]);
}

void TestItems::cloneRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("round");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QTransform>("transform");

    QTest::newRow("plain") << corners(0, 0, 99, 49) << false << qreal(0) << qreal(1)
                           << QTransform();
    QTest::newRow("rounded, rotated")
        << corners(0, 0, 99, 49) << true << qreal(15) << qreal(1) << QTransform();
    QTest::newRow("transformed and scaled") << corners(0, 0, 99, 49) << false << qreal(-30)
                                            << qreal(1.25) << QTransform().shear(0.2, 0.1);
    // A box away from the local origin makes the clone re-anchor, so only its scene geometry, not
    // its position, is compared with the source's.
    QTest::newRow("box away from the origin")
        << corners(10, 20, 109, 69) << true << qreal(15) << qreal(1) << QTransform().scale(1.5, 1);
}

void TestItems::cloneRect()
{
    QFETCH(QRect, rect);
    QFETCH(bool, round);
    QFETCH(qreal, rotation);
    QFETCH(qreal, scale);
    QFETCH(QTransform, transform);

    ToolRect source(rect, round);
    source.setPos(30, 40);
    source.setZValue(3);
    source.setRotation(rotation);
    source.setScale(scale);
    source.setTransform(transform);
    // Ratios other than the defaults show that they are copied.
    source.setRatios(0.25, 0.4);
    source.setPen(QPen(Qt::red, 3));
    source.setBrush(QBrush(Qt::green));
#ifdef WITH_CHARACTER_SHAPES
    fieldsOf(&source)->asc = 0x41;
    fieldsOf(&source)->rc_x = 7;
    fieldsOf(&source)->rc_y = 9;
#endif
#ifdef WITH_TOUCH_SHAPES
    fieldsOf(&source)->picNum = 3;
    fieldsOf(&source)->pressedPage = 5;
    fieldsOf(&source)->command = 0x1234;
#endif

    // clone returns a new unparented item, which unique_ptr then owns.
    std::unique_ptr<QGraphicsItem> copy(source.clone());
    auto *clone = dynamic_cast<GraphicsRectItem *>(copy.get());
    QVERIFY(clone);
    // An ellipse also converts to GraphicsRectItem (touchPress relies on that), so this rules out
    // an ellipse coming back.
    QVERIFY(!dynamic_cast<GraphicsEllipseItem *>(clone));
    // The clone is stacked 0.1 above its source.
    QCOMPARE(clone->zValue(), 3.1);
    QCOMPARE(clone->rotation(), rotation);
    QCOMPARE(clone->scale(), scale);
    QVERIFY(clone->transform() == transform);
    QCOMPARE(clone->isRound(), round);
    QCOMPARE(clone->xRatio(), 0.25);
    QCOMPARE(clone->yRatio(), 0.4);
    QCOMPARE(clone->width(), 100.0);
    QCOMPARE(clone->height(), 50.0);
    QCOMPARE(clone->pen().color(), QColor(Qt::red));
    QCOMPARE(clone->pen().widthF(), 3.0);
    QCOMPARE(clone->brush().color(), QColor(Qt::green));
    QCOMPARE(clone->handles().size(), round ? 10 : 8);
#ifdef WITH_CHARACTER_SHAPES
    QCOMPARE(fieldsOf(clone)->asc, 0x41);
    QCOMPARE(fieldsOf(clone)->rc_x, 7.0);
    QCOMPARE(fieldsOf(clone)->rc_y, 9.0);
#endif
#ifdef WITH_TOUCH_SHAPES
    QCOMPARE(fieldsOf(clone)->picNum, 3);
    QCOMPARE(fieldsOf(clone)->pressedPage, 5);
    QCOMPARE(fieldsOf(clone)->command, 0x1234);
#endif
    // The clone's box starts at (0, 0), and its position is set so it covers the same scene area
    // as the source.
    COMPARE_CLOSE(clone->mapToScene(clone->localRect()), source.mapToScene(source.localRect()));
    COMPARE_CLOSE(clone->localRect(), QRectF(0, 0, 100, 50));
    if (rect.topLeft() == QPoint(0, 0))
        QCOMPARE(clone->pos(), source.pos());
}

void TestItems::cloneRoundsHalfAwayFromZero()
{
    ToolRect source(corners(0, 0, 39, 29), false);
    source.setPos(30, 40);
    // Dragging the left edge by 1.0625 about (40, 15) makes the 40-wide box 42.5 wide, from -2.5
    // to 40.
    source.stretchBy(8, 1.0625, 1, QPointF(40, 15));
    COMPARE_CLOSE(source.localRect(), QRectF(-2.5, 0, 42.5, 30));

    // The clone starts from the box (-3, 0, 43, 30) and keeps the width 42.5.
    std::unique_ptr<QGraphicsItem> copy(source.clone());
    auto *clone = dynamic_cast<GraphicsRectItem *>(copy.get());
    QVERIFY(clone);
    QCOMPARE(clone->width(), 42.5);
    COMPARE_CLOSE(clone->localRect(), QRectF(0, 0, 42.5, 30));
    // The half unit rounds away from zero, -2.5 to -3, so the clone's local (0, 0) lands at scene
    // (30 - 3, 40) = (27, 40), half a unit left of the source's edge.
    COMPARE_CLOSE(clone->mapToScene(QPointF(0, 0)), QPointF(27, 40));
}

void TestItems::cloneEllipse()
{
    ToolEllipse source(corners(0, 0, 99, 49));
    source.setPos(5, 6);
    source.setZValue(3);
    source.setRotation(20);
    source.setAngles(30, 200);
    std::unique_ptr<QGraphicsItem> copy(source.clone());
    auto *clone = dynamic_cast<GraphicsEllipseItem *>(copy.get());
    QVERIFY(clone);
    QCOMPARE(clone->startAngle(), 30);
    QCOMPARE(clone->spanAngle(), 200);
    QCOMPARE(clone->zValue(), 3.1);
    QCOMPARE(clone->rotation(), 20.0);
    // The box already starts at (0, 0), so the clone keeps the source's position.
    QCOMPARE(clone->pos(), source.pos());
    COMPARE_CLOSE(clone->mapToScene(clone->localRect()), source.mapToScene(source.localRect()));
}

void TestItems::clonePolygonFamily_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "polygon", "bezier", "polyline", "line" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestItems::clonePolygonFamily()
{
    QFETCH(QString, kind);

    std::unique_ptr<GraphicsPolygonItem> source(makePolygonKind(kind));
    for (const QPointF &p : { QPointF(10, 10), QPointF(50, 10), QPointF(30, 40) })
        source->appendPoint(p);
    source->setZValue(3);
    source->setRotation(25);
    source->setTransform(QTransform().scale(1, 2));
    const QPolygonF sceneBefore = scenePoints(source.get());

    std::unique_ptr<QGraphicsItem> copy(source->clone());
    auto *clone = dynamic_cast<GraphicsPolygonItem *>(copy.get());
    QVERIFY(clone);
    QCOMPARE(clone->shapeName(), source->shapeName());
    // Only the line kind comes back as a GraphicsLineItem.
    QCOMPARE(bool(dynamic_cast<GraphicsLineItem *>(clone)), kind == QLatin1String("line"));
    // bezier and polyline clone as GraphicsBezier and keep which of the two they are; polygon and
    // line are not GraphicsBezier at all.
    if (auto *bezier = dynamic_cast<GraphicsBezier *>(clone))
        QCOMPARE(bezier->isBezier(), kind == QLatin1String("bezier"));
    else
        QVERIFY(kind == QLatin1String("polygon") || kind == QLatin1String("line"));
    QCOMPARE(clone->zValue(), 3.1);
    QCOMPARE(clone->rotation(), 25.0);
    QVERIFY(clone->transform() == source->transform());
    QCOMPARE(clone->points().size(), 3);
    COMPARE_CLOSE(scenePoints(clone), sceneBefore);
    // A line's clone builds one handle per point and no box handles; the others build 8 box
    // handles plus 3.
    QCOMPARE(clone->handles().size(), kind == QLatin1String("line") ? 3 : 11);
    QCOMPARE(clone->handleTotal(), 11);
}

void TestItems::cloneGroup()
{
    QGraphicsScene scene;
    auto *a = new ToolRect(corners(0, 0, 99, 49), false);
    auto *b = new ToolEllipse(corners(0, 0, 39, 39));
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(10, 20);
    b->setPos(200, 100);
#ifdef WITH_CHARACTER_SHAPES
    fieldsOf(a)->asc = 0x30;
#endif
    auto *g = new GraphicsItemGroup();
    scene.addItem(g);
    g->addToGroup(a);
    g->addToGroup(b);
    g->normalizeGeometry();
    g->setZValue(3);
    g->setRotation(20);

    std::unique_ptr<QGraphicsItem> copy(g->clone());
    auto *clone = dynamic_cast<GraphicsItemGroup *>(copy.get());
    QVERIFY(clone);
    QCOMPARE(clone->type(), 65538);
    QCOMPARE(clone->zValue(), 3.1);
    QCOMPARE(clone->rotation(), 20.0);
    COMPARE_CLOSE(clone->pos(), g->pos());
    const QList<QGraphicsItem *> members = clone->members();
    QCOMPARE(members.size(), 2);
    // The clone holds new members, not the originals.
    QVERIFY(!members.contains(a) && !members.contains(b));

    // The order of members() is not relied on: both lists are sorted by left edge before the scene
    // boxes are paired.
    const auto byLeft = [](const QRectF &l, const QRectF &r) { return l.left() < r.left(); };
    QList<QRectF> expected { a->sceneBoundingRect(), b->sceneBoundingRect() };
    QList<QRectF> actual;
    int ellipses = 0;
    for (QGraphicsItem *member : members) {
        QCOMPARE(member->type(), 65537);
        QCOMPARE(member->parentItem(), static_cast<QGraphicsItem *>(clone));
        actual << member->sceneBoundingRect();
        // Exactly one member comes back as an ellipse; the other, the rectangle, keeps its asc
        // field.
        if (dynamic_cast<GraphicsEllipseItem *>(member))
            ++ellipses;
#ifdef WITH_CHARACTER_SHAPES
        else
            QCOMPARE(fieldsOf(member)->asc, 0x30);
#endif
    }
    QCOMPARE(ellipses, 1);
    std::sort(expected.begin(), expected.end(), byLeft);
    std::sort(actual.begin(), actual.end(), byLeft);
    COMPARE_CLOSE(actual.at(0), expected.at(0));
    COMPARE_CLOSE(actual.at(1), expected.at(1));
}

void TestItems::rectBoundingRectHasNoPenMargin()
{
    ToolRect item(corners(0, 0, 99, 49), false);
    // A 9-wide pen does not grow boundingRect beyond the box.
    item.setPen(QPen(Qt::black, 9));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 100, 50));
    // Stretching by 2 about the bottom-right (100, 50) moves the box to (-100, -50, 200, 100), and
    // boundingRect and shape follow it exactly.
    item.stretchBy(1, 2, 2, QPointF(100, 50));
    COMPARE_CLOSE(item.boundingRect(), QRectF(-100, -50, 200, 100));
    COMPARE_CLOSE(item.boundingRect(), item.localRect());
    QVERIFY(item.shape().contains(QPointF(-99.5, -49.5)));
    COMPARE_CLOSE(item.shape().boundingRect(), item.localRect());
}

void TestItems::roundedShapeCutsCorners()
{
    ToolRect round(corners(0, 0, 99, 49), true);
    // With the default ratios the corner point (1, 1) falls outside the rounded outline, while
    // (50, 1) near the middle of the top edge is inside.
    QVERIFY(!round.shape().contains(QPointF(1, 1)));
    QVERIFY(round.shape().contains(QPointF(50, 25)));
    QVERIFY(round.shape().contains(QPointF(50, 1)));
    COMPARE_CLOSE(round.boundingRect(), QRectF(0, 0, 100, 50));

    ToolRect plain(corners(0, 0, 99, 49), false);
    QVERIFY(plain.shape().contains(QPointF(1, 1)));

    // A ratio of 0 gives square corners.
    round.setRatios(0, 0);
    QVERIFY(round.shape().contains(QPointF(1, 1)));
}

void TestItems::ellipseShape_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");

    // none marks rows with no point to test.
    const QPointF none(-1000, -1000);
    QTest::newRow("zero size") << QRect(0, 0, 0, 0) << 40 << 400 << true << none << none;
    // A box with height but no width still has a non-empty shape.
    QTest::newRow("zero width only") << QRect(0, 0, 0, 50) << 40 << 400 << false << none << none;
    QTest::newRow("whole") << corners(0, 0, 99, 49) << 40 << 400 << false << QPointF(30, 35)
                           << QPointF(2, 2);
    // The pie from 0 to 90 degrees is the top-right quarter: (70, 15) lies in it, (30, 35) does
    // not.
    QTest::newRow("quarter pie") << corners(0, 0, 99, 49) << 0 << 90 << false << QPointF(70, 15)
                                 << QPointF(30, 35);
    QTest::newRow("angles in either order")
        << corners(0, 0, 99, 49) << 90 << 0 << false << QPointF(70, 15) << QPointF(30, 35);
    // -100 and 260 are 360 apart, a whole ellipse just like the defaults.
    QTest::newRow("sweep of 360 is whole")
        << corners(0, 0, 99, 49) << -100 << 260 << false << QPointF(30, 35) << QPointF(2, 2);
}

void TestItems::ellipseShape()
{
    QFETCH(QRect, rect);
    QFETCH(int, start);
    QFETCH(int, span);
    QFETCH(bool, empty);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);

    ToolEllipse item(rect);
    item.setAngles(start, span);
    QCOMPARE(item.shape().isEmpty(), empty);
    if (!empty && inside != QPointF(-1000, -1000)) {
        QVERIFY(item.shape().contains(inside));
        QVERIFY(!item.shape().contains(outside));
        // boundingRect matches the shape's control points, so a pie's box is only as large as the
        // pie.
        COMPARE_CLOSE(item.boundingRect(), item.shape().controlPointRect());
    }
}

void TestItems::properties()
{
    ToolRect item(corners(10, 20, 109, 69), false);
    // Geometry is reachable through QObject properties, and setProperty returns true only for a
    // declared property.
    QCOMPARE(item.property("width").toDouble(), 100.0);
    // Setting the width re-anchors the box at (0, 0) and moves the item to the box's old corner
    // (10, 20), so its left and top edges stay where they were in the scene.
    QVERIFY(item.setProperty("width", 40));
    QCOMPARE(item.width(), 40.0);
    COMPARE_CLOSE(item.localRect(), QRectF(0, 0, 40, 50));
    COMPARE_CLOSE(item.initialRect(), QRectF(0, 0, 40, 50));
    QCOMPARE(item.pos(), QPointF(10, 20));
    QVERIFY(item.setProperty("height", 30.0));
    QCOMPARE(item.height(), 30.0);
    COMPARE_CLOSE(item.localRect(), QRectF(0, 0, 40, 30));

    item.setPen(QPen(Qt::blue, 3, Qt::DashLine));
    QCOMPARE(item.property("pen").value<QColor>(), QColor(Qt::blue));
    // The pen property carries only a colour; setting it gives a new one-pixel solid pen, dropping
    // the width 3 and the dashes.
    QVERIFY(item.setProperty("pen", QColor(Qt::red)));
    QCOMPARE(item.pen().color(), QColor(Qt::red));
    QCOMPARE(item.pen().widthF(), 1.0);
    QCOMPARE(item.pen().style(), Qt::SolidLine);

    item.setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
    QCOMPARE(item.property("brush").value<QColor>(), QColor(Qt::blue));
    // The brush property changes only the colour and keeps the Dense4Pattern style.
    QVERIFY(item.setProperty("brush", QColor(Qt::green)));
    QCOMPARE(item.brush().color(), QColor(Qt::green));
    QCOMPARE(item.brush().style(), Qt::Dense4Pattern);

    QVERIFY(item.setProperty("position", QPointF(5, 6)));
    QCOMPARE(item.pos(), QPointF(5, 6));
    QCOMPARE(item.property("position").toPointF(), QPointF(5, 6));
}

void TestItems::groupProperties()
{
    GraphicsItemGroup group;
    // A group has the same properties even without members.
    QVERIFY(group.setProperty("pen", QColor(Qt::red)));
    QCOMPARE(group.property("pen").value<QColor>(), QColor(Qt::red));
    QVERIFY(group.setProperty("brush", QColor(Qt::green)));
    QCOMPARE(group.property("brush").value<QColor>(), QColor(Qt::green));
    QVERIFY(group.setProperty("position", QPointF(5, 6)));
    QCOMPARE(group.pos(), QPointF(5, 6));
    QCOMPARE(
        QString::fromLatin1(group.metaObject()->className()), QStringLiteral("GraphicsItemGroup"));
}

void TestItems::shapeName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");

    // Rounded rectangles name themselves rectangle, and polylines bezier.
    QTest::newRow("rect") << "rect"
                          << "rectangle";
    QTest::newRow("roundrect") << "roundrect"
                               << "rectangle";
    QTest::newRow("ellipse") << "ellipse"
                             << "ellipse";
    QTest::newRow("polygon") << "polygon"
                             << "polygon";
    QTest::newRow("bezier") << "bezier"
                            << "bezier";
    QTest::newRow("polyline") << "polyline"
                              << "bezier";
    QTest::newRow("line") << "line"
                          << "line";
    QTest::newRow("group") << "group"
                           << "group";
}

void TestItems::shapeName()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    if (kind == QLatin1String("group")) {
        QCOMPARE(GraphicsItemGroup().shapeName(), name);
        return;
    }
    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    QCOMPARE(item->shapeName(), name);
}

void TestItems::translateBy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("moves");

    // Rectangles and ellipses move by translateBy; polygons, lines and groups keep both their
    // position and their points.
    QTest::newRow("rect") << "rect" << true;
    QTest::newRow("ellipse") << "ellipse" << true;
    QTest::newRow("polygon") << "polygon" << false;
    QTest::newRow("line") << "line" << false;
    QTest::newRow("group") << "group" << false;
}

void TestItems::translateBy()
{
    QFETCH(QString, kind);
    QFETCH(bool, moves);

    const QPointF start(7, 8), delta(5, -3);
    if (kind == QLatin1String("group")) {
        GraphicsItemGroup group;
        group.setPos(start);
        group.translateBy(delta);
        QCOMPARE(group.pos(), start);
        return;
    }
    std::unique_ptr<GraphicsItem> item(makeShape(kind));
    item->setPos(start);
    // The points are saved first, so the test also catches a point list that shifts its points
    // instead of its position.
    const QPolygonF points
        = kind.contains(QLatin1String("rect")) || kind == QLatin1String("ellipse")
        ? QPolygonF()
        : static_cast<GraphicsPolygonItem *>(item.get())->points();
    item->translateBy(delta);
    QCOMPARE(item->pos(), moves ? start + delta : start);
    if (!points.isEmpty())
        QCOMPARE(static_cast<GraphicsPolygonItem *>(item.get())->points(), points);
}

void TestItems::selectionOutline()
{
    QGraphicsScene scene;
    auto *item = new ToolRect(corners(0, 0, 39, 29), false);
    scene.addItem(item);
    item->setPos(50, 60);
    // The selection outline colour, given by its SVG name.
    const QColor skyBlue(QStringLiteral("lightskyblue"));

    QImage image = renderScene(scene);
    // Before selection no outline colour appears on the box edges.
    QVERIFY(!colourNear(image, 60, 60, skyBlue));
    QVERIFY(!colourNear(image, 50, 69, skyBlue));

    item->setSelected(true);
    image = renderScene(scene);
    // Away from the handles, which sit at the corners and edge middles.
    QVERIFY(colourNear(image, 60, 60, skyBlue));
    // The box runs from (50, 60) to (90, 90): (60, 60) lies on the top edge, (50, 69) on the left
    // and (80, 89) by the bottom, each with one pixel of slack.
    QVERIFY(colourNear(image, 50, 69, skyBlue));
    QVERIFY(colourNear(image, 80, 89, skyBlue));
}

void TestItems::blueCrossFollowsOriginMark()
{
    QGraphicsScene scene;
    auto *item = new ToolRect(corners(0, 0, 99, 49), false);
    scene.addItem(item);
    item->setPos(150, 100);
#ifdef WITH_CHARACTER_SHAPES
    // A centre placed after the box was captured goes along with the resize.
    fieldsOf(item)->rc_x = 80;
    fieldsOf(item)->rc_y = 40;
#endif
    // Dragging the top-left handle by 1.4 about the bottom-right (100, 50) makes that corner the
    // origin mark, at scene (150, 100) + (100, 50) = (250, 150).
    item->stretchBy(1, 1.4, 1.4, QPointF(100, 50));
    QCOMPARE(item->originMark(), QPointF(100, 50));
    const QImage image = renderScene(scene);

    // Blue at the bottom-right corner (scene 250, 150), where the resize was anchored.
    QVERIFY(colourNear(image, 254, 150, Qt::blue));
    // Each blue arm reaches 4 pixels from the mark.
    QVERIFY(colourNear(image, 250, 154, Qt::blue));
    // No blue near the old mark at scene (150, 100), nor beside the stretched box's new top-left
    // at (110, 80).
    QVERIFY(!colourNear(image, 145, 100, Qt::blue));
    QVERIFY(!colourNear(image, 106, 80, Qt::blue));
#ifdef WITH_CHARACTER_SHAPES
    // (80, 40) stretched by 1.4 from (100, 50).
    COMPARE_CLOSE(QPointF(fieldsOf(item)->rc_x, fieldsOf(item)->rc_y), QPointF(72, 36));
    // Red at scene (222, 136), not where the centre captured before would have gone.
    QVERIFY(colourNear(image, 218, 136, Qt::red));
    QVERIFY(colourNear(image, 222, 132, Qt::red));
    QVERIFY(!colourNear(image, 176, 115, Qt::red));
#endif
}

#ifdef WITH_CHARACTER_SHAPES
void TestItems::zafPaintsBothCrosses()
{
    QGraphicsScene scene;
    auto *item = new ToolRect(corners(0, 0, 39, 29), false);
    scene.addItem(item);
    item->setPos(50, 60);
    const QImage image = renderScene(scene);

    // Blue at the origin mark (item 0, 0), arms reaching 6 outside the box.
    QVERIFY(colourNear(image, 45, 60, Qt::blue));
    QVERIFY(colourNear(image, 50, 55, Qt::blue));
    // (42, 60) lies past the end of the left arm.
    QVERIFY(isWhite(image, 42, 60));
    // Red at the rotation centre (20, 15).
    QVERIFY(colourNear(image, 66, 75, Qt::red));
    QVERIFY(colourNear(image, 70, 71, Qt::red));
    QVERIFY(colourNear(image, 75, 75, Qt::red));
    QVERIFY(!colourNear(image, 60, 85, Qt::red));
    // The fill.
    QVERIFY(!isWhite(image, 80, 85));
    QVERIFY(isWhite(image, 95, 85));
}

#endif

#ifdef WITH_TOUCH_SHAPES
void TestItems::touchPress_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("rect") << "rect";
    QTest::newRow("ellipse") << "ellipse";
}

// A press on a box area is the select tool's to handle: the area takes it and hands it on to
// nothing, so that it neither moves nor is selected by Qt's press handling.
void TestItems::touchPress()
{
    QFETCH(QString, kind);

    QGraphicsScene scene;
    // The ellipse is handled through its GraphicsRectItem base.
    GraphicsRectItem *item = kind == QLatin1String("ellipse")
        ? static_cast<GraphicsRectItem *>(new ToolEllipse(corners(0, 0, 39, 29)))
        : new ToolRect(corners(0, 0, 39, 29), false);
    scene.addItem(item);
    item->setPos(50, 60);
    fieldsOf(item)->picNum = 3;
    fieldsOf(item)->pressedPage = 5;

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(70, 75));
    // The pressed item grabs the mouse, yet it is neither selected nor moved.
    QCOMPARE(scene.mouseGrabberItem(), item);
    QVERIFY(!item->isSelected());
    QCOMPARE(item->pos(), QPointF(50, 60));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(70, 75));
    // The release ends the grab.
    QVERIFY(!scene.mouseGrabberItem());
}

void TestItems::touchPaint_data()
{
    QTest::addColumn<int>("pressedPage");

    QTest::newRow("with a pressed look") << 5;
    QTest::newRow("without") << -1;
}

// A touch area is drawn as a rectangle, whatever its fields.
void TestItems::touchPaint()
{
    QFETCH(int, pressedPage);

    QGraphicsScene scene;
    auto *item = new ToolRect(corners(0, 0, 39, 29), false);
    scene.addItem(item);
    item->setPos(50, 60);
    fieldsOf(item)->pressedPage = pressedPage;
    const QImage image = renderScene(scene);

    QVERIFY(colourNear(image, 45, 60, Qt::blue));
    QVERIFY(colourNear(image, 50, 55, Qt::blue));
    QVERIFY(!isWhite(image, 80, 85));
    // No rotation centre, so no red cross at (20, 15).
    QVERIFY(!colourNear(image, 66, 75, Qt::red));
    QVERIFY(!colourNear(image, 70, 71, Qt::red));
    // The rotation centre point (70, 75) shows only the plain fill, the same colour as (80, 85).
    QCOMPARE(QColor(image.pixel(70, 75)), QColor(image.pixel(80, 85)));
}
#endif

QTEST_MAIN(TestItems)
#include "tst_items.moc"
