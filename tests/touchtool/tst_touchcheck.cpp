#include "touchcheck.h"

#include <QtTest>

namespace {

// `count` areas of page 0 at one place, each sending 0x0101; the findings.
Findings checkIdentical(int count)
{
    CheckedPages pages;
    pages.pictures.insert(0, QSize(800, 480));
    CheckedArea area;
    area.x = 40;
    area.y = 60;
    area.width = 120;
    area.height = 50;
    area.command = 0x0101;
    pages.areas.fill(area, count);
    return checkTouchAreas(pages, QStringLiteral("HmiConfig.bin"));
}

} // namespace

// The checks of touch areas on pages with many areas.
class TestTouchCheck : public QObject
{
    Q_OBJECT

private slots:
    void identicalAreasEachFound();
    void earliestHolderNamed();
};

// Areas placed one over the other: each lies under the first, which the module finds first.
// An area placed again as it was is answered without searching (its time is a benchmark's).
void TestTouchCheck::identicalAreasEachFound()
{
    const Findings findings = checkIdentical(100000);
    QCOMPARE(findings.size(), 2 * (100000 - 1));
    for (const Finding &finding : findings) {
        QCOMPARE(finding.where, QStringLiteral("page 0, area at (40, 60)"));
        QVERIFY(finding.message.endsWith(QStringLiteral("the area at (40, 60), which the module "
                                                        "finds first: it is never touched"))
            || finding.message.startsWith(QStringLiteral("it sends the command 0x0101")));
    }
}

// Of several areas that hold a later one, the earliest is named, as the module finds it
// first; an area placed again as it was names that earliest area too.
void TestTouchCheck::earliestHolderNamed()
{
    CheckedPages pages;
    const auto add = [&pages](double x, double y, double width, double height) {
        CheckedArea area;
        area.x = x;
        area.y = y;
        area.width = width;
        area.height = height;
        area.shape = pages.areas.size();
        pages.areas.append(area);
    };
    add(100, 100, 40, 40); // 0
    add(0, 0, 1000, 1000); // 1: holds 0, but placed later; filed as a large area
    add(110, 110, 10, 10); // 2: under 0 and 1
    add(110, 110, 10, 10); // 3: the same again
    add(500, 500, 10, 10); // 4: under 1 only
    const Findings findings = checkTouchAreas(pages, QStringLiteral("t.hmi"));
    QStringList under;
    for (const Finding &finding : findings)
        under.append(
            QStringLiteral("%1 under %2").arg(finding.shapes.at(0)).arg(finding.shapes.at(1)));
    QCOMPARE(under, QStringList({ "2 under 0", "3 under 0", "4 under 1" }));
}

QTEST_GUILESS_MAIN(TestTouchCheck)
#include "tst_touchcheck.moc"
