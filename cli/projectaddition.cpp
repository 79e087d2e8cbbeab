#include "projectaddition.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include "filebytes.h"
#include "filecommit.h"
#include "iconfontrecord.h"

namespace {

// Long enough for another addition to finish; a window the user left holding it is told.
constexpr int lockWait = 120 * 1000;
constexpr int lockPoll = 50;

const char unfinishedLine[] = "unfinished ";
const char pictureLine[] = "picture ";

QByteArray fingerprint(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QString token()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

// The project file is still what was read: no other program saved it meanwhile.
bool unchanged(const QString &project, bool existed, const QByteArray &read)
{
    if (!QFileInfo::exists(project))
        return !existed;
    QByteArray now;
    QString error;
    return existed && readWholeFile(project, &now, &error) && now == read;
}

// Replaces the notes in one step, through a file of their own: a signal or a kill leaves
// either the old notes or the new ones.
bool writeNotes(const QString &journal, const QByteArray &notes, QString *error)
{
    const QString next = journal + QStringLiteral(".new");
    QFile::remove(next);
    return writeNewFile(next, notes, error) && replaceFile(next, journal, error);
}

// A project file that is a link is changed where it lies; the link stays. The path is
// absolute: the notes of a stopped run are read by runs started elsewhere.
QString projectTarget(const QString &projectFile)
{
    const QFileInfo file(projectFile);
    return file.isSymLink() && file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

} // namespace

ProjectAddition::ProjectAddition(const QString &projectFile)
    : m_project(projectTarget(projectFile))
    , m_lock(m_project)
{
}

ProjectAddition::~ProjectAddition()
{
    const SignalsHeld held;
    m_lock.unlock();
    m_stopped.reset();
}

bool ProjectAddition::lock(QString *error)
{
    QString holder;
    for (int waited = 0; waited <= lockWait; waited += lockPoll) {
        // Taken and noted for removal at once: a signal in between would leave the lock.
        {
            const SignalsHeld held;
            if (m_lock.lock(0, &holder)) {
                m_stopped = std::make_unique<RemovedOnSignal>(QStringList({ m_lock.lockFile() }));
                return true;
            }
        }
        if (!m_lock.heldByAnother())
            break;
        QThread::msleep(lockPoll);
    }
    *error = m_lock.heldByAnother()
        ? QStringLiteral("'%1' is being changed by %2; try again when it has finished")
              .arg(m_project, holder)
        : QStringLiteral("cannot lock '%1': %2").arg(m_project, holder);
    return false;
}

QStringList ProjectAddition::removeLeftovers(const FontImageRecords &images)
{
    const QString journal = m_lock.stateFile(QStringLiteral("additions"));
    QByteArray notes;
    QString error;
    if (!QFileInfo::exists(journal) || !readWholeFile(journal, &notes, &error))
        return {};
    QStringList removed;
    for (const QByteArray &line : notes.split('\n')) {
        QString file;
        if (line.startsWith(unfinishedLine)) {
            file = QString::fromUtf8(line.mid(int(qstrlen(unfinishedLine))));
        } else if (line.startsWith(pictureLine)) {
            // "picture SHA1 PATH": the picture is the run's only when its bytes are the ones
            // it noted, and the project did not take it.
            const QByteArray rest = line.mid(int(qstrlen(pictureLine)));
            const int space = rest.indexOf(' ');
            file = QString::fromUtf8(rest.mid(space + 1));
            QByteArray bytes;
            if (space < 0 || pictureInUse(images, file) || !readWholeFile(file, &bytes, &error)
                || fingerprint(bytes) != rest.left(space))
                continue;
        }
        if (!file.isEmpty() && QFileInfo::exists(file) && QFile::remove(file))
            removed.append(file);
    }
    QFile::remove(journal);
    return removed;
}

bool ProjectAddition::commit(bool existed, const QByteArray &read,
    const std::function<QByteArray()> &document, const Files &files, QString *error,
    QString *warning)
{
    const QString mark = QStringLiteral(".lumo-") + token();
    const QString projectTemp = m_project + mark;
    const QString pictureTemp = files.picture + mark;
    const QString bmpTemp = files.bmp + mark;
    const QString journal = m_lock.stateFile(QStringLiteral("additions"));
    // All noted before anything is made: a run killed at any moment is found out.
    QByteArray notes;
    for (const QString &file : { projectTemp, pictureTemp, bmpTemp })
        notes += unfinishedLine + file.toUtf8() + '\n';
    notes += pictureLine + fingerprint(files.jpeg) + ' ' + files.picture.toUtf8() + '\n';
    {
        const SignalsHeld held;
        for (const QString &file :
            { journal, journal + QStringLiteral(".new"), projectTemp, pictureTemp, bmpTemp })
            m_stopped->add(file);
    }
    if (!writeNotes(journal, notes, error))
        return false;
    bool pictureMade = false;
    const auto fail = [&](const QString &reason) {
        *error = reason;
        for (const QString &file : { projectTemp, pictureTemp })
            QFile::remove(file);
        if (pictureMade)
            QFile::remove(files.picture);
        QFile::remove(journal);
        return false;
    };
    const QString folder = QFileInfo(files.picture).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the folder '%1'").arg(folder));
    QString reason;
    if (!writeNewFile(pictureTemp, files.jpeg, &reason))
        return fail(reason);
    {
        // A file the user put there meanwhile is not replaced: the name is refused.
        const SignalsHeld held;
        QFile made(pictureTemp);
        if (!made.rename(files.picture))
            return fail(QStringLiteral("cannot store the picture as '%1': %2")
                            .arg(files.picture, made.errorString()));
        pictureMade = true;
        m_stopped->add(files.picture);
    }
    if (!writeNewFile(projectTemp, document(), &reason))
        return fail(reason);
    if (!unchanged(m_project, existed, read))
        return fail(QStringLiteral("'%1' was changed by another program while lumo was adding "
                                   "to it; nothing was added")
                        .arg(m_project));
    {
        const SignalsHeld held;
        if (!replaceFile(projectTemp, m_project, &reason))
            return fail(reason);
        m_stopped->keep(files.picture);
    }
    if (!writeNewFile(bmpTemp, files.bmpBytes, &reason)
        || !replaceFile(bmpTemp, files.bmp, &reason)) {
        QFile::remove(bmpTemp);
        *warning = reason;
    }
    QFile::remove(journal);
    return true;
}
