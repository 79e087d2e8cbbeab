#pragma once

#include "flowlayout.h"
#include "pageflow.h"

#include <QImage>
#include <QMap>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// Page number -> the small picture drawn in its box.
using FlowThumbnails = QMap<int, QImage>;

// The largest thumbnail; a page picture is scaled to fit, keeping its aspect ratio.
constexpr int flowThumbnailWidth = 120;
constexpr int flowThumbnailHeight = 90;

// The most pages and links, together, that a picture of the flow is drawn with: every page
// and command is drawn as the outlines of its words, some 12 KB of SVG a page, several times
// that in memory while it is made (5000 pages in a chain: 60 MB of SVG, 330 MB of memory).
constexpr int flowMostDrawn = 10000;

// The white border around a drawn flow, in pixels.
constexpr int flowMargin = 12;

// The thumbnail of the page picture `file`; null when it cannot be read or is larger than
// the tools take.
QImage flowThumbnail(const QString &file);

// The thumbnails of the pages `files` (page number -> picture file) that can be read.
FlowThumbnails flowThumbnails(const QMap<int, QString> &files);

// The box of every page of `flow`: its thumbnail, when there is one, over its label.
QMap<int, QSizeF> flowNodeSizes(const PageFlow &flow, const FlowThumbnails &thumbnails);

// The words of every page's box of `flow`, unpadded, measured with the fonts of the words:
// on the window's thread only.
QMap<int, QSizeF> flowWordSizes(const PageFlow &flow);

// The box of a page whose words take `words` (flowWordSizes) with a thumbnail of
// `thumbnail`'s size over them (empty: none). Needs no font: safe on any thread.
QSizeF flowNodeSize(const QSizeF &words, const QSize &thumbnail);

// The box of a page without a thumbnail.
QSizeF flowPlainNodeSize();

// `flow` laid out with boxes of flowNodeSizes.
FlowLayout layoutPageFlow(const PageFlow &flow, const FlowThumbnails &thumbnails);

// Draws the laid-out flow: the boxes of the pages with their thumbnails and notes, the
// jumps with their commands, the pressed looks dashed, unreachable pages red and missing
// ones dashed orange. Draws at (0, 0) to layout.size; the painter's state is kept.
void paintPageFlow(QPainter *painter, const PageFlow &flow, const FlowLayout &layout,
    const FlowThumbnails &thumbnails);

// The size of the whole picture of `layout`, its margin included.
QSize flowPictureSize(const FlowLayout &layout);

// Draws the whole picture, white with its margin, on `painter`, which covers
// flowPictureSize(layout).
void paintFlowPicture(QPainter *painter, const PageFlow &flow, const FlowLayout &layout,
    const FlowThumbnails &thumbnails);
