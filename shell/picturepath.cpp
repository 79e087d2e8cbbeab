/*
 * Reads and writes the names a project file gives its pictures. findProjectPicture turns a stored
 * name into a path, falling back to the images folder by the name's last part. projectPictureName
 * turns a path back into a name, keeping the stored text, or else its relative or absolute form.
 * unusedFilePath picks a free name to write to.
 */
#include "picturepath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A project saved on Windows names its pictures with backslashes.
QString fileNameOf(const QString &stored)
{
    // Both separators count wherever the project is read: for "C:\art\a.png" the last backslash is
    // at index 6, so the name is "a.png"; with neither separator, -1 + 1 keeps the whole text.
    const int separator
        = qMax(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
    return stored.mid(separator + 1);
}

// One spelling per file, so that a folder reached through a link still names its pictures
// as it did.
QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist yet, so such a path is compared in
    // its cleaned absolute spelling instead.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString findProjectPicture(const QString &stored, const QString &projectFolder)
{
    if (stored.isEmpty())
        return QString();
    const QDir folder(projectFolder);
    const QString named = folder.absoluteFilePath(stored);
    const QString name = fileNameOf(stored);
    // A name ending in a separator, ".", or ".." names no file to look for in the images folder,
    // so the path as given is returned even when missing.
    if (QFileInfo::exists(named) || name.isEmpty() || name == QLatin1String("..")
        || name == QLatin1String("."))
        return named;
    const QString inImages = folder.absoluteFilePath(QStringLiteral("images/") + name);
    return QFileInfo::exists(inImages) ? inImages : named;
}

QString projectPictureName(
    const QString &path, const QString &stored, const QString &projectFolder, bool relativeForNew)
{
    if (path.isEmpty())
        return stored;
    if (!stored.isEmpty()
        && comparable(QDir(projectFolder).absoluteFilePath(stored)) == comparable(path))
        return stored;
    const bool relative = stored.isEmpty() ? relativeForNew : isRelativePictureName(stored);
    if (!relative)
        return path;
    return QDir(comparable(projectFolder)).relativeFilePath(comparable(path));
}

bool isRelativePictureName(const QString &stored)
{
    if (stored.startsWith(QLatin1Char('/')) || stored.startsWith(QLatin1Char('\\')))
        return false;
    const char first = stored.isEmpty() ? 0 : stored.at(0).toLatin1();
    const bool drive = stored.size() >= 2 && stored.at(1) == QLatin1Char(':')
        && ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'));
    return !drive && QDir::isRelativePath(stored);
}

bool namesNewPicturesRelative(const QStringList &storedNames)
{
    for (const QString &name : storedNames) {
        if (!name.isEmpty() && isRelativePictureName(name))
            return true;
    }
    return false;
}

QString missingPictureText(const QString &stored)
{
    return QStringLiteral("picture '%1' is not found, neither there nor in the project's "
                          "images folder")
        .arg(stored);
}

QString unusedFilePath(const QString &wanted)
{
    const auto taken = [](const QString &path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    const QFileInfo info(wanted);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = wanted;
    // Counting starts at 2: with "/tmp/a.b.png" taken, "/tmp/a.b-2.png" and then "/tmp/a.b-3.png"
    // are tried, since completeBaseName keeps all but the last suffix.
    for (int n = 2; taken(path); ++n)
        path = QStringLiteral("%1/%2-%3%4")
                   .arg(info.path(), info.completeBaseName())
                   .arg(n)
                   .arg(suffix);
    return path;
}
