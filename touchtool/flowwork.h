#pragma once

#include <atomic>
#include <memory>

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSizeF>
#include <QString>

#include "flowlayout.h"
#include "flowpicture.h"
#include "pageflow.h"

namespace touchtool {

// A page picture's thumbnail as read when the file had its modification time.
struct FlowThumbnail
{
    QDateTime modified;
    QImage image;
};
using FlowThumbnailCache = QHash<QString, FlowThumbnail>; // by picture file

// Laying out a flow, in plain values only, so that it can run off the window's thread: the
// words of the boxes are measured on the window's thread, as fonts are not to be used
// elsewhere.
struct FlowWork
{
    int generation = 0; // the dock's count of the flows asked for, this one's
    PageFlow flow;
    QMap<int, QString> files; // page number -> picture file
    QMap<int, QSizeF> words; // flowWordSizes(flow)
    QSizeF plainBox; // flowPlainNodeSize()
    FlowThumbnailCache cache; // the thumbnails read before
    // Set when the result is no longer wanted: a newer flow was asked for, or the window
    // went. The thumbnails stop being read, and the flow is not laid out.
    std::shared_ptr<std::atomic_bool> abandoned = std::make_shared<std::atomic_bool>(false);
};

struct FlowWorkDone
{
    int generation = 0;
    PageFlow flow;
    FlowLayout layout;
    FlowThumbnails thumbnails;
    FlowThumbnailCache cache; // the cache given, with the thumbnails read since
    bool abandoned = false; // then only the cache counts
};

// Reads the thumbnails that changed or were not read before, sizes the boxes and lays the
// flow out with layoutPageFlow. Touches no widget, scene or font: safe on any thread.
FlowWorkDone doFlowWork(const FlowWork &work);

} // namespace touchtool
