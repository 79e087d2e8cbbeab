#include "fontscene.h"
#include "zafdocument.h"
#include "zafproject.h"
#include "zafworkspace.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <QtTest>

// An icon-font project read without a scene is the project the window reads: it is written
// back byte for byte as the window writes it, and gives the writer the same characters.
namespace {

struct BothReadings
{
    FontImageList scenes;
    FontImageRecords records;
};

void readBoth(const QByteArray &document, const QString &folder, BothReadings *read)
{
    QBuffer device;
    device.setData(document);
    device.open(QIODevice::ReadOnly);
    readZafProject(&device, folder, newFontScene, &read->scenes);
    readZafDocument(document, folder, &read->records);
}

bool sameCharacters(const QVector<ZafChar> &a, const QVector<ZafChar> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].asc != b[i].asc || a[i].x != b[i].x || a[i].y != b[i].y
            || a[i].width != b[i].width || a[i].height != b[i].height || a[i].rcX != b[i].rcX
            || a[i].rcY != b[i].rcY)
            return false;
    }
    return true;
}

} // namespace

class TestZafDocument : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheScenes_data();
    void sameAsTheScenes();
    void damageStopsAtTheSameCanvas();
    void cleanupTestCase() { QCoreApplication::processEvents(); }
};

void TestZafDocument::sameAsTheScenes_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("picturesMissing");
    QDirIterator files(QStringLiteral(LUMO_EXAMPLES), { QStringLiteral("*.prozaf") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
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
    const QString folder
        = picturesMissing ? elsewhere.path() : QFileInfo(project).absolutePath();
    BothReadings read;
    readBoth(picturesMissing ? QByteArray(document).replace("images/", "gone/") : document,
        folder, &read);
    QVERIFY(!read.records.empty());
    QCOMPARE(zafDocument(read.records, folder), zafProjectDocument(read.scenes, folder));
    QCOMPARE(missingFontPictures(read.records), missingFontPictures(read.scenes));
    QCOMPARE(!missingFontPictures(read.records).isEmpty(), picturesMissing);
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

void TestZafDocument::damageStopsAtTheSameCanvas()
{
    const QByteArray document = "<?xml version=\"1.0\"?>\n<scenes>"
                                "<canvas key=\"3\" secury=\"9\" filter=\"7\" file=\"a.png\">"
                                "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" asc=\"65\"/>"
                                "</canvas><canvas key=\"4\"><rect x=\"1\"</canvas></scenes>";
    BothReadings read;
    readBoth(document, QDir::tempPath(), &read);
    QBuffer device;
    device.setData(document);
    device.open(QIODevice::ReadOnly);
    FontImageList again;
    const ZafProjectError expected = readZafProject(&device, QDir::tempPath(), newFontScene, &again);
    FontImageRecords records;
    const ZafProjectError actual = readZafDocument(document, QDir::tempPath(), &records);
    QCOMPARE(actual.sound, expected.sound);
    QCOMPARE(actual.line, expected.line);
    QCOMPARE(actual.column, expected.column);
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(zafDocument(records, QDir::tempPath()), zafProjectDocument(again, QDir::tempPath()));
}

QTEST_MAIN(TestZafDocument)
#include "tst_zafdocument.moc"
