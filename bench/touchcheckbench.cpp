// The checks of touch areas on a page whose areas all lie one over the other, at 25 000,
// 50 000 and 100 000 areas: each area was once compared with every area before it.

#include "benchsupport.h"
#include "touchcheck.h"

namespace {

constexpr int areaCounts[3] = { 25000, 50000, 100000 };
constexpr int repeats = 3;

CheckedPages identicalAreas(int count)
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
    return pages;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    double ms[3] = {};
    for (int size = 0; size < 3; ++size) {
        const CheckedPages pages = identicalAreas(areaCounts[size]);
        ms[size] = bench::bestMilliseconds(
            repeats, [&pages] { checkTouchAreas(pages, QStringLiteral("HmiConfig.bin")); });
    }
    bench::printGrowth("touch_check_identical_areas", areaCounts, ms);
    return 0;
}
