#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include "iconsheet.h"

namespace {

const QString awesome
    = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");

// One glyph as the font renders it alone in `box` of a picture of `size`, its baseline at
// the font's ascent below the box's top; the box cut out.
QImage renderedAlone(const QRawFont &font, uint codePoint, const QSize &size, const QRect &box,
    const QColor &colour, const QColor &background)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    QGlyphRun run;
    run.setRawFont(font);
    const char32_t text = codePoint;
    run.setGlyphIndexes(font.glyphIndexesForString(QString::fromUcs4(&text, 1)));
    run.setPositions({ QPointF(0, font.ascent()) });
    painter.drawGlyphRun(box.topLeft(), run);
    painter.end();
    return picture.copy(box);
}

} // namespace

// The font images made from icon fonts and SVG icons: what the lists say, where each icon
// lies, and that each character's picture is the icon.
class TestIconSheet : public QObject
{
    Q_OBJECT

private slots:
    void codePoints_data();
    void codePoints();
    void keyMap_data();
    void keyMap();
    void glyphsAreTheFontsRendering();
    void svgIconCentredInItsSquare();
};

void TestIconSheet::codePoints_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVector<uint>>("expected"); // empty: refused
    QTest::newRow("range and single")
        << "0xF000-0xF002, 0xE001" << QVector<uint>({ 0xF000, 0xF001, 0xF002, 0xE001 });
    QTest::newRow("U+ and decimal, spaces") << "U+41 66" << QVector<uint>({ 0x41, 66 });
    QTest::newRow("range of one") << "0x30-0x30" << QVector<uint>({ 0x30 });
    QTest::newRow("empty") << "" << QVector<uint>();
    QTest::newRow("not hex") << "0xZZ" << QVector<uint>();
    QTest::newRow("backwards range") << "5-3" << QVector<uint>();
    QTest::newRow("beyond Unicode") << "0x110000" << QVector<uint>();
    QTest::newRow("range too large") << "0-0x20000" << QVector<uint>();
}

void TestIconSheet::codePoints()
{
    QFETCH(QString, list);
    QFETCH(QVector<uint>, expected);
    QVector<uint> codePoints;
    QString error;
    QCOMPARE(parseCodePoints(list, &codePoints, &error), !expected.isEmpty());
    if (expected.isEmpty())
        QVERIFY(!error.isEmpty());
    else
        QCOMPARE(codePoints, expected);
}

void TestIconSheet::keyMap_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("keys"); // -1: refused
    QTest::newRow("keys with and without 0x, comments")
        << QByteArray("# icons\n0xF000 41\n\nU+F001 0x42  # home\n61442 43\n") << 3;
    QTest::newRow("key missing") << QByteArray("0xF000\n") << -1;
    QTest::newRow("key beyond FF") << QByteArray("0xF000 100\n") << -1;
    QTest::newRow("not a code point") << QByteArray("home 41\n") << -1;
}

void TestIconSheet::keyMap()
{
    QFETCH(QByteArray, text);
    QFETCH(int, keys);
    QMap<uint, int> map;
    QString error;
    QCOMPARE(parseKeyMap(text, &map, &error), keys >= 0);
    if (keys < 0)
        return;
    QCOMPARE(map.size(), keys);
    QCOMPARE(map.value(0xF001), 0x42);
    QCOMPARE(map.value(61442), 0x43);
}

// Each character's rectangle holds exactly its glyph as the font draws it at that size;
// the rectangles are cut at the advance box, sixteen to a row, and never overlap.
void TestIconSheet::glyphsAreTheFontsRendering()
{
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    IconSheetRequest request;
    request.fontFile = awesome;
    for (uint codePoint = 0xF000; codePoint < 0xF014; ++codePoint)
        request.codePoints.append(codePoint);
    request.size = 24;
    request.colour = QColor(250, 200, 40);
    request.background = QColor(10, 20, 30);
    request.keys.start = 0x20;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY2(sheet.ok(), qPrintable(sheet.refusal));
    QCOMPARE(sheet.missing, QVector<uint>({ 0xF00F }));
    QCOMPARE(sheet.characters.size(), 19);

    const QRawFont font(awesome, 24);
    for (int i = 0; i < sheet.characters.size(); ++i) {
        const IconCharacter &character = sheet.characters[i];
        QCOMPARE(character.key, 0x20 + i);
        QCOMPARE(character.rect.top() == sheet.characters[0].rect.top(), i < iconSheetColumns);
        for (int j = 0; j < i; ++j)
            QVERIFY(!sheet.characters[j].rect.intersects(character.rect));
        const QImage expected = renderedAlone(font, character.codePoint, sheet.picture.size(),
            character.rect, request.colour, request.background);
        QVERIFY2(sheet.picture.copy(character.rect) == expected,
            qPrintable(codePointText(character.codePoint)));
    }
}

void TestIconSheet::svgIconCentredInItsSquare()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("7F-bar.svg"));
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    // A tall red bar: centred across, it fills the square's height.
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 40'>"
              "<rect width='10' height='40' fill='#ff0000'/></svg>");
    svg.close();
    IconSheetRequest request;
    request.svgFiles = QStringList({ file });
    request.size = 40;
    request.keys.kind = IconKeys::Kind::FileName;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY2(sheet.ok(), qPrintable(sheet.refusal));
    QCOMPARE(sheet.characters.size(), 1);
    QCOMPARE(sheet.characters[0].key, 0x7F);
    QCOMPARE(sheet.characters[0].rect, QRect(0, 0, 40, 40));
    QCOMPARE(sheet.picture.pixel(20, 20), qRgb(255, 0, 0));
    QCOMPARE(sheet.picture.pixel(20, 1), qRgb(255, 0, 0));
    QCOMPARE(sheet.picture.pixel(5, 20), qRgb(0, 0, 0));
    QCOMPARE(sheet.picture.pixel(35, 20), qRgb(0, 0, 0));
}

QTEST_MAIN(TestIconSheet)
#include "tst_iconsheet.moc"
