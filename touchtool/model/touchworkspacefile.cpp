// The touch workspace's project commands: new, open, save and close.
#include "touchworkspace.h"

#include "dialogfolder.h"
#include "filebytes.h"
#include "pagescene.h"
#include "prompt.h"
#include "touchproject.h"
#include "touchprojectcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The project file always has this fixed name in its folder. save writes here, not to projectFile,
// so a project opened under another name is saved beside it as LMprj.hmi.
QString projectFileIn(const QString &folder)
{
    return folder + QStringLiteral("/LMprj.hmi");
}

} // namespace

// Forgets the paths, the pending backup, unsaved pictures and every page, then reports an empty
// table and no changes. createPro and openByPath call it first, so each starts from an empty
// workspace.
void TouchWorkspace::closePro()
{
    discardUnsavedPictures();
    m_replacedProject.clear();
    projectPath.clear();
    projectFile.clear();
    imagePath.clear();
    configFile.clear();
    dropPages(pageNumbers(pages));
    emit tableChanged();
    setModified(false);
}

// The images folder and the device file are always derived from the folder. For example, /p gives
// /p/images and /p/HmiConfig.bin. projectFile is set separately by the callers.
void TouchWorkspace::setProjectFolder(const QString &path)
{
    projectPath = path;
    imagePath = path + QStringLiteral("/images");
    configFile = path + QStringLiteral("/HmiConfig.bin");
}

// A non-empty project file already in the folder leads to a choice. Open hands over to
// openAndRecord. Replace keeps the old file's path in m_replacedProject, so the first save backs
// it up before overwriting it.
void TouchWorkspace::createPro(const QString &path)
{
    if (!projectFolderReady(path))
        return;
    const QString file = projectFileIn(path);
    // An empty project file is what a new project leaves: nothing in it to lose.
    const bool holdsProject = QFileInfo(file).isFile() && QFileInfo(file).size() > 0;
    const ExistingProject choice = holdsProject ? askAboutProject(file) : ExistingProject::Replace;
    if (choice == ExistingProject::Cancel)
        return;
    if (choice == ExistingProject::Open) {
        openAndRecord(file);
        return;
    }
    closePro();
    setProjectFolder(path);
    QDir().mkpath(imagePath);
    projectFile = file;
    // The old file stays on disk untouched until save; only its path is remembered here.
    if (holdsProject)
        m_replacedProject = file;
    emit statusChanged(projectFile);
    QFile created(projectFile);
    // Opening for writing would truncate, so the file is created empty only when it is missing. A
    // replaced project keeps its bytes until the backup is made.
    if (!created.exists())
        created.open(QIODevice::WriteOnly);
    created.close();
    emit recordOpened(projectFile);
}

// True for an existing directory, or for a missing path that the user agrees to create and mkpath
// makes. A path that exists but is not a directory is refused.
bool TouchWorkspace::projectFolderReady(const QString &path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    const QString shown = QDir::toNativeSeparators(path);
    if (!folder.exists()) {
        const int choice = Prompt::current().choose(m_dialogParent, tr("create project"),
            tr("The folder %1 does not exist. Create it?").arg(shown),
            { tr("&Create"), tr("Cancel") });
        // Index 0 is Create; any other answer returns false without creating anything.
        if (choice != 0)
            return false;
        if (QDir().mkpath(path))
            return true;
        Prompt::current().warning(m_dialogParent, tr("create project"),
            tr("The folder %1 could not be created.").arg(shown));
        return false;
    }
    Prompt::current().warning(m_dialogParent, tr("create project"), tr("project path don't exist"));
    return false;
}

// Maps the button index to a choice: 0 is Open, 1 is Replace, and any other index is Cancel.
TouchWorkspace::ExistingProject TouchWorkspace::askAboutProject(const QString &file)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    const int choice = Prompt::current().choose(m_dialogParent, tr("new project"),
        tr("The folder %1 holds a project already.\nOpen that project, or start an empty one "
           "in its place? Its project file is kept as a backup beside it when the new "
           "project is first saved.")
            .arg(folder),
        { tr("&Open It"), tr("&Replace"), tr("Cancel") });
    switch (choice) {
    case 0:
        return ExistingProject::Open;
    case 1:
        return ExistingProject::Replace;
    default:
        return ExistingProject::Cancel;
    }
}

void TouchWorkspace::open()
{
    const QString fileName = Prompt::current().getOpenFileName(
        m_dialogParent, tr("open project"), dialogStartFolder(), QStringLiteral("*.hmi"));
    if (fileName.isEmpty())
        return;
    rememberDialogFolder(fileName);
    openAndRecord(fileName);
}

// The status and record signals are emitted even when openByPath could not read the file.
void TouchWorkspace::openAndRecord(const QString &fileName)
{
    openByPath(fileName);
    emit statusChanged(fileName);
    emit recordOpened(fileName);
}

// Closes first, so a failed read leaves no project open. Pages are read up to any damage, and only
// the first page gets its scene. Damage, unreadable parts and missing pictures are then each
// reported in their own warning.
void TouchWorkspace::openByPath(const QString &fileName)
{
    closePro();
    QByteArray bytes;
    QString error;
    if (!readWholeFile(fileName, &bytes, &error)) {
        Prompt::current().warning(
            m_dialogParent, tr("Qt Drawing"), tr("Cannot read file %1:\n%2.").arg(fileName, error));
        return;
    }
    projectFile = fileName;
    setProjectFolder(QFileInfo(fileName).absolutePath());
    const ProjectReadResult read = readProjectPages(
        bytes, &pages, [this](int, const QFileInfo &picture) { return createScene(picture); },
        projectPath);
    if (!pages.empty()) {
        emit tableChanged();
        addScene(pages.begin()->first);
    }
    if (read.damaged)
        reportDamage(fileName, read.line, read.column, read.error);
    // When the file is damaged, the break position is passed so that only problems before it are
    // listed. A whole read passes 0 as the line.
    reportDefaults(fileName, checkTouchDocument(bytes), read.damaged ? read.line : 0, read.column);
    if (const QStringList missing = missingPagePictures(pages); !missing.isEmpty())
        Prompt::current().warning(m_dialogParent, tr("Qt Drawing"),
            tr("These pictures of project file %1 are not found, neither where it names them nor "
               "in the project's images folder:\n%2\nTheir pages show blank; put the pictures "
               "back, or into the images folder, and open the project again.")
                .arg(fileName, missing.join(QLatin1Char('\n'))));
}

void TouchWorkspace::reportDefaults(
    const QString &fileName, ReadProblems problems, qint64 breakLine, qint64 breakColumn)
{
    problems = problemsBefore(problems, breakLine, breakColumn);
    if (problems.isEmpty())
        return;
    Prompt::current().warning(m_dialogParent, tr("Qt Drawing"),
        tr("Some of project file %1 could not be read as it stands:\n%2\n"
           "The rest is open; saving writes what is open now.")
            .arg(fileName, problemLines(problems)));
}

void TouchWorkspace::reportDamage(
    const QString &fileName, qint64 line, qint64 column, const QString &error)
{
    Prompt::current().warning(m_dialogParent, tr("Qt Drawing"),
        tr("Project file %1 is damaged at line %2, column %3:\n%4.\n"
           "The pages read before that point are open.")
            .arg(fileName)
            .arg(line)
            .arg(column)
            .arg(error));
}

// Acts only when target is the file createPro replaced and it still exists; otherwise saving
// simply goes on. An empty backup path means the copy failed, and the save must then stop so the
// replaced file is never overwritten without a copy.
bool TouchWorkspace::backUpReplacedProject(const QString &target, QString *backup)
{
    if (m_replacedProject != target || !QFileInfo::exists(target))
        return true;
    QString error;
    *backup = backUpFile(target, &error);
    if (backup->isEmpty()) {
        Prompt::current().warning(m_dialogParent, tr("Lumo hmi config"),
            tr("The project file %1 that this project replaces could not be kept as a backup, "
               "so nothing was saved:\n%2.")
                .arg(target, error));
        return false;
    }
    // Cleared after one successful backup, so later saves overwrite without making further copies.
    m_replacedProject.clear();
    return true;
}

// Returns false with no project folder, on a failed backup or on a failed write; none of these
// marks anything clean. On success the modified flag and every page's undo stack are cleared
// together, which is what UnsavedWork reads as nothing unsaved.
bool TouchWorkspace::save()
{
    if (projectPath.isEmpty())
        return false;
    const QString target = projectFileIn(projectPath);
    QString backup;
    if (!backUpReplacedProject(target, &backup))
        return false;
    QString error;
    if (!writeWholeFile(target, projectDocument(pages, projectPath), &error)) {
        Prompt::current().warning(m_dialogParent, tr("Lumo hmi config"),
            tr("Cannot write file %1:\n%2.").arg(target, error));
        return false;
    }
    setModified(false);
    // Each page's history is set clean at this point, so undoing past it counts as a change again.
    for (const auto &entry : pages)
        entry.second->scene->undoStack()->setClean();
    m_unsavedPictures.clear();
    emit saved();
    QString text = writtenText(tr("save ok"), target);
    if (!backup.isEmpty())
        text += QLatin1Char(' ')
            + tr("The project it replaced is kept as %1.").arg(QFileInfo(backup).fileName());
    emit notice(text);
    return true;
}
