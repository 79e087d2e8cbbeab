/*
 * Brings pictures into a project's picture folder: checkFile chooses by suffix between copyPic,
 * which checks a JPEG's claimed size and clean decoding before copying it, and copyImg, which
 * converts through convertPicture. Conversion is split into preparedBmp (read, size and truncation
 * checks, decode, flatten onto white), encodeBmp (quality loop), storeBmp and storeJpeg. A failure
 * found early is carried in PreparedConversion and returned unchanged by the later steps.
 * prepareConversion and storeConversion keep computing apart from writing, while convertPicture
 * writes the BMP before encoding.
 */
#include "glyphencoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "drawnpicture.h"
#include "picturepath.h"
#include "filebytes.h"
#include "jpegencoder.h"
#include "picturecutshort.h"
#include "picturelimit.h"
#include "qtremarks.h"
#include "qualitysearch.h"
#include "zaflog.h"

PictureKind pictureKind(const QString &fileName)
{
    // The suffix is lowercased, so "LOGO.PNG" is converted; it is the part after the last dot, so
    // "a.tar.jpg" counts as jpg.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("gif")
        || suffix == QLatin1String("png") || suffix == QLatin1String("ico"))
        return PictureKind::Converted;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return PictureKind::Copied;
    return PictureKind::Refused;
}

GlyphFolders GlyphFolders::forProject(const QString &projectPath)
{
    return { projectPath, projectPath + QStringLiteral("/images") };
}

QString GlyphResult::qualityText() const
{
    return status == GlyphStatus::Copied ? QStringLiteral("copied") : QString::number(quality);
}

QString convertedPath(const GlyphFolders &folders, const QString &source)
{
    // baseName stops at the first dot, so "logo.v2.png" is stored as "logo.jpg".
    const QString path = folders.imagePath + QLatin1Char('/') + QFileInfo(source).baseName()
        + QStringLiteral(".jpg");
    return folders.freshNames ? unusedFilePath(path) : path;
}

QString copiedPath(const GlyphFolders &folders, const QString &source)
{
    const QString path = folders.imagePath + QLatin1Char('/') + QFileInfo(source).fileName();
    return folders.freshNames ? unusedFilePath(path) : path;
}

namespace {

GlyphResult failure(GlyphStatus status, const QString &error)
{
    GlyphResult result;
    result.status = status;
    result.error = error;
    return result;
}

// Transparent parts become white; Qt writes a 32-bit image as a 24-bit BMP.
QByteArray flattenedBmp(const QImage &picture)
{
    QImage flat = drawnPicture(picture.size(), QImage::Format_ARGB32);
    // The white fill under a SourceOver draw makes transparent pixels white and blends
    // half-transparent ones with white.
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // A failed save gives an empty array, which both callers turn into EncodeFailed.
    if (!flat.save(&buffer, "bmp", 100))
        return QByteArray();
    return bmp;
}

// Reading, decoding and flattening: the BMP of the picture, or why there is none.
PreparedConversion preparedBmp(const QString &source)
{
    PreparedConversion prepared;
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(source, &bytes, &reason)) {
        prepared.failure = failure(
            GlyphStatus::Unreadable, QStringLiteral("cannot read '%1': %2").arg(source, reason));
        return prepared;
    }
    QBuffer header(&bytes);
    header.open(QIODevice::ReadOnly);
    // The reader on the buffer reports only the size in the picture header, so an oversized claim
    // is refused before any pixel is decoded.
    if (const QString problem = fileSizeProblem(source, QImageReader(&header).size());
        !problem.isEmpty()) {
        prepared.failure = failure(GlyphStatus::Undecodable, problem);
        return prepared;
    }
    // Before decoding: the decoder would give what it could read without a word.
    if (const QString problem = cutShortProblem(source, bytes); !problem.isEmpty()) {
        prepared.failure = failure(GlyphStatus::Undecodable, problem);
        return prepared;
    }
    QImage picture;
    if (!picture.loadFromData(bytes) || picture.isNull()) {
        prepared.failure = failure(GlyphStatus::Undecodable,
            QStringLiteral("'%1' cannot be decoded as a picture").arg(source));
        return prepared;
    }
    // Checked after decoding: a BMP whose pixel rows need more bytes than the file holds is
    // refused even though Qt decoded it.
    if (const qint64 needed = bmpBytesNeeded(bytes); needed > bytes.size()) {
        prepared.failure = failure(GlyphStatus::Undecodable,
            QStringLiteral("'%1' is cut short: its pixel rows need %2 bytes, the file has %3")
                .arg(source)
                .arg(needed)
                .arg(bytes.size()));
        return prepared;
    }
    prepared.bmp = flattenedBmp(picture);
    if (prepared.bmp.isEmpty()) {
        prepared.failure = failure(GlyphStatus::EncodeFailed,
            QStringLiteral("cannot make the intermediate BMP of '%1'").arg(source));
        return prepared;
    }
    return prepared;
}

void encodeBmp(PreparedConversion *prepared, int threads)
{
    // An earlier failure skips the loop; storeBmp later returns that failure.
    if (prepared->failure)
        return;
    BmpPixels pixels;
    // The flattened BMP is parsed back into pixels; if that fails, bmpError is set and the loop is
    // not run.
    if (readBmp24(prepared->bmp, &pixels, &prepared->bmpError))
        prepared->loop = compressToLimit(pixels, threads);
}

// The intermediate BMP on disk; false with the failure when it cannot be written.
bool storeBmp(const PreparedConversion &prepared, const QString &bmpPath, GlyphResult *failed)
{
    // The failure found while preparing is passed out unchanged, so nothing is written.
    if (prepared.failure) {
        *failed = *prepared.failure;
        return false;
    }
    QString reason;
    if (writeWholeFile(bmpPath, prepared.bmp, &reason))
        return true;
    *failed = failure(
        GlyphStatus::EncodeFailed, QStringLiteral("cannot write '%1': %2").arg(bmpPath, reason));
    return false;
}

GlyphResult storeJpeg(
    const PreparedConversion &prepared, const QString &bmpPath, const QString &jpegPath)
{
    // bmpError is checked first, because the loop never ran when the BMP could not be parsed back.
    if (!prepared.bmpError.isEmpty())
        return failure(
            GlyphStatus::EncodeFailed, QStringLiteral("'%1': %2").arg(bmpPath, prepared.bmpError));
    if (!prepared.loop.ok)
        return failure(GlyphStatus::EncodeFailed, prepared.loop.error);
    QString reason;
    if (!writeWholeFile(jpegPath, prepared.loop.jpeg, &reason))
        return failure(GlyphStatus::EncodeFailed,
            QStringLiteral("cannot write '%1': %2").arg(jpegPath, reason));
    GlyphResult result;
    result.status = GlyphStatus::Converted;
    result.storedPath = jpegPath;
    result.quality = prepared.loop.quality;
    return result;
}

} // namespace

PreparedConversion prepareConversion(const QString &source, int threads)
{
    PreparedConversion prepared = preparedBmp(source);
    encodeBmp(&prepared, threads);
    return prepared;
}

PreparedConversion preparePictureConversion(const QImage &picture, int threads)
{
    PreparedConversion prepared;
    prepared.bmp = flattenedBmp(picture);
    // encodeBmp below returns at once when this failure is set.
    if (prepared.bmp.isEmpty())
        prepared.failure = failure(
            GlyphStatus::EncodeFailed, QStringLiteral("cannot make the intermediate BMP"));
    encodeBmp(&prepared, threads);
    return prepared;
}

GlyphResult storeConversion(
    const PreparedConversion &prepared, const QString &bmpPath, const QString &jpegPath)
{
    GlyphResult failed;
    // The BMP is written first; if that fails, the JPEG is not written.
    if (!storeBmp(prepared, bmpPath, &failed))
        return failed;
    return storeJpeg(prepared, bmpPath, jpegPath);
}

// One picture alone: the BMP is on disk while the quality loop runs, as it always was.
GlyphResult convertPicture(const QString &source, const QString &bmpPath, const QString &jpegPath)
{
    // Unlike prepareConversion, the BMP is written to disk before the quality loop runs, and 0
    // threads means one per core.
    PreparedConversion prepared = preparedBmp(source);
    GlyphResult failed;
    if (!storeBmp(prepared, bmpPath, &failed))
        return failed;
    encodeBmp(&prepared, 0);
    return storeJpeg(prepared, bmpPath, jpegPath);
}

QString jpegDecodingProblem(const QString &name, const QByteArray &jpeg)
{
    // The remarks are gathered from their creation on, so everything the decoder reports during
    // the read below is checked afterwards.
    QtRemarks remarks;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A null image fails first, with the reader's own reason; a decoded image with remarks still
    // fails.
    if (reader.read().isNull())
        return QStringLiteral("'%1' cannot be decoded as a picture: %2")
            .arg(name, reader.errorString());
    if (!remarks.isEmpty())
        return QStringLiteral("'%1' does not decode whole: %2")
            .arg(name, remarks.taken().join(QStringLiteral("; ")));
    return QString();
}

GlyphResult copyPic(const GlyphFolders &folders, QString *file)
{
    // The picture is shown decoded later; one that claims to be huge is not taken.
    if (const QString problem = fileSizeProblem(*file, QImageReader(*file).size());
        !problem.isEmpty())
        return failure(GlyphStatus::Undecodable, problem);
    QByteArray jpeg;
    QString error;
    if (!readWholeFile(*file, &jpeg, &error))
        return failure(
            GlyphStatus::Unreadable, QStringLiteral("cannot read '%1': %2").arg(*file, error));
    // The JPEG is checked before copying, so a damaged picture never reaches the picture folder.
    if (const QString problem = jpegDecodingProblem(*file, jpeg); !problem.isEmpty())
        return failure(GlyphStatus::Undecodable, problem);
    const QString destination = copiedPath(folders, *file);
    QFile source(*file);
    // QFile::copy does not replace an existing destination, so an existing file gives CopyFailed.
    if (!source.copy(destination)) {
        qCDebug(zafLog).noquote().nospace() << "copy err " << *file;
        return failure(GlyphStatus::CopyFailed,
            QStringLiteral("cannot copy '%1' to '%2': %3")
                .arg(*file, destination, source.errorString()));
    }
    qCDebug(zafLog).noquote().nospace() << "copy ok " << destination;
    *file = destination;
    GlyphResult result;
    result.status = GlyphStatus::Copied;
    result.storedPath = destination;
    return result;
}

GlyphResult copyImg(const GlyphFolders &folders, QString *file)
{
    const GlyphResult result
        = convertPicture(*file, folders.temporaryBmp(), convertedPath(folders, *file));
    if (result.stored())
        *file = result.storedPath;
    return result;
}

GlyphResult checkFile(const GlyphFolders &folders, QString *file)
{
    switch (pictureKind(*file)) {
    case PictureKind::Converted:
        return copyImg(folders, file);
    case PictureKind::Copied:
        return copyPic(folders, file);
    case PictureKind::Refused:
        // A refused suffix falls through to the failure below: nothing is read or written, and
        // `*file` stays the source.
        break;
    }
    return failure(GlyphStatus::Refused,
        QStringLiteral("'%1' is not a bmp, gif, png, ico, jpg or jpeg picture").arg(*file));
}
