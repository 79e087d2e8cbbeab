/*
 * Checks a font file's table directory against the file's length without parsing any table.
 * fontFileDamage picks the layout by the first four bytes: it hands a single face to sfntDamage,
 * each face of a collection to it in turn, and a WOFF file to woffDamage. Each returns the first
 * problem it finds, through cutShort with the table's tag or through cutShortDirectory when the
 * directory itself is cut.
 */
#include "fontdamage.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

// These big-endian reads have no bounds check of their own; each call below comes after a within()
// that covers the bytes read.
quint32 read32(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 read16(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

bool within(const QByteArray &bytes, qint64 at, qint64 length)
{
    // The sum is taken in 64 bits, so an offset and length read from the file cannot wrap: a table
    // at 0xFFFFFFF0 with length 0x20 still lies past any real file.
    return at >= 0 && length >= 0 && at + length <= bytes.size();
}

QString cutShort(const QByteArray &tag)
{
    return QCoreApplication::translate("IconSheet", "表“%1”超出文件末尾（文件不完整）")
        .arg(QString::fromLatin1(tag));
}

QString cutShortDirectory()
{
    return QCoreApplication::translate("IconSheet", "表目录超出文件末尾（文件不完整）");
}

// One face's table directory at `at`: 16-byte records after a 12-byte header.
QString sfntDamage(const QByteArray &bytes, qint64 at)
{
    if (!within(bytes, at, 12))
        return cutShortDirectory();
    // The table count sits at offset 4 of the header. All its 16-byte records, each with the
    // table's offset at +8 and length at +12, must lie in the file before any of them is read.
    const int tables = read16(bytes, at + 4);
    if (!within(bytes, at + 12, qint64(tables) * 16))
        return cutShortDirectory();
    for (int i = 0; i < tables; ++i) {
        const qint64 record = at + 12 + qint64(i) * 16;
        if (!within(bytes, read32(bytes, record + 8), read32(bytes, record + 12)))
            return cutShort(bytes.mid(int(record), 4));
    }
    return QString();
}

// WOFF: 44-byte header, then 20-byte records of compressed tables.
QString woffDamage(const QByteArray &bytes)
{
    // Offset 8 of the WOFF header holds the file length the header declares; a declared length
    // above the real size means the file was cut.
    if (!within(bytes, 0, 44) || read32(bytes, 8) > quint32(bytes.size()))
        return cutShortDirectory();
    const int tables = read16(bytes, 12);
    if (!within(bytes, 44, qint64(tables) * 20))
        return cutShortDirectory();
    for (int i = 0; i < tables; ++i) {
        const qint64 record = 44 + qint64(i) * 20;
        if (!within(bytes, read32(bytes, record + 4), read32(bytes, record + 8)))
            return cutShort(bytes.mid(int(record), 4));
    }
    return QString();
}

} // namespace

QString fontFileDamage(const QByteArray &bytes)
{
    const QByteArray signature = bytes.left(4);
    if (signature == QByteArrayLiteral("\x00\x01\x00\x00") || signature == "OTTO"
        || signature == "true")
        return sfntDamage(bytes, 0);
    if (signature == "ttcf") {
        if (!within(bytes, 0, 12))
            return cutShortDirectory();
        // A collection lists its faces' directory offsets as 32-bit values from byte 12; the first
        // damage found in any face is returned.
        const quint32 faces = read32(bytes, 8);
        if (!within(bytes, 12, qint64(faces) * 4))
            return cutShortDirectory();
        for (quint32 i = 0; i < faces; ++i) {
            if (const QString damage = sfntDamage(bytes, read32(bytes, 12 + qint64(i) * 4));
                !damage.isEmpty())
                return damage;
        }
        return QString();
    }
    if (signature == "wOFF")
        return woffDamage(bytes);
    // WOFF2 keeps its tables in one compressed stream; its header gives the file's length.
    if (signature == "wOF2" && (!within(bytes, 0, 12) || read32(bytes, 8) > quint32(bytes.size())))
        return cutShortDirectory();
    return QString();
}
