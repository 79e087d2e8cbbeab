// The project-file commands of the icon-font workspace.
#include "zafworkspace.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "filebytes.h"
#include "folderdialogs.h"
#include "projectlock.h"
#include "prompt.h"
#include "zafproject.h"
#include "zafprojectcheck.h"

bool ZafWorkspace::save()
{
    // A project whose file could not be made still has a place to go.
    if (projectFile.isEmpty())
        return saveAs();
    // Overwrites the current project file, still passing through saveFile's lock, outside-change
    // and backup checks.
    return saveFile(projectFile);
}

bool ZafWorkspace::saveAs()
{
    // The dialog starts at the current project file; an empty name from a cancelled dialog saves
    // nothing and returns false.
    const QString fileName
        = askForSaveName(m_dialogParent, tr("另存为"), projectFile, QStringLiteral("*.prozaf"));
    if (fileName.isEmpty())
        return false;
    return saveFile(fileName);
}

namespace {

// True only when both paths name existing files with the same canonical path, so a file not yet
// written never matches, e.g. a new name on its first save.
bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists()
        && first.canonicalFilePath() == second.canonicalFilePath();
}

// SHA-1 of a whole file, compared with m_fileDigest to tell whether the project file changed since
// it was last read or written here.
QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

// Order: lock, ask about outside changes, back up a replaced project, then write; any refusal
// returns false before the file is touched.
bool ZafWorkspace::saveFile(const QString &fileName)
{
    // lumo glyphs --add-to changes project files too; never both at once.
    ProjectLock lock(fileName);
    QString holder;
    // A lock that cannot even be made (a full disk) leaves the save to say what is wrong.
    if (!lock.lock(5000, &holder) && lock.heldByAnother()) {
        // Only a lock held by another program after waiting 5000 ms stops the save; `holder` is
        // whatever lock() reported about that program.
        Prompt::current().warning(m_dialogParent, tr("警告"),
            tr("工程文件 %1 正被另一个程序修改（%2），工程未保存。请等它结束后再保存。")
                .arg(QDir::toNativeSeparators(fileName), holder));
        return false;
    }
    if (!overwriteChangedProject(fileName) || !backUpReplacedProject(fileName))
        return false;
    // Written beside the old file and swapped in at the end: an interrupted or failed save
    // leaves the old project whole.
    const bool replacesProjectFile = isSameFile(fileName, projectFile);
    // replacesProjectFile is taken before this write because isSameFile needs the target to exist;
    // the document is built for the folder of the target file.
    const QByteArray document = zafProjectDocument(fontImages, QFileInfo(fileName).absolutePath());
    QString error;
    if (writeWholeFile(fileName, document, &error)) {
        // The digest of exactly what was written, so the next save asks only about changes made
        // afterwards by another program.
        rememberFileContent(document);
        // Must follow the write: setCurrentFile stores the canonical path, which is empty for a
        // file that does not exist yet.
        setCurrentFile(fileName);
        // Tells the picture store which pictures the saved project uses, which the withdrawn font
        // image holds, and whether the old project file was overwritten.
        m_pictures.saved(usedPictures(), withdrawnPictures(), replacesProjectFile);
        emit inStepWithFile();
        emit saved(projectFile);
        return true;
    }
    // On failure the digest, projectFile and picture store stay as they were.
    Prompt::current().warning(m_dialogParent, tr("Lumo ZAF"),
        tr("工程未能保存。") + QLatin1Char('\n')
            + tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

bool ZafWorkspace::overwriteChangedProject(const QString &fileName)
{
    // Nothing is asked when no digest was taken yet, when fileName is not the current project
    // file, or when the file cannot be read or still has the remembered digest.
    if (m_fileDigest.isEmpty() || !isSameFile(fileName, projectFile))
        return true;
    QByteArray now;
    QString error;
    if (!readWholeFile(fileName, &now, &error) || digest(now) == m_fileDigest)
        return true;
    const int choice = Prompt::current().choose(m_dialogParent, tr("警告"),
        tr("工程文件 %1 在这里打开或保存之后被另一个程序改过（例如 lumo glyphs --add-to "
           "添加了字库图片）。保存会用这里的工程替换那些修改。")
            .arg(QDir::toNativeSeparators(fileName)),
        { tr("仍然保存(&S)"), tr("取消") });
    // Only the first choice, save anyway, lets the save go on.
    return choice == 0;
}

void ZafWorkspace::rememberFileContent(const QByteArray &bytes)
{
    m_fileDigest = digest(bytes);
}

bool ZafWorkspace::backUpReplacedProject(const QString &fileName)
{
    // Only a save onto the file that a new project replaces makes a backup; clearing
    // m_backUpBeforeSaving afterwards keeps later saves from backing up the project's own file
    // again.
    if (m_backUpBeforeSaving.isEmpty() || !isSameFile(fileName, m_backUpBeforeSaving))
        return true;
    QString error;
    if (backUpFile(fileName, &error).isEmpty()) {
        Prompt::current().warning(m_dialogParent, tr("警告"),
            tr("无法备份原有的工程文件 %1，工程未保存：\n%2")
                .arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    m_backUpBeforeSaving.clear();
    return true;
}

void ZafWorkspace::setCurrentFile(const QString &fileName)
{
    // Canonical, hence empty when fileName does not exist; the label shows it after six spaces.
    projectFile = QFileInfo(fileName).canonicalFilePath();
    emit projectLabelChanged(QStringLiteral("      ") + projectFile);
}

void ZafWorkspace::open()
{
    const QString fileName
        = askForFile(m_dialogParent, tr("打开工程文件"), QStringLiteral("*.prozaf"));
    if (!fileName.isEmpty())
        loadFile(fileName);
}

bool ZafWorkspace::loadFile(const QString &fileName)
{
    QByteArray document;
    QString readError;
    // A read failure returns before anything is cleared, so the open project stays.
    if (!readWholeFile(fileName, &document, &readError)) {
        Prompt::current().warning(m_dialogParent, tr("提示"),
            tr("工程未能打开。") + QLatin1Char('\n')
                + tr("打开工程 %1:\n%2.").arg(QDir::toNativeSeparators(fileName), readError));
        return false;
    }
    // Parsed from the bytes already read, so the digest remembered below matches exactly what was
    // parsed.
    QBuffer file(&document);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    dropUnsavedPictures();
    // Stored as given, not canonicalised as setCurrentFile would do.
    projectFile = fileName;
    emit projectLabelChanged(QStringLiteral("      ") + fileName);
    clearFontImages();
    projectPath = QFileInfo(fileName).absolutePath();
    imagePath = projectPath + QStringLiteral("/images");

    // readZafProject makes each font image's scene through createScene and fills fontImages; on
    // damage it keeps what was read before it.
    const ZafProjectError error = readZafProject(
        &file, projectPath,
        [this](int number, int encryptionKey, int filter, const QFileInfo &picture) {
            return createScene(number, encryptionKey, filter, picture);
        },
        &fontImages);
    // The picture store starts from the pictures the loaded font images use.
    m_pictures.reset(imagePath, usedPictures());
    // A loaded project replaces no other file, so its first save makes no backup.
    m_backUpBeforeSaving.clear();
    rememberFileContent(document);
    emit tableChanged();
    if (!fontImages.empty())
        addScene(fontImages.begin()->first);
    // A later save would throw away what could not be read, so the user must know.
    if (!error.sound) {
        Prompt::current().warning(m_dialogParent, tr("提示"),
            tr("工程文件 %1 在第%2行第%3列损坏：%4\n只载入了损坏处之前的内容。")
                .arg(QDir::toNativeSeparators(fileName))
                .arg(error.line)
                .arg(error.column)
                .arg(error.text));
    }
    reportDefaults(
        fileName, checkZafDocument(document), error.sound ? 0 : error.line, error.column);
    if (const QStringList missing = missingFontPictures(fontImages); !missing.isEmpty())
        Prompt::current().warning(m_dialogParent, tr("提示"),
            tr("工程文件 %1 中的这些图片找不到，原来的位置和工程的 images 文件夹里都没有：\n%2\n"
               "这些字库图片显示为空白；请把图片放回原处或放进 images 文件夹，再重新打开工程。")
                .arg(QDir::toNativeSeparators(fileName),
                    QDir::toNativeSeparators(missing.join(QLatin1Char('\n')))));
    // Emitted even after damage or missing pictures: the project is now what was loaded.
    emit inStepWithFile();
    return true;
}

void ZafWorkspace::reportDefaults(
    const QString &fileName, ReadProblems problems, qint64 breakLine, qint64 breakColumn)
{
    // An empty result after the break filter shows no message.
    problems = problemsBefore(problems, breakLine, breakColumn);
    if (problems.isEmpty())
        return;
    Prompt::current().warning(m_dialogParent, tr("提示"),
        tr("工程文件 %1 中有些内容未能照原样载入：\n%2\n其余内容已载入；保存会写下现在载入的样子。")
            .arg(QDir::toNativeSeparators(fileName), problemLines(problems)));
}
