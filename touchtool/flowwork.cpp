/*
 * Lays a flow out off the window's thread. The thumbnails are refreshed from the page pictures,
 * with the shared abandoned flag checked before each file. Each box is then sized from its
 * measured words and thumbnail and handed to layoutPageFlow. An abandoned result still carries the
 * cache, so pictures already read are not read again.
 */
#include "flowwork.h"

#include <QFileInfo>

namespace touchtool {

namespace {

bool abandoned(const FlowWork &work)
{
    return work.abandoned->load();
}

// The thumbnails of the pages of `work`; false when abandoned half way.
bool readThumbnails(const FlowWork &work, FlowWorkDone *done)
{
    for (auto it = work.files.cbegin(); it != work.files.cend(); ++it) {
        if (abandoned(work))
            return false;
        const QDateTime modified = QFileInfo(it.value()).lastModified();
        auto cached = done->cache.find(it.value());
        // A picture is read again only when it is not cached or its modification time changed. One
        // that could not be read is cached as a null image and gives no thumbnail.
        if (cached == done->cache.end() || cached->modified != modified)
            cached = done->cache.insert(it.value(), { modified, flowThumbnail(it.value()) });
        if (!cached->image.isNull())
            done->thumbnails.insert(it.key(), cached->image);
    }
    return true;
}

} // namespace

FlowWorkDone doFlowWork(const FlowWork &work)
{
    FlowWorkDone done;
    done.generation = work.generation;
    done.cache = work.cache;
    if (!readThumbnails(work, &done) || abandoned(work)) {
        done.abandoned = true;
        return done;
    }
    QMap<int, QSizeF> boxes;
    for (auto it = work.words.cbegin(); it != work.words.cend(); ++it)
        boxes.insert(it.key(), flowNodeSize(it.value(), done.thumbnails.value(it.key()).size()));
    done.layout = layoutPageFlow(work.flow, boxes, work.plainBox);
    done.flow = work.flow;
    return done;
}

} // namespace touchtool
