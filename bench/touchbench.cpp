// The touch device file of a large project, 500 pages of 200 touch areas: written as the
// generate command writes it, and read back as the load command reads it, once into the
// same pages without their areas and once into the pages that still have them. Writing and
// reading into empty pages are also timed on the first quarter and half of the pages, to
// show how they grow.

#include <algorithm>
#include <limits>
#include <tuple>

#include <QApplication>
#include <QFileInfo>
#include <QImage>

#include "benchsupport.h"
#include "filebytes.h"
#include "pagescene.h"
#include "picmsg.h"
#include "toucharea.h"
#include "touchareas.h"
#include "touchrecord.h"

namespace {

constexpr int areasPerPage = 200; // 20 x 10 cells of 40 x 48 on an 800 x 480 page
constexpr int pageCounts[3] = { 125, 250, 500 }; // 1x, 2x and 4x the work
constexpr int areaCounts[3] = { 25000, 50000, 100000 };
constexpr double targetMs = 200; // for the 4x size
constexpr int repeats = 3;

QFileInfo pagePicture()
{
    const QString path = bench::dataFolder(QStringLiteral("touch")) + QStringLiteral("/page.png");
    if (!QFileInfo::exists(path)) {
        QImage picture(800, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(path, "png");
    }
    return QFileInfo(path);
}

QString filePath(int areas)
{
    return bench::dataFolder(QStringLiteral("touch"))
        + QStringLiteral("/HmiConfig-%1.bin").arg(areas);
}

PageMap makePages(int pageCount, bool withAreas)
{
    const QFileInfo picture = pagePicture();
    PageMap pages;
    for (int number = 0; number < pageCount; ++number) {
        auto scene = std::make_unique<PageScene>(picture);
        for (int i = 0; withAreas && i < areasPerPage; ++i) {
            auto *area = new TouchArea(QRect((i % 20) * 40 + 1, (i / 20) * 48 + 1, 38, 46), false);
            touchFields(area)->picNum = (number + i) % pageCounts[2];
            touchFields(area)->pressedPage = i % 7 ? -1 : i;
            touchFields(area)->command = (number * areasPerPage + i) & 0xFFFF;
            scene->addItem(area);
            area->normalizeGeometry();
        }
        pages.emplace(number, std::make_unique<PicMsg>(number, picture, std::move(scene)));
    }
    // Indexes the scenes: deleting unindexed ones takes quadratic time.
    QCoreApplication::processEvents();
    return pages;
}

int readFile(const PageMap &pages, const QString &path)
{
    QByteArray bytes;
    QString error;
    readWholeFile(path, &bytes, &error);
    return addMissingAreas(pages, decodeTouchFile(bytes));
}

struct EmptyRead
{
    double ms = 0;
    int added = 0;
    QByteArray written; // what the pages read into give when written again
};

// The best of several reads, each into fresh pages without areas; making and deleting the
// pages is not timed.
EmptyRead readIntoEmptyPages(int size)
{
    EmptyRead read;
    read.ms = std::numeric_limits<double>::max();
    for (int i = 0; i < repeats; ++i) {
        PageMap empty = makePages(pageCounts[size], false);
        QElapsedTimer timer;
        timer.start();
        read.added = readFile(empty, filePath(areaCounts[size]));
        read.ms = std::min(read.ms, bench::elapsedMs(timer));
        read.written = hmiConfigBytes(empty);
        // The pages go at the end of the round; their scenes are indexed first.
        QCoreApplication::processEvents();
    }
    return read;
}

// Read-back areas stack in file order, so the file they give lists each page reversed.
QVector<TouchRecord> sorted(QVector<TouchRecord> records)
{
    std::sort(records.begin(), records.end(), [](const TouchRecord &a, const TouchRecord &b) {
        return std::tie(a.page, a.left, a.top) < std::tie(b.page, b.left, b.top);
    });
    return records;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::dropDebug);

    PageMap pages;
    QByteArray written;
    double writeMs[3];
    for (int size = 0; size < 3; ++size) {
        // Ends with the largest project, which the reads below use.
        pages = makePages(pageCounts[size], true);
        writeMs[size] = bench::bestMilliseconds(repeats + 2, [&] {
            QString error;
            written = hmiConfigBytes(pages);
            writeWholeFile(filePath(areaCounts[size]), written, &error);
        });
    }

    double readEmptyMs[3];
    EmptyRead read;
    for (int size = 0; size < 3; ++size) {
        read = readIntoEmptyPages(size);
        readEmptyMs[size] = read.ms;
    }
    const bool same = sorted(decodeTouchFile(read.written)) == sorted(decodeTouchFile(written));

    int addedAgain = 0;
    const double readFullMs = bench::bestMilliseconds(
        repeats, [&] { addedAgain = readFile(pages, filePath(areaCounts[2])); });

    bench::print("touch_file_size", written.size() / 1e6, "MB");
    bench::printAgainstTarget("touch_write", writeMs[2], targetMs);
    bench::printAgainstTarget("touch_read_into_empty_pages", readEmptyMs[2], targetMs);
    bench::printAgainstTarget("touch_read_into_full_pages", readFullMs, targetMs);
    bench::print("touch_read_areas_added", read.added, "areas");
    bench::printGrowth("touch_write", areaCounts, writeMs);
    bench::printGrowth("touch_read_into_empty_pages", areaCounts, readEmptyMs);
    if (!same || read.added != areaCounts[2] || addedAgain != 0)
        std::fprintf(stderr, "touch_bench: the file read back differs from the one written\n");
    QCoreApplication::processEvents();
    return 0;
}
