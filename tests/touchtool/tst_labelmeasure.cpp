#include "installedfont.h"
#include "labelmeasure.h"

#include <QtTest>

// The flow's label text measured as Linux's Graphviz measures it with DejaVu Sans: the
// sizes below are what dot gives those labels there.
class TestLabelMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineSize_data();
    void lineSize();
    void noFontNoSize();

private:
    QByteArray m_dejaVuSans;
};

void TestLabelMeasure::initTestCase()
{
    m_dejaVuSans = installedFontBytes(QStringLiteral("DejaVu Sans"));
    QVERIFY2(!m_dejaVuSans.isEmpty(), "DejaVu Sans is not among the fonts found");
}

void TestLabelMeasure::lineSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<QSizeF>("size");
    // Commands on the links, at 9 points.
    QTest::newRow("digits") << "0x0101" << 9.0 << QSizeF(36, 10);
    QTest::newRow("narrow letters") << "0xFFFF" << 9.0 << QSizeF(33, 10);
    // Each glyph with its kerning falls on whole pixels by itself: A before A is kerned a
    // third of a pixel apart, 8.54 pixels in all, taken as 9.
    QTest::newRow("kerned apart") << "0x00AA" << 9.0 << QSizeF(37, 10);
    // F before A is kerned 1.1 pixels closer: 5.8 pixels, taken as 6.
    QTest::newRow("kerned closer") << "0x00FA" << 9.0 << QSizeF(34, 10);
    // Pages at 10 points: 13 1/3 pixels.
    QTest::newRow("page") << "page 65535" << 10.0 << QSizeF(58, 11);
    QTest::newRow("notes") << "start, pressed look" << 10.0 << QSizeF(91, 11);
    QTest::newRow("many kerned pairs") << "AVAVA WAW To Ty" << 10.0 << QSizeF(86, 11);
    // Nothing to measure: Graphviz estimates the line itself.
    QTest::newRow("empty") << "" << 9.0 << QSizeF();
}

void TestLabelMeasure::lineSize()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QSizeF, size);
    const LabelMeasure measure(m_dejaVuSans);
    QVERIFY(measure.isValid());
    QCOMPARE(measure.lineSize(text, points), size);
}

void TestLabelMeasure::noFontNoSize()
{
    const LabelMeasure measure(QByteArray("not a font"));
    QVERIFY(!measure.isValid());
    QVERIFY(measure.lineSize(QStringLiteral("0x0101"), 9).isEmpty());
}

QTEST_GUILESS_MAIN(TestLabelMeasure)
#include "tst_labelmeasure.moc"
