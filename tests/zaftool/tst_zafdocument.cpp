/*
 * Checks that reading a project document into plain records (readZafDocument) gives the same
 * results as reading it into font scenes (readZafProject). readBoth hands one byte array to both
 * readers, and each test then compares the two results side by side: the document each writes
 * back, the missing pictures, the writer inputs, the error and its position in a damaged document,
 * and the key and overlap conflicts found. The example projects are read twice, once beside their
 * pictures and once with the pictures unreachable. A damaged document is read with each line
 * ending, and 600 seeded random projects exercise the conflict searches.
 */
#include "characterconflicts.h"
#include "fontscene.h"
#include "validation.h"
#include "zafdocument.h"
#include "zafproject.h"
#include "zafworkspace.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QGraphicsItem>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QtTest>

// An icon-font project read without a scene is the project the window reads: it is written
// back byte for byte as the window writes it, and gives the writer the same characters.
namespace {

// Holds both readings of one document; readBoth fills both members.
struct BothReadings
{
    // Filled by the reader that builds a scene per font image.
    FontImageList scenes;
    // Filled by the reader that builds plain records.
    FontImageRecords records;
};

// The scene reader takes a device opened in text mode plus a scene factory, and the record reader
// takes the raw bytes. Both get the same folder, so relative picture paths resolve alike. The
// errors the readers return are dropped here, and callers compare only what was read.
void readBoth(const QByteArray &document, const QString &folder, BothReadings *read)
{
    QBuffer device;
    device.setData(document);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    readZafProject(&device, folder, newFontScene, &read->scenes);
    readZafDocument(document, folder, &read->records);
}

// Compares two character lists element by element on key, position, size and rotation centre.
// Lists of different lengths differ at once. Order counts, so the same characters in another order
// are reported as different.
bool sameCharacters(const QVector<ZafChar> &a, const QVector<ZafChar> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].asc != b[i].asc || a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width
            || a[i].height != b[i].height || a[i].rcX != b[i].rcX || a[i].rcY != b[i].rcY)
            return false;
    }
    return true;
}

// A project of one font image whose characters touch, turn, nest and share keys now and then.
QByteArray someProject(quint32 seed)
{
    // The same seed yields the same document, so a seed named by a failing check in the conflict
    // test can be read again.
    QRandomGenerator random(seed);
    // bounded(low, high) excludes high: number(0, 3) gives 0, 1 or 2.
    const auto number
        = [&](int low, int high) { return QByteArray::number(random.bounded(low, high)); };
    const auto character = [&](const QByteArray &kind) {
        // Widths and heights run from -5 to 59, so some characters are empty or have a negative
        // size. rotate is "0" whenever bounded(4) gives 1, 2 or 3 (three times in four), and
        // otherwise any value from -90 to 89. Keys run only from 0 to 11, so two characters of one
        // canvas often share a key.
        QByteArray element = "<" + kind + " x=\"" + number(0, 300) + "\" y=\"" + number(0, 300)
            + "\" width=\"" + number(-5, 60) + "\" height=\"" + number(-5, 60) + "\" asc=\""
            + number(0, 12) + "\" rotate=\"" + (random.bounded(4) ? "0" : number(-90, 90))
            + "\" z=\"" + number(-1, 2) + "\" rx=\"0.3\" ry=\"0.2\" startAngle=\"" + number(0, 90)
            + "\" spanAngle=\"" + number(90, 400) + "\">";
        // Only polygons get point children, from one to five of them, each within 30 of the
        // shape's origin.
        if (kind == "polygon")
            for (int i = random.bounded(1, 6); i > 0; --i)
                element += "<point x=\"" + number(-30, 30) + "\" y=\"" + number(-30, 30) + "\"/>";
        return element + "</" + kind + ">";
    };
    // rect is listed three times, so half of the characters drawn from this list are plain
    // rectangles.
    static const char *const kinds[]
        = { "rect", "rect", "rect", "roundrect", "ellipse", "polygon" };
    QByteArray canvas;
    // One to 24 top-level entries. About one in eight is a group of one to three characters with
    // its own offset and rotation, so nested items are met in most runs.
    for (int i = random.bounded(1, 25); i > 0; --i) {
        if (random.bounded(8) == 0) {
            canvas += "<group x=\"" + number(-20, 20) + "\" rotate=\"" + number(-40, 40) + "\">";
            for (int j = random.bounded(1, 4); j > 0; --j)
                canvas += character(kinds[random.bounded(6)]);
            canvas += "</group>";
        } else {
            canvas += character(kinds[random.bounded(6)]);
        }
    }
    // The canvas key is 0, 1 or 2. none.png is not among the files the test writes.
    return "<scenes><canvas key=\"" + number(0, 3) + "\" file=\"none.png\">" + canvas
        + "</canvas></scenes>";
}

// Compares exact scene coordinates, with no tolerance, because both readings place characters by
// the same arithmetic.
bool samePlace(QGraphicsItem *item, const QPointF &place)
{
    return item->scenePos().x() == place.x() && item->scenePos().y() == place.y();
}

} // namespace

class TestZafDocument : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheScenes_data();
    void sameAsTheScenes();
    void damageStopsAtTheSameCanvas_data();
    void damageStopsAtTheSameCanvas();
    void conflictsAsTheScenesFindThem();
    // Lets pending events run once more before the test application ends.
    void cleanupTestCase() { QCoreApplication::processEvents(); }
};

void TestZafDocument::sameAsTheScenes_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("picturesMissing");
    // Walks every .prozaf file below the examples folder, subfolders included.
    QDirIterator files(QStringLiteral(LUMO_EXAMPLES), { QStringLiteral("*.prozaf") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Each project is one row beside its pictures and one row without them, named after its
        // path.
        QTest::newRow(qPrintable(file)) << file << false;
        QTest::newRow(qPrintable(file + QStringLiteral(" without its pictures"))) << file << true;
    }
}

void TestZafDocument::sameAsTheScenes()
{
    QFETCH(QString, project);
    QFETCH(bool, picturesMissing);
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    // Elsewhere the pictures are not found, and the canvases grow with their characters.
    QTemporaryDir elsewhere;
    // Without pictures the folder is an empty temporary one, and "images/" in the text becomes
    // "gone/", so neither reader can find a picture.
    const QString folder = picturesMissing ? elsewhere.path() : QFileInfo(project).absolutePath();
    BothReadings read;
    readBoth(picturesMissing ? QByteArray(document).replace("images/", "gone/") : document, folder,
        &read);
    // An empty reading would make every comparison below pass trivially.
    QVERIFY(!read.records.empty());
    // Both documents are written against the same folder, so picture paths are made relative
    // alike.
    QCOMPARE(zafDocument(read.records, folder), zafProjectDocument(read.scenes, folder));
    QCOMPARE(missingFontPictures(read.records), missingFontPictures(read.scenes));
    // Pictures are reported missing exactly in the rows that hide them.
    QCOMPARE(!missingFontPictures(read.records).isEmpty(), picturesMissing);
    // Writer inputs are compared field by field, and their characters through sameCharacters.
    const QVector<ZafFontInput> expected = ZafWorkspace::writerInputs(read.scenes);
    const QVector<ZafFontInput> actual = writerInputsOf(read.records);
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].number, expected[i].number);
        QCOMPARE(actual[i].encryptionKey, expected[i].encryptionKey);
        QCOMPARE(actual[i].filter, expected[i].filter);
        QCOMPARE(actual[i].file, expected[i].file);
        QVERIFY(sameCharacters(actual[i].chars, expected[i].chars));
    }
}

void TestZafDocument::damageStopsAtTheSameCanvas_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("lines ending in LF") << QByteArray("\n");
    QTest::newRow("lines ending in CR LF") << QByteArray("\r\n");
}

void TestZafDocument::damageStopsAtTheSameCanvas()
{
    QFETCH(QByteArray, lineEnd);
    // The first canvas is whole. The second starts a rect tag that is never closed, so both
    // readers fail inside the second canvas and must report the same line and column for either
    // line ending.
    const QByteArray document = "<?xml version=\"1.0\"?>" + lineEnd + "<scenes>" + lineEnd
        + "<canvas key=\"3\" secury=\"9\" filter=\"7\" file=\"a.png\">" + lineEnd
        + "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" asc=\"65\"/>" + lineEnd
        + "</canvas><canvas key=\"4\"><rect x=\"1\"" + lineEnd + "</canvas></scenes>";
    QBuffer device;
    device.setData(document);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    FontImageList again;
    const ZafProjectError expected
        = readZafProject(&device, QDir::tempPath(), newFontScene, &again);
    FontImageRecords records;
    const ZafProjectError actual = readZafDocument(document, QDir::tempPath(), &records);
    // Every part of the error must agree: its kind, line, column and text.
    QCOMPARE(actual.sound, expected.sound);
    QCOMPARE(actual.line, expected.line);
    QCOMPARE(actual.column, expected.column);
    QCOMPARE(actual.text, expected.text);
    // What each reader kept up to the damage must also write back the same document.
    QCOMPARE(zafDocument(records, QDir::tempPath()), zafProjectDocument(again, QDir::tempPath()));
}

void TestZafDocument::conflictsAsTheScenesFindThem()
{
    // Counts the seeds that produced each kind of conflict; the checks at the end use them.
    int keys = 0;
    int overlaps = 0;
    // Seeds run from 1 to 600, so a seed named in a failure can be reproduced with someProject.
    for (quint32 seed = 1; seed <= 600; ++seed) {
        BothReadings read;
        readBoth(someProject(seed), QDir::tempPath(), &read);
        const FontConflict expectedKeys = findKeyConflict(read.scenes);
        const CharacterConflict actualKeys = findKeyConflict(read.records);
        // Either both readings find a key conflict or neither does. When they do, they must agree
        // on font, key and both characters.
        QCOMPARE(actualKeys.isValid(), expectedKeys.isValid());
        if (actualKeys.isValid()) {
            ++keys;
            QCOMPARE(actualKeys.fontNumber, expectedKeys.fontImage->number);
            QCOMPARE(actualKeys.key, expectedKeys.key);
            QVERIFY(samePlace(expectedKeys.shapes.first, actualKeys.first));
            QVERIFY(samePlace(expectedKeys.shapes.second, actualKeys.second));
        }
        const FontConflict expectedOverlap = findOverlapConflict(read.scenes);
        const CharacterConflict actualOverlap = findOverlapConflict(read.records);
        // A mismatch here fails with the seed in the message, so the project can be rebuilt from
        // it.
        if (actualOverlap.isValid() != expectedOverlap.isValid())
            QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
        if (actualOverlap.isValid()) {
            ++overlaps;
            QVERIFY2(samePlace(expectedOverlap.shapes.first, actualOverlap.first),
                qPrintable(QStringLiteral("seed %1").arg(seed)));
            QVERIFY(samePlace(expectedOverlap.shapes.second, actualOverlap.second));
        }
        // Lets the scenes built for this seed process their pending events before the next seed.
        QCoreApplication::processEvents();
    }
    // Both kinds of conflict were met, and projects without them.
    QVERIFY(keys > 50 && keys < 550);
    // Between 50 and 550 of the 600 seeds must yield each kind of conflict, so both the found and
    // the not-found cases are exercised.
    QVERIFY(overlaps > 50 && overlaps < 550);
}

QTEST_MAIN(TestZafDocument)
#include "tst_zafdocument.moc"
