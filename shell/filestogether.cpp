#include "filestogether.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "filebytes.h"
#include "systempath.h"

namespace {

// A new file is written where a symbolic link leads, as QSaveFile writes it.
QString resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

struct Staged
{
    QString target; // as given
    QString final; // where it goes
    QString beside; // the written copy; empty for a device, written to at the end
    const QByteArray *bytes = nullptr;
};

// A name beside `final` that no file has.
QString freeNameBeside(const QFileInfo &final)
{
    const QDir folder = final.absoluteDir();
    QString name = folder.filePath(QStringLiteral(".%1.new").arg(final.fileName()));
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = folder.filePath(QStringLiteral(".%1.new%2").arg(final.fileName()).arg(n));
    return name;
}

// Writes the bytes under a free name in the folder of `file.final`, with the permissions
// of the file they will replace, as QSaveFile keeps them.
bool writeBeside(Staged *file, QString *error)
{
    const QFileInfo final(file->final);
    // Nothing could be renamed over it: found now, while nothing is replaced yet.
    if (final.isDir()) {
        *error = QStringLiteral("Is a directory");
        return false;
    }
    file->beside = freeNameBeside(final);
    if (!writeWholeFile(file->beside, *file->bytes, error)) {
        file->beside.clear();
        return false;
    }
    if (final.exists())
        QFile::setPermissions(file->beside, final.permissions());
    return true;
}

void removeCopies(const QVector<Staged> &files)
{
    for (const Staged &file : files) {
        if (!file.beside.isEmpty())
            QFile::remove(file.beside);
    }
}

bool putInPlace(const Staged &file, QString *error)
{
    if (file.beside.isEmpty())
        return writeWholeFile(file.final, *file.bytes, error);
    std::error_code failure;
    std::filesystem::rename(systemPath(file.beside), systemPath(file.final), failure);
    if (failure)
        *error = QString::fromLocal8Bit(failure.message().c_str());
    return !failure;
}

bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

bool writeFilesTogether(const QVector<FileToWrite> &files, QStringList *replaced, QString *error)
{
    QVector<Staged> staged;
    for (const FileToWrite &file : files) {
        Staged next { file.first, resolvedTarget(file.first), QString(), &file.second };
        QString reason;
        if (!isSpecialFile(next.final) && !writeBeside(&next, &reason)) {
            staged.append(next);
            removeCopies(staged);
            *error = QStringLiteral("cannot write '%1': %2").arg(file.first, reason);
            return false;
        }
        staged.append(next);
    }
    for (int i = 0; i < staged.size(); ++i) {
        QString reason;
        if (!putInPlace(staged.at(i), &reason)) {
            removeCopies(staged.mid(i));
            *error
                = QStringLiteral("cannot put '%1' in place: %2").arg(staged.at(i).target, reason);
            return false;
        }
        replaced->append(staged.at(i).target);
    }
    return true;
}
