#include "areapicture.h"
#include "flowlayout.h"
#include "flowpicture.h"
#include "pageflow.h"
#include "pagepicture.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

Q_DECLARE_METATYPE(TouchRecord)

using Pages = QVector<int>;
using Records = QVector<TouchRecord>;

namespace {

// An area on `page` that jumps to `jump`, shows `pressed` while held and sends `command`
// (-1: none, as the touch tool holds it).
TouchRecord area(int page, int jump, int pressed = -1, int command = -1)
{
    TouchRecord r;
    r.page = page;
    r.left = 10;
    r.top = 20;
    r.right = 59;
    r.bottom = 49;
    r.picNum = jump;
    r.pressedPage = pressed;
    r.command = command;
    return r;
}

// The touch example: page 0 leads to 1 and 2 with page 3 as their pressed look, 1 and 2
// lead back.
Records exampleAreas()
{
    return { area(0, 1, 3, 0x0101), area(0, 2, 3, 0x0102), area(1, 0, -1, 0x0200),
        area(1, 2, -1, 0x0201), area(2, 0, -1, 0x0300) };
}

// Page 2 is on its own, page 5 only leads in, page 4 is the pressed look of an area of page
// 5, and page 1 jumps to page 9, which is not there.
Records strandedAreas()
{
    return { area(0, 1, -1, 0x0010), area(1, 9, -1, 0x0019), area(5, 0, 4, 0x0050), area(2, -1) };
}

// Three hundred pages, each with six areas jumping anywhere, every other one with a pressed
// look: far more tangled than a module's flow. Laid out as dot ranks by itself, it took
// minutes.
Records tangledAreas()
{
    Records records;
    quint32 seed = 1;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(below));
    };
    for (int page = 0; page < 300; ++page) {
        for (int i = 0; i < 6; ++i)
            records.append(area(page, next(300), i % 2 ? -1 : (page + 1) % 300, next(0xFFFF)));
    }
    return records;
}

// A chain of `count` pages, each jumping to the next; with `home`, each also back to page 0,
// as a home button does.
Records chainAreas(int count, bool home)
{
    Records records;
    for (int page = 0; page + 1 < count; ++page) {
        records.append(area(page, page + 1, -1, 0x0100));
        if (home)
            records.append(area(page, 0, -1, 0x0001));
    }
    return records;
}

Pages pagesUpTo(int count)
{
    Pages pages;
    for (int page = 0; page < count; ++page)
        pages.append(page);
    return pages;
}

QString pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

} // namespace

class TestPageFlow : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void linksOnePerJumpOnePerPressedLook();
    void missingTargetsAreaByArea();
    void defaultStart_data();
    void defaultStart();
    void dotText();
    void layoutKeepsSizesAndLinks_data();
    void layoutKeepsSizesAndLinks();
    void layoutFromWorkerThreads();
    void labelsTakeTheSameRoomEverywhere_data();
    void labelsTakeTheSameRoomEverywhere();
    void picturesInFolder();
    void thumbnailFitsItsBox();
    void areaOutlines();
    void areaLabels_data();
    void areaLabels();
};

void TestPageFlow::states_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<int>("start");
    QTest::addColumn<Pages>("reached");
    QTest::addColumn<Pages>("pressedLooks");
    QTest::addColumn<Pages>("unreachable");
    QTest::addColumn<Pages>("missing");
    QTest::addColumn<Pages>("touches"); // of each page the flow names, in ascending number

    QTest::newRow("example") << exampleAreas() << Pages { 3, 2, 1, 0 } << 0 << Pages { 0, 1, 2 }
                             << Pages { 3 } << Pages {} << Pages {} << Pages { 0, 1, 1, -1 };
    // Page 4 is pressed only on page 5, which is never shown: it is forgotten as well.
    QTest::newRow("stranded") << strandedAreas() << Pages { 0, 1, 2, 4, 5 } << 0 << Pages { 0, 1 }
                              << Pages {} << Pages { 2, 4, 5 } << Pages { 9 }
                              << Pages { 0, 1, -1, -1, -1, -1 };
    QTest::newRow("stranded from 5")
        << strandedAreas() << Pages { 0, 1, 2, 4, 5 } << 5 << Pages { 0, 1, 5 } << Pages { 4 }
        << Pages { 2 } << Pages { 9 } << Pages { 1, 2, -1, -1, 0, -1 };
    QTest::newRow("start page missing")
        << exampleAreas() << Pages { 0, 1, 2, 3 } << 7 << Pages {} << Pages {}
        << Pages { 0, 1, 2, 3 } << Pages { 7 } << Pages { -1, -1, -1, -1, -1 };
    // A page that is reached stays reached, whatever else shows it.
    QTest::newRow("pressed look reached too")
        << Records { area(0, 1, 1), area(1, 1) } << Pages { 0, 1 } << 0 << Pages { 0, 1 }
        << Pages {} << Pages {} << Pages {} << Pages { 0, 1 };
    // As decoded from a file: all ones is none; 0x8000 is a page, read unsigned.
    QTest::newRow("file fields") << Records { area(0, 0xFFFF, 0xFFFF, 0xFFFF), area(0, 0x8000) }
                                 << Pages { 0 } << 0 << Pages { 0 } << Pages {} << Pages {}
                                 << Pages { 0x8000 } << Pages { 0, -1 };
}

void TestPageFlow::states()
{
    QFETCH(Records, records);
    QFETCH(Pages, pages);
    QFETCH(int, start);
    const PageFlow flow = pageFlow(records, pages, start);
    QTEST(flow.pagesIn(FlowPageState::Reached), "reached");
    QTEST(flow.pagesIn(FlowPageState::PressedLook), "pressedLooks");
    QTEST(flow.pagesIn(FlowPageState::Unreachable), "unreachable");
    QTEST(flow.pagesIn(FlowPageState::Missing), "missing");
    QVERIFY(flow.page(start) && flow.page(start)->start);
    Pages touches;
    for (const FlowPage &page : flow.pages)
        touches.append(page.touches);
    QTEST(touches, "touches");
    for (const FlowPage &page : flow.pages)
        QCOMPARE(page.start, page.number == start);
}

void TestPageFlow::linksOnePerJumpOnePerPressedLook()
{
    const PageFlow flow
        = pageFlow({ area(0, 1, 3, 0x0101), area(0, 2, 3), area(0, -1, 4, 0x7), area(1, 0, 3) },
            { 0, 1, 2 }, 0);
    const auto link = [](FlowLink::Kind kind, int from, int to, int area, int command) {
        return QVector<int> { kind, from, to, area, command };
    };
    QVector<QVector<int>> links;
    for (const FlowLink &l : flow.links)
        links.append({ l.kind, l.from, l.to, l.area, l.command });
    QCOMPARE(links,
        QVector<QVector<int>>({ link(FlowLink::Jump, 0, 1, 0, 0x0101),
            link(FlowLink::Jump, 0, 2, 1, flowNone), link(FlowLink::Jump, 1, 0, 3, flowNone),
            link(FlowLink::PressedLook, 0, 3, 0, flowNone),
            link(FlowLink::PressedLook, 0, 4, 2, flowNone),
            link(FlowLink::PressedLook, 1, 3, 3, flowNone) }));
    QCOMPARE(flow.areas.at(2).command, 7);
}

void TestPageFlow::missingTargetsAreaByArea()
{
    const PageFlow flow
        = pageFlow({ area(0, 1), area(0, 9, 8), area(1, 0, 8), area(1, 9) }, { 0, 1 }, 0);
    QVector<QVector<int>> missing;
    for (const FlowMissingTarget &target : flow.missingTargets())
        missing.append({ target.area, target.kind, target.page });
    QCOMPARE(missing,
        QVector<QVector<int>>({ { 1, FlowLink::Jump, 9 }, { 1, FlowLink::PressedLook, 8 },
            { 2, FlowLink::PressedLook, 8 }, { 3, FlowLink::Jump, 9 } }));
    QCOMPARE(flow.areas.at(1).left, 10);
    QCOMPARE(flow.areas.at(1).top, 20);
    QVERIFY(flow.exists(1));
    QVERIFY(!flow.exists(9));
    QVERIFY(!flow.exists(5));
}

void TestPageFlow::defaultStart_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<int>("start");
    QTest::newRow("none") << Pages {} << 0;
    QTest::newRow("page 0") << Pages { 3, 0 } << 0;
    QTest::newRow("no page 0") << Pages { 5, 2, 9 } << 2;
}

void TestPageFlow::defaultStart()
{
    QFETCH(Pages, pages);
    QTEST(defaultStartPage(pages), "start");
}

void TestPageFlow::dotText()
{
    const PageFlow flow = pageFlow(strandedAreas(), { 0, 1, 2, 4, 5 }, 0);
    QCOMPARE(pageFlowDot(flow),
        QStringLiteral(
            "// Pages of a touch configuration from start page 0: a solid arrow is the jump of a\n"
            "// touch area, labelled with the command it sends; a dashed arrow leads to the page\n"
            "// whose picture shows while an area is held. Pages in one row are as many links "
            "away\n"
            "// from the start page.\n"
            "digraph \"page flow\" {\n"
            "    graph [nodesep=0.6];\n"
            "    node [shape=box, fontname=\"Helvetica\", fontsize=10];\n"
            "    edge [fontname=\"Helvetica\", fontsize=9];\n"
            "    p0 [label=\"page 0\\nstart\", penwidth=2];\n"
            "    p1 [label=\"page 1\"];\n"
            "    p2 [label=\"page 2\\nunreachable\", color=red, fontcolor=red];\n"
            "    p4 [label=\"page 4\\nunreachable\", color=red, fontcolor=red];\n"
            "    p5 [label=\"page 5\\nunreachable\", color=red, fontcolor=red];\n"
            "    p9 [label=\"page 9\\nmissing\", style=dashed, color=darkorange, "
            "fontcolor=darkorange];\n"
            // Pages 2, 4 and 5, which no link from page 0 reaches, start rows of their own.
            "    { rank=same; p0; p2; p4; p5; }\n"
            "    p0 -> p1 [label=\"0x0010\"];\n"
            "    p1 -> p9 [label=\"0x0019\"];\n"
            // A jump within a row is labelled outside the layout.
            "    p5 -> p0 [xlabel=\"0x0050\"];\n"
            "    p5 -> p4 [style=dashed, arrowhead=empty];\n"
            "}\n"));
}

void TestPageFlow::layoutKeepsSizesAndLinks_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<Pages>("pages");
    QTest::newRow("example") << exampleAreas() << Pages { 0, 1, 2, 3 };
    QTest::newRow("stranded") << strandedAreas() << Pages { 0, 1, 2, 4, 5 };
    // Many links between two pages both ways: each must keep its own course and label.
    QTest::newRow("parallel") << Records { area(0, 1, -1, 1), area(1, 0, -1, 2), area(0, 1),
        area(0, 1, 1, 3), area(1, 0, 0, 4) }
                              << Pages { 0, 1 };
    QTest::newRow("tangled") << tangledAreas() << pagesUpTo(300);
    // Beyond what dot lays out in a second, laid out in rows. Dot took minutes over 60 pages
    // with a home button each, crashed over a chain of 5000 pages on a 1 MiB stack, and took
    // minutes over 3000 jumps from one page.
    QTest::newRow("a chain of 5000 pages") << chainAreas(5000, false) << pagesUpTo(5000);
    QTest::newRow("400 pages with a home button") << chainAreas(400, true) << pagesUpTo(400);
    Records star;
    for (int page = 1; page <= 3000; ++page)
        star.append(area(0, page, -1, page));
    QTest::newRow("3000 jumps from one page") << star << pagesUpTo(3001);
    QTest::newRow("a page jumping to itself, beyond dot")
        << chainAreas(2000, false) + Records { area(7, 7, 7, 0x0707) } << pagesUpTo(2000);
}

void TestPageFlow::layoutKeepsSizesAndLinks()
{
    QFETCH(Records, records);
    QFETCH(Pages, pages);
    const PageFlow flow = pageFlow(records, pages, 0);
    QMap<int, QSizeF> sizes;
    for (const FlowPage &page : flow.pages)
        sizes.insert(page.number, QSizeF(80 + page.number * 10, 50 + page.number * 5));
    const FlowLayout layout = layoutPageFlow(flow, sizes, QSizeF(10, 10));
    QVERIFY2(layout.ok(), qPrintable(layout.error));

    const QRectF drawing(QPointF(0, 0), layout.size);
    QCOMPARE(layout.nodes.size(), flow.pages.size());
    QMap<int, QRectF> boxes;
    for (int i = 0; i < layout.nodes.size(); ++i) {
        const FlowNodePlace &node = layout.nodes.at(i);
        QCOMPARE(node.page, flow.pages.at(i).number);
        QVERIFY(qAbs(node.box.width() - sizes.value(node.page).width()) < 0.01);
        QVERIFY(qAbs(node.box.height() - sizes.value(node.page).height()) < 0.01);
        QVERIFY(drawing.adjusted(-0.5, -0.5, 0.5, 0.5).contains(node.box));
        for (const QRectF &other : qAsConst(boxes))
            QVERIFY(!other.intersects(node.box));
        boxes.insert(node.page, node.box);
        QCOMPARE(layout.pageAt(node.box.center()), node.page);
    }
    QCOMPARE(layout.pageAt(QPointF(-5, -5)), flowNone);

    // Each course runs from its own page's box to its own target's box.
    QCOMPARE(layout.links.size(), flow.links.size());
    for (int i = 0; i < layout.links.size(); ++i) {
        const FlowLinkPlace &place = layout.links.at(i);
        const FlowLink &link = flow.links.at(place.link);
        QCOMPARE(place.link, i);
        QVERIFY(place.curve.size() >= 4);
        QVERIFY(place.hasTip);
        const auto near = [](const QRectF &box, const QPointF &point) {
            return box.adjusted(-2, -2, 2, 2).contains(point);
        };
        QVERIFY2(near(boxes.value(link.from), place.curve.first()), qPrintable(QString::number(i)));
        QVERIFY2(near(boxes.value(link.to), place.tip), qPrintable(QString::number(i)));
        QCOMPARE(place.hasLabel, link.command != flowNone);
    }
}

// Workers of the window may lay flows out at once, on threads of a small stack: dot lays
// out one flow at a time, and each thread gets the layout it would get alone.
void TestPageFlow::layoutFromWorkerThreads()
{
    const QVector<PageFlow> flows { pageFlow(exampleAreas(), pagesUpTo(4), 0),
        pageFlow(chainAreas(1000, false), pagesUpTo(1000), 0),
        pageFlow(chainAreas(5000, true), pagesUpTo(5000), 0) };
    QVERIFY(dotWork(flows.at(1)) <= flowMostDotWork);
    const QSizeF box(80, 40);
    const auto boxes = [](const FlowLayout &layout) {
        QVector<QRectF> placed;
        for (const FlowNodePlace &node : layout.nodes)
            placed.append(node.box);
        return placed;
    };
    QVector<QVector<QRectF>> alone;
    for (const PageFlow &flow : flows)
        alone.append(boxes(layoutPageFlow(flow, {}, box)));

    std::vector<FlowLayout> layouts(6);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 6; ++i) {
        threads.emplace_back(QThread::create(
            [&layouts, &flows, box, i] { layouts[i] = layoutPageFlow(flows.at(i % 3), {}, box); }));
        threads.back()->setStackSize(1 << 20);
        threads.back()->start();
    }
    for (const auto &thread : threads)
        QVERIFY(thread->wait(120000));
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(layouts[i].ok(), qPrintable(layouts[i].error));
        QCOMPARE(boxes(layouts[i]), alone.at(i % 3));
    }
}

void TestPageFlow::labelsTakeTheSameRoomEverywhere_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QVector<QPointF>>("labelCentres");
    // The last link shows a pressed look and has no label.
    QTest::newRow("example") << exampleAreas() << QSizeF(381, 126)
                             << QVector<QPointF> { { 39, 63 }, { 207, 63 }, { 140, 63 },
                                    { 105.25, 101 }, { 250, 63 }, { 0, 0 } };
    // Commands whose letters are kerned closer (F before A) and apart (A before A).
    QTest::newRow("kerned") << Records { area(0, 1, -1, 0xFAFA), area(1, 2, -1, 0xAAAA),
        area(2, 0, -1, 0x0AFA), area(1, 0, -1, 0xAFAF) }
                            << QSizeF(268, 212)
                            << QVector<QPointF> { { 35.5, 63 }, { 92, 149 }, { 143, 106 },
                                   { 91, 63 } };
}

// Dot places the links' commands by the room their words take; measured alike on every
// platform, a flow is laid out alike. The places are those of dot on Linux.
void TestPageFlow::labelsTakeTheSameRoomEverywhere()
{
    QFETCH(Records, records);
    QFETCH(QSizeF, size);
    QFETCH(QVector<QPointF>, labelCentres);
    const FlowLayout layout
        = layoutPageFlow(pageFlow(records, pagesUpTo(4), 0), {}, QSizeF(80, 40));
    QVERIFY2(layout.ok(), qPrintable(layout.error));
    QCOMPARE(layout.size, size);
    QCOMPARE(layout.links.size(), labelCentres.size());
    for (int i = 0; i < labelCentres.size(); ++i) {
        const QPointF off = layout.links.at(i).labelCentre - labelCentres.at(i);
        QVERIFY2(off.manhattanLength() < 0.01,
            qPrintable(QStringLiteral("link %1 labelled at %2, %3")
                           .arg(i)
                           .arg(layout.links.at(i).labelCentre.x())
                           .arg(layout.links.at(i).labelCentre.y())));
    }
}

void TestPageFlow::picturesInFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name :
        { "3.png", "03_b.png", "12 menu.bmp", "7.txt", "x.png", "70000.png", "5.PNG" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("8.png")));
    // Of two pictures of page 3, the first by name counts.
    QCOMPARE(pagePicturesIn(dir.path()),
        (QMap<int, QString> { { 3, dir.filePath(QStringLiteral("03_b.png")) },
            { 5, dir.filePath(QStringLiteral("5.PNG")) },
            { 12, dir.filePath(QStringLiteral("12 menu.bmp")) } }));
    QVERIFY(pagePicturesIn(dir.filePath(QStringLiteral("nowhere"))).isEmpty());
}

void TestPageFlow::thumbnailFitsItsBox()
{
    QTemporaryDir dir;
    QImage page(480, 272, QImage::Format_RGB32);
    page.fill(Qt::darkGreen);
    QVERIFY(page.save(dir.filePath(QStringLiteral("0.png"))));
    const QImage thumbnail = flowThumbnail(dir.filePath(QStringLiteral("0.png")));
    QCOMPARE(thumbnail.size(), QSize(flowThumbnailWidth, 68));
    QVERIFY(flowThumbnail(dir.filePath(QStringLiteral("1.png"))).isNull());

    const PageFlow flow = pageFlow({}, { 0, 1 }, 0);
    const QMap<int, QSizeF> sizes = flowNodeSizes(flow, { { 0, thumbnail } });
    QVERIFY(sizes.value(0).width() > flowThumbnailWidth);
    QVERIFY(sizes.value(0).height() > sizes.value(1).height() + thumbnail.height());
    QCOMPARE(sizes.value(1), flowPlainNodeSize());
}

void TestPageFlow::areaOutlines()
{
    QImage page(100, 80, QImage::Format_RGB32);
    page.fill(QColor(50, 50, 50));
    TouchRecord offPage = area(0, -1);
    offPage.left = 0xFFFD; // dragged three pixels off the left edge
    offPage.right = 6;
    offPage.top = 55;
    offPage.bottom = 79;
    const QImage drawn = touchPagePicture(page, { area(0, 1), offPage });
    QCOMPARE(drawn.size(), page.size());
    const QString outline = QColor(areaOutlineColour).name();
    const QString grey = QColor(50, 50, 50).name();
    // The area of left 10, top 20, right 59, bottom 49: its outline lies on its own pixels.
    QCOMPARE(pixel(drawn, 10, 20), outline);
    QCOMPARE(pixel(drawn, 59, 49), outline);
    QCOMPARE(pixel(drawn, 58, 48), outline);
    QCOMPARE(pixel(drawn, 57, 47), grey);
    QCOMPARE(pixel(drawn, 9, 49), grey);
    QCOMPARE(pixel(drawn, 60, 49), grey);
    QCOMPARE(pixel(drawn, 59, 50), grey);
    // The label sits inside the outline, at the top left.
    QVERIFY(pixel(drawn, 14, 24) != grey);
    // Drawn where it lies: from x = -3 to 6.
    QCOMPARE(pixel(drawn, 0, 55), outline);
    QCOMPARE(pixel(drawn, 6, 75), outline);
    QCOMPARE(pixel(drawn, 7, 75), grey);
}

void TestPageFlow::areaLabels_data()
{
    QTest::addColumn<TouchRecord>("record");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all three") << area(0, 1, 3, 0x0101)
                               << QStringList { "jump 1", "pressed 3", "0x0101" };
    QTest::newRow("command only") << area(0, -1, -1, 0xAB) << QStringList { "0x00AB" };
    QTest::newRow("as decoded") << area(0, 0xFFFF, 7, 0xFFFF) << QStringList { "pressed 7" };
    QTest::newRow("nothing") << area(0, -1) << QStringList { "no action" };
}

void TestPageFlow::areaLabels()
{
    QFETCH(TouchRecord, record);
    QTEST(touchAreaLabel(record), "lines");
}

QTEST_MAIN(TestPageFlow)
#include "tst_pageflow.moc"
