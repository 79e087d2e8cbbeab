#include "picturelimit.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

// Qt 6's decoders refuse a picture above an allocation limit of their own (128 MiB in Qt
// 6.4: about 5790 x 5790 pixels at 32 bits), where Qt 5 has none. Raised to the largest
// picture the tools take, at 64 bits a pixel (a 16-bit PNG), so that both read the same
// pictures; MaxPictureSide is checked before decoding.
void allowPicturesUpToTheLimit()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    constexpr qint64 largest = qint64(MaxPictureSide) * MaxPictureSide * 8;
    QImageReader::setAllocationLimit(int(largest >> 20));
#endif
}

} // namespace

// Every program and lumo reads pictures through this file's checks, so this runs in each as
// its application starts.
Q_COREAPP_STARTUP_FUNCTION(allowPicturesUpToTheLimit)

QString pictureSizeProblem(const QString &what, const QSize &size)
{
    if (!size.isValid() || (size.width() <= MaxPictureSide && size.height() <= MaxPictureSide))
        return QString();
    return QStringLiteral("%1 has %2 x %3 pixels, more than the %4 x %4 a picture may have")
        .arg(what)
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPictureSide);
}
