#include "qualitysearch.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include "jpegsizeprobe.h"
#include "zaflog.h"

namespace {

enum class Finding { Open, Larger, Fits, Failed };

// Qualities are taken from the top down by every thread; what each proves is kept here.
class Search
{
public:
    Search(const BmpPixels &pixels, qint64 limit)
        : m_pixels(pixels)
        , m_limit(limit)
    {
    }

    void work()
    {
        JpegEncoder encoder;
        for (int quality; (quality = take()) != 0;) {
            QString error;
            const Finding finding = examine(&encoder, quality, &error);
            record(
                quality, finding, finding == Finding::Fits ? encoder.bytes() : QByteArray(), error);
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

    // The next quality still worth trying, or 0. Below a quality that fits or failed,
    // nothing can change the answer.
    int take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next < glyphLowestQuality || m_next < m_floor)
            return 0;
        return m_next--;
    }

    bool settledAbove(int quality)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_floor > quality;
    }

    Finding examine(JpegEncoder *encoder, int quality, QString *error)
    {
        // At the lowest quality the loop stops, whatever the size.
        if (quality == glyphLowestQuality)
            return encoder->encode(m_pixels, quality, error) ? Finding::Fits : Finding::Failed;
        const JpegSizeProbe::Verdict verdict = JpegSizeProbe::check(
            m_pixels, quality, m_limit, [&] { return settledAbove(quality); });
        if (verdict == JpegSizeProbe::Verdict::Larger)
            return Finding::Larger;
        if (verdict == JpegSizeProbe::Verdict::Stopped)
            return Finding::Open;
        switch (encoder->encodeWithin(m_pixels, quality, m_limit, error)) {
        case JpegEncoder::Outcome::Written:
            return Finding::Fits;
        case JpegEncoder::Outcome::Larger:
            return Finding::Larger;
        case JpegEncoder::Outcome::Failed:
            break;
        }
        return Finding::Failed;
    }

    void record(int quality, Finding finding, const QByteArray &jpeg, const QString &error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Entry &entry = m_entries[quality];
        entry.finding = finding;
        entry.jpeg = jpeg;
        entry.error = error;
        if ((finding == Finding::Fits || finding == Finding::Failed) && quality > m_floor)
            m_floor = quality;
    }

    const BmpPixels &m_pixels;
    const qint64 m_limit;
    std::mutex m_mutex;
    int m_next = glyphTopQuality;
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
