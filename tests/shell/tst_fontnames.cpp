/*
 * Builds TrueType faces and collections byte by byte in memory and checks which family and style
 * names fontFaceNames reads from them, including cut, malformed and non-font input. Each face
 * holds only a table directory and a naming table. The builders nest: windows() makes records,
 * nameTable() lays them out, face() wraps the table in a one-entry directory at a given file
 * offset, and collection() chains faces behind a ttcf header. namesOf() then feeds the bytes
 * through a read-only QBuffer. The other slots check that the installed-font lookup finds a
 * family's files, and that each face it finds names itself as it was asked for.
 */
#include "fontnames.h"
#include "installedfont.h"

#include <tuple>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One record of a naming table, as a font stores it.
struct NameRecord
{
    // Platform 1 texts are written as Latin-1; every other platform's are written as UTF-16
    // big-endian (see encoded()).
    quint16 platform;
    quint16 encoding;
    quint16 language;
    quint16 id;
    QString text;
};

// Appends the low `size` bytes of value, most significant first: with size 2, 0x0409 becomes 0x04
// then 0x09, and bits above 16 are dropped.
void putBigEndian(QByteArray *bytes, quint32 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes->append(char((value >> (8 * i)) & 0xFF));
}

QByteArray encoded(const NameRecord &record)
{
    QByteArray bytes;
    if (record.platform == 1) {
        bytes = record.text.toLatin1();
    } else {
        // One 16-bit unit per QChar, so a character outside the BMP is written as its two
        // surrogates.
        for (const QChar c : record.text)
            putBigEndian(&bytes, c.unicode(), 2);
    }
    return bytes;
}

QByteArray nameTable(const QVector<NameRecord> &records)
{
    QByteArray table;
    QByteArray strings;
    // Header: format 0, record count, then where the strings begin, which is 6 header bytes plus
    // 12 per record, so 30 for two records.
    putBigEndian(&table, 0, 2);
    putBigEndian(&table, quint32(records.size()), 2);
    putBigEndian(&table, quint32(6 + records.size() * 12), 2);
    for (const NameRecord &record : records) {
        const QByteArray text = encoded(record);
        // The six 16-bit fields of each record; its offset counts from the start of the string
        // storage, so the first text is at 0 and the second at the first's length in bytes.
        for (const quint32 field :
            { quint32(record.platform), quint32(record.encoding), quint32(record.language),
                quint32(record.id), quint32(text.size()), quint32(strings.size()) })
            putBigEndian(&table, field, 2);
        strings += text;
    }
    return table + strings;
}

// A TrueType face at `at` in its file: a table directory with a single naming table.
QByteArray face(const QVector<NameRecord> &records, quint32 at)
{
    const QByteArray table = nameTable(records);
    QByteArray bytes;
    // Directory header: the 0x00010000 version, one table, and six zero bytes for the three search
    // fields.
    putBigEndian(&bytes, 0x00010000, 4);
    putBigEndian(&bytes, 1, 2);
    bytes.append(6, '\0');
    bytes += "name";
    putBigEndian(&bytes, 0, 4);
    // The table's offset counts from the start of the whole file: `at`, plus the 12-byte header,
    // plus one 16-byte table record, so 28 for a lone face. The checksum is left 0.
    putBigEndian(&bytes, at + 12 + 16, 4);
    putBigEndian(&bytes, quint32(table.size()), 4);
    return bytes + table;
}

QByteArray collection(const QVector<QVector<NameRecord>> &faces)
{
    QByteArray header("ttcf");
    putBigEndian(&header, 0x00010000, 4);
    putBigEndian(&header, quint32(faces.size()), 4);
    // The first face follows the 12-byte header and one 4-byte offset per face, so it starts at
    // byte 20 when there are two faces.
    quint32 at = quint32(12 + faces.size() * 4);
    QByteArray body;
    for (const QVector<NameRecord> &records : faces) {
        // Each face's start goes into the header and is also passed to face(), because a face's
        // naming-table offset is absolute within the whole collection.
        putBigEndian(&header, at + quint32(body.size()), 4);
        body += face(records, at + quint32(body.size()));
    }
    return header + body;
}

// Takes the bytes by value, so the buffer reads a copy that lives until fontFaceNames returns.
QVector<FontFaceNames> namesOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return fontFaceNames(&buffer);
}

// Windows language IDs, used in the records' language field.
const quint16 english = 0x0409;
const quint16 chinese = 0x0804;

// Platform 3, encoding 1: a Windows Unicode record, which encoded() writes as UTF-16 big-endian.
NameRecord windows(quint16 id, const QString &text, quint16 language = english)
{
    return { 3, 1, language, id, text };
}

} // namespace

// Lets QVector<FontFaceNames> serve as a QTest data column.
Q_DECLARE_METATYPE(QVector<FontFaceNames>)

bool operator==(const FontFaceNames &a, const FontFaceNames &b)
{
    // Compares both lists in order, so each row must give names in the order fontFaceNames returns
    // them.
    return a.families == b.families && a.styles == b.styles;
}

namespace QTest {
// Prints each face as families/styles, with names joined by '|' and faces by '; ', so a failed
// QCOMPARE shows both sides; the text is allocated with qstrdup for QTest to free.
template <> char *toString(const QVector<FontFaceNames> &faces)
{
    QStringList texts;
    for (const FontFaceNames &face : faces)
        texts.append(face.families.join(QLatin1Char('|')) + QLatin1Char('/')
            + face.styles.join(QLatin1Char('|')));
    return qstrdup(qPrintable(texts.join(QStringLiteral("; "))));
}
} // namespace QTest

// Slots run in declaration order, so userFontsFound makes the first lookup of installed fonts,
// while LOCALAPPDATA still points at m_local.
class TestFontNames : public QObject
{
    Q_OBJECT

private slots:
    void userFontsFound();
    void names_data();
    void names();
    void installedFacesNameThemselves_data();
    void installedFacesNameThemselves();

private:
    // The user's own font folder, kept as long as the lookup remembers what it found there.
    QTemporaryDir m_local;
};

void TestFontNames::names_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QVector<FontFaceNames>>("expected");
    const QString yahei = QStringLiteral("\u5FAE\u8F6F\u96C5\u9ED1");
    QTest::newRow("family and style") << face({ windows(1, "Lumo Sans"), windows(2, "Bold") }, 0)
                                      << QVector<FontFaceNames> { { { "Lumo Sans" }, { "Bold" } } };
    // The typographic names (ids 16 and 17) come before the id 1 and id 2 names, even though their
    // records come last in the table.
    QTest::newRow("typographic names first")
        << face({ windows(1, "Lumo Sans Light"), windows(2, "Regular"), windows(16, "Lumo Sans"),
                    windows(17, "Light") },
               0)
        << QVector<FontFaceNames> { { { "Lumo Sans", "Lumo Sans Light" },
               { "Light", "Regular" } } };
    // The English name is listed first even though the Chinese record comes first in the table.
    QTest::newRow("Chinese after English") << face(
        { windows(1, yahei, chinese), windows(1, "Microsoft YaHei"), windows(2, "Regular") },
        0) << QVector<FontFaceNames> { { { "Microsoft YaHei", yahei }, { "Regular" } } };
    // Macintosh records with platform 1, whose text encoded() writes as Latin-1.
    QTest::newRow("Mac Roman names")
        << face({ { 1, 0, 0, 1, "Lumo Mac" }, { 1, 0, 0, 2, "Italic" } }, 0)
        << QVector<FontFaceNames> { { { "Lumo Mac" }, { "Italic" } } };
    QTest::newRow("collection, in its order")
        << collection({ { windows(1, "SimSun"), windows(2, "Regular") },
               { windows(1, "NSimSun"), windows(2, "Regular") } })
        << QVector<FontFaceNames> { { { "SimSun" }, { "Regular" } },
               { { "NSimSun" }, { "Regular" } } };

    QTest::newRow("not a font") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000")
                                << QVector<FontFaceNames>();
    QTest::newRow("empty") << QByteArray() << QVector<FontFaceNames>();
    // A face without a family name is left out entirely, rather than listed with empty families.
    QTest::newRow("no family") << face({ windows(2, "Bold") }, 0) << QVector<FontFaceNames>();
    // 40 bytes end six bytes into the first record: 28 bytes of directory, then the 6-byte table
    // header.
    QTest::newRow("cut inside the naming table")
        << face({ windows(1, "Lumo Sans"), windows(2, "Bold") }, 0).left(40)
        << QVector<FontFaceNames>();
    QByteArray outside = face({ windows(1, "Lumo Sans"), windows(2, "Bold") }, 0);
    // Index 11 of the second record is the low byte of its text offset. For "Bold" that offset is
    // 18, which becomes 127: past the 26 bytes of strings and past the 84-byte file, so only the
    // style is lost.
    outside[12 + 16 + 6 + 12 + 11] = char(0x7F); // the style's text far past the end
    QTest::newRow("a name outside the table")
        << outside << QVector<FontFaceNames> { { { "Lumo Sans" }, {} } };
    QByteArray crowded = collection({ { windows(1, "One") } });
    // Byte 8 is the high byte of the face count, which becomes 0x7F000001, or 2,130,706,433 faces
    // in a file that holds one; no face is expected back.
    crowded[8] = char(0x7F);
    QTest::newRow("a collection of two billion faces") << crowded << QVector<FontFaceNames>();
}

void TestFontNames::names()
{
    QFETCH(QByteArray, font);
    QFETCH(QVector<FontFaceNames>, expected);
    QCOMPARE(namesOf(font), expected);
}

// Fonts installed for one user lie in their own folder, which Windows' font list may not name;
// the fonts the programs bring, in their own folder, come before any installed one. First:
// the installed fonts are looked up once.
void TestFontNames::userFontsFound()
{
#ifndef Q_OS_WIN
    QSKIP("fontconfig finds the installed fonts on Linux");
#else
    // Set before any lookup: installed fonts are looked up only once, and m_local is kept as a
    // member so the folder outlives this slot.
    qputenv("LOCALAPPDATA", QFile::encodeName(m_local.path()));
    const QDir fonts(m_local.filePath(QStringLiteral("Microsoft/Windows/Fonts")));
    QVERIFY(fonts.mkpath(QStringLiteral(".")));
    const QString family = QStringLiteral("Lumo Test Sans");
    const QString regular = fonts.filePath(QStringLiteral("lumo test.ttf"));
    // A non-ASCII file name, so the lookup must carry such paths through unchanged.
    const QString bold = fonts.filePath(QStringLiteral("粗体.ttf"));
    // The user's own DejaVu Sans, which the one the programs bring comes before.
    const QString userDejaVu = fonts.filePath(QStringLiteral("DejaVuSans.ttf"));
    // Each file is a minimal face that names itself with an id 1 record and an id 2 record.
    for (const auto &[file, name, style] : { std::tuple(regular, family, QStringLiteral("Regular")),
             std::tuple(bold, family, QStringLiteral("Bold")),
             std::tuple(userDejaVu, QStringLiteral("DejaVu Sans"), QStringLiteral("Book")) }) {
        QFile font(file);
        QVERIFY(font.open(QIODevice::WriteOnly));
        font.write(face({ windows(1, name), windows(2, style) }, 0));
    }
    // A plain lookup finds the Regular file; with the second argument it finds the Bold one, and
    // the upper-cased family still matches.
    QCOMPARE(installedFontFile(family), regular);
    QCOMPARE(installedFontFile(family.toUpper(), true), bold);
    QCOMPARE(installedFontFile(family, true, true), bold);
    QCOMPARE(installedFaces(family, QStringLiteral("Bold")).size(), 1);
    QCOMPARE(installedFaces(family, QStringLiteral("Bold")).constFirst().file, bold);
    QCOMPARE(installedFontFile(QStringLiteral("Lumo No Such Sans")), QString());
    // The copy in the fonts folder beside the executable wins over the user's own DejaVuSans.ttf.
    const QDir programFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QCOMPARE(installedFontFile(QStringLiteral("DejaVu Sans")),
        programFonts.filePath(QStringLiteral("DejaVuSans.ttf")));
    QCOMPARE(installedFontFile(QStringLiteral("DejaVu Sans"), true),
        programFonts.filePath(QStringLiteral("DejaVuSans-Bold.ttf")));
#endif
}

void TestFontNames::installedFacesNameThemselves_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::newRow("TrueType") << "DejaVu Sans"
                              << "Book";
    QTest::newRow("TrueType, second family") << "DejaVu Sans Condensed"
                                             << "Condensed";
    QTest::newRow("OpenType") << "Nimbus Sans"
                              << "Regular";
    QTest::newRow("Windows") << "Arial"
                             << "Regular";
}

// The names the system finds an installed face by are the names the face gives itself.
void TestFontNames::installedFacesNameThemselves()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    // The faces come from the system lookup; the loop reads each file's own naming table to
    // compare.
    const QVector<InstalledFace> faces = installedFaces(family, style);
    if (faces.isEmpty())
        QSKIP("this system has no such font installed");
    for (const InstalledFace &installed : faces) {
        QFile file(installed.file);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(installed.file));
        const QVector<FontFaceNames> names = fontFaceNames(&file);
        if (installed.file.endsWith(QLatin1String(".t1")) || installed.file.endsWith(".pfb"))
            continue; // Type 1 fonts have no naming table
        // installed.index picks the face within a collection, so it must be below the number of
        // faces parsed.
        QVERIFY2(installed.index < names.size(), qPrintable(installed.file));
        QVERIFY2(names.at(installed.index).families.contains(family), qPrintable(installed.file));
        QVERIFY2(names.at(installed.index).styles.contains(style), qPrintable(installed.file));
    }
}

// Runs under a QCoreApplication, since the fonts are only parsed from files, never drawn.
QTEST_GUILESS_MAIN(TestFontNames)
#include "tst_fontnames.moc"
