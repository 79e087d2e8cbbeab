/*
 * Turns a touch file and a variable file into one KPX image: a header of kpxHeaderSize bytes, an
 * index with an 8-byte entry per page rounded up to whole 256-byte runs, then one block per page
 * that has data. buildKpx finds the highest page from both inputs and appends a placeholder header
 * and a 0xFF-filled index. It then asks KpxPages for each page's block in page order and writes
 * that page's index entry. The real header is written last, because its total length needs the
 * finished size. KpxPages sorts the touch records by page once, so each block is a slice of
 * m_records.
 */
#include "kpxbuilder.h"

#include "inttobytes.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

#include <algorithm>

namespace {

// Diagnostics only: quiet unless QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(kpxLog, "lumo.kpx", QtInfoMsg)

constexpr char continuationMark = '\xFE';
// Touch records are made of 16-byte blocks, and a record's page sits in the first two bytes of its
// first block.
constexpr int touchBlockSize = 16;
constexpr int maximumTouchPages = 4096; // the page number of a record has 12 bits
// Every page block starts with this many header bytes, written field by field in appendPageBlock;
// kpxcheck.cpp keeps its own copy of the value.
constexpr int blockHeaderSize = 32;

int byteAt(const QByteArray &data, int position)
{
    // Going through quint8 makes bytes 0x80 to 0xFF read as 128 to 255 rather than as negative
    // chars.
    return static_cast<quint8>(data.at(position));
}

int recordPage(const QByteArray &touch, int position)
{
    // Only the low 4 bits of the first byte count, giving pages 0 to 4095: bytes 0x12 0x34 give 2
    // * 256 + 0x34 = 564.
    return (byteAt(touch, position) & 0x0F) * 256 + byteAt(touch, position + 1);
}

// A record is its first block and up to three continuation blocks.
int recordLength(const QByteArray &touch, int position)
{
    int length = touchBlockSize;
    // A block that begins with continuationMark extends the record by 16 bytes. For example, marks
    // at +16 and +32 but not at +48 give 48. The size test keeps the look-ahead inside the data,
    // so a record at the very end stays 16.
    while (length < 4 * touchBlockSize && touch.size() > position + length
        && touch.at(position + length) == continuationMark)
        length += touchBlockSize;
    return length;
}

void putBigEndian(QByteArray *bytes, int offset, int value, int count)
{
    // Overwrites count bytes at offset instead of appending, so header fields can be set in any
    // order over the 0xFF filler.
    bytes->replace(offset, count, intToBytes(value, count, 0));
}

QByteArray soundField(const KpxSettings &settings)
{
    // Buzzer and Silent have fixed four-byte values; only Speaker writes the two chosen IDs, two
    // bytes each, file ID first.
    switch (settings.sound) {
    case KpxSound::Buzzer:
        return QByteArray(4, '\xFF');
    case KpxSound::Silent:
        return QByteArrayLiteral("\xFE\xFF\xFF\xFF");
    case KpxSound::Speaker:
        break;
    }
    return intToBytes(settings.audioFileId, 2, 0) + intToBytes(settings.audioId, 2, 0);
}

QByteArray header(
    const KpxSettings &settings, const QDateTime &stamp, quint32 totalLength, int highestPage)
{
    QByteArray bytes(kpxHeaderSize, '\xFF');
    bytes.replace(0, 10, QByteArrayLiteral("ORBI_3\x15KPX"));
    putBigEndian(&bytes, 10, static_cast<int>(totalLength), 4);
    // Clamped so that a negative highest page is written as 0.
    putBigEndian(&bytes, 14, qMax(highestPage, 0), 2);
    bytes[16] = 0x10;
    bytes[17] = 0x10;
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    // Two-digit year, then month, day, hour, minute and second, one byte each, taken from the
    // stamp as given.
    bytes[18] = static_cast<char>(date.year() % 100);
    bytes[19] = static_cast<char>(date.month());
    bytes[20] = static_cast<char>(date.day());
    bytes[21] = static_cast<char>(time.hour());
    bytes[22] = static_cast<char>(time.minute());
    bytes[23] = static_cast<char>(time.second());
    putBigEndian(&bytes, 24, settings.pageFileId, 2);
    putBigEndian(&bytes, 26, settings.startPageId, 2);
    bytes.replace(28, 4, soundField(settings));
    return bytes;
}

int indexLength(int highestPage)
{
    // Eight bytes for each page from 0 to highestPage, rounded up to a multiple of 256: highest
    // page 40 gives 41 * 8 = 328, which becomes 512.
    return (8 * (highestPage + 1) + 255) / 256 * 256;
}

} // namespace

// Walks every whole 16-byte block rather than record by record, and takes the page of each block
// that does not begin with continuationMark. A trailing partial block is ignored, and empty data
// gives 0.
int highestTouchPage(const QByteArray &touch)
{
    int highest = 0;
    for (int position = 0; position + touchBlockSize <= touch.size(); position += touchBlockSize) {
        if (touch.at(position) != continuationMark)
            highest = qMax(highest, recordPage(touch, position));
    }
    return highest;
}

// Afterwards, page p's records are m_records from index m_firstRecord[p] up to m_firstRecord[p +
// 1], each a position and length in the touch data; m_firstRecord has one slot per possible page
// plus an end slot.
KpxPages::KpxPages(const QByteArray &touch, const QByteArray &variables)
    : m_touch(touch)
    , m_variables(variables)
    , m_firstRecord(maximumTouchPages + 1, 0)
{
    // A counting sort by page keeps each page's records in file order.
    QVector<Record> inFileOrder;
    QVector<int> pages;
    inFileOrder.reserve(touch.size() / touchBlockSize + 1);
    pages.reserve(touch.size() / touchBlockSize + 1);
    // Stops once fewer than three bytes remain, so recordPage's two-byte read stays inside the
    // data.
    for (int position = 0; position < touch.size() - 2;) {
        const int length = recordLength(touch, position);
        const int page = recordPage(touch, position);
        // The last record is clipped to the bytes actually present.
        inFileOrder.append({ position, int(qMin<qsizetype>(length, touch.size() - position)) });
        pages.append(page);
        // Counts go one slot above their page, so the prefix sum below turns slot p into the
        // number of records on pages before p.
        ++m_firstRecord[page + 1];
        position += length;
    }
    // Example: pages 2, 0, 2 in file order put count 1 in slot 1 and count 2 in slot 3. The sum
    // gives starts 0, 1, 1, 3, so page 0 owns index 0 and page 2 owns indexes 1 and 2.
    for (int page = 0; page < maximumTouchPages; ++page)
        m_firstRecord[page + 1] += m_firstRecord[page];
    m_records.resize(inFileOrder.size());
    // next starts at each page's first index and advances as that page's records are placed, so
    // each record takes the next free slot of its page.
    QVector<int> next(m_firstRecord.constBegin(), m_firstRecord.constEnd() - 1);
    for (int i = 0; i < inFileOrder.size(); ++i)
        m_records[next[pages[i]]++] = inFileOrder[i];
}

int KpxPages::appendPageBlock(int page, QByteArray *out) const
{
    int variableCount = 0;
    int variableStart = 0;
    int variableBytes = 0;
    // From offset 16 the variable file holds a 4-byte entry per page: a record count, then a
    // 3-byte big-endian offset. Page 2's entry is at 24.
    const int entry = 16 + 4 * page;
    // A page past the end of the variable file's page table has no variable records.
    if (!m_variables.isEmpty() && entry + 4 <= m_variables.size()) {
        variableCount = byteAt(m_variables, entry);
        variableStart = (byteAt(m_variables, entry + 1) << 16)
            | (byteAt(m_variables, entry + 2) << 8) | byteAt(m_variables, entry + 3);
        // A start past the end leaves 0 bytes available; records beyond the file are dropped,
        // while variableCount keeps the declared count.
        const int available = qMax(0, m_variables.size() - variableStart);
        variableBytes = qMin(32 * variableCount, available);
    }

    int touchCount = 0;
    int touchBytes = 0;
    // Pages from 4096 up cannot occur in touch records, and this test keeps the lookup inside
    // m_firstRecord.
    const int firstRecord = page < maximumTouchPages ? m_firstRecord[page] : 0;
    const int endRecord = page < maximumTouchPages ? m_firstRecord[page + 1] : 0;
    for (int i = firstRecord; i < endRecord; ++i) {
        touchBytes += m_records[i].length;
        ++touchCount;
    }

    // A page with nothing appends nothing and returns 0, which buildKpx takes as no index entry.
    if (variableCount == 0 && touchCount == 0)
        return 0;

    const int start = out->size();
    // The length is capped at kpxBlockLimit, but the count and size fields below still describe
    // everything, uncapped.
    const int length = qMin(blockHeaderSize + variableBytes + touchBytes, kpxBlockLimit);
    // Header fields in order: marker, page, variable count, variable offset (always 32), variable
    // bytes, touch count, touch offset right after the variables, and touch bytes. Then come 6
    // zero bytes and 10 bytes of 0xFF, 32 bytes in all.
    out->append(QByteArrayLiteral("\x5A\xA5"));
    out->append(intToBytes(page, 2, 0));
    out->append(intToBytes(variableCount, 2, 0));
    out->append(intToBytes(blockHeaderSize, 2, 0));
    out->append(intToBytes(variableBytes, 2, 0));
    out->append(intToBytes(touchCount, 2, 0));
    out->append(intToBytes(variableBytes + blockHeaderSize, 2, 0));
    out->append(intToBytes(touchBytes, 2, 0));
    out->append(6, '\0');
    out->append(10, '\xFF');

    // Only the first 16384 bytes are kept, so stop copying once they are there.
    const int end = start + length;
    // Once the block is full, the count shrinks to what still fits before end.
    auto appendCut = [out, end](const char *data, int count) {
        out->append(data, qMin(count, end - out->size()));
    };
    if (variableBytes > 0)
        appendCut(m_variables.constData() + variableStart, variableBytes);
    // Touch records follow the variable records, and the loop stops once end is reached.
    for (int i = firstRecord; i < endRecord && out->size() < end; ++i) {
        qCDebug(kpxLog) << "touch record length" << m_records[i].length;
        appendCut(m_touch.constData() + m_records[i].position, m_records[i].length);
    }
    // The capped length, which is what the index entry records.
    return length;
}

KpxBuild buildKpx(const KpxSources &sources, const KpxSettings &settings, const QDateTime &stamp)
{
    KpxBuild build;
    // An unticked file is treated as empty even when its data was passed in.
    const QByteArray touch = sources.touchIncluded ? sources.touch : QByteArray();
    const QByteArray variables = sources.variablesIncluded ? sources.variables : QByteArray();

    if (sources.variablesIncluded) {
        // The highest-page field at offsets 8 and 9 must be present, so a shorter variable file is
        // refused before anything is built.
        if (variables.size() < kpxMinimumVariablesSize) {
            build.refusal = KpxRefusal::VariablesTooShort;
            return build;
        }
        build.highestPage = (byteAt(variables, 8) << 8) | byteAt(variables, 9);
    }
    if (sources.touchIncluded) {
        build.highestTouchPage = highestTouchPage(touch);
        // The touch file can raise the highest page but never lower it.
        build.highestPage = qMax(build.highestPage, build.highestTouchPage);
    }
    qCDebug(kpxLog) << "highest page" << build.highestPage << "highest touch page"
                    << build.highestTouchPage;

    // Header first as a placeholder: the total length is known only at the end.
    QByteArray bytes(kpxHeaderSize, '\xFF');
    // With neither file included the result is the header alone.
    if (sources.touchIncluded || sources.variablesIncluded) {
        const int indexStart = bytes.size();
        // Every index entry starts as 0xFF bytes; only pages that get a block are overwritten
        // below.
        bytes.append(indexLength(build.highestPage), '\xFF');
        bytes.reserve(bytes.size() + touch.size() + variables.size()
            + blockHeaderSize * (build.highestPage + 1));
        const KpxPages pages(touch, variables);
        for (int page = 0; page <= build.highestPage; ++page) {
            const int offset = bytes.size();
            const int length = pages.appendPageBlock(page, &bytes);
            if (length == 0)
                continue;
            // The offset must fit the index entry's 3 bytes. The block that crossed the limit was
            // already appended, but the whole result is dropped with the refusal.
            if (offset > kpxLargestBlockOffset) {
                build.refusal = KpxRefusal::LayoutTooLarge;
                build.refusedPage = page;
                build.refusedOffset = offset;
                return build;
            }
            // Index entry: 0x5A marker, 2-byte block length, 3-byte offset from the start of the
            // file, then two 0xFF bytes.
            QByteArray entry = QByteArrayLiteral("\x5A");
            entry += intToBytes(length, 2, 0);
            entry += intToBytes(offset, 3, 0);
            entry += QByteArrayLiteral("\xFF\xFF");
            bytes.replace(indexStart + 8 * page, 8, entry);
        }
    }
    // The real header goes over the placeholder now that the total length is final.
    bytes.replace(0, kpxHeaderSize,
        header(settings, stamp, static_cast<quint32>(bytes.size()), build.highestPage));
    build.bytes = bytes;
    return build;
}

namespace {

// `words` with `first` and `second` for %1 and %2; a wording that names the limit takes
// `limit` as %3, the Chinese one has the number written in.
QString withLimit(const QString &words, const QString &first, const QString &second, qint64 limit)
{
    const QString text = words.arg(first).arg(second);
    // Calling arg on text with no placeholder left makes Qt warn about a missing argument, so the
    // limit is added only when the wording asks for it.
    return words.contains(QLatin1String("%3")) ? text.arg(limit) : text;
}

} // namespace

QString kpxRefusalText(const KpxBuild &build, const QString &variablesPath, int variablesSize)
{
    switch (build.refusal) {
    case KpxRefusal::VariablesTooShort:
        return withLimit(QCoreApplication::translate("KpxBuilder",
                             "14变量文件%1只有%2字节，缺少最高页面字段，未生成KPX文件！"),
            variablesPath, QString::number(variablesSize), kpxMinimumVariablesSize);
    case KpxRefusal::LayoutTooLarge:
        return withLimit(
            QCoreApplication::translate("KpxBuilder",
                "第%1页的数据块起始于第%2字节，超出KPX页面索引可描述的范围（16777215），"
                "未生成KPX文件！"),
            QString::number(build.refusedPage), QString::number(build.refusedOffset),
            kpxLargestBlockOffset);
    case KpxRefusal::None:
        break;
    }
    // No refusal gives an empty string.
    return QString();
}

bool loadKpxBuilderCommandLineCatalogue(QTranslator *translator)
{
    // The resource holding the English catalogue must be registered before its ':/lumo/...' path
    // can be opened; the result tells whether the catalogue loaded.
    Q_INIT_RESOURCE(kpx_format_lumo);
    return translator->load(QStringLiteral(":/lumo/kpxbuilder_en.qm"));
}
