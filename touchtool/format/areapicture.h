#pragma once

#include "touchrecord.h"

#include <QImage>
#include <QRgb>
#include <QStringList>
#include <QVector>

// The outline of a touch area on a page picture: two pixels wide, inside the area.
constexpr int areaOutlineWidth = 2;
constexpr QRgb areaOutlineColour = 0xFFFF00FF;

// `page` with the areas of `records` outlined, each labelled at its top-left corner with its
// jump page, pressed-look page and command (those it has). Areas reach from left to right
// and top to bottom inclusive, as the module reads them; an area dragged off the page (its
// left edge wrapped to 0xFFFD, say) is drawn where it lies.
QImage touchPagePicture(const QImage &page, const QVector<TouchRecord> &records);

// The lines of an area's label: "jump 1", "pressed 3", "0x0101"; "no action" for none.
QStringList touchAreaLabel(const TouchRecord &record);
