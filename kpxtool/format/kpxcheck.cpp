/*
 * Checks KPX, touch and variable files and reports problems as Findings. Both KPX checks run
 * dumpKpx first and go on only when it calls the file sound. kpxTouchParts then reads each page's
 * touch records back through the index and the block headers. checkKpxTouchRecords rebuilds each
 * page's block from the touch file with the builder's KpxPages and compares the record bytes.
 * checkVariableFile walks the variable file's page table the way appendPageBlock reads it.
 */
#include "kpxcheck.h"

#include <algorithm>

#include <QMap>

#include "kpxbuilder.h"
#include "kpxdump.h"

namespace {

constexpr int kEntrySize = 8;
constexpr int kBlockHeaderSize = 32;
constexpr int kVariableRecordSize = 32;

// Reads width bytes as one unsigned big-endian number: 0x01 0x02 gives 258.
quint32 bigEndian(const QByteArray &bytes, qint64 at, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

Finding finding(
    Finding::Severity severity, const QString &file, const QString &where, const QString &message)
{
    Finding result;
    result.severity = severity;
    result.file = file;
    result.where = where;
    result.message = message;
    return result;
}

// The touch records each page's block of a sound KPX file holds, as far as the block
// was not cut.
QMap<int, QByteArray> kpxTouchParts(const QByteArray &kpx)
{
    QMap<int, QByteArray> parts;
    // A file no longer than its header has no index to read.
    if (kpx.size() <= kpxHeaderSize)
        return parts;
    const int highestPage = int(bigEndian(kpx, 14, 2));
    for (int page = 0; page <= highestPage; ++page) {
        const qint64 entry = kpxHeaderSize + qint64(kEntrySize) * page;
        // An entry without the 0x5A marker is taken as a page without a block.
        if (quint8(kpx.at(entry)) != 0x5A)
            continue;
        const qint64 length = bigEndian(kpx, entry + 1, 2);
        const qint64 block = bigEndian(kpx, entry + 3, 3);
        // Bytes 12 and 13 of a block header hold where its touch records start, and bytes 14 and
        // 15 how many bytes they take, as appendPageBlock writes them.
        const qint64 start = bigEndian(kpx, block + 12, 2);
        const qint64 bytes = bigEndian(kpx, block + 14, 2);
        // Clipping to the block length from the index yields only what a cut block kept: start 32
        // with 20000 touch bytes in a 16384-byte block gives 16352 bytes.
        const qint64 end = std::min(start + bytes, length);
        if (end > start)
            parts.insert(page, kpx.mid(block + start, end - start));
    }
    return parts;
}

} // namespace

Findings checkKpxFile(const QByteArray &kpx, const QString &file)
{
    // The callback discards the dump's messages; only its verdict and error are used.
    const KpxDump dump = dumpKpx(kpx, [](const QString &) {});
    if (!dump.sound())
        return { finding(
            Finding::Error, file, QStringLiteral("offset %1").arg(dump.errorOffset), dump.error) };
    // The start page ID, as the builder writes it at header bytes 26 and 27.
    const int start = int(bigEndian(kpx, 26, 2));
    if (!kpxTouchParts(kpx).contains(start))
        return { finding(Finding::Warning, file, QStringLiteral("header"),
            QStringLiteral("the start page %1 has no touch records in this file").arg(start)) };
    return {};
}

Findings checkKpxTouchRecords(const QByteArray &kpx, const QString &kpxFile,
    const QByteArray &touch, const QString &touchFile)
{
    // A damaged file yields nothing here, because checkKpxFile reports it.
    if (!dumpKpx(kpx, [](const QString &) {}).sound())
        return {};
    const QMap<int, QByteArray> built = kpxTouchParts(kpx);
    // With no variable data, each rebuilt block holds only its 32-byte header and its touch
    // records.
    const KpxPages pages(touch, QByteArray());
    const int header = int(bigEndian(kpx, 14, 2));
    const int touchHighest = highestTouchPage(touch);
    Findings findings;
    // Pages above the header's highest page have no index entry: the module never finds
    // their records, however the blocks compare.
    if (touchHighest > header)
        findings.append(finding(Finding::Warning, kpxFile, QStringLiteral("header"),
            QStringLiteral("its highest page %1 is below page %2, the highest of '%3': the "
                           "pages above %1 have no touch records here")
                .arg(header)
                .arg(touchHighest)
                .arg(touchFile)));
    for (int page = 0; page <= header; ++page) {
        QByteArray block;
        // A page without touch records appends nothing, so expected and actual are both empty and
        // match.
        pages.appendPageBlock(page, &block);
        const QByteArray expected = block.mid(kBlockHeaderSize);
        const QByteArray actual = built.value(page);
        // A block cut at its size limit keeps only the start of its records.
        const bool cut = built.contains(page) && expected.startsWith(actual);
        if (actual == expected || cut)
            continue;
        findings.append(finding(Finding::Warning, kpxFile, QStringLiteral("page %1").arg(page),
            QStringLiteral("its touch records differ from those of '%1': the file was built "
                           "from other touch data")
                .arg(touchFile)));
    }
    return findings;
}

Findings checkVariableFile(const QByteArray &variables, const QString &file)
{
    if (variables.size() < kpxMinimumVariablesSize)
        return { finding(Finding::Error, file, QString(),
            QStringLiteral("%1 bytes are too few for the highest-page field at offsets 8 and 9")
                .arg(variables.size())) };
    const int declared = int(bigEndian(variables, 8, 2));
    Findings findings;
    // Example: a 20-byte file declaring page 1 has room for page 0's entry at 16. Page 1's entry
    // at 20 then warns that entries end at page 0, and the loop stops.
    for (int page = 0; page <= declared; ++page) {
        const qint64 entry = 16 + 4 * qint64(page);
        if (entry + 4 > variables.size()) {
            findings.append(finding(Finding::Warning, file, QStringLiteral("header"),
                QStringLiteral("declares pages up to %1, but its %2 bytes hold the entries of "
                               "pages up to %3 only")
                    .arg(declared)
                    .arg(variables.size())
                    .arg(page - 1)));
            break;
        }
        const qint64 count = quint8(variables.at(entry));
        const qint64 offset = bigEndian(variables, entry + 1, 3);
        // These are the records that appendPageBlock would drop at the end of the file.
        if (count > 0 && offset + kVariableRecordSize * count > variables.size())
            findings.append(finding(Finding::Warning, file, QStringLiteral("page %1").arg(page),
                QStringLiteral("its %1 variable records at offset %2 run past the end of the "
                               "file (%3 bytes)")
                    .arg(count)
                    .arg(offset)
                    .arg(variables.size())));
    }
    return findings;
}
