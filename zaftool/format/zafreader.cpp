/*
 * Reads an icon-font file in two checked stages: isZafFile must accept it, then dumpZaf must find
 * its layout sound, and only then are the header and tables read. The font count is a big-endian
 * 16-bit value at byte 14, and font i's header starts at block i+1 of 4096 bytes, with its
 * character table 16 bytes in. Fonts are read and their pictures restored in file order; the first
 * restore failure fills the refusal and empties the font list. zafReadRefusalText turns any
 * refusal into translated wording.
 */
#include "zafreader.h"

#include "jpegrestore.h"
#include "picturelimit.h"
#include "zafdump.h"

#include <QCoreApplication>

namespace {

constexpr int kBlock = 4096;
constexpr int kTableStart = 16;
constexpr int kEntrySize = 12;

// Big-endian: the most significant byte comes first, so bytes 01 02 with width 2 give 0x0102 =
// 258. Each byte is cast to unsigned char so that a byte of 0x80 or more is not sign-extended into
// the higher bits.
quint32 value(const QByteArray &bytes, qint64 at, int width)
{
    quint32 number = 0;
    for (int i = 0; i < width; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes.at(int(at) + i));
    return number;
}

// Keeps only the low 16 bits and reads them as two's complement, so 0xFFFE gives -2 and 0x0005
// gives 5.
int signed16(quint32 field)
{
    return static_cast<qint16>(static_cast<quint16>(field));
}

// Visits all 256 keys in order, so the result is in ascending key order. Each 12-byte entry holds
// six big-endian 16-bit fields: x, y, width, height, rcX and rcY.
QVector<ZafFileChar> characters(const QByteArray &bytes, qint64 table)
{
    QVector<ZafFileChar> found;
    for (int key = 0; key < 256; ++key) {
        // Key 3's entry starts 36 bytes into the table, and key 255's ends 3072 bytes in.
        const qint64 at = table + kEntrySize * key;
        // A key without a character keeps the fill bytes.
        if (bytes.mid(int(at), kEntrySize).count('\xFF') == kEntrySize)
            continue;
        ZafFileChar c;
        c.key = key;
        c.x = signed16(value(bytes, at, 2));
        c.y = signed16(value(bytes, at + 2, 2));
        c.width = int(value(bytes, at + 4, 2));
        c.height = int(value(bytes, at + 6, 2));
        c.rcX = signed16(value(bytes, at + 8, 2));
        c.rcY = signed16(value(bytes, at + 10, 2));
        found.append(c);
    }
    return found;
}

ZafFileFont font(const QByteArray &bytes, int position)
{
    // Block 0 holds the file header, including the count at byte 14, so font 0 starts at 4096 and
    // font 1 at 8192.
    const qint64 at = qint64(kBlock) * (position + 1);
    ZafFileFont f;
    f.position = position;
    // The block's first byte is not read. The picture offset is 4 bytes and its length 3 bytes, so
    // a picture is at most 0xFFFFFF bytes long.
    f.secury = int(value(bytes, at + 1, 1));
    f.filter = int(value(bytes, at + 2, 1));
    f.pictureOffset = value(bytes, at + 3, 4);
    f.pictureLength = value(bytes, at + 7, 3);
    f.scanOffset = int(value(bytes, at + 10, 2));
    f.chars = characters(bytes, at + kTableStart);
    return f;
}

// Restores the picture of `f`; false with the refusal when a table does not restore.
bool restore(const QByteArray &bytes, ZafFileFont *f, ZafReadRefusal *refusal)
{
    // The picture is cut out of the file by its recorded offset and length, and restored with the
    // font's scan offset and secury.
    const RestoredJpeg restored = restorePreparedJpeg(
        bytes.mid(int(f->pictureOffset), int(f->pictureLength)), f->scanOffset, f->secury);
    if (restored.ok()) {
        f->jpeg = restored.jpeg;
        return true;
    }
    // Refusal offsets are made absolute by adding the picture's offset: with a picture at 0x3000
    // and a failed table 20 bytes in, the refusal shows 0x3014.
    refusal->font = f->position;
    // A failure with no failed table is the scan's position, so it is reported where the scan was
    // recorded.
    if (restored.failedTable < 0) {
        refusal->problem = ZafReadProblem::ScanMisplaced;
        refusal->offset = f->pictureOffset + f->scanOffset;
        return false;
    }
    refusal->problem = restored.innerMarker < 0 ? ZafReadProblem::TableNotRestored
                                                : ZafReadProblem::TableAmbiguous;
    refusal->offset = f->pictureOffset + restored.failedTable;
    if (restored.innerMarker >= 0)
        refusal->inner = f->pictureOffset + restored.innerMarker;
    return false;
}

} // namespace

// None falls out of the switch and gives an empty string. Damaged passes on the dump's own words
// unchanged.
QString zafReadRefusalText(const ZafReadRefusal &r)
{
    switch (r.problem) {
    case ZafReadProblem::None:
        break;
    case ZafReadProblem::NotZafFile:
        return QCoreApplication::translate("ZafReader", "不是ZAF图标字库文件");
    case ZafReadProblem::Damaged:
        return QCoreApplication::translate("ZafReader", "第%1字节处出错：%2")
            .arg(r.offset)
            .arg(r.detail);
    case ZafReadProblem::TableNotRestored:
        return QCoreApplication::translate("ZafReader", "字体%1在第%2字节处的哈夫曼表无法还原")
            .arg(r.font)
            .arg(r.offset);
    case ZafReadProblem::TableAmbiguous:
        return QCoreApplication::translate("ZafReader",
            "字体%1在第%2字节处的哈夫曼表无法还原：加密后的表在第%3字节处含有FF "
            "C4，生成时从那里起的字节又被加密了一次，其中的0x00与0xFF无法区分")
            .arg(r.font)
            .arg(r.offset)
            .arg(r.inner);
    case ZafReadProblem::ScanMisplaced:
        return QCoreApplication::translate(
            "ZafReader", "字体%1的扫描数据记录在第%2字节处，但扫描开始标记并不在那里结束")
            .arg(r.font)
            .arg(r.offset);
    case ZafReadProblem::PictureTooLarge:
        return QCoreApplication::translate("ZafReader", "字体%1的图片有%2 x %3像素，超过%4 x %4")
            .arg(r.font)
            .arg(r.width)
            .arg(r.height)
            .arg(MaxPictureSide);
    case ZafReadProblem::PictureCutShort:
        // A scanBytes of -1 means no FF D9 was found, so there is no byte count to report.
        if (r.scanBytes < 0)
            return QCoreApplication::translate(
                "ZafReader", "字体%1的图片被截断：扫描数据之后没有图片结束标记FF D9")
                .arg(r.font);
        return QCoreApplication::translate("ZafReader",
            "字体%1的图片被截断：%2字节的扫描数据容不下%3 x %4像素的图片，那至少要%5字节")
            .arg(r.font)
            .arg(r.scanBytes)
            .arg(r.width)
            .arg(r.height)
            .arg(r.leastScanBytes);
    case ZafReadProblem::NotDecoded:
        return QCoreApplication::translate("ZafReader", "字体%1的图片无法解码：%2")
            .arg(r.font)
            .arg(r.detail);
    case ZafReadProblem::SheetTooLarge:
        return QCoreApplication::translate("ZafReader", "字符图将有%1 x %2像素，超出一张图片的大小")
            .arg(r.width)
            .arg(r.height);
    }
    return QString();
}

ZafFile readZaf(const QByteArray &bytes)
{
    ZafFile file;
    if (!isZafFile(bytes)) {
        file.refusal.problem = ZafReadProblem::NotZafFile;
        return file;
    }
    // The dump's line callback discards every line; only its soundness and its first error are
    // used.
    const ZafDump dump = dumpZaf(bytes, [](const QString &) {});
    if (!dump.sound()) {
        file.refusal.problem = ZafReadProblem::Damaged;
        file.refusal.offset = dump.errorOffset;
        file.refusal.detail = dump.error;
        return file;
    }
    // Read only after the layout was found sound.
    const int count = int(value(bytes, 14, 2));
    file.fonts.reserve(count);
    for (int i = 0; i < count; ++i) {
        file.fonts.append(font(bytes, i));
        // Restores the font just appended, in place. On failure the whole list is cleared, so a
        // caller never gets some fonts restored and others not; restore has already set the
        // refusal's font.
        if (!restore(bytes, &file.fonts.last(), &file.refusal)) {
            file.fonts.clear();
            return file;
        }
    }
    return file;
}
