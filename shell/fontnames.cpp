/*
 * Reads the family and style names that each face of a TrueType or OpenType font or collection
 * gives itself, seeking only to its headers, table directories and naming tables. fontFaceNames
 * finds each face's table directory, nameTable finds the naming table in it, and faceNames decodes
 * and ranks its records. Numbers are big-endian; short reads and over-large lengths give empty
 * results rather than partial ones.
 */
#include "fontnames.h"

#include <algorithm>

#include <QIODevice>

namespace {

// No naming table is larger; a damaged length is not followed.
const qint64 maxNameTable = 1 << 20;
// A collection that claims more faces than this is taken as no font.
const quint32 maxCollectionFaces = 256;

enum NameId : quint16 {
    FamilyName = 1,
    StyleName = 2,
    TypographicFamily = 16,
    TypographicStyle = 17,
};

// Exactly `size` bytes from offset `at`; a negative position or size, a failed seek or a short
// read gives an empty array.
QByteArray readAt(QIODevice *font, qint64 at, qint64 size)
{
    if (at < 0 || size < 0 || !font->seek(at))
        return QByteArray();
    const QByteArray bytes = font->read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

// Joins `size` bytes most significant first: bytes 0x01 0x02 with size 2 give (1 << 8) | 2 = 258.
quint32 bigEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Where the naming table of the face whose table directory starts at `directory` lies.
QByteArray nameTable(QIODevice *font, qint64 directory)
{
    const QByteArray header = readAt(font, directory, 12);
    if (header.isEmpty())
        return QByteArray();
    // The directory header holds the table count at offset 4; each 16-byte record after it has its
    // tag first, the table's offset at 8 and its length at 12.
    const int tables = int(bigEndian(header, 4, 2));
    const QByteArray records = readAt(font, directory + 12, qint64(tables) * 16);
    for (int i = 0; i < records.size() / 16; ++i) {
        if (records.mid(i * 16, 4) == "name") {
            const qint64 length = bigEndian(records, i * 16 + 12, 4);
            return length > maxNameTable ? QByteArray()
                                         : readAt(font, bigEndian(records, i * 16 + 8, 4), length);
        }
    }
    return QByteArray();
}

QString decoded(quint16 platform, quint16 encoding, const QByteArray &text)
{
    // Unicode, and Windows' Unicode encodings: UTF-16, big-endian.
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
        QString name;
        // Two bytes make one UTF-16 code unit; an odd trailing byte is dropped.
        for (int at = 0; at + 1 < text.size(); at += 2)
            name.append(QChar(ushort(bigEndian(text, at, 2))));
        return name;
    }
    // Mac Roman, English names: their letters are ASCII.
    if (platform == 1 && encoding == 0)
        return QString::fromLatin1(text);
    return QString();
}

bool isEnglish(quint16 platform, quint16 language)
{
    return (platform == 3 && language == 0x0409) || (platform == 1 && language == 0);
}

// Names are collected by rank: typographic before plain, English before other languages.
struct RankedName
{
    int rank;
    QString text;
};

// The stable sort keeps record order among equal ranks, so after empty and repeated texts are
// dropped, each text stays at its first place in its best rank.
QStringList byRank(QVector<RankedName> names)
{
    std::stable_sort(names.begin(), names.end(),
        [](const RankedName &a, const RankedName &b) { return a.rank < b.rank; });
    QStringList texts;
    for (const RankedName &name : names) {
        if (!name.text.isEmpty() && !texts.contains(name.text))
            texts.append(name.text);
    }
    return texts;
}

FontFaceNames faceNames(const QByteArray &table)
{
    QVector<RankedName> families;
    QVector<RankedName> styles;
    if (table.size() < 6)
        return FontFaceNames();
    // The naming table holds its record count at offset 2 and its string storage offset at 4;
    // 12-byte records follow from offset 6.
    const int count = int(bigEndian(table, 2, 2));
    const int strings = int(bigEndian(table, 4, 2));
    for (int i = 0; i < count && 6 + (i + 1) * 12 <= table.size(); ++i) {
        const int record = 6 + i * 12;
        const quint16 platform = quint16(bigEndian(table, record, 2));
        const quint16 encoding = quint16(bigEndian(table, record + 2, 2));
        const quint16 language = quint16(bigEndian(table, record + 4, 2));
        const quint16 id = quint16(bigEndian(table, record + 6, 2));
        const int length = int(bigEndian(table, record + 8, 2));
        const int at = strings + int(bigEndian(table, record + 10, 2));
        // A string lying beyond the table is skipped; the other records still count.
        if (at + length > table.size())
            continue;
        const QString text = decoded(platform, encoding, table.mid(at, length));
        // Rank example: a typographic family in English is 0, in another language 1; a plain
        // family in English is 2, otherwise 3.
        const int rank = (id == TypographicFamily || id == TypographicStyle ? 0 : 2)
            + (isEnglish(platform, language) ? 0 : 1);
        if (id == FamilyName || id == TypographicFamily)
            families.append({ rank, text });
        else if (id == StyleName || id == TypographicStyle)
            styles.append({ rank, text });
    }
    return FontFaceNames { byRank(families), byRank(styles) };
}

} // namespace

QVector<FontFaceNames> fontFaceNames(QIODevice *font)
{
    const QByteArray header = readAt(font, 0, 12);
    if (header.isEmpty())
        return {};
    QVector<qint64> directories;
    if (header.startsWith("ttcf")) {
        const quint32 faces = bigEndian(header, 8, 4);
        if (faces > maxCollectionFaces)
            return {};
        const QByteArray offsets = readAt(font, 12, qint64(faces) * 4);
        for (int i = 0; i < offsets.size() / 4; ++i)
            directories.append(bigEndian(offsets, i * 4, 4));
    } else {
        directories.append(0);
    }
    QVector<FontFaceNames> faces;
    for (const qint64 directory : directories) {
        FontFaceNames names = faceNames(nameTable(font, directory));
        // One face without any family name makes the whole font count as no font.
        if (names.families.isEmpty())
            return {};
        faces.append(names);
    }
    return faces;
}
