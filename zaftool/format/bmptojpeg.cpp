/*
 * Runs the JPEG encoder and the quality loop on BMP files. The whole BMP is read and parsed as
 * 24-bit pixels, and any reason is prefixed with the path. The JPEG is built in memory and written
 * in a single call.
 */
#include "bmptojpeg.h"

#include "filebytes.h"
#include "qualitysearch.h"

namespace {

bool readBmpFile(const QString &bmpPath, BmpPixels *pixels, QString *error)
{
    QByteArray bmp;
    QString reason;
    if (!readWholeFile(bmpPath, &bmp, &reason)) {
        *error = QStringLiteral("cannot open '%1': %2").arg(bmpPath, reason);
        return false;
    }
    if (!readBmp24(bmp, pixels, &reason)) {
        *error = QStringLiteral("'%1': %2").arg(bmpPath, reason);
        return false;
    }
    return true;
}

bool writeJpeg(const QString &jpegPath, const QByteArray &jpeg, QString *error)
{
    QString reason;
    if (writeWholeFile(jpegPath, jpeg, &reason))
        return true;
    *error = QStringLiteral("cannot write '%1': %2").arg(jpegPath, reason);
    return false;
}

} // namespace

bool bmpToJpeg(const QString &bmpPath, const QString &jpegPath, int quality, QString *error)
{
    BmpPixels pixels;
    if (!readBmpFile(bmpPath, &pixels, error))
        return false;
    const QByteArray jpeg = encodeJpeg(pixels, quality, error);
    // An empty JPEG means encodeJpeg failed and has already set `error`; in that case nothing is
    // written.
    return !jpeg.isEmpty() && writeJpeg(jpegPath, jpeg, error);
}

QualityLoopResult compressFileToLimit(const QString &bmpPath, const QString &jpegPath)
{
    QualityLoopResult result;
    BmpPixels pixels;
    if (!readBmpFile(bmpPath, &pixels, &result.error))
        return result;
    // A read failure has already returned with its error. Otherwise the loop's result replaces
    // `result` whole, and the file is written only when the loop succeeded.
    result = compressToLimit(pixels);
    if (result.ok && !writeJpeg(jpegPath, result.jpeg, &result.error))
        result.ok = false;
    return result;
}
