// Paints the icons of a program into a folder: the icon-font tool's ("zaf"), the touch
// tool's ("touch", which also writes the title-button backgrounds of lumo_icons), the
// start-up tool's logo ("kpx") or the title images the three share ("shell"). Every
// picture is written twice: "name.png" and, for screens of double density, "name@2x.png".
// Build: g++ -fPIC make-icons.cpp $(pkg-config --cflags --libs Qt5Gui) -o make-icons
// Run:   QT_QPA_PLATFORM=offscreen ./make-icons zaf zaftool/icons
//        QT_QPA_PLATFORM=offscreen ./make-icons touch touchtool
//        QT_QPA_PLATFORM=offscreen ./make-icons kpx kpxtool/icons
//        QT_QPA_PLATFORM=offscreen ./make-icons shell shell/icons

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The palette every picture draws from; the logos' word is deepBlue, and the title strip runs from
// accent down to a darker blue.
const QColor ink(44, 62, 92);
const QColor accent(64, 158, 255);
const QColor paper(255, 255, 255);
const QColor red(214, 64, 52);
const QColor green(56, 158, 82);
const QColor amber(240, 184, 64);
const QColor deepBlue(42, 110, 200);

// Round caps and joins soften line ends and corners at 32 pixels. The width is in the picture's
// own units, so the painter's scale doubles it on the @2x pass.
QPen stroke(const QColor &colour, qreal width = 2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves pen and brush set, so shapes a caller draws right after box keep the 1.5 outline and the
// fill unless changed.
void box(QPainter &p, const QRectF &r, const QColor &fill, const QColor &line = ink)
{
    p.setPen(stroke(line, 1.5));
    p.setBrush(fill);
    p.drawRect(r);
}

void bar(QPainter &p, const QRectF &r)
{
    box(p, r, accent);
}

// A page with a folded top-right corner.
void page(QPainter &p, const QRectF &r)
{
    // The fold is 30% of the width: the 20-wide "new" page loses a 6 by 6 corner at its top right.
    const qreal fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(stroke(ink, 1.5));
    p.setBrush(paper);
    p.drawPath(path);
    // The crease runs down from the cut edge and then across to the right side, drawn with the
    // same ink pen.
    p.drawPolyline(QPolygonF({ QPointF(r.right() - fold, r.top()),
        QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold) }));
}

void arrowHead(QPainter &p, const QPointF &tip, const QPointF &direction, qreal size = 4)
{
    // Unit direction and its normal. The base lies 1.4 × size behind the tip and spreads size to
    // each side, so size 4 gives a triangle 5.6 deep and 8 wide. It fills with whatever brush the
    // caller set and leaves the pen off afterwards.
    const QPointF d = direction / std::hypot(direction.x(), direction.y());
    const QPointF n(-d.y(), d.x());
    p.setPen(Qt::NoPen);
    p.drawPolygon(
        QPolygonF({ tip, tip - d * size * 1.4 + n * size, tip - d * size * 1.4 - n * size }));
}

// A line with heads at both ends.
void doubleArrow(QPainter &p, const QPointF &a, const QPointF &b, const QColor &colour = red)
{
    p.setPen(stroke(colour, 1.5));
    // The shaft stops 4 units short of each end, inside the 4.2-deep heads of size 3, so its round
    // caps stay hidden under them.
    const QPointF d = b - a;
    const QPointF u = d / std::hypot(d.x(), d.y());
    p.drawLine(a + u * 4, b - u * 4);
    p.setBrush(colour);
    // Each head points outward: the one at a points away from b, and the one at b away from a.
    arrowHead(p, a, -d, 3);
    arrowHead(p, b, d, 3);
}

// A round badge with a plus or minus, bottom right.
void badge(QPainter &p, bool plus)
{
    // Centred at (24, 24) with radius 7, the badge covers the bottom-right corner of whatever was
    // drawn before it in the 32 by 32 picture.
    p.setPen(stroke(paper, 1.5));
    p.setBrush(plus ? green : red);
    p.drawEllipse(QPointF(24, 24), 7, 7);
    p.setPen(stroke(paper, 2.5));
    p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
    // The horizontal bar alone reads as minus; the vertical bar turns it into plus.
    if (plus)
        p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
}

// A framed landscape: a pale sky, an amber sun and green hills. It sits under the add and delete
// badges.
void picture(QPainter &p)
{
    p.setPen(stroke(ink, 1.5));
    p.setBrush(QColor(220, 236, 255));
    p.drawRoundedRect(QRectF(3, 6, 24, 19), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(amber);
    p.drawEllipse(QPointF(10, 12), 2.5, 2.5);
    p.setBrush(green);
    p.drawPolygon(QPolygonF(
        { QPointF(4, 24), QPointF(12, 15), QPointF(17, 20), QPointF(20, 17), QPointF(26, 24) }));
}

void magnifier(QPainter &p, bool plus)
{
    // The thick handle is drawn first, so the paper-filled lens covers its inner end.
    p.setPen(stroke(ink, 4));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(stroke(ink, 2));
    p.setBrush(paper);
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(stroke(accent, 2.5));
    p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (plus)
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
}

// A curved arrow turning left (undo) or, mirrored, right (redo).
void turnArrow(QPainter &p, bool mirrored)
{
    // Translating by 32 and then flipping x maps each x to 32 − x, which mirrors the whole drawing
    // about x = 16, arrowhead included.
    if (mirrored) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    // The line starts at x = 9. The size-5 head with its tip at x = 3 reaches back 7 units to x =
    // 10, so head and line overlap and no gap shows.
    QPainterPath path;
    path.moveTo(9, 12);
    path.lineTo(19, 12);
    path.cubicTo(26, 12, 28, 17, 28, 20);
    path.cubicTo(28, 24, 25, 27, 19, 27);
    path.lineTo(13, 27);
    p.setPen(stroke(deepBlue, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(deepBlue);
    arrowHead(p, QPointF(3, 12), QPointF(-1, 0), 5);
}

void eye(QPainter &p)
{
    // Two quadratic curves through opposite control points make an almond from (3, 16) to (29,
    // 16).
    QPainterPath path;
    path.moveTo(3, 16);
    path.quadTo(16, 3, 29, 16);
    path.quadTo(16, 29, 3, 16);
    p.setPen(stroke(ink, 1.8));
    p.setBrush(paper);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(16, 16), 5, 5);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 16), 2, 2);
}

// Two overlapping squares; `frontAccented` picks which of them is the marked one.
void stack(QPainter &p, bool frontAccented)
{
    // The back square is drawn first, so the front one overlaps it. bringtofront colours the front
    // square in accent, and sendtoback colours the back one.
    const QColor grey(200, 206, 214);
    box(p, QRectF(4, 4, 16, 16), frontAccented ? grey : accent);
    box(p, QRectF(12, 12, 16, 16), frontAccented ? accent : grey);
}

// A named painter: the name becomes the file's base name, and paint draws in unscaled coordinates
// of the picture size its caller chooses.
struct Icon
{
    const char *name;
    std::function<void(QPainter &)> paint;
};

const std::vector<Icon> &zafIcons()
{
    // Built once on first call and kept for the program's life. Both scale passes reuse it, and
    // this order is the order the files are written in.
    static const std::vector<Icon> list = {
        { "new", [](QPainter &p) { page(p, QRectF(6, 3, 20, 26)); } },
        { "open",
            [](QPainter &p) {
                // Folder back, then a lighter open flap over it, then the tab on top. The first
                // box call leaves the ink outline for the later shapes.
                box(p, QRectF(3, 8, 22, 18), amber);
                p.setBrush(QColor(252, 212, 110));
                p.drawPolygon(QPolygonF(
                    { QPointF(3, 26), QPointF(8, 14), QPointF(29, 14), QPointF(25, 26) }));
                p.setBrush(amber);
                p.drawRect(QRectF(3, 5, 9, 3));
            } },
        { "save",
            [](QPainter &p) {
                p.setPen(stroke(ink, 1.5));
                p.setBrush(accent);
                p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
                p.setBrush(paper);
                p.drawRect(QRectF(9, 4, 14, 9));
                p.setBrush(ink);
                p.drawRect(QRectF(18, 6, 3, 5));
                p.setBrush(paper);
                p.drawRect(QRectF(8, 18, 16, 10));
            } },
        { "delete",
            [](QPainter &p) {
                p.setPen(stroke(red, 4));
                p.drawLine(QPointF(7, 7), QPointF(25, 25));
                p.drawLine(QPointF(25, 7), QPointF(7, 25));
            } },
        { "cut",
            [](QPainter &p) {
                // Two crossing blades, then two red rings for the handles at their lower ends.
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(11, 19), QPointF(22, 3));
                p.drawLine(QPointF(21, 19), QPointF(10, 3));
                p.setPen(stroke(red, 2.2));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
                p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
            } },
        { "copy",
            [](QPainter &p) {
                page(p, QRectF(4, 3, 16, 20));
                page(p, QRectF(12, 9, 16, 20));
            } },
        { "paste",
            [](QPainter &p) {
                p.setPen(stroke(ink, 1.5));
                p.setBrush(amber);
                p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
                p.setBrush(QColor(200, 206, 214));
                p.drawRoundedRect(QRectF(9, 3, 10, 5), 1.5, 1.5);
                page(p, QRectF(13, 11, 15, 18));
            } },
        { "undo", [](QPainter &p) { turnArrow(p, false); } },
        { "redo", [](QPainter &p) { turnArrow(p, true); } },
        { "zoomin", [](QPainter &p) { magnifier(p, true); } },
        { "zoomout", [](QPainter &p) { magnifier(p, false); } },
        { "arrow",
            [](QPainter &p) {
                p.setPen(stroke(ink, 1.5));
                p.setBrush(paper);
                p.drawPolygon(QPolygonF({ QPointF(8, 3), QPointF(8, 25), QPointF(13, 20),
                    QPointF(17, 29), QPointF(21, 27), QPointF(17, 19), QPointF(24, 19) }));
            } },
        { "rect",
            [](QPainter &p) {
                p.setPen(stroke(ink, 2));
                // The accent colour with alpha 110 of 255, so the fill is translucent.
                p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 110));
                p.drawRect(QRectF(4, 7, 24, 18));
            } },
        { "scan",
            [](QPainter &p) {
                p.setPen(stroke(ink, 2.5));
                // One corner bracket, rotated in quarter turns about the centre (16, 16) into all
                // four corners. save and restore undo each rotation before the next one.
                const QPolygonF corner({ QPointF(3, 10), QPointF(3, 3), QPointF(10, 3) });
                for (int i = 0; i < 4; ++i) {
                    p.save();
                    p.translate(16, 16);
                    p.rotate(90 * i);
                    p.translate(-16, -16);
                    p.drawPolyline(corner);
                    p.restore();
                }
                p.setPen(stroke(ink, 1.5));
                p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 90));
                p.drawRect(QRectF(9, 8, 6, 8));
                p.drawRect(QRectF(18, 12, 6, 11));
                p.setPen(stroke(red, 2));
                p.drawLine(QPointF(6, 16), QPointF(26, 16));
            } },
        { "rotatepoint",
            [](QPainter &p) {
                p.setPen(stroke(ink, 2.5));
                p.setBrush(Qt::NoBrush);
                // Qt arc angles are in sixteenths of a degree, counter-clockwise from three
                // o'clock. The arc starts at 120° and runs 270°, so it ends at 390°, which is 30°.
                p.drawArc(QRectF(4, 4, 24, 24), 120 * 16, 270 * 16);
                p.setBrush(ink);
                // The head continues the arc's counter-clockwise run at its end, 30 degrees.
                const QPointF end(16 + 12 * std::cos(M_PI / 6), 16 - 12 * std::sin(M_PI / 6));
                // On a y-down screen the counter-clockwise tangent at θ is (−sin θ, −cos θ). At
                // 30° that is (−0.5, −0.866).
                const QPointF along(-0.5, -0.866);
                // The tip sits 4 units past the arc's end, so the 5.6-deep base reaches back over
                // the end and joins the stroke.
                arrowHead(p, end + along * 4, along, 4);
                p.setPen(stroke(red, 2));
                p.drawLine(QPointF(10, 16), QPointF(22, 16));
                p.drawLine(QPointF(16, 10), QPointF(16, 22));
            } },
        { "align_left",
            [](QPainter &p) {
                // Each align picture shows two bars against a guide line on the side or axis they
                // share.
                bar(p, QRectF(6, 6, 20, 7));
                bar(p, QRectF(6, 18, 12, 7));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(4, 3), QPointF(4, 29));
            } },
        { "align_right",
            [](QPainter &p) {
                bar(p, QRectF(6, 6, 20, 7));
                bar(p, QRectF(14, 18, 12, 7));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(28, 3), QPointF(28, 29));
            } },
        { "align_hcenter",
            [](QPainter &p) {
                bar(p, QRectF(5, 6, 22, 7));
                bar(p, QRectF(10, 18, 12, 7));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(16, 3), QPointF(16, 29));
            } },
        { "align_top",
            [](QPainter &p) {
                bar(p, QRectF(6, 6, 7, 20));
                bar(p, QRectF(18, 6, 7, 12));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(3, 4), QPointF(29, 4));
            } },
        { "align_bottom",
            [](QPainter &p) {
                bar(p, QRectF(6, 6, 7, 20));
                bar(p, QRectF(18, 14, 7, 12));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(3, 28), QPointF(29, 28));
            } },
        { "align_vcenter",
            [](QPainter &p) {
                bar(p, QRectF(6, 5, 7, 22));
                bar(p, QRectF(18, 10, 7, 12));
                p.setPen(stroke(ink, 2));
                p.drawLine(QPointF(3, 16), QPointF(29, 16));
            } },
        { "align_horzeven",
            [](QPainter &p) {
                bar(p, QRectF(3, 9, 6, 14));
                bar(p, QRectF(13, 6, 6, 20));
                bar(p, QRectF(23, 11, 6, 10));
                p.setPen(stroke(red, 1.5));
                // Red ticks mark the equal gaps: the bars leave 9 to 13 and 19 to 23, each 4 wide,
                // and the ticks sit just inside them.
                p.drawLine(QPointF(9.5, 28.5), QPointF(12.5, 28.5));
                p.drawLine(QPointF(19.5, 28.5), QPointF(22.5, 28.5));
            } },
        { "align_verteven",
            [](QPainter &p) {
                bar(p, QRectF(9, 3, 14, 6));
                bar(p, QRectF(6, 13, 20, 6));
                bar(p, QRectF(11, 23, 10, 6));
                p.setPen(stroke(red, 1.5));
                p.drawLine(QPointF(28.5, 9.5), QPointF(28.5, 12.5));
                p.drawLine(QPointF(28.5, 19.5), QPointF(28.5, 22.5));
            } },
        { "align_height",
            [](QPainter &p) {
                // Two bars of equal height, and a vertical double arrow beside them for the shared
                // measure.
                bar(p, QRectF(4, 5, 8, 22));
                bar(p, QRectF(15, 5, 6, 22));
                doubleArrow(p, QPointF(27, 4), QPointF(27, 28));
            } },
        { "align_width",
            [](QPainter &p) {
                bar(p, QRectF(5, 4, 22, 8));
                bar(p, QRectF(5, 15, 22, 6));
                doubleArrow(p, QPointF(4, 27), QPointF(28, 27));
            } },
        { "align_all",
            [](QPainter &p) {
                bar(p, QRectF(4, 4, 10, 10));
                bar(p, QRectF(17, 4, 10, 10));
                doubleArrow(p, QPointF(4, 20), QPointF(27, 20));
                doubleArrow(p, QPointF(22, 17), QPointF(22, 30));
            } },
        { "merge",
            [](QPainter &p) {
                bar(p, QRectF(6, 9, 8, 14));
                bar(p, QRectF(18, 9, 8, 14));
                // A dash pattern is counted in pen widths, so 2 on and 2 off at width 1.5 gives
                // 3-unit dashes and gaps.
                QPen dashed = stroke(red, 1.5);
                dashed.setDashPattern({ 2, 2 });
                p.setPen(dashed);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(2.5, 5.5, 27, 21));
            } },
        { "bringtofront", [](QPainter &p) { stack(p, true); } },
        { "sendtoback", [](QPainter &p) { stack(p, false); } },
        { "ZAF",
            [](QPainter &p) {
                p.setPen(stroke(ink, 1.5));
                p.setBrush(accent);
                p.drawRoundedRect(QRectF(1.5, 7.5, 29, 17), 3, 3);
                // Z, A and F are straight strokes, so the word needs no font.
                p.setPen(stroke(paper, 1.8));
                // Z is a single polyline: the top bar, the diagonal, then the bottom bar.
                p.drawPolyline(QPolygonF({ QPointF(4.5, 11.5), QPointF(10, 11.5),
                    QPointF(4.5, 20.5), QPointF(10, 20.5) }));
                // A is an inverted V with its crossbar two thirds of the way down.
                p.drawPolyline(
                    QPolygonF({ QPointF(12, 20.5), QPointF(15, 11.5), QPointF(18, 20.5) }));
                p.drawLine(QPointF(13.2, 17.5), QPointF(16.8, 17.5));
                // F is the top bar and the stem in one stroke, with the middle bar added after.
                p.drawPolyline(
                    QPolygonF({ QPointF(27, 11.5), QPointF(21.5, 11.5), QPointF(21.5, 20.5) }));
                p.drawLine(QPointF(21.5, 16), QPointF(26, 16));
            } },
        { "viewZAF",
            [](QPainter &p) {
                // A sheet of characters read back: framed cells, each with its centre marked.
                p.setPen(stroke(ink, 1.5));
                // The 1.5 pen straddles the frame edge at 2.5 to 29.5, so the outline covers 1.75
                // to 30.25, inside the 32 square.
                p.setBrush(paper);
                p.drawRect(QRectF(2.5, 2.5, 27, 27));
                // Four 9 by 9 cells spaced 11 apart. box puts the ink pen back each time, after
                // the previous cell's red ticks changed it.
                for (const QPointF &at :
                    { QPointF(6, 6), QPointF(17, 6), QPointF(6, 17), QPointF(17, 17) }) {
                    box(p, QRectF(at, QSizeF(9, 9)), accent);
                    p.setPen(stroke(red, 1.2));
                    // Each tick crosses the cell's outline at the middle of its top or left side,
                    // 4.5 in from the corner.
                    p.drawLine(at + QPointF(4.5, -1.5), at + QPointF(4.5, 0.5));
                    p.drawLine(at + QPointF(-1.5, 4.5), at + QPointF(0.5, 4.5));
                }
            } },
        { "addPic",
            [](QPainter &p) {
                picture(p);
                badge(p, true);
            } },
        { "delPic",
            [](QPainter &p) {
                picture(p);
                badge(p, false);
            } },
        { "font",
            [](QPainter &p) {
                p.setPen(stroke(ink, 3));
                p.drawPolyline(QPolygonF({ QPointF(4, 27), QPointF(12, 4), QPointF(20, 27) }));
                p.drawLine(QPointF(7.5, 19), QPointF(16.5, 19));
                badge(p, true);
            } },
        { "hide",
            [](QPainter &p) {
                // A wide paper-coloured stroke first cuts a gap through the eye, then a thinner
                // red slash runs down its middle.
                eye(p);
                p.setPen(stroke(paper, 5));
                p.drawLine(QPointF(6, 26), QPointF(26, 6));
                p.setPen(stroke(red, 2.5));
                p.drawLine(QPointF(6, 26), QPointF(26, 6));
            } },
        { "show", [](QPainter &p) { eye(p); } },
        { "edit",
            [](QPainter &p) {
                // Rotating 45° about the centre lets the pencil be drawn upright around the
                // origin: body, red end above it, light tip down to (0, 13).
                p.translate(16, 16);
                p.rotate(45);
                p.setPen(stroke(ink, 1.5));
                p.setBrush(amber);
                p.drawRect(QRectF(-3.5, -13, 7, 19));
                p.setBrush(red);
                p.drawRect(QRectF(-3.5, -15, 7, 3));
                p.setBrush(QColor(240, 220, 180));
                p.drawPolygon(QPolygonF({ QPointF(-3.5, 6), QPointF(3.5, 6), QPointF(0, 13) }));
            } },
    };
    return list;
}

// A program's logo for the title bar: the word in the title blue on a white badge.
QImage logo(const QSize &size, const QRectF &badge, qreal radius, int pixelSize, int scale)
{
    // A transparent canvas of size × scale. The painter's scale keeps one set of coordinates for
    // both passes, and the text's pixel size scales with it.
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(badge, radius, radius);
    // The font is looked up by family name at run time, so the text depends on which fonts the
    // machine can provide.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(deepBlue);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("Lumo"));
    return image;
}

// Straight-stroke letters in a box of 6 x 9 at `at` (its top-left corner).
void letter(QPainter &p, char c, const QPointF &at)
{
    const qreal w = 6, h = 9;
    const QPointF tl = at, tr = at + QPointF(w, 0), bl = at + QPointF(0, h),
                  br = at + QPointF(w, h);
    switch (c) {
    case 'E':
        p.drawPolyline(QPolygonF({ tr, tl, bl, br }));
        p.drawLine(at + QPointF(0, h / 2), at + QPointF(w * 0.8, h / 2));
        break;
    case 'N':
        p.drawPolyline(QPolygonF({ bl, tl, br, tr }));
        break;
    case 'H':
        p.drawLine(tl, bl);
        p.drawLine(tr, br);
        p.drawLine(at + QPointF(0, h / 2), at + QPointF(w, h / 2));
        break;
    case 'M':
        // M's middle vertex dips to 60% of the height.
        p.drawPolyline(QPolygonF({ bl, tl, at + QPointF(w / 2, h * 0.6), tr, br }));
        break;
    case 'I':
        p.drawLine(at + QPointF(w / 2, 0), at + QPointF(w / 2, h));
        break;
    default:
        break;
    }
}

// A white word of straight-stroke letters on a rounded badge of `fill`.
void wordBadge(QPainter &p, const char *word, const QColor &fill)
{
    p.setPen(stroke(ink, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 7.5, 29, 17), 3, 3);
    p.setPen(stroke(paper, 1.8));
    p.setBrush(Qt::NoBrush);
    const int count = static_cast<int>(std::strlen(word));
    const qreal step = 8.5;
    // Letters are 6 wide and 8.5 apart, so a word spans count × 8.5 − 2.5. For "HMI" that is 23,
    // starting at x = 4.5 and ending at 27.5 inside the badge, which runs from 1.5 to 30.5.
    qreal x = 16 - (count * step - 2.5) / 2;
    for (const char *c = word; *c; ++c, x += step)
        letter(p, *c, QPointF(x, 11.5));
}

// A page with a play mark: the preview.
void previewPage(QPainter &p)
{
    page(p, QRectF(3, 3, 20, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    // The play triangle hangs over the page's lower right edge.
    p.drawPolygon(QPolygonF({ QPointF(15, 13), QPointF(15, 29), QPointF(29, 21) }));
}

const std::vector<Icon> &touchOwnIcons()
{
    // Pictures written only in the touch set. Its "ZAF" does not clash with the icon-font tool's
    // picture of that name, because writeTouch copies only the names listed in sharedWithTouch.
    static const std::vector<Icon> list = {
        { "ZAF", [](QPainter &p) { wordBadge(p, "HMI", accent); } },
        { "en", [](QPainter &p) { wordBadge(p, "EN", deepBlue); } },
        { "cn",
            [](QPainter &p) {
                p.setPen(stroke(ink, 1.5));
                p.setBrush(red);
                p.drawRoundedRect(QRectF(1.5, 7.5, 29, 17), 3, 3);
                // The character is a box crossed by one long stroke, so it needs no font.
                p.setPen(QPen(amber, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(10.5, 12.5, 11, 6));
                p.drawLine(QPointF(16, 9.5), QPointF(16, 22.5));
            } },
        { "record",
            [](QPainter &p) {
                page(p, QRectF(3, 3, 20, 26));
                p.setPen(stroke(accent, 2));
                for (int i = 0; i < 3; ++i)
                    p.drawLine(QPointF(7, 11 + 5 * i), QPointF(14, 11 + 5 * i));
                p.setPen(stroke(ink, 1.5));
                p.setBrush(paper);
                p.drawEllipse(QPointF(22, 22), 7, 7);
                // Clock hands: one up from the centre, one down to the right.
                p.drawPolyline(QPolygonF({ QPointF(22, 17.5), QPointF(22, 22), QPointF(25, 24) }));
            } },
        { "load",
            [](QPainter &p) {
                p.setPen(stroke(ink, 2));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF(
                    { QPointF(4, 19), QPointF(4, 28), QPointF(28, 28), QPointF(28, 19) }));
                p.setPen(stroke(deepBlue, 3));
                p.drawLine(QPointF(16, 3), QPointF(16, 17));
                p.setBrush(deepBlue);
                // The size-5 head reaches back 7 from its tip at y = 24, so its base at y = 17
                // meets the shaft's end.
                arrowHead(p, QPointF(16, 24), QPointF(0, 1), 5);
            } },
        { "current", [](QPainter &p) { previewPage(p); } },
        { "head",
            [](QPainter &p) {
                previewPage(p);
                p.setPen(stroke(green, 2.5));
                p.drawLine(QPointF(12, 14), QPointF(12, 28));
            } },
        { "add",
            [](QPainter &p) {
                picture(p);
                badge(p, true);
            } },
        { "CompanyICO2",
            [](QPainter &p) {
                p.setPen(Qt::NoPen);
                p.setBrush(accent);
                p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
                // A finger's touch on the screen: rings round a point.
                p.setPen(stroke(paper, 2));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(16, 16), 10, 10);
                p.setBrush(paper);
                p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
            } },
    };
    return list;
}

// The touch tool takes these of the icon-font tool's pictograms as they are.
const QStringList sharedWithTouch = {
    QStringLiteral("copy"),
    QStringLiteral("paste"),
    QStringLiteral("cut"),
    QStringLiteral("delete"),
    QStringLiteral("undo"),
    QStringLiteral("redo"),
    QStringLiteral("zoomin"),
    QStringLiteral("zoomout"),
    QStringLiteral("arrow"),
    QStringLiteral("rect"),
    QStringLiteral("align_right"),
    QStringLiteral("align_left"),
    QStringLiteral("align_vcenter"),
    QStringLiteral("align_hcenter"),
    QStringLiteral("align_top"),
    QStringLiteral("align_bottom"),
    QStringLiteral("align_horzeven"),
    QStringLiteral("align_verteven"),
    QStringLiteral("align_height"),
    QStringLiteral("align_width"),
    QStringLiteral("align_all"),
    QStringLiteral("delPic"),
    QStringLiteral("hide"),
    QStringLiteral("show"),
};

// A 30 x 30 title-button background: a rounded square of `fill`.
QImage buttonBackground(const QColor &fill, int scale)
{
    // Always 30 by 30 units, whatever picture it backs.
    QImage image(QSize(30, 30) * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, 30, 30), 4, 4);
    return image;
}

// Pictures at scale 2 take the "@2x" name that Qt looks for on dense screens.
bool save(const QImage &image, const QDir &out, const QString &name, int scale)
{
    const QString file = name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    // The format comes from the .png suffix. The folder must already exist, and only writeTouch
    // creates the folders it writes to.
    const bool ok = image.save(out.filePath(file));
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
    return ok;
}

// A picture of `size` painted in its own coordinates at `scale`.
QImage painted(const QSize &size, int scale, const std::function<void(QPainter &)> &paint)
{
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Each picture gets a fresh painter, so a transform or pen that a paint function leaves set
    // never reaches the next picture.
    paint(p);
    return image;
}

bool paintIcon(const Icon &icon, const QDir &out, int scale)
{
    return save(
        painted(QSize(32, 32), scale, icon.paint), out, QString::fromLatin1(icon.name), scale);
}

bool writeZaf(const QDir &out, int scale)
{
    // The write comes before "&& ok", so a failed picture never stops the later ones from being
    // attempted; ok only records that something failed.
    bool ok = save(logo(QSize(85, 44), QRectF(1, 2, 83, 40), 9, 25, scale), out,
        QStringLiteral("logo"), scale);
    for (const Icon &icon : zafIcons())
        ok = paintIcon(icon, out, scale) && ok;
    return ok;
}

bool writeTouch(const QDir &root, int scale)
{
    // Creates both subfolders under the root and gives up before writing anything if either cannot
    // be made.
    if (!root.mkpath(QStringLiteral("icons")) || !root.mkpath(QStringLiteral("lumo_icons")))
        return false;
    const QDir out(root.filePath(QStringLiteral("icons")));
    bool ok = save(logo(QSize(51, 26), QRectF(0.5, 0.5, 50, 25), 5, 15, scale), out,
        QStringLiteral("logo"), scale);
    for (const Icon &icon : zafIcons()) {
        // Only listed names are copied. A listed name with no picture in zafIcons writes nothing
        // and raises no error.
        if (sharedWithTouch.contains(QString::fromLatin1(icon.name)))
            ok = paintIcon(icon, out, scale) && ok;
    }
    for (const Icon &icon : touchOwnIcons())
        ok = paintIcon(icon, out, scale) && ok;

    // Close and maximise: barely there at rest, a light highlight under the pointer.
    const QDir buttons(root.filePath(QStringLiteral("lumo_icons")));
    // White at alpha 8 of 255 barely shows on the title strip; 70 gives the visible highlight.
    const QImage rest = buttonBackground(QColor(255, 255, 255, 8), scale);
    const QImage hover = buttonBackground(QColor(255, 255, 255, 70), scale);
    // The rest image is written under two names and the hover image under two others.
    ok = save(rest, buttons, QStringLiteral("50"), scale) && ok;
    ok = save(rest, buttons, QStringLiteral("53"), scale) && ok;
    ok = save(hover, buttons, QStringLiteral("58"), scale) && ok;
    ok = save(hover, buttons, QStringLiteral("61"), scale) && ok;
    return ok;
}

bool writeKpx(const QDir &out, int scale)
{
    return save(logo(QSize(51, 26), QRectF(0.5, 0.5, 50, 25), 5, 14, scale), out,
        QStringLiteral("logo"), scale);
}

// The title strip: blue, a little darker towards its bottom edge.
void titleStrip(QPainter &p)
{
    // A vertical gradient from the strip's top to its bottom at y = 89.
    QLinearGradient gradient(0, 0, 0, 89);
    gradient.setColorAt(0, accent);
    gradient.setColorAt(1, QColor(38, 112, 204));
    p.fillRect(QRectF(0, 0, 1920, 89), gradient);
}

// The window buttons: white strokes on the title strip.
const std::vector<Icon> &windowButtons()
{
    // Painted on 32 by 26 canvases rather than the icons' 32 by 32.
    static const std::vector<Icon> list = {
        { "min",
            [](QPainter &p) {
                p.setPen(stroke(paper, 2.5));
                p.drawLine(QPointF(10.5, 13), QPointF(21.5, 13));
            } },
        { "close",
            [](QPainter &p) {
                p.setPen(stroke(paper, 2.5));
                p.drawLine(QPointF(10.5, 7.5), QPointF(21.5, 18.5));
                p.drawLine(QPointF(21.5, 7.5), QPointF(10.5, 18.5));
            } },
        { "resize",
            [](QPainter &p) {
                p.setPen(stroke(paper, 2.2));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(13, 6, 10, 10), 1, 1);
                // The front square's blue fill covers the back square's lines where the two
                // overlap.
                p.setBrush(QColor(51, 135, 229));
                p.drawRoundedRect(QRectF(9, 10, 10, 10), 1, 1);
            } },
    };
    return list;
}

bool writeShell(const QDir &out, int scale)
{
    bool ok
        = save(painted(QSize(1920, 89), scale, titleStrip), out, QStringLiteral("title"), scale);
    for (const Icon &icon : windowButtons())
        ok = save(painted(QSize(32, 26), scale, icon.paint), out, QString::fromLatin1(icon.name),
                 scale)
            && ok;
    // The maximise square gets its own 27 by 27 canvas, so it sits outside the button list.
    const auto square = [](QPainter &p) {
        p.setPen(stroke(paper, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(7.5, 7.5, 12, 12), 1, 1);
    };
    return save(painted(QSize(27, 27), scale, square), out, QStringLiteral("max"), scale) && ok;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before the painters can draw text with fonts.
    QGuiApplication app(argc, argv);
    // Any argument count other than two leaves set empty, which matches no name and leads to the
    // usage message.
    const QString set = argc == 3 ? QString::fromLatin1(argv[1]) : QString();
    const std::function<bool(const QDir &, int)> write = set == QLatin1String("zaf") ? writeZaf
        : set == QLatin1String("touch")                                              ? writeTouch
        : set == QLatin1String("kpx")                                                ? writeKpx
        : set == QLatin1String("shell")                                              ? writeShell
                                        : std::function<bool(const QDir &, int)>();
    // Exit code 2 means wrong usage, 1 means some picture could not be written, and 0 means all
    // were written.
    if (!write) {
        std::fprintf(stderr, "usage: %s zaf|touch|kpx|shell OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The folder argument is decoded with the local 8-bit encoding of the system.
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    // Each set is written at scale 1 and then scale 2. A failure at scale 1 still lets scale 2
    // run.
    for (const int scale : { 1, 2 })
        ok = write(out, scale) && ok;
    return ok ? 0 : 1;
}
