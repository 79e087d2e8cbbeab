/*
 * Sets up one unwritable destination and snapshots the folder so changes() can compare later. The
 * constructor picks the path and the file whose bytes must stay for the kind, writes the kept
 * bytes, then records them and a sorted listing of the folder. changes() checks the kept bytes
 * first and then the listing. The destructor calls unblock, so a DiskFull limit never outlives the
 * object.
 */
#include "unwritable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

const QByteArray kKept("kept bytes\n");

void writeKept(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kKept);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void addUnwritableRows()
{
    QTest::addColumn<Unwritable>("destination");
    QTest::newRow("parent is a file") << Unwritable::ParentIsFile;
    QTest::newRow("missing folder") << Unwritable::MissingFolder;
    QTest::newRow("destination is a folder") << Unwritable::IsFolder;
    QTest::newRow("disk full") << Unwritable::DiskFull;
}

UnwritableDestination::UnwritableDestination(
    Unwritable kind, const QString &folder, const QString &name)
    : m_kind(kind)
    , m_folder(folder)
{
    const QDir dir(folder);
    switch (kind) {
    case Unwritable::ParentIsFile:
        // "plain" becomes a regular file, so the destination's path runs through a file as if it
        // were a folder.
        m_existing = dir.filePath(QStringLiteral("plain"));
        m_path = m_existing + QLatin1Char('/') + name;
        break;
    case Unwritable::MissingFolder:
        m_path = dir.filePath(QStringLiteral("missing/") + name);
        break;
    case Unwritable::IsFolder:
        m_path = dir.filePath(name);
        // The destination is made a folder with a kept file inside, so the file's bytes and the
        // folder's content are both checked.
        dir.mkpath(name);
        m_existing = m_path + QStringLiteral("/kept");
        break;
    case Unwritable::DiskFull:
        m_path = dir.filePath(name);
        // The destination is an existing file with the kept bytes; writes to it fail only between
        // block and unblock.
        m_existing = m_path;
        break;
    }
    // MissingFolder has no existing file, so m_bytes stays empty and only the listing is compared.
    if (!m_existing.isEmpty())
        writeKept(m_existing);
    m_bytes = bytesOf(m_existing);
    m_listing = listing();
}

UnwritableDestination::~UnwritableDestination()
{
    unblock();
}

QStringList UnwritableDestination::listing() const
{
    QStringList entries;
    // Hidden entries are listed too, so a hidden file left behind also counts as a change.
    QDirIterator it(m_folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(m_folder).relativeFilePath(it.next()));
    // Sorting makes the comparison independent of the order the iterator returns entries in.
    entries.sort();
    return entries;
}

QString UnwritableDestination::changes() const
{
    if (!m_existing.isEmpty() && bytesOf(m_existing) != m_bytes)
        return QStringLiteral("%1 changed").arg(m_existing);
    const QStringList now = listing();
    if (now != m_listing)
        return QStringLiteral("the folder held %1, now %2")
            .arg(m_listing.join(QLatin1Char(',')), now.join(QLatin1Char(',')));
    return QString();
}
