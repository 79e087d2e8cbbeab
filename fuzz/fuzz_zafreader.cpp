// Reading an icon-font file back. A picture the writer takes, with any key, comes back as
// it was given (a 0xFF that restores as 0x00 aside, which only a table's illegal byte, a
// skipped segment or the bytes after the picture can be) or is refused with the table
// named; and any bytes read as a whole file are refused or drawn, never a crash.
#include "fuzzsupport.h"

#include "jpegrestore.h"
#include "zafreader.h"
#include "zafsheet.h"
#include "zafwriter.h"

#include <cstdlib>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {

void expect(bool holds, const char *what)
{
    if (!holds) {
        qWarning("%s", what);
        std::abort();
    }
}

void picture(FuzzInput *input)
{
    const int key = input->takeByte();
    const QByteArray jpeg = input->rest();
    const PreparedJpeg prepared = getJpg(jpeg, 0, key);
    if (prepared.problem != ZafProblem::None)
        return;
    const RestoredJpeg restored = restorePreparedJpeg(prepared.bytes, prepared.fileHeadLen, key);
    if (restored.failedTable >= 0) {
        expect(prepared.bytes.mid(int(restored.failedTable), 2) == "\xFF\xC4",
            "the table refused is no FF C4");
        expect(restored.innerMarker < 0
                || prepared.bytes.mid(int(restored.innerMarker), 2) == "\xFF\xC4",
            "the FF C4 inside the table is none");
        return;
    }
    if (!restored.ok())
        return;
    expect(restored.jpeg.size() >= jpeg.size(), "the picture came back shorter");
    for (int i = 0; i < jpeg.size(); ++i) {
        const char was = jpeg.at(i);
        const char is = restored.jpeg.at(i);
        expect(is == was || (was == '\xFF' && is == '\0'), "the picture came back otherwise");
    }
}

void file(FuzzInput *input)
{
    const QByteArray bytes = input->rest();
    const ZafFile zaf = readZaf(bytes);
    if (!zaf.ok()) {
        expect(zaf.refusal.offset <= bytes.size(), "a refusal beyond the file");
        return;
    }
    // Only what a small sheet holds is drawn: a large one is a matter of memory, not of
    // reading.
    qint64 area = 0;
    for (const ZafFileFont &font : zaf.fonts) {
        QBuffer buffer;
        buffer.setData(font.jpeg);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer, "jpeg").size();
        area += qint64(qMax(size.width(), 0)) * qMax(size.height(), 0);
        for (const ZafFileChar &c : font.chars)
            area += (qint64(c.width) + 1024) * (qint64(c.height) + 128);
    }
    if (area < (qint64(1) << 20))
        drawZafSheet(zaf.fonts);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The picture decoder is a plugin, found through the application.
    static QCoreApplication *application = new QCoreApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1)
        file(&input);
    else
        picture(&input);
    return 0;
}
