/*
 * Chooses between a plain resource picture and its "@2x" twin by the application's device pixel
 * ratio.
 */
#include "sharppixmap.h"

#include <QGuiApplication>

QPixmap sharpPixmap(const QString &path)
{
    if (qApp->devicePixelRatio() > 1.0) {
        QString dense = path;
        dense.insert(dense.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QPixmap pixmap(dense);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}

QIcon sharpIcon(const QString &path)
{
    return qApp->devicePixelRatio() > 1.0 ? QIcon(sharpPixmap(path)) : QIcon(path);
}
