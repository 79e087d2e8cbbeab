// lumo zaf against the window's generate command, and against the file layout itself.
#include "filebytes.h"
#include "programrun.h"
#include "specialfiles.h"
#include "unwritable.h"
#include "zaffixtures.h"
#include "zafworkspace.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Reads width bytes starting at offset, most significant first. For example, bytes 00 02 read with
// width 2 give 2; a width of up to 4 fits in quint32.
quint32 bigEndian(const QByteArray &bytes, int offset, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

// One character as the file must hold it: x, y, width, height, rc_x, rc_y.
using Entry = QVector<quint32>;

// Font blocks are 4096 bytes each and follow a 4096-byte header. Each block has 16 descriptor
// bytes and then 12 bytes per key: six fields of 2 bytes. For font 0 and key 0x41 the entry starts
// at 4096 + 16 + 12 * 65 = 4892. The font index is the order in the file, so font 0 is image 4 and
// font 1 is image 9.
Entry entry(const QByteArray &file, int font, int key)
{
    Entry fields;
    const int start = 4096 * (font + 1) + 16 + 12 * key;
    for (int field = 0; field < 6; ++field)
        fields.append(bigEndian(file, start + 2 * field, 2));
    return fields;
}

} // namespace

class TestLumoZaf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameBytesAsGenerateCommand();
    void copiedProjectSameBytes_data();
    void copiedProjectSameBytes();
    void missingPicturesNamed();
    void refusedProjects_data();
    void refusedProjects();
    void decoderRemarks();
    void damagedProjects_data();
    void damagedProjects();
    void writeFailure_data();
    void writeFailure();
    void usageErrors_data();
    void usageErrors();

private:
    // Font images 4 and 9, characters keyed; 9 unscrambled. Saved as the project file.
    void makeProject();
    // lumo runs inside the project's folder, so relative arguments such as "p.prozaf" resolve
    // there.
    ProgramRun lumo(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(LUMO_BINARY), arguments, m_p->dir.path());
    }
    QString path(const QString &name) const { return m_p->dir.filePath(name); }

    // Recreated in every init so that each test starts from an empty project.
    QScopedPointer<ZafTestProject> m_p;
};

void TestLumoZaf::init()
{
    m_p.reset(new ZafTestProject);
}

void TestLumoZaf::cleanup()
{
    m_p.reset();
}

void TestLumoZaf::makeProject()
{
    m_p->open();
    // Only 9.png gets a source picture written here, at 40 by 30.
    writePicture(m_p->source(QStringLiteral("9.png")), QSize(40, 30));
    m_p->add({ QStringLiteral("9.png"), QStringLiteral("4.png") });
    // With no rotation centre set, the file holds half the width and height rounded down: this 5
    // by 4 character is expected as rc (2, 2).
    addChar(m_p->scene(4), QRect(1, 2, 5, 4), 0x41);
    GraphicsRectItem *centred = addChar(m_p->scene(4), QRect(8, 2, 6, 7), 0x0A);
    // rc_x 1.5 is expected in the file as 1, so the fraction is dropped when the entry is written.
    characterFields(centred)->rc_x = 1.5;
    characterFields(centred)->rc_y = 6;
    addChar(m_p->scene(9), QRect(20, 10, 10, 10), 0xFF);
    m_p->scene(9)->encryptionKey = 0;
    m_p->scene(9)->filter = 5;
    // Saves the project file that lumo reads; every scene edit must come before this call.
    QVERIFY(m_p->ws.save());
}

void TestLumoZaf::sameBytesAsGenerateCommand()
{
    makeProject();
    const QString fromWindow = path(QStringLiteral("window.ZAF"));
    // Supplies the file name the window's save prompt will return, so getZAF writes there without
    // user input.
    m_p->prompt.answer(fromWindow);
    m_p->ws.getZAF();
    // The window reports completion together with the path in native separators.
    QVERIFY(messages(m_p->prompt)
                .contains(QStringLiteral("information|提示|ZAF文件生成完成！\n")
                    + QDir::toNativeSeparators(fromWindow)));

    const QString fromLumo = path(QStringLiteral("lumo.ZAF"));
    const ProgramRun run
        = lumo({ QStringLiteral("zaf"), m_p->ws.projectFile, QStringLiteral("-o"), fromLumo });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    const QByteArray file = fileBytes(fromLumo);
    // The command-line build must be byte-identical to the window's.
    QCOMPARE(file, fileBytes(fromWindow));

    // The layout read directly: header, index, descriptors and character entries.
    QCOMPARE(file.left(10), QByteArray("ORBI_3\x17ZAF"));
    // Bytes 10 to 13 hold the total file size.
    QCOMPARE(bigEndian(file, 10, 4), quint32(file.size()));
    // Two fonts, one for each of images 4 and 9.
    QCOMPARE(bigEndian(file, 14, 2), 2u);
    // The low 16 bits of the two index entries, 0x1000 and 0x2000, are 4096 and 8192, where the
    // two descriptors are read below.
    QCOMPARE(bigEndian(file, 16, 4), 0x5A001000u);
    QCOMPARE(bigEndian(file, 20, 4), 0x5A002000u);
    // Zero after the last index entry.
    QCOMPARE(bigEndian(file, 24, 4), 0u);
    QCOMPARE(file.mid(4096, 3), QByteArray("\x5A\x01\x20"));
    QCOMPARE(file.mid(8192, 3), QByteArray("\x5A\x00\x05", 3));
    // Each descriptor holds a 4-byte picture offset at +3 and a 3-byte picture length at +7.
    const quint32 firstPicture = bigEndian(file, 4096 + 3, 4);
    const quint32 firstLength = bigEndian(file, 4096 + 7, 3);
    // The first picture starts at 3 * 4096 = 12288, right after the header and the two font
    // blocks.
    QCOMPARE(firstPicture, 3u * 4096);
    // The pictures are packed back to back, and the second one ends exactly at the end of the
    // file.
    QCOMPARE(bigEndian(file, 8192 + 3, 4), firstPicture + firstLength);
    QCOMPARE(bigEndian(file, 8192 + 3, 4) + bigEndian(file, 8192 + 7, 3), quint32(file.size()));
    // Pictures are stored as JPEG, starting with the start-of-image marker FF D8.
    QCOMPARE(file.mid(int(firstPicture), 2), QByteArray("\xFF\xD8"));
    QCOMPARE(entry(file, 0, 0x41), Entry({ 1, 2, 5, 4, 2, 2 }));
    QCOMPARE(entry(file, 0, 0x0A), Entry({ 8, 2, 6, 7, 1, 6 }));
    // Key 0x42 has no character, and all six of its fields hold 0xFFFF.
    QCOMPARE(entry(file, 0, 0x42), Entry(6, 0xFFFF));
    // Font 1 is image 9, whose 10 by 10 character gets the centre (5, 5).
    QCOMPARE(entry(file, 1, 0xFF), Entry({ 20, 10, 10, 10, 5, 5 }));
}

// A project folder copied or cloned elsewhere, its old place gone, builds as it did: also in a
// folder of Chinese name with spaces, one whose path is longer than Windows' old limit of 260
// characters, and named with the system's own separators. The scanner reads its pictures
// there too.
void TestLumoZaf::copiedProjectSameBytes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("nativeSeparators");
    QTest::newRow("copy") << "copy" << false;
    QTest::newRow("Chinese name with spaces") << "示例 工程/中文 目录" << false;
    // The repeated part is 31 characters, so 8 copies plus "copy" come to 252, and the temporary
    // folder's own path takes the total past 260.
    QTest::newRow("path beyond 260 characters")
        << QString(QStringLiteral("a folder of the module project/")).repeated(8) + "copy" << false;
    // Where the native separator is '/', this row differs from "copy" only in the space in its
    // name.
    QTest::newRow("native separators") << "copy/of it" << true;
}

void TestLumoZaf::copiedProjectSameBytes()
{
    QFETCH(QString, folder);
    QFETCH(bool, nativeSeparators);
    makeProject();
    const ProgramRun original = lumo({ QStringLiteral("zaf"), m_p->ws.projectFile,
        QStringLiteral("-o"), path(QStringLiteral("original.ZAF")) });
    QVERIFY2(original.exitCode == 0, original.err.constData());
    // The picture's scan result at its first place is what the copy must reproduce.
    const QString picture = QStringLiteral("/images/9.jpg");
    QVERIFY(QFile::exists(m_p->project + picture));
    const ProgramRun originalScan = lumo({ QStringLiteral("scan"), m_p->project + picture });
    QCOMPARE(originalScan.exitCode, 0);
    const QString copy = path(folder);
    QVERIFY(copyFolder(m_p->project, copy));
    // With the original folder deleted, any path still pointing at the old place cannot be read,
    // so the build must use only the copy.
    QVERIFY(QDir(m_p->project).removeRecursively());

    const auto named = [nativeSeparators](const QString &name) {
        return nativeSeparators ? QDir::toNativeSeparators(name) : name;
    };
    const ProgramRun run
        = lumo({ QStringLiteral("zaf"), named(copy + QStringLiteral("/lumo.prozaf")),
            QStringLiteral("-o"), named(copy + QStringLiteral("/copy.ZAF")) });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The copied project must build without any warning either.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(fileBytes(copy + QStringLiteral("/copy.ZAF")),
        fileBytes(path(QStringLiteral("original.ZAF"))));
    const ProgramRun scan = lumo({ QStringLiteral("scan"), named(copy + picture) });
    QCOMPARE(scan.exitCode, originalScan.exitCode);
    QCOMPARE(scan.out, originalScan.out);
}

void TestLumoZaf::missingPicturesNamed()
{
    makeProject();
    const QString images = m_p->ws.imagePath;
    // Both stored pictures are removed, to show that each missing one is reported and that the
    // program does not stop at the first.
    QVERIFY(QFile::remove(images + QStringLiteral("/4.jpg")));
    QVERIFY(QFile::remove(images + QStringLiteral("/9.jpg")));
    const ProgramRun run = lumo({ QStringLiteral("zaf"), m_p->ws.projectFile, QStringLiteral("-o"),
        path(QStringLiteral("out.ZAF")) });
    QCOMPARE(run.exitCode, 1);
    const QString line = QStringLiteral("lumo zaf: '%1': picture '%2/%3.jpg' is not found, "
                                        "neither there nor in the project's images folder\n");
    // One line per missing picture, in the order image 4 and then image 9.
    QCOMPARE(QString::fromUtf8(run.err),
        line.arg(m_p->ws.projectFile, images, QStringLiteral("4"))
            + line.arg(m_p->ws.projectFile, images, QStringLiteral("9")));
    // Nothing is written when pictures are missing.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.ZAF"))));
}

// Each message is a substring expected in lumo's single stderr line.
void TestLumoZaf::refusedProjects_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    // The added character at (30, 0) reuses key 0x41 of the one at (1, 2) on image 4.
    QTest::newRow("key conflict") << "key"
                                  << "the characters at (30, 0) and (1, 2) both have the key 0x41";
    // The added 4 by 4 character at (25, 15) lies inside the 10 by 10 one at (20, 10) on image 9.
    QTest::newRow("overlap") << "overlap"
                             << "overlap";
    QTest::newRow("damaged file") << "truncate"
                                  << "is damaged at line";
    QTest::newRow("missing picture")
        << "picture"
        << "9.jpg' is not found, neither there nor in the project's images folder";
    QTest::newRow("missing project") << "project"
                                     << "cannot read";
    // endlessDevice yields '/dev/zero', which the message names.
    QTest::newRow("project a device") << "device project"
                                      << "'/dev/zero': Not a regular file";
    QTest::newRow("project a FIFO") << "fifo project"
                                    << "none.fifo': Not a regular file";
    QTest::newRow("picture a device") << "device picture"
                                      << "9.jpg): cannot read the picture: Not a regular file";
    QTest::newRow("empty project") << "empty project"
                                   << "no font image in the project";
    QTest::newRow("garbage project") << "garbage project"
                                     << "is damaged at line 1";
    QTest::newRow("empty picture") << "empty picture"
                                   << "9.jpg): no baseline start-of-frame";
    QTest::newRow("truncated picture") << "truncated picture"
                                       << "9.jpg): no start-of-scan";
    QTest::newRow("garbage picture") << "garbage picture"
                                     << "9.jpg): no baseline start-of-frame";
    QTest::newRow("picture without its start marker")
        << "headless picture"
        << "9.jpg): does not start with the start-of-image marker FF D8";
    // 1 << 24 zero bytes are appended, 16777216 in all, which is more than the 3-byte length field
    // read above can hold (at most 16777215).
    QTest::newRow("oversized picture") << "oversized picture"
                                       << "9.jpg): the prepared picture has";
}

void TestLumoZaf::refusedProjects()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    makeProject();
    QString project = m_p->ws.projectFile;
    // This first group of damages changes the scene, the files on disk or the project path, before
    // any file contents are rewritten.
    if (damage == QLatin1String("key"))
        addChar(m_p->scene(4), QRect(30, 0, 4, 4), 0x41);
    else if (damage == QLatin1String("overlap"))
        addChar(m_p->scene(9), QRect(25, 15, 4, 4), 0x01);
    else if (damage == QLatin1String("picture"))
        QVERIFY(QFile::remove(m_p->ws.imagePath + QStringLiteral("/9.jpg")));
    else if (damage == QLatin1String("project"))
        project = path(QStringLiteral("none.prozaf"));
    else if (damage == QLatin1String("device project")) {
        NEED_ENDLESS_DEVICE();
        project = endlessDevice();
    } else if (damage == QLatin1String("fifo project")) {
        project = path(QStringLiteral("none.fifo"));
        MAKE_SPECIAL_FILE(makeFifo(project));
    } else if (damage == QLatin1String("device picture")) {
        // Replaced by a link to a device: reading it would never end.
        NEED_ENDLESS_DEVICE();
        const QString stored = m_p->ws.imagePath + QStringLiteral("/9.jpg");
        QVERIFY(QFile::remove(stored));
        MAKE_SPECIAL_FILE(makeSymbolicLink(endlessDevice(), stored));
    }
    // The key and overlap damages exist only in the scene until it is saved.
    if (damage == QLatin1String("key") || damage == QLatin1String("overlap"))
        QVERIFY(m_p->ws.save());
    const QString picture = m_p->ws.imagePath + QStringLiteral("/9.jpg");
    // Not read through the link to a device: Qt 6 reads /dev/zero until memory runs out.
    QByteArray pictureBytes
        = damage == QLatin1String("device picture") ? QByteArray() : fileBytes(picture);
    // pictureBytes is the undamaged picture, read before the second group below rewrites files
    // from it.
    QString damageError;
    if (damage == QLatin1String("empty project"))
        QVERIFY(writeWholeFile(project, QByteArray(), &damageError));
    else if (damage == QLatin1String("garbage project"))
        QVERIFY(writeWholeFile(project, QByteArray("\x01\x9C\xFF<\x00scenes", 11), &damageError));
    else if (damage == QLatin1String("empty picture"))
        QVERIFY(writeWholeFile(picture, QByteArray(), &damageError));
    else if (damage == QLatin1String("truncated picture"))
        QVERIFY(writeWholeFile(
            picture, pictureBytes.left(pictureBytes.indexOf("\xFF\xDA")), &damageError));
    else if (damage == QLatin1String("headless picture"))
        QVERIFY(writeWholeFile(picture, pictureBytes.mid(2), &damageError));
    else if (damage == QLatin1String("garbage picture"))
        QVERIFY(writeWholeFile(picture, QByteArray(5000, '\x5A'), &damageError));
    else if (damage == QLatin1String("oversized picture"))
        QVERIFY(
            writeWholeFile(picture, pictureBytes.append(QByteArray(1 << 24, '\0')), &damageError));
    // Cutting the last 40 bytes of the project text leaves the document unfinished.
    if (damage == QLatin1String("truncate")) {
        const QByteArray text = fileBytes(project);
        QString error;
        QVERIFY(writeWholeFile(project, text.left(text.size() - 40), &error));
    }
    const QString out = path(QStringLiteral("out.ZAF"));
    QString error;
    // A file already at the destination must still read "old" after a refused run, so a refusal
    // never overwrites it.
    QVERIFY(writeWholeFile(out, "old", &error));

    const ProgramRun run = lumo({ QStringLiteral("zaf"), project, QStringLiteral("-o"), out });
    QCOMPARE(run.exitCode, 1);
    // One line, lumo's own: what the picture decoder remarked on the way is not repeated.
    QVERIFY2(run.err.count('\n') == 1 && run.err.startsWith("lumo zaf: ")
            && run.err.contains(message.toUtf8()),
        run.err.constData());
    QCOMPARE(fileBytes(out), QByteArray("old"));
}

// A picture whose Huffman table the decoder calls bogus is stored as the window stores it;
// the decoder's words reach the user as lumo's warning, naming itself, once.
void TestLumoZaf::decoderRemarks()
{
    makeProject();
    const QString picture = m_p->ws.imagePath + QStringLiteral("/9.jpg");
    QByteArray bytes = fileBytes(picture);
    // FF C4 opens a JPEG Huffman table segment. At +5, after the marker, the 2-byte length and the
    // class byte, comes the count of 1-bit codes. Flipping all its bits breaks the table's counts.
    const int table = bytes.indexOf("\xFF\xC4");
    QVERIFY(table > 0);
    bytes[table + 5] = char(bytes.at(table + 5) ^ 0xFF);
    QString error;
    QVERIFY(writeWholeFile(picture, bytes, &error));
    const ProgramRun run = lumo(
        { QStringLiteral("zaf"), m_p->ws.projectFile, QStringLiteral("-o"), path("out.ZAF") });
    // The damaged table is only a warning: the run succeeds and prints the decoder's text once,
    // prefixed with "lumo zaf: warning: ".
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("lumo zaf: warning: Bogus Huffman table definition\n"));
}

// One damage each to the project the window saved; every one would make lumo write a file
// other than the one the user made, so each is refused at its own line.
void TestLumoZaf::damagedProjects_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // asc plus 70 more attributes gives one element 71 attributes, past the limit of 64.
    QString crowded = QStringLiteral("asc=\"65\"");
    for (int i = 0; i < 70; ++i)
        crowded += QStringLiteral(" a%1=\"0\"").arg(i);
    // Each row replaces the last occurrence of the first string with the second and expects the
    // third in the reported reason.
    QTest::newRow("key not a number") << "asc=\"65\""
                                      << "asc=\"4h\""
                                      << "asc=\"4h\" is not a number";
    QTest::newRow("key beyond a byte") << "asc=\"65\""
                                       << "asc=\"256\""
                                       << "asc=\"256\" is outside 0 ... 255";
    QTest::newRow("encryption key not a number") << "secury=\"0\""
                                                 << "secury=\"1x\""
                                                 << "secury=\"1x\" is not a number";
    // The spaces around x="1" keep it from matching inside rc_x or another attribute ending in x.
    QTest::newRow("x beyond 16 bits") << " x=\"1\" "
                                      << " x=\"70011\" "
                                      << "x=\"70011\" is outside -32768 ... 65535";
    QTest::newRow("rotation centre beyond 16 bits")
        << "rc_x=\"1.5\""
        << "rc_x=\"65536.5\""
        << "rc_x=\"65536.5\" is outside -32768 ... 65535";
    QTest::newRow("width negative") << "width=\"5\""
                                    << "width=\"-5\""
                                    << "width=\"-5\" is outside 0 ... 65535";
    QTest::newRow("rect misspelt") << "<rect rotate=\"0\" x=\"1\""
                                   << "<rekt rotate=\"0\" x=\"1\""
                                   << "unknown element rekt";
    QTest::newRow("attribute misspelt") << "asc=\"65\""
                                        << "aqc=\"65\""
                                        << "unknown attribute aqc of rect";
    // Renaming the key of the last canvas from 9 to 4 gives two canvases the same key.
    QTest::newRow("two canvases, one key") << "key=\"9\""
                                           << "key=\"4\""
                                           << "a second canvas with key 4 replaces the one at line";
    QTest::newRow("junk after the root") << "</scenes>"
                                         << "</scenes>junk"
                                         << "Extra content at end of document";
    // An "=" placed before a rect is text between elements.
    QTest::newRow("text between shapes") << "<rect rotate=\"0\" x=\"1\""
                                         << "= <rect rotate=\"0\" x=\"1\""
                                         << "text \"=\" between elements is ignored";
    QTest::newRow("element with too many attributes")
        << "asc=\"65\"" << crowded << "an element with more than 64 attributes";
}

void TestLumoZaf::damagedProjects()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    makeProject();
    const QString project = m_p->ws.projectFile;
    QString text = QString::fromUtf8(fileBytes(project));
    // lastIndexOf picks the last match, for instance the second canvas's key.
    const int at = text.lastIndexOf(from);
    QVERIFY2(at >= 0, qPrintable(text));
    text.replace(at, from.size(), to);
    // The line is one more than the number of newlines before the change: a change on the third
    // line has two newlines before it and gives 3.
    const int line = text.left(at).count(QLatin1Char('\n')) + 1;
    QString error;
    QVERIFY(writeWholeFile(project, text.toUtf8(), &error));
    const QString out = path(QStringLiteral("out.ZAF"));
    QVERIFY(writeWholeFile(out, "old", &error));

    const ProgramRun run = lumo({ QStringLiteral("zaf"), project, QStringLiteral("-o"), out });
    QCOMPARE(run.exitCode, 1);
    const QString first = QString::fromUtf8(run.err.split('\n').first());
    const QRegularExpression place(QStringLiteral("^lumo zaf: '(.+)' is damaged at line (\\d+), "
                                                  "column (\\d+): (.+)$"));
    const QRegularExpressionMatch match = place.match(first);
    QVERIFY2(match.hasMatch(), run.err.constData());
    QCOMPARE(match.captured(1), project);
    QCOMPARE(match.captured(2).toInt(), line);
    // Only the column's being positive is checked, not its exact value.
    QVERIFY(match.captured(3).toInt() > 0);
    QVERIFY2(match.captured(4).contains(message), run.err.constData());
    // A damaged project leaves the existing output untouched.
    QCOMPARE(fileBytes(out), QByteArray("old"));
}

void TestLumoZaf::writeFailure_data()
{
    // The rows, one for each way of making the destination unwritable, come from
    // addUnwritableRows.
    addUnwritableRows();
}

void TestLumoZaf::writeFailure()
{
    QFETCH(Unwritable, destination);
    makeProject();
    const QString folder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("out.ZAF"));
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    const ProgramRun run
        = lumo({ QStringLiteral("zaf"), m_p->ws.projectFile, QStringLiteral("-o"), target.path() });
    // Unblocked before the checks, since a failing QCOMPARE returns at once and would otherwise
    // leave the destination blocked.
    target.unblock();
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("lumo zaf: ") && run.err.contains(target.path().toUtf8()),
        run.err.constData());
    // The system's reason, also when the disk took part of the file before it filled.
    QVERIFY2(!run.err.contains("Unknown error"), run.err.constData());
    // For a full disk the reason given is the system's "File too large".
    if (destination == Unwritable::DiskFull)
        QVERIFY2(run.err.contains("File too large"), run.err.constData());
    // The destination folder must be left exactly as it was before the run.
    QCOMPARE(target.changes(), QString());
}

// Misused command lines exit with 2, unlike refused inputs, which exit with 1.
void TestLumoZaf::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no output") << QStringList({ "zaf", "p.prozaf" });
    QTest::newRow("no project") << QStringList({ "zaf", "-o", "out.ZAF" });
    QTest::newRow("two projects") << QStringList(
        { "zaf", "a.prozaf", "b.prozaf", "-o", "out.ZAF" });
    QTest::newRow("unknown option")
        << QStringList({ "zaf", "p.prozaf", "-o", "out.ZAF", "--fast" });
}

void TestLumoZaf::usageErrors()
{
    QFETCH(QStringList, arguments);
    const ProgramRun run = lumo(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Try 'lumo zaf --help'"));
    // No output is written for a usage error.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.ZAF"))));
}

QTEST_MAIN(TestLumoZaf)
#include "tst_lumozaf.moc"
