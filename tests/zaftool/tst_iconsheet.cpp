/*
 * Tests the icon-sheet builder and its input parsers: code-point lists and key maps are parsed or
 * refused, and sheets built from a font file, an installed family or SVG files are checked for
 * layout, key numbering and pixels. Each sheet test fills an IconSheetRequest, calls
 * makeIconSheet, and inspects ok() and refusal, the characters (key, code point, rectangle) and
 * the picture. Font tests skip when the system font file is absent. Pixel comparisons with Qt's
 * own glyph drawing are compiled in only when LUMO_QT5_GLYPH_REFERENCE is defined; without it
 * those checks are left out or the test skips.
 */
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include "damagedfonts.h"
#include "drawnfaceraster.h"
#include "glyphraster.h"
#include "iconsheet.h"
#include "qt5glyphreference.h"
#include "qtremarks.h"
#include "svgicon.h"

#include <zlib.h>

#ifdef LUMO_QT5_GLYPH_REFERENCE
// Runs pinFontConfiguration before main, and so before QTEST_MAIN creates the application; only
// the reference build registers it.
Q_CONSTRUCTOR_FUNCTION(pinFontConfiguration)
#endif

namespace {

// Fixed system paths; every test that opens one of these first checks that the file exists and
// skips if it does not.
const QString awesome
    = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");
const QString material = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

QByteArray fileBytes(const QString &file)
{
    QFile in(file);
    // An unreadable or absent file yields an empty array rather than an error, so callers must
    // check existence themselves.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// `bytes` packed as an .svgz file is: gzip data.
QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream = {};
    // A window-bits value of 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of
    // a bare zlib stream, which is what an .svgz holds; level 9 and memory level 8.
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the parameters set by deflateInit2, so it must come after it; the
    // bound lets a single Z_FINISH call write the whole output.
    QByteArray packed(int(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    // Trims the buffer from the bound down to the bytes deflate actually wrote.
    packed.resize(int(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// Red on a 24 by 24 view box; later tests use it plain, gzipped once, gzipped twice and gzipped
// then truncated, and expect its centre pixel to be red.
const QByteArray homeSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                           "<path d='M12 3l9 8h-3v9h-5v-6h-2v6H6v-9H3z' fill='#ff0000'/></svg>";

#ifdef LUMO_QT5_GLYPH_REFERENCE

// One glyph as the font renders it alone in `box` of a picture of `size`, its baseline at
// the font's ascent below the box's top; the box cut out.
QImage renderedAlone(const QRawFont &font, uint codePoint, const QSize &size, const QRect &box,
    const QColor &colour, const QColor &background)
{
    // The whole picture size is drawn, not just the box, so the glyph sits at the same absolute
    // position as in the sheet before the box is cut out.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    QGlyphRun run;
    run.setRawFont(font);
    // A char32_t with fromUcs4 handles code points above U+FFFF, which a single QChar cannot hold.
    const char32_t text = codePoint;
    run.setGlyphIndexes(font.glyphIndexesForString(QString::fromUcs4(&text, 1)));
    // The position is relative to the origin passed to drawGlyphRun, so the baseline lands at the
    // box's top plus the font's fractional ascent.
    run.setPositions({ QPointF(0, font.ascent()) });
    painter.drawGlyphRun(box.topLeft(), run);
    painter.end();
    return picture.copy(box);
}

// The same glyph as the sheet draws it, through the glyph raster.
QImage rasterAlone(const GlyphRaster &raster, const QRawFont &font, uint codePoint,
    const QSize &size, const QRect &box, const QColor &colour, const QColor &background)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    const char32_t text = codePoint;
    // Unlike renderedAlone, the baseline uses the raster's integer ascent; value(0) gives glyph 0
    // if the font maps nothing.
    raster.drawGlyph(&picture, box.topLeft() + QPoint(0, raster.ascent()),
        font.glyphIndexesForString(QString::fromUcs4(&text, 1)).value(0), colour.rgb());
    return picture.copy(box);
}
#endif

} // namespace

// The font images made from icon fonts and SVG icons: what the lists say, where each icon
// lies, and that each character's picture is the icon.
class TestIconSheet : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in declaration order, each one once per row of its _data function.
    void codePoints_data();
    void codePoints();
    void keyMap_data();
    void keyMap();
    void glyphsAreTheFontsRendering_data();
    void glyphsAreTheFontsRendering();
    void measuresAsQt5_data();
    void measuresAsQt5();
    void familyDrawnFromTheFaceQtDraws_data();
    void familyDrawnFromTheFaceQtDraws();
    void svgIconCentredInItsSquare();
    void damagedFontRefused_data();
    void damagedFontRefused();
    void svgRefused_data();
    void svgRefused();
    void svgzDrawnAsItsSvg();
    void svgzInflatedWithinALimit();
};

void TestIconSheet::codePoints_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVector<uint>>("expected"); // empty: refused
    QTest::newRow("range and single")
        << "0xF000-0xF002, 0xE001" << QVector<uint>({ 0xF000, 0xF001, 0xF002, 0xE001 });
    // Shows that U+ marks hexadecimal, while a bare number such as 66 is read as decimal.
    QTest::newRow("U+ and decimal, spaces") << "U+41 66" << QVector<uint>({ 0x41, 66 });
    QTest::newRow("range of one") << "0x30-0x30" << QVector<uint>({ 0x30 });
    QTest::newRow("empty") << "" << QVector<uint>();
    QTest::newRow("not hex") << "0xZZ" << QVector<uint>();
    QTest::newRow("backwards range") << "5-3" << QVector<uint>();
    // One past U+10FFFF, the last Unicode code point.
    QTest::newRow("beyond Unicode") << "0x110000" << QVector<uint>();
    // A single range of 0x20001 code points is refused on its own.
    QTest::newRow("range too large") << "0-0x20000" << QVector<uint>();
    QTest::newRow("range with spaces")
        << "0xF000 - 0xF002 ,0xE001" << QVector<uint>({ 0xF000, 0xF001, 0xF002, 0xE001 });
    QTest::newRow("sign") << "+65" << QVector<uint>();
    QTest::newRow("hexadecimal with a sign") << "0x+41" << QVector<uint>();
    // Each range fits; together they name more code points than there are.
    QTest::newRow("more code points than there are")
        << QStringLiteral("0-0x10000, ").repeated(12000) << QVector<uint>();
}

void TestIconSheet::codePoints()
{
    QFETCH(QString, list);
    QFETCH(QVector<uint>, expected);
    QVector<uint> codePoints;
    QString error;
    // The parser's result must agree with whether the row expects success; after a refusal only
    // the error text is checked, not what was left in codePoints.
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
    // Read as hexadecimal, 100 is 256, one past the largest key a byte can hold.
    QTest::newRow("key beyond FF") << QByteArray("0xF000 100\n") << -1;
    QTest::newRow("not a code point") << QByteArray("home 41\n") << -1;
    QTest::newRow("key with a sign") << QByteArray("0xF000 +4\n") << -1;
    // A repeated code point is refused outright; the later line does not simply replace the
    // earlier one.
    QTest::newRow("code point given twice") << QByteArray("0xF000 41\n0xF000 42\n") << -1;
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
    // Only the second and third entries are checked by value.
    QCOMPARE(map.value(0xF001), 0x42);
    QCOMPARE(map.value(61442), 0x43);
}

void TestIconSheet::glyphsAreTheFontsRendering_data()
{
    QTest::addColumn<QString>("fontFile");
    QTest::addColumn<uint>("first");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("awesome 24, amber on navy")
        << awesome << 0xF000u << 24 << QColor(250, 200, 40) << QColor(10, 20, 30);
    QTest::newRow("awesome 7, black on white")
        << awesome << 0xF000u << 7 << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("awesome 64, the largest drawn from FreeType")
        << awesome << 0xF000u << 64 << QColor(Qt::white) << QColor(Qt::black);
    // The rows at 64 and 65 sit on either side of the size boundary their names describe, so both
    // drawing paths are exercised.
    QTest::newRow("awesome 65, filled as outlines")
        << awesome << 0xF000u << 65 << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("awesome 100, amber on navy")
        << awesome << 0xF000u << 100 << QColor(250, 200, 40) << QColor(10, 20, 30);
    QTest::newRow("material 13") << material << 0xE8B0u << 13 << QColor(0x40C0FF)
                                 << QColor(0x102030);
    QTest::newRow("dejavu 21, letters with a descent")
        << dejavu << 0x41u << 21 << QColor(0x123456) << QColor(0xFEDCBA);
}

// Each character's rectangle holds exactly its glyph as the font draws it at that size;
// the rectangles are cut at the advance box, sixteen to a row, and never overlap.
void TestIconSheet::glyphsAreTheFontsRendering()
{
    QFETCH(QString, fontFile);
    QFETCH(uint, first);
    QFETCH(int, size);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    if (!QFileInfo::exists(fontFile))
        QSKIP("the font is not installed (scripts/install-deps installs it)");
    IconSheetRequest request;
    request.fontFile = fontFile;
    // Twenty code points, 0xF000 to 0xF013, more than one row of iconSheetColumns, so the second
    // row is exercised too.
    for (uint codePoint = first; codePoint < first + 0x14; ++codePoint)
        request.codePoints.append(codePoint);
    request.size = size;
    request.colour = colour;
    request.background = background;
    // Keys are numbered from 0x20 in order over the characters the sheet keeps.
    request.keys.start = 0x20;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY2(sheet.ok(), qPrintable(sheet.refusal));
    QVERIFY(sheet.characters.size() > iconSheetColumns);
    // In awesome 0xF00F has no glyph; it is reported as missing and gets no key, so the 19 kept
    // characters have keys 0x20 to 0x32 with no gap.
    if (fontFile == awesome)
        QCOMPARE(sheet.missing, QVector<uint>({ 0xF00F }));

#ifdef LUMO_QT5_GLYPH_REFERENCE
    const QRawFont font(fileBytes(fontFile), size);
    const GlyphRaster raster(fileBytes(fontFile), size);
#endif
    for (int i = 0; i < sheet.characters.size(); ++i) {
        const IconCharacter &character = sheet.characters[i];
        QCOMPARE(character.key, 0x20 + i);
        // The first iconSheetColumns characters share the first row's top and every later one lies
        // lower.
        QCOMPARE(character.rect.top() == sheet.characters[0].rect.top(), i < iconSheetColumns);
        // Every earlier rectangle is compared with this one, so no pair of cells may overlap.
        for (int j = 0; j < i; ++j)
            QVERIFY(!sheet.characters[j].rect.intersects(character.rect));
#ifdef LUMO_QT5_GLYPH_REFERENCE
        const QImage expected = renderedAlone(font, character.codePoint, sheet.picture.size(),
            character.rect, request.colour, request.background);
        // Whole-image equality: the cell must match pixel for pixel, background included.
        QVERIFY2(sheet.picture.copy(character.rect) == expected,
            qPrintable(codePointText(character.codePoint)));
        // The raster alone draws the same pixels.
        if (raster.drawsItself())
            QVERIFY2(rasterAlone(raster, font, character.codePoint, sheet.picture.size(),
                         character.rect, request.colour, request.background)
                    == expected,
                qPrintable(codePointText(character.codePoint)));
#endif
    }
#ifndef LUMO_QT5_GLYPH_REFERENCE
    // Qt 6 and Qt on Windows draw glyphs otherwise; the sheet keeps Qt 5's pixels through
    // the glyph raster, held against Qt 5's drawing in the Qt 5 build on Linux and against
    // the example pictures made with Qt 5 in tst_lumoglyphs.
    QSKIP("the pixels are compared with Qt 5's own drawing in the Qt 5 build on Linux");
#endif
}

void TestIconSheet::measuresAsQt5_data()
{
    QTest::addColumn<QString>("fontFile");
    QTest::addColumn<int>("size");
    // The same icon font in a second file format; like the others, it is skipped if not installed.
    const QString cff = QStringLiteral("/usr/share/fonts/opentype/font-awesome/FontAwesome.otf");
    for (const QString &file : { awesome, cff, material, dejavu }) {
        for (int size : { 7, 24, 64, 65, 100 })
            QTest::addRow("%s %d px", qPrintable(QFileInfo(file).fileName()), size) << file << size;
    }
}

// The sheet's cells come from the raster's measures: every character the font maps, its
// advance, its ink and the line, as Qt 5 measured them.
void TestIconSheet::measuresAsQt5()
{
    QFETCH(QString, fontFile);
    QFETCH(int, size);
#ifndef LUMO_QT5_GLYPH_REFERENCE
    QSKIP("Qt 5's own measures are the reference only in the Qt 5 build on Linux");
#else
    if (!QFileInfo::exists(fontFile))
        QSKIP("the font is not installed (scripts/install-deps installs it)");
    const QRawFont font(fileBytes(fontFile), size);
    const GlyphRaster raster(fileBytes(fontFile), size);
    // The raster's integer ascent and descent are Qt's fractional values rounded up, which is
    // where the sheet puts each baseline.
    QCOMPARE(raster.ascent(), int(std::ceil(font.ascent())));
    QCOMPARE(raster.descent(), int(std::ceil(font.descent())));
    int mapped = 0;
    // Scans the Basic Multilingual Plane from the space character up; glyph 0 means unmapped on
    // both sides.
    for (uint codePoint = 0x20; codePoint <= 0xFFFF; ++codePoint) {
        const quint32 glyph = raster.glyphIndex(codePoint);
        // As one QChar: from UCS-4, a zero-width no-break space would be read as a byte
        // order mark and left out.
        const quint32 qtGlyph = font.supportsCharacter(codePoint)
            ? font.glyphIndexesForString(QString(QChar(codePoint))).value(0)
            : 0;
        QVERIFY2(glyph == qtGlyph, qPrintable(codePointText(codePoint)));
        if (glyph == 0)
            continue;
        ++mapped;
        QVERIFY2(
            raster.designAdvance(glyph) == font.advancesForGlyphIndexes({ glyph }).value(0).x(),
            qPrintable(codePointText(codePoint)));
        // The raster's integer box must equal Qt's bounding rectangle for the glyph.
        QVERIFY2(QRectF(raster.box(glyph)) == font.boundingRect(glyph),
            qPrintable(codePointText(codePoint)));
    }
    // Makes sure the scan compared real glyphs and did not pass merely because neither side mapped
    // anything.
    QVERIFY(mapped > 500);
#endif
}

void TestIconSheet::familyDrawnFromTheFaceQtDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("first");
    QTest::addColumn<int>("size");
    // Both installed in more than one format.
    QTest::newRow("Font Awesome 24") << "FontAwesome" << 0xF000u << 24;
    QTest::newRow("Material Icons 80, filled as outlines") << "Material Icons" << 0xE8B0u << 80;
}

// An installed family is drawn from the file Qt draws it from, in the Qt 6 build as well:
// the same pixels as Qt 5's own drawing.
void TestIconSheet::familyDrawnFromTheFaceQtDraws()
{
    QFETCH(QString, family);
    QFETCH(uint, first);
    QFETCH(int, size);
    QFont font(family);
    font.setPixelSize(size);
    // fromFont resolves the family to the face Qt would actually draw; if Qt substitutes another
    // family the names differ and the test skips.
    const QRawFont drawn = QRawFont::fromFont(font);
    if (drawn.familyName() != family)
        QSKIP("the font is not installed (scripts/install-deps installs it)");
    IconSheetRequest request;
    request.fontFamily = family;
    QString text;
    // Only code points the drawn face supports among the first eight are requested, and the same
    // ones are collected as text for drawnFaceRaster.
    for (uint codePoint = first; codePoint < first + 8; ++codePoint) {
        if (!drawn.supportsCharacter(codePoint))
            continue;
        request.codePoints.append(codePoint);
        const char32_t character = codePoint;
        text += QString::fromUcs4(&character, 1);
    }
    request.size = size;
    request.colour = QColor(250, 200, 40);
    request.background = QColor(10, 20, 30);
    request.keys.start = 0x20;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY2(sheet.ok(), qPrintable(sheet.refusal));
    // Since unsupported code points were never requested, none may go missing: one character per
    // request.
    QCOMPARE(sheet.characters.size(), request.codePoints.size());
    const auto raster = drawnFaceRaster(drawn, size, text);
    // This check runs in every build, not just the reference build.
    QVERIFY(raster);
#ifdef LUMO_QT5_GLYPH_REFERENCE
    QCOMPARE(raster->ascent(), int(std::ceil(drawn.ascent())));
    for (const IconCharacter &character : sheet.characters) {
        const QImage expected = renderedAlone(drawn, character.codePoint, sheet.picture.size(),
            character.rect, request.colour, request.background);
        QVERIFY2(sheet.picture.copy(character.rect) == expected,
            qPrintable(codePointText(character.codePoint)));
        QVERIFY2(rasterAlone(*raster, drawn, character.codePoint, sheet.picture.size(),
                     character.rect, request.colour, request.background)
                == expected,
            qPrintable(codePointText(character.codePoint)));
    }
#endif
}

void TestIconSheet::svgIconCentredInItsSquare()
{
    QTemporaryDir folder;
    // With file-name keys, the leading "7F" of the name becomes the key 0x7F.
    const QString file = folder.filePath(QStringLiteral("7F-bar.svg"));
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    // A tall red bar: centred across, it fills the square's height.
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 40'>"
              "<rect width='10' height='40' fill='#ff0000'/></svg>");
    svg.close();
    IconSheetRequest request;
    request.svgFiles = QStringList({ file });
    // A 40 pixel square: the 10 by 40 view box scales to 10 by 40 pixels, centred from x 15 to 25.
    // So x 20 is red from top to bottom, while x 5 and x 35 keep the black background that an
    // unset colour leaves.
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

void TestIconSheet::damagedFontRefused_data()
{
    QTest::addColumn<QByteArray>("font");
    // Read before the test's existence check; if the font is absent, the rows hold damaged copies
    // of empty bytes and the test skips before using them.
    const QByteArray whole = fileBytes(awesome);
    QTest::newRow("cut short") << cutShortFont(whole, 82774);
    QTest::newRow("outlines damaged") << fontWithDamagedOutlines(whole);
}

// A glyph that does not load is a damaged font, not an empty character; Qt's own remarks
// stay off the console, the refusal names the file.
void TestIconSheet::damagedFontRefused()
{
    QFETCH(QByteArray, font);
    if (!QFileInfo::exists(awesome))
        QSKIP("the icon font is not installed (scripts/install-deps installs it)");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("damaged.ttf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(font) == font.size());
    out.close();
    IconSheetRequest request;
    request.fontFile = file;
    QString error;
    // 256 code points, so the damaged part of the font is reached.
    QVERIFY(parseCodePoints(QStringLiteral("0xF000-0xF0FF"), &request.codePoints, &error));
    request.size = 32;
    // Created before makeIconSheet so that any remark Qt issues while the sheet is built is caught
    // here instead of reaching the console.
    const QtRemarks leaked;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY(!sheet.ok());
    QVERIFY2(sheet.refusal.contains(file), qPrintable(sheet.refusal));
    // A refused sheet has a null picture as well as a refusal.
    QVERIFY(sheet.picture.isNull());
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.taken().join('\n')));
}

void TestIconSheet::svgRefused_data()
{
    QTest::addColumn<QByteArray>("svg");
    const QByteArray open = "<svg xmlns='http://www.w3.org/2000/svg' "
                            "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 24 24'>";
    // The referenced picture is written beside the SVG by the test, so the reference would
    // resolve; the sheet is refused even so.
    QTest::newRow("picture beside the file")
        << open + "<image width='24' height='24' xlink:href='red.ppm'/></svg>";
    // A non-numeric coordinate in the path data.
    QTest::newRow("path Qt truncates") << open + "<path d='M2 2 L20 2 L20 20 Q x 4 Z'/></svg>";
    // A thousand levels of nested groups.
    QTest::newRow("nested without end")
        << open + QByteArray("<g>").repeated(1000) + QByteArray("</g>").repeated(1000) + "</svg>";
    // 100001 elements in one file.
    QTest::newRow("more elements than an icon has")
        << open + QByteArray("<rect width='1' height='1'/>").repeated(100001) + "</svg>";
    // Inflating once yields gzip data again, not XML.
    QTest::newRow("packed twice") << gzipped(gzipped(homeSvg));
    // Only the first 30 bytes of the gzip data, so the stream ends early.
    QTest::newRow("packed, cut short") << gzipped(homeSvg).left(30);
}

// A source that does not load whole is refused, naming the file, and nothing of it is drawn.
void TestIconSheet::svgRefused()
{
    QFETCH(QByteArray, svg);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("41-icon.svg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(svg) == svg.size());
    out.close();
    // Written for every row, though only the first row's SVG refers to it.
    QFile red(folder.filePath(QStringLiteral("red.ppm")));
    QVERIFY(red.open(QIODevice::WriteOnly));
    red.write("P3\n1 1\n255\n255 0 0\n");
    red.close();
    IconSheetRequest request;
    request.svgFiles = QStringList({ file });
    request.size = 24;
    request.keys.kind = IconKeys::Kind::FileName;
    const QtRemarks leaked;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY(!sheet.ok());
    QVERIFY2(sheet.refusal.contains(file), qPrintable(sheet.refusal));
    QVERIFY(leaked.isEmpty());
}

void TestIconSheet::svgzDrawnAsItsSvg()
{
    QTemporaryDir folder;
    IconSheetRequest request;
    // Names 41 and 42 give keys 0x41 and 0x42; the list order makes characters[0] the plain SVG
    // and characters[1] the packed one.
    for (const auto &[name, bytes] : { std::make_pair("41-home.svg", homeSvg),
             std::make_pair("42-home.svgz", gzipped(homeSvg)) }) {
        // Each QFile closes when its loop pass ends, so both files are complete before
        // makeIconSheet reads them.
        QFile out(folder.filePath(QLatin1String(name)));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        request.svgFiles.append(out.fileName());
    }
    request.size = 24;
    request.keys.kind = IconKeys::Kind::FileName;
    const IconSheet sheet = makeIconSheet(request);
    QVERIFY2(sheet.ok(), qPrintable(sheet.refusal));
    QCOMPARE(
        sheet.picture.copy(sheet.characters[1].rect), sheet.picture.copy(sheet.characters[0].rect));
    // (12, 12) lies in the first cell and inside the shape's red fill.
    QCOMPARE(sheet.picture.pixel(12, 12), qRgb(255, 0, 0));
}

// A small file that inflates without end is cut off at the limit, before it fills memory.
void TestIconSheet::svgzInflatedWithinALimit()
{
    // Eight MiB of spaces packs to under 64 KiB, a small file whose contents are far larger.
    const QByteArray bomb = gzipped(QByteArray(8 * 1024 * 1024, ' '));
    QVERIFY(bomb.size() < 64 * 1024);
    // The limit is 1 MiB, 1048576 bytes; the refusal must name both the file and that number.
    const SvgIconDocument refused = svgIconDocument(QStringLiteral("bomb.svgz"), bomb, 1024 * 1024);
    QVERIFY2(refused.problem.contains("bomb.svgz") && refused.problem.contains("1048576"),
        qPrintable(refused.problem));
    QVERIFY(refused.xml.isEmpty());
    const SvgIconDocument taken
        = svgIconDocument(QStringLiteral("home.svgz"), gzipped(homeSvg), homeSvg.size());
    QVERIFY2(taken.ok(), qPrintable(taken.problem));
    QCOMPARE(taken.xml, homeSvg);
}

// Creates the application object QtTest needs and runs every private slot in order.
QTEST_MAIN(TestIconSheet)
#include "tst_iconsheet.moc"
