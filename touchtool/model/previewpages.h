#pragma once

#include "picmsg.h"

#include <map>

#include <QPainterPath>
#include <QPicture>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

// One shape of a page as the preview shows it, taken from the page when the preview starts.
struct PreviewShape
{
    QTransform toPage; // from the shape's own coordinates to page pixels
    QRectF bounds; // in the shape's coordinates
    QPainterPath outline; // in the shape's coordinates: where a press lands on it
    QRectF releaseArea; // in page pixels: a press let go in here jumps
    // A box area outside any group takes a press as the module takes a touch; a press on
    // any other shape goes to what lies beneath.
    bool takesPress = false;
    int jump = -1; // page to jump to; -1 none
    int pressedPage = -1; // page shown under the area while pressed; -1 none
    // A touch area shows nothing but, while pressed, its pressed look: `pressedCut` of the
    // pressed-look page, drawn at the area's origin. Any other shape shows `look`.
    bool isTouchArea = false;
    QRect pressedCut;
    QPicture look; // as while editing
};

// One page as the preview shows it.
struct PreviewPage
{
    QString picture; // the page picture, read at every paint as the editor reads it
    QSize size; // the page's size; 0 x 0 for a picture that cannot be read
    QVector<PreviewShape> shapes; // bottom first
};

using PreviewPages = std::map<int, PreviewPage>;

// What the preview needs of `pages`, as they are now.
PreviewPages previewPages(const PageMap &pages);
