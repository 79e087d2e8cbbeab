/*
 * Runs a pool of worker threads that prepare the non-empty sources in list order while the caller
 * takes the results one by one. One mutex guards the next index, the count of entries in hand and
 * the result slots; one condition variable wakes workers when a slot is taken and takers when one
 * is filled. The in-hand cap bounds how far workers run ahead, and the stop flag lets each worker
 * finish its current picture before it exits.
 */
#include "pictureconversions.h"

#include <algorithm>
#include <chrono>

PictureConversions::PictureConversions(const QStringList &sources, int threads)
    : m_sources(sources)
    , m_prepared(size_t(sources.size()))
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const int pictures = int(std::count_if(
        sources.begin(), sources.end(), [](const QString &source) { return !source.isEmpty(); }));
    if (pictures == 0)
        return;
    // Few pictures share the cores inside each quality loop; many take a core each.
    const int workers = std::min(threads, pictures);
    // Example: 8 threads and 3 pictures give 3 workers of 2 threads each, with 6 entries allowed
    // in hand.
    const int threadsPerPicture = std::max(1, threads / pictures);
    // Prepared pictures wait in memory (a BMP and a JPEG each) until they are stored.
    m_ahead = 2 * workers;
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this, threadsPerPicture] { work(threadsPerPicture); });
}

PictureConversions::~PictureConversions()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

int PictureConversions::nextIndex(std::unique_lock<std::mutex> &lock)
{
    for (;;) {
        while (m_next < m_sources.size() && m_sources[m_next].isEmpty())
            ++m_next;
        if (m_stopping || m_next >= m_sources.size())
            return -1;
        if (m_inHand < m_ahead) {
            ++m_inHand;
            return m_next++;
        }
        // Woken by take, which frees a place, or by the destructor.
        m_changed.wait(lock);
    }
}

void PictureConversions::work(int threadsPerPicture)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (int index; (index = nextIndex(lock)) >= 0;) {
        // The lock is dropped while preparing, so other workers can take up later entries and the
        // caller can take finished ones meanwhile.
        lock.unlock();
        PreparedConversion prepared = prepareConversion(m_sources[index], threadsPerPicture);
        lock.lock();
        m_prepared[size_t(index)] = std::move(prepared);
        m_changed.notify_all();
    }
}

bool PictureConversions::waitFor(int index, int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
        [&] { return m_prepared[size_t(index)].has_value(); });
}

PreparedConversion PictureConversions::take(int index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_prepared[size_t(index)].has_value(); });
    PreparedConversion prepared = std::move(*m_prepared[size_t(index)]);
    m_prepared[size_t(index)].reset();
    // Freeing a place lets a worker blocked in nextIndex take up another entry.
    --m_inHand;
    lock.unlock();
    m_changed.notify_all();
    return prepared;
}
