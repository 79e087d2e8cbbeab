#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QStringList>

#include "glyphencoder.h"

// Conversions of many pictures prepared on every core, a few ahead of the one the caller
// stores, and handed out in list order, so that storing them one by one gives what
// converting them one by one gives. Nothing is written here.
class PictureConversions
{
public:
    // Prepares every non-empty entry of `sources` on `threads` threads (0: one per core).
    explicit PictureConversions(const QStringList &sources, int threads = 0);
    // Stops the workers after the picture each has in hand.
    ~PictureConversions();
    PictureConversions(const PictureConversions &) = delete;
    PictureConversions &operator=(const PictureConversions &) = delete;

    // Waits at most `milliseconds` for sources[index]; true when it is prepared.
    bool waitFor(int index, int milliseconds);
    // The prepared conversion of sources[index], waiting for it; each entry is taken once,
    // in ascending order.
    PreparedConversion take(int index);

private:
    void work(int threadsPerPicture);
    // The next entry to prepare, or -1 when there is none or the work is stopping.
    int nextIndex(std::unique_lock<std::mutex> &lock);

    const QStringList m_sources;
    std::vector<std::optional<PreparedConversion>> m_prepared;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0; // the next entry a worker takes up
    int m_inHand = 0; // entries taken up by a worker and not yet handed out
    int m_ahead = 1; // how many entries may be in hand at once
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
