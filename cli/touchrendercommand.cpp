/*
 * Draws each page of a touch configuration file with its touch areas onto the matching page
 * picture. renderTouchFile reads and decodes the records and gathers the pictures in pagesDir by
 * page number. It then refuses an output folder that is a file or is the page folder, and any
 * drawing path that would land on an input. Every page is drawn to PNG bytes in memory first; the
 * output folder is made and the files are written together only after all pictures have decoded,
 * so a bad picture leaves nothing on disk. Records whose page has no picture are warned about,
 * while pictures without records are still drawn.
 */
#include "touchrendercommand.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>

#include "areapicture.h"
#include "commandline.h"
#include "filebytes.h"
#include "filestogether.h"
#include "pagepicture.h"
#include "picturecutshort.h"
#include "picturelimit.h"
#include "touchinput.h"

namespace {

// The page picture `file` decoded; empty, with the reason in `error`, when it cannot be.
QImage readPagePicture(const QString &file, QString *error)
{
    QByteArray bytes;
    if (!readWholeFile(file, &bytes, error))
        return QImage();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    *error = fileSizeProblem(file, reader.size());
    if (error->isEmpty())
        *error = cutShortProblem(file, bytes);
    if (!error->isEmpty())
        return QImage();
    const QImage picture = reader.read();
    if (picture.isNull())
        *error = reader.errorString();
    return picture;
}

QByteArray pngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Names the records whose page has no picture; they are left out, the other pages drawn.
void reportPagesWithoutPicture(const QString &command, const QVector<TouchRecord> &records,
    const QMap<int, QString> &pictures, const QString &pagesDir)
{
    // `i` is the record's position in the file, so the warning can point to it, as in "record 4
    // (page 9, ...)".
    for (int i = 0; i < records.size(); ++i) {
        const TouchRecord &r = records.at(i);
        if (!pictures.contains(r.page))
            printError(command,
                QStringLiteral("warning: record %1 (page %2, area at (%3, %4)) is not drawn: "
                               "'%5' has no picture of page %2")
                    .arg(i)
                    .arg(r.page)
                    .arg(r.left)
                    .arg(r.top)
                    .arg(pagesDir));
    }
}

// Every page picture with its areas, as PNG bytes by page; false when a picture cannot be
// read (reported).
bool drawPages(const QString &command, const QVector<TouchRecord> &records,
    const QMap<int, QString> &pictures, QMap<int, QByteArray> *drawn)
{
    // value() below gives a page without records an empty list, so its picture is drawn without
    // outlines.
    QMap<int, QVector<TouchRecord>> byPage;
    for (const TouchRecord &record : records)
        byPage[record.page].append(record);
    // Pages are visited in ascending number; the first unreadable picture ends the run, and the
    // caller discards whatever `drawn` already holds.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QString error;
        const QImage page = readPagePicture(it.value(), &error);
        if (page.isNull()) {
            printError(command,
                QStringLiteral("cannot read the picture of page %1, '%2': %3; nothing is written")
                    .arg(it.key())
                    .arg(it.value(), error));
            return false;
        }
        drawn->insert(it.key(), pngBytes(touchPagePicture(page, byPage.value(it.key()))));
    }
    return true;
}

int refuse(const QString &command, const QString &message)
{
    printError(command, message);
    return ExitRefused;
}

QString drawingOf(const QString &outputDir, int page)
{
    // Page 7 becomes OUTDIR/7.png, even when its picture was named 007_menu.bmp.
    return QDir(outputDir).filePath(QStringLiteral("%1.png").arg(page));
}

// Refuses, before anything is drawn, a drawing that would replace the touch file or a page
// picture (OUTDIR/3.png a link to one). Returns -1 when none would.
int refuseDrawingsOverInputs(const QString &command, const QString &file,
    const QMap<int, QString> &pictures, const QString &outputDir)
{
    QVector<CommandInput> inputs { { file, QStringLiteral("the touch file") } };
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        inputs.append({ it.value(), QStringLiteral("the picture of page %1").arg(it.key()) });
    // Each planned drawing is checked against the touch file and every picture, so a link at
    // OUTDIR/3.png pointing to any input is caught before drawing.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        if (const int status
            = refuseOutputOverInput(command, drawingOf(outputDir, it.key()), inputs);
            status >= 0)
            return status;
    }
    return -1;
}

// All the drawn pages or none: a page that cannot be written leaves the folder as it was.
int writePages(const QString &command, const QMap<int, QByteArray> &drawn, const QString &outputDir)
{
    QVector<FileToWrite> files;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        files.append({ drawingOf(outputDir, it.key()), it.value() });
    QStringList replaced;
    QString error;
    if (writeFilesTogether(files, &replaced, &error))
        return ExitOk;
    // `replaced` names the files already written before the failure, for example "2 of 5 pages are
    // written".
    if (replaced.isEmpty())
        return refuse(command, error + QStringLiteral("; no page is written"));
    return refuse(command,
        error
            + QStringLiteral("; %1 of %2 pages are written: '%3'")
                  .arg(replaced.size())
                  .arg(files.size())
                  .arg(replaced.join(QStringLiteral("', '"))));
}

} // namespace

int renderTouchFile(
    const QString &command, const QString &file, const QString &pagesDir, const QString &outputDir)
{
    QByteArray bytes;
    if (const int status = readInputFile(command, file, &bytes); status >= 0)
        return status;
    QVector<TouchRecord> records;
    if (const int status = readTouchFile(command, file, bytes, &records); status >= 0)
        return status;
    const QFileInfo pagesInfo(pagesDir);
    if (!pagesInfo.isDir())
        return refuse(
            command, QStringLiteral("the page folder '%1' is not a folder").arg(pagesDir));
    const QMap<int, QString> pictures = pagePicturesIn(pagesDir);
    if (pictures.isEmpty())
        return refuse(command,
            QStringLiteral("'%1' holds no page pictures (named by page number, as 3.png or "
                           "007_menu.bmp)")
                .arg(pagesDir));
    const QFileInfo outputInfo(outputDir);
    // A missing output is allowed; mkpath makes it after drawing.
    if (outputInfo.exists() && !outputInfo.isDir())
        return refuse(command, QStringLiteral("the output '%1' is not a folder").arg(outputDir));
    // The drawn pages are named as the pictures are numbered: they would replace them.
    if (outputInfo.exists() && outputInfo.canonicalFilePath() == pagesInfo.canonicalFilePath())
        return refuse(command,
            QStringLiteral("the output folder '%1' is the page folder; its pictures would be "
                           "replaced")
                .arg(outputDir));
    if (const int status = refuseDrawingsOverInputs(command, file, pictures, outputDir);
        status >= 0)
        return status;

    // Remarks gathered while this object lives are printed as warnings only after every page has
    // been drawn.
    const DecoderRemarks remarks;
    QMap<int, QByteArray> drawn;
    if (!drawPages(command, records, pictures, &drawn))
        return ExitRefused;
    remarks.printAsWarnings(command);
    reportPagesWithoutPicture(command, records, pictures, pagesDir);
    // The folder is made only after drawing succeeds, so a refused picture creates no folder.
    if (!QDir().mkpath(outputDir))
        return refuse(command, QStringLiteral("cannot make the folder '%1'").arg(outputDir));
    return writePages(command, drawn, outputDir);
}
