/*
 * Checks that XmlWriter writes a small project document byte for byte as QXmlStreamWriter does.
 * written and streamWritten build the same tree, with two canvases, a polygon and a point, through
 * each writer. Each data row changes only the picture name, the coordinate or the key, so a
 * mismatch points to text escaping, double formatting or integer formatting. A separate test fixes
 * the bytes expected when a text ends in a lone high surrogate.
 */
#include "xmlwriter.h"

#include <cmath>
#include <limits>

#include <QBuffer>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// Every character of the Basic Multilingual Plane that is not a surrogate, NUL included.
QString everyCharacter()
{
    QString text;
    // Surrogates 0xd800 to 0xdfff are skipped, so the text holds 65536 - 2048 = 63488 units.
    for (int c = 0; c <= 0xffff; ++c) {
        if (!QChar::isSurrogate(uint(c)))
            text += QChar(c);
    }
    return text;
}

// Builds a text from raw UTF-16 units, so rows can hold lone surrogates and control characters
// that a string literal would not carry.
QString withUnits(std::initializer_list<ushort> units)
{
    QString text;
    for (const ushort unit : units)
        text += QChar(unit);
    return text;
}

// A project document as the stream writer writes it, with numbers as QString::number
// gives them: `text` as a picture name, `real` as a coordinate, `integer` as a key.
QByteArray streamWritten(bool formatted, const QString &text, double real, int integer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open before the stream writer writes to it, or nothing reaches `bytes`.
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(formatted);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE Lumo_ZAF_Tool>"));
    xml.writeStartElement(QStringLiteral("scenes"));
    xml.writeStartElement(QStringLiteral("canvas"));
    xml.writeAttribute(QStringLiteral("file"), text);
    xml.writeAttribute(QStringLiteral("key"), QString::number(integer));
    xml.writeStartElement(QStringLiteral("polygon"));
    xml.writeAttribute(QStringLiteral("x"), QString::number(real));
    xml.writeStartElement(QStringLiteral("point"));
    xml.writeAttribute(QStringLiteral("y"), QString::number(real));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // The second canvas and scenes are left open, so writeEndDocument must close them itself;
    // written relies on XmlWriter doing the same.
    xml.writeStartElement(QStringLiteral("canvas"));
    xml.writeAttribute(QStringLiteral("font"), text);
    xml.writeEndDocument();
    return bytes;
}

QByteArray written(bool formatted, const QString &text, double real, int integer)
{
    QByteArray bytes;
    // XmlWriter is given the byte array itself, where the stream writer needs a QBuffer around it.
    XmlWriter xml(&bytes);
    xml.setAutoFormatting(formatted);
    xml.writeStartDocument();
    xml.writeDTD(QLatin1String("<!DOCTYPE Lumo_ZAF_Tool>"));
    xml.writeStartElement(QLatin1String("scenes"));
    xml.writeStartElement(QLatin1String("canvas"));
    xml.writeAttribute(QLatin1String("file"), text);
    // writeIntAttribute and writeRealAttribute stand where the stream writer gets QString::number
    // text, so every numeric row tests these two conversions.
    xml.writeIntAttribute(QLatin1String("key"), integer);
    xml.writeStartElement(QLatin1String("polygon"));
    xml.writeRealAttribute(QLatin1String("x"), real);
    xml.writeStartElement(QLatin1String("point"));
    xml.writeRealAttribute(QLatin1String("y"), real);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QLatin1String("canvas"));
    xml.writeAttribute(QLatin1String("font"), text);
    xml.writeEndDocument();
    return bytes;
}

} // namespace

class TestXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsStreamWriter_data();
    void sameBytesAsStreamWriter();
    void loneHighSurrogateAtEndAsQt5();
};

void TestXmlWriter::sameBytesAsStreamWriter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("real");
    QTest::addColumn<int>("integer");

    const QString name = QStringLiteral("/p/0.jpg");
    const double inf = std::numeric_limits<double>::infinity();
    // Rows up to "two highs" vary only the text, with coordinate 1.0 and key 0, so a difference
    // comes from escaping or encoding.
    QTest::newRow("plain") << name << 12.0 << 7;
    QTest::newRow("markup") << QStringLiteral("a&b<c>d\"e'f") << 1.0 << 0;
    QTest::newRow("entities") << QStringLiteral("&amp;&lt;&#10;") << 1.0 << 0;
    QTest::newRow("non-ASCII") << QStringLiteral("/图片/字体 é ß €.jpg") << 1.0 << 0;
    QTest::newRow("pair") << QStringLiteral("a") + withUnits({ 0xd83d, 0xde00 }) << 1.0 << 0;
    QTest::newRow("white space") << QStringLiteral("a\tb\nc\rd  e") << 1.0 << 0;
    QTest::newRow("controls") << withUnits({ 'a', 0x0, 0x1, 0xb, 0xc, 0x1f, 0x7f, 'b' }) << 1.0
                              << 0;
    QTest::newRow("non-characters") << withUnits({ 'a', 0xfffd, 0xfffe, 0xffff, 'b' }) << 1.0 << 0;
    QTest::newRow("every character") << everyCharacter() << 1.0 << 0;
    QTest::newRow("empty") << QString() << 1.0 << 0;
    QTest::newRow("lone high") << withUnits({ 'a', 0xd800, 'b' }) << 1.0 << 0;
    QTest::newRow("lone low") << withUnits({ 'a', 0xdc00, 'b' }) << 1.0 << 0;
    QTest::newRow("two highs") << withUnits({ 0xd800, 0xd800, 0xdc00 }) << 1.0 << 0;
    // Numeric rows follow QString::number's default 'g' format with six significant digits, so the
    // writers must agree at the switch points, such as 999999.0 as "999999" but 1e6 as "1e+06",
    // 1234567.0 as "1.23457e+06", and 1e-4 as "0.0001" but 9.99999e-5 in exponent form.
    QTest::newRow("zero") << name << 0.0 << 0;
    QTest::newRow("negative zero") << name << -0.0 << 0;
    QTest::newRow("fraction") << name << 12.5 << 0;
    QTest::newRow("negative fraction") << name << -2.25 << 0;
    QTest::newRow("third") << name << 1.0 / 3 << 0;
    QTest::newRow("tenths") << name << 0.1 + 0.2 << 0;
    QTest::newRow("nearly whole") << name << 41.9999999 << 0;
    QTest::newRow("tie below a million") << name << 123456.5 << 0;
    QTest::newRow("tie above a million") << name << 1234565.0 << 0;
    QTest::newRow("below a million") << name << 999999.0 << 0;
    QTest::newRow("half below a million") << name << 999999.5 << 0;
    QTest::newRow("a million") << name << 1e6 << 0;
    QTest::newRow("minus a million") << name << -1e6 << 0;
    QTest::newRow("minus below a million") << name << -999999.0 << 0;
    QTest::newRow("seven digits") << name << 1234567.0 << 0;
    QTest::newRow("two to the 53") << name << 9007199254740992.0 << 0;
    QTest::newRow("two to the 63") << name << 9223372036854775808.0 << 0;
    QTest::newRow("large") << name << 1e300 << 0;
    QTest::newRow("largest") << name << std::numeric_limits<double>::max() << 0;
    QTest::newRow("small") << name << 1e-7 << 0;
    QTest::newRow("ten thousandth") << name << 1e-4 << 0;
    QTest::newRow("below a ten thousandth") << name << 9.99999e-5 << 0;
    QTest::newRow("smallest normal") << name << std::numeric_limits<double>::min() << 0;
    QTest::newRow("smallest") << name << std::numeric_limits<double>::denorm_min() << 0;
    // Infinities and NaN hold XmlWriter to whatever text QString::number gives for them.
    QTest::newRow("infinity") << name << inf << 0;
    QTest::newRow("minus infinity") << name << -inf << 0;
    QTest::newRow("not a number") << name << std::nan("") << 0;
    QTest::newRow("negative key") << name << 1.0 << -5;
    // The int limits test the sign and the longest decimal key, "-2147483648" with eleven
    // characters.
    QTest::newRow("largest key") << name << 1.0 << std::numeric_limits<int>::max();
    QTest::newRow("smallest key") << name << 1.0 << std::numeric_limits<int>::min();
}

void TestXmlWriter::sameBytesAsStreamWriter()
{
    QFETCH(QString, text);
    QFETCH(double, real);
    QFETCH(int, integer);

    // Each row is compared in both layouts, since auto-formatting adds the newlines and four-space
    // indents that the writer must copy.
    for (const bool formatted : { true, false }) {
        QCOMPARE(
            written(formatted, text, real, integer), streamWritten(formatted, text, real, integer));
    }
}

// A high surrogate that ends a text cannot be encoded, and the stream writer gives up. Qt 5
// has written the text up to it by then; Qt 6 holds the whole attribute back. Projects
// keep Qt 5's bytes under both.
void TestXmlWriter::loneHighSurrogateAtEndAsQt5()
{
    // In the expected bytes only "a" of the text survives. Every later element and attribute has
    // an empty name and value, yet the nesting and indentation still follow the calls.
    const QString text = withUnits({ 'a', 0xd800 });
    const QByteArray formatted = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE Lumo_ZAF_Tool>\n<scenes>\n"
                                 "    <canvas file=\"a\" =\"\">\n        < =\"\">\n"
                                 "            < =\"\"/>\n        </>\n    </>\n"
                                 "    < =\"\"/>\n</>\n";
    const QByteArray plain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<!DOCTYPE Lumo_ZAF_Tool><scenes><canvas file=\"a\" =\"\">"
                             "< =\"\">< =\"\"/></></>< =\"\"/></>\n";
    QCOMPARE(written(true, text, 1.0, 0), formatted);
    QCOMPARE(written(false, text, 1.0, 0), plain);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCOMPARE(streamWritten(true, text, 1.0, 0), formatted);
    QCOMPARE(streamWritten(false, text, 1.0, 0), plain);
#endif
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestXmlWriter)
#include "tst_xmlwriter.moc"
