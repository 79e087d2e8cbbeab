/*
 * Lists a folder's page pictures keyed by page number: image suffixes decide which files count,
 * pictureNumber reads the number from the file name, and sorting by name makes the same folder
 * always give the same map.
 */
#include "pagepicture.h"

#include "picturenumber.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

bool isPagePicture(const QFileInfo &file)
{
    static const QStringList suffixes
        = { QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
              QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("ico") };
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

QMap<int, QString> pagePicturesIn(const QString &folder)
{
    QMap<int, QString> pictures;
    // By name, as a file dialog lists them: the same folder always gives the same pages.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const int number = pictureNumber(file.fileName());
        // Files whose name gives a negative number are skipped. Because files arrive sorted by
        // name, the contains test keeps the first name for a number, so of two pictures numbered 3
        // the one sorting earlier wins.
        if (number >= 0 && isPagePicture(file) && !pictures.contains(number))
            pictures.insert(number, file.absoluteFilePath());
    }
    return pictures;
}
