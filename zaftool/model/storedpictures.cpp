#include "storedpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString normalised(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

QSet<QString> normalised(const QStringList &files)
{
    QSet<QString> set;
    for (const QString &file : files)
        set.insert(normalised(file));
    return set;
}

} // namespace

void StoredPictures::reset(const QString &folder, const QStringList &used)
{
    m_folder = normalised(folder);
    m_used = normalised(used);
    m_stored.clear();
    m_shared.clear();
}

void StoredPictures::stored(const QString &file)
{
    m_stored.insert(normalised(file));
}

void StoredPictures::saved(const QStringList &used, const QStringList &kept, bool replacedFile)
{
    const QSet<QString> nowUsed = normalised(used);
    const QSet<QString> nowKept = normalised(kept);
    // The file saved before, when it stays beside the new one, still uses its pictures.
    if (!replacedFile)
        m_shared.unite(m_used);
    QSet<QString> unneeded = m_stored + m_used;
    unneeded.subtract(nowUsed);
    unneeded.subtract(nowKept);
    unneeded.subtract(m_shared);
    removeInFolder(unneeded);
    // Kept for a redo and used by no project file: a discard takes them away.
    m_stored = nowKept - nowUsed - m_shared;
    m_used = nowUsed;
}

void StoredPictures::discard()
{
    removeInFolder(m_stored);
    m_stored.clear();
}

void StoredPictures::removeInFolder(const QSet<QString> &files) const
{
    // After a failed copy a font image uses the user's own source file.
    for (const QString &file : files) {
        if (!m_folder.isEmpty() && QFileInfo(file).absolutePath() == m_folder)
            QFile::remove(file);
    }
}
