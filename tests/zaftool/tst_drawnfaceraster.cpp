/*
 * Checks that drawnFaceRaster, given the QRawFont that Qt resolves for a QFont, reports the same
 * family, the weight of the face file itself and the same glyph index for each character, and that
 * familyWithoutFoundry strips a bracketed foundry only at the end of a name. The rows cover a face
 * with its own bold italic, a bold made up from a regular face, a family installed in two file
 * formats and a face that sits second in a collection. Results depend on the fonts installed, so a
 * row whose family Qt replaces by another is skipped, not failed.
 */
#include <QFont>
#include <QRawFont>
#include <QtTest>

#include "drawnfaceraster.h"

// The glyph raster must read the very face Qt draws, or it draws other glyphs in its place.
class TestDrawnFaceRaster : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFaceQtDraws_data();
    void findsTheFaceQtDraws();
    void foundryLeftOut_data();
    void foundryLeftOut();
};

void TestDrawnFaceRaster::findsTheFaceQtDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("faceBold"); // false: the style is made up
    QTest::newRow("regular") << "DejaVu Sans" << false << false << false;
    QTest::newRow("bold italic face of its own") << "DejaVu Serif" << true << true << true;
    QTest::newRow("bold made up") << "WenQuanYi Micro Hei" << true << false << false;
    // fontconfig names the OpenType file first; Qt draws the Type 1 one, numbered otherwise.
    QTest::newRow("two formats") << "Nimbus Sans" << false << false << false;
    QTest::newRow("two formats, foundry named") << "Nimbus Sans [urw]" << false << false << false;
    QTest::newRow("second face of a collection")
        << "WenQuanYi Micro Hei Mono" << false << false << false;
}

void TestDrawnFaceRaster::findsTheFaceQtDraws()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, faceBold);
    QFont font(family);
    font.setPixelSize(20);
    font.setBold(bold);
    font.setItalic(italic);
    // QRawFont::fromFont gives the face Qt really uses at this size and style, so the same object
    // is both the input to the raster and the reference it is checked against.
    const QRawFont drawn = QRawFont::fromFont(font);
    // Qt may report the family with a bracketed foundry, so both sides are compared without it; a
    // different family here means Qt fell back to another font.
    if (familyWithoutFoundry(drawn.familyName()) != familyWithoutFoundry(family))
        QSKIP("the family is not installed (scripts/install-deps installs it)");
    const QString characters = QStringLiteral("AMWagz09&@~");
    const auto raster = drawnFaceRaster(drawn, 20, characters);
    QVERIFY(raster);
    QCOMPARE(raster->familyName(), familyWithoutFoundry(family));
    // For a made-up bold the requested style is bold but the face file is not, so the raster must
    // report the face's own weight rather than the request.
    QCOMPARE(raster->isBold(), faceBold);
    const QVector<quint32> glyphs = drawn.glyphIndexesForString(characters);
    // Equal glyph indexes for every character show that the raster opened the same file and face
    // number as Qt, since another file of the family may number its glyphs otherwise.
    for (int i = 0; i < characters.size(); ++i)
        QCOMPARE(raster->glyphIndex(characters.at(i).unicode()), glyphs.at(i));
}

void TestDrawnFaceRaster::foundryLeftOut_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");
    QTest::newRow("foundry") << "Nimbus Sans [urw]"
                             << "Nimbus Sans";
    QTest::newRow("foundry with a space") << "Nimbus Sans [URW ]"
                                          << "Nimbus Sans";
    QTest::newRow("none") << "DejaVu Sans"
                          << "DejaVu Sans";
    // The bracket group in the middle stays because only a trailing one counts as a foundry.
    QTest::newRow("brackets inside the name") << "Odd [x] Name"
                                              << "Odd [x] Name";
}

// Pure string handling, so unlike the test above it needs no installed fonts.
void TestDrawnFaceRaster::foundryLeftOut()
{
    QFETCH(QString, family);
    QFETCH(QString, expected);
    QCOMPARE(familyWithoutFoundry(family), expected);
}

QTEST_MAIN(TestDrawnFaceRaster)
#include "tst_drawnfaceraster.moc"
