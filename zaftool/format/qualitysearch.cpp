#include "qualitysearch.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include "jpegsizeprobe.h"
#include "zaflog.h"

namespace {

enum class Finding { Open, Larger, Fits, Failed };

// One piece of work: a quality to settle, or a probe at the lowest quality the loop asks
// about whose proof would settle every quality above it at once.
struct Task
{
    int quality;
    bool upwards;
};

// The qualities from the top down, taken by every thread in turn; what each proves is kept
// here. Right after the top quality comes the probe that would settle them all: a picture
// too detailed for any quality (noise, fine texture) needs no other.
std::vector<Task> taskOrder()
{
    std::vector<Task> tasks { { glyphTopQuality, false }, { glyphLowestQuality + 1, true } };
    for (int quality = glyphTopQuality - 1; quality >= glyphLowestQuality; --quality)
        tasks.push_back({ quality, false });
    return tasks;
}

class Search
{
public:
    Search(const BmpPixels &pixels, qint64 limit)
        : m_pixels(pixels)
        , m_limit(limit)
        , m_tasks(taskOrder())
    {
    }

    void work()
    {
        JpegEncoder encoder;
        for (Task task; take(&task);) {
            if (task.upwards) {
                probeUpwards(task.quality);
                continue;
            }
            QString error;
            const Finding finding = examine(&encoder, task.quality, &error);
            record(task.quality, finding, finding == Finding::Fits ? encoder.bytes() : QByteArray(),
                error);
        }
    }

    // The loop's answer, read from the top down as the loop would meet it.
    QualityLoopResult result() const
    {
        QualityLoopResult result;
        for (int quality = glyphTopQuality; quality >= glyphLowestQuality; --quality) {
            const Entry &entry = m_entries[quality];
            if (entry.finding == Finding::Failed) {
                result.error = entry.error;
                return result;
            }
            if (entry.finding == Finding::Larger) {
                qCDebug(zafLog).nospace() << "compress quality=" << quality;
                qCDebug(zafLog).nospace() << "file size>" << m_limit;
            }
            if (entry.finding == Finding::Fits) {
                result.ok = true;
                result.quality = quality;
                result.jpeg = entry.jpeg;
                return result;
            }
        }
        result.error = QStringLiteral("no quality was tried");
        return result;
    }

private:
    struct Entry
    {
        Finding finding = Finding::Open;
        QByteArray jpeg;
        QString error;
    };

    // The next task still worth doing; false when there is none.
    bool take(Task *task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        while (m_nextTask < m_tasks.size()) {
            *task = m_tasks[m_nextTask++];
            if (!unwantedLocked(task->quality))
                return true;
        }
        return false;
    }

    // Below a quality that fits or failed nothing can change the answer, and a quality
    // proven too large is done.
    bool unwantedLocked(int quality) const
    {
        return m_floor > quality || m_entries[quality].finding == Finding::Larger;
    }

    bool unwanted(int quality)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return unwantedLocked(quality);
    }

    void probeUpwards(int quality)
    {
        const JpegSizeProbe::Verdict verdict = JpegSizeProbe::check(m_pixels, quality, m_limit,
            JpegSizeProbe::Reach::Upwards, [this, quality] { return unwanted(quality); });
        if (verdict == JpegSizeProbe::Verdict::LargerUpwards) {
            for (int higher = quality; higher <= glyphTopQuality; ++higher)
                record(higher, Finding::Larger, QByteArray(), QString());
        } else if (verdict == JpegSizeProbe::Verdict::Larger) {
            record(quality, Finding::Larger, QByteArray(), QString());
        }
    }

    Finding examine(JpegEncoder *encoder, int quality, QString *error)
    {
        const auto stopped = [this, quality] { return unwanted(quality); };
        // At the lowest quality the loop stops, whatever the size.
        if (quality == glyphLowestQuality)
            return encoded(encoder->encodeWithin(m_pixels, quality, -1, error, stopped));
        const JpegSizeProbe::Verdict verdict = JpegSizeProbe::check(
            m_pixels, quality, m_limit, JpegSizeProbe::Reach::ThisQuality, stopped);
        switch (verdict) {
        case JpegSizeProbe::Verdict::LargerUpwards:
        case JpegSizeProbe::Verdict::Larger:
            return Finding::Larger;
        case JpegSizeProbe::Verdict::Stopped:
            return Finding::Open;
        case JpegSizeProbe::Verdict::Unproven:
            break;
        }
        return encoded(encoder->encodeWithin(m_pixels, quality, m_limit, error, stopped));
    }

    static Finding encoded(JpegEncoder::Outcome outcome)
    {
        switch (outcome) {
        case JpegEncoder::Outcome::Written:
            return Finding::Fits;
        case JpegEncoder::Outcome::Larger:
            return Finding::Larger;
        case JpegEncoder::Outcome::Stopped:
            return Finding::Open;
        case JpegEncoder::Outcome::Failed:
            break;
        }
        return Finding::Failed;
    }

    void record(int quality, Finding finding, const QByteArray &jpeg, const QString &error)
    {
        if (finding == Finding::Open)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        Entry &entry = m_entries[quality];
        // A quality settled once stays settled.
        if (entry.finding != Finding::Open)
            return;
        entry.finding = finding;
        entry.jpeg = jpeg;
        entry.error = error;
        if ((finding == Finding::Fits || finding == Finding::Failed) && quality > m_floor)
            m_floor = quality;
    }

    const BmpPixels &m_pixels;
    const qint64 m_limit;
    const std::vector<Task> m_tasks;
    std::mutex m_mutex;
    size_t m_nextTask = 0;
    int m_floor = 0; // the highest quality that fits or failed
    std::array<Entry, glyphTopQuality + 1> m_entries;
};

} // namespace

QualityLoopResult compressToLimit(const BmpPixels &pixels, int threads, qint64 limit)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    Search search(pixels, limit);
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back([&search] { search.work(); });
    search.work();
    for (std::thread &helper : helpers)
        helper.join();
    return search.result();
}
