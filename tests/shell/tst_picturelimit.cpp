/*
 * Encodes a square ARGB picture of MaxPictureSide pixels a side as PNG and as JPEG. It then checks
 * that pictureSizeProblem accepts the size read from the header and that QImageReader decodes the
 * whole picture. It also checks that one pixel more is refused with a fixed message.
 */
#include "picturelimit.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

// The largest picture the tools take decodes under either Qt: Qt 6's decoders have an
// allocation limit of their own, which stopped pictures of about 5790 x 5790 pixels.
class TestPictureLimit : public QObject
{
    Q_OBJECT

private slots:
    void largestPictureDecodes_data();
    void largestPictureDecodes();
    void largerPictureIsRefused();
};

void TestPictureLimit::largestPictureDecodes_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << QByteArray("png");
    QTest::newRow("JPEG") << QByteArray("jpg");
}

void TestPictureLimit::largestPictureDecodes()
{
    QFETCH(QByteArray, format);
    QByteArray bytes;
    {
        // At 8192 a side this is 268,435,456 bytes of ARGB32. The inner scope frees the picture
        // and closes the writing buffer before decoding starts.
        QImage picture(MaxPictureSide, MaxPictureSide, QImage::Format_ARGB32);
        picture.fill(QColor(30, 90, 150, 200));
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, format.constData()));
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // reader.size() comes from the file header alone, before any pixels are decoded.
    QCOMPARE(pictureSizeProblem(QStringLiteral("the picture"), reader.size()), QString());
    const QImage decoded = reader.read();
    QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(decoded.size(), QSize(MaxPictureSide, MaxPictureSide));
}

void TestPictureLimit::largerPictureIsRefused()
{
    QCOMPARE(pictureSizeProblem(QStringLiteral("'big.png'"), QSize(MaxPictureSide + 1, 10)),
        QStringLiteral("'big.png' has 8193 x 10 pixels, more than the 8192 x 8192 a picture may "
                       "have"));
}

QTEST_GUILESS_MAIN(TestPictureLimit)
#include "tst_picturelimit.moc"
