/*
 * Maps each alignment mode to its command: an object name, an icon resource and untranslated texts
 * for two window contexts. alignActionInfo looks the mode up in a fixed table, and callers such as
 * makeAlignActions then translate the texts in their own window.
 */
#include "alignactions.h"

#include <QtGlobal>

namespace {

// QT_TRANSLATE_NOOP only marks each text for extraction under the named context and leaves the
// literal as it is, so the table holds source texts. Lookups search by mode, so the order of the
// entries does not matter to them.
const AlignActionInfo infos[] = {
    { AlignTop, "actionAlignTop", ":/icons/align_top.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "上对齐"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "top") },
    { AlignHCenter, "actionAlignHCenter", ":/icons/align_hcenter.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "水平居中"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "hcenter") },
    { AlignVCenter, "actionAlignVCenter", ":/icons/align_vcenter.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "垂直居中"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "vcenter") },
    { AlignBottom, "actionAlignBottom", ":/icons/align_bottom.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "下对齐"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "bottom") },
    { AlignLeft, "actionAlignLeft", ":/icons/align_left.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "左对齐"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "left") },
    { AlignRight, "actionAlignRight", ":/icons/align_right.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "右对齐"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "right") },
    { SpaceHorizontally, "actionAlignHorzEven", ":/icons/align_horzeven.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "水平等距"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "Horizontal") },
    { SpaceVertically, "actionAlignVertEven", ":/icons/align_verteven.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "垂直等距"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "vertical") },
    { SameWidth, "actionAlignWidth", ":/icons/align_width.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "等宽"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "width") },
    { SameHeight, "actionAlignHeight", ":/icons/align_height.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "等高"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "height") },
    { SameSize, "actionAlignAll", ":/icons/align_all.png",
        QT_TRANSLATE_NOOP("zaftool::MainWindow", "相等"),
        QT_TRANSLATE_NOOP("touchtool::MainWindow", "width and height") },
};

} // namespace

const AlignActionInfo &alignActionInfo(AlignMode mode)
{
    // A linear search over the eleven entries returns the first one whose mode matches, so a
    // duplicated mode would hide any later entry for it.
    for (const AlignActionInfo &info : infos) {
        if (info.mode == mode)
            return info;
    }
    // Centring on both lines has no command of its own.
    Q_ASSERT_X(false, "alignActionInfo", "no command for this mode");
    // Q_ASSERT_X is compiled out in release builds, where a mode with no entry gets the first one,
    // top alignment.
    return infos[0];
}
