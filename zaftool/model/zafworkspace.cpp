/*
 * Holds the open project: its folder and file paths, the font images keyed by number, at most one
 * withdrawn image, the bookkeeping of stored pictures, and a QUndoGroup that follows the shown
 * scene. Projects are created or replaced through prompts. Pictures come in through addPictures,
 * which converts them in parallel, stores and numbers them, and gives each a scene from
 * createScene. showScene ties the view, the active undo stack and the withdrawn image together.
 * getZAF runs the key, overlap and warning checks in order before building and writing the output.
 * Signals tell the window what changed.
 */
#include "zafworkspace.h"

#include "drawtypes.h"
#include "filebytes.h"
#include "folderdialogs.h"
#include "fontimagerecords.h"
#include "fontscene.h"
#include "glyphencoder.h"
#include "pictureconversions.h"
#include "character.h"
#include "picturenumber.h"
#include "zafcheck.h"
#include "prompt.h"
#include "validation.h"
#include "zaflog.h"

#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

// addPictures refuses a longer list outright, with a warning, and adds nothing.
constexpr int kMaxPicturesPerAdd = 255;

QString twoHexDigits(int value)
{
    // Only the low byte is kept, as two upper-case digits. For example, 32 gives "20", and 300
    // (0x12C) gives "2C".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Why the file name `fileName` gives no font number, naming the file.
QString namingProblem(const QString &fileName)
{
    // The message depends only on the first character. A name starting with a digit is reported as
    // too large, and any other name as not starting with a digit.
    const bool leadingDigit = !fileName.isEmpty() && fileName.at(0) >= QLatin1Char('0')
        && fileName.at(0) <= QLatin1Char('9');
    return leadingDigit ? ZafWorkspace::tr("%1：开头的数字大于65535").arg(fileName)
                        : ZafWorkspace::tr("%1：文件名不以数字开头").arg(fileName);
}

} // namespace

ZafWorkspace::ZafWorkspace(QObject *parent)
    : QObject(parent)
    , m_undoGroup(new QUndoGroup(this))
{
}

ZafWorkspace::~ZafWorkspace() = default;

bool ZafWorkspace::newpro()
{
    const QString path = askForFolder(m_dialogParent, tr("选择工程目录"));
    // A cancelled dialog keeps the open project as it was.
    return !path.isEmpty() && newProjectIn(path);
}

// The path is made absolute and cleaned first, so that the checks and the stored paths agree on
// one folder name.
bool ZafWorkspace::newProjectIn(const QString &path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(folder).isDir() && !madeFolder(folder))
        return false;
    const QString existing = folder + QStringLiteral("/lumo.prozaf");
    // An empty file is what a new project leaves before its first save: nothing to lose.
    const bool replacing = QFileInfo(existing).size() > 0;
    // Choice 0 opens the existing project and choice 1 replaces it. Any other answer, a cancelled
    // dialog included, changes nothing.
    if (replacing) {
        const int choice = Prompt::current().choose(m_dialogParent, tr("提示"),
            tr("目录 %1 中已有工程文件 %2。\n\n打开：打开这个工程。\n"
               "替换：新建一个空工程；第一次保存时替换这个工程文件，原文件先备份在它旁边。")
                .arg(QDir::toNativeSeparators(folder), QFileInfo(existing).fileName()),
            { tr("打开(&O)"), tr("替换(&R)"), tr("取消") });
        if (choice == 0)
            return loadFile(existing);
        if (choice != 1)
            return false;
    }
    // Copies stored by the work being dropped are removed before its font images go.
    dropUnsavedPictures();
    clearFontImages();
    emit tableChanged();
    emit propertiesCleared();
    loadProPath(folder);
    // Set after loadProPath, because loadProPath clears it.
    if (replacing)
        m_backUpBeforeSaving = existing;
    return true;
}

bool ZafWorkspace::madeFolder(const QString &folder)
{
    // Something that exists but is not a directory cannot hold a project, so the user is not asked
    // to create it.
    if (QFileInfo::exists(folder)) {
        Prompt::current().warning(m_dialogParent, tr("警告"),
            tr("%1 不是目录，不能在其中新建工程。").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const int choice = Prompt::current().choose(m_dialogParent, tr("提示"),
        tr("目录 %1 不存在。是否创建这个目录，在其中新建工程？")
            .arg(QDir::toNativeSeparators(folder)),
        { tr("创建(&C)"), tr("取消") });
    if (choice != 0)
        return false;
    if (!QDir().mkpath(folder)) {
        Prompt::current().warning(m_dialogParent, tr("警告"),
            tr("无法创建目录 %1。").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    return true;
}

void ZafWorkspace::loadProPath(const QString &path)
{
    // "/a/b" and "/a/b/" name the same folder; neither may turn into its parent.
    projectPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    imagePath = projectPath + QStringLiteral("/images");
    QDir().mkpath(imagePath);
    projectFile = projectPath + QStringLiteral("/lumo.prozaf");
    // The project starts with no used pictures, so nothing already in the images folder is counted
    // as the work's own.
    m_pictures.reset(imagePath, QStringList());
    m_backUpBeforeSaving.clear();

    // An existing project file is the user's work; only an explicit save replaces it.
    QFile file(projectFile);
    // An existing file is never opened here, so it is left untouched. A missing one is created
    // empty, which is the state a new project keeps until its first save.
    if (!file.exists() && !file.open(QIODevice::WriteOnly)) {
        Prompt::current().warning(m_dialogParent, tr("提示"),
            tr("未能创建工程 %1:\n%2.").arg(projectFile, file.errorString()));
        // Clearing the file name leaves the workspace without a project file, which the
        // inStepWithFile signal reports.
        projectFile.clear();
        emit inStepWithFile();
        return;
    }
    file.close();
    QByteArray content;
    QString error;
    // Cleared first, so that a failed read leaves no stale digest behind.
    m_fileDigest.clear();
    if (readWholeFile(projectFile, &content, &error))
        rememberFileContent(content);
    emit projectLabelChanged(QStringLiteral("      ") + projectFile);
    qCDebug(zafLog).noquote() << "path=" + projectPath;
    qCDebug(zafLog).noquote() << "file=" + projectFile;
    emit inStepWithFile();
}

void ZafWorkspace::btnAddPicClicked()
{
    // Without a project, one is asked for first. Cancelling that adds nothing.
    if (projectPath.isEmpty() && !newpro())
        return;
    openPic();
}

void ZafWorkspace::openPic()
{
    qCDebug(zafLog).noquote() << QStringLiteral("打开图片");
    const QStringList files = askForFiles(
        m_dialogParent, tr("请选择图片文件"), tr("图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"));
    if (!files.isEmpty())
        addPictures(files);
}

void ZafWorkspace::addDroppedPictures(const QStringList &files)
{
    if (files.isEmpty() || (projectPath.isEmpty() && !newpro()))
        return;
    addPictures(files);
}

void ZafWorkspace::addPictures(const QStringList &files)
{
    if (files.size() > kMaxPicturesPerAdd) {
        Prompt::current().warning(m_dialogParent, tr("警告"), tr("文件数量错误"));
        return;
    }
    qCDebug(zafLog).noquote() << QStringLiteral("打开了%1张图片").arg(files.size());
    int wrongFileCount = 0;
    QStringList undecodable;
    QStringList misnamed;
    const size_t before = fontImages.size();
    addPic(files, &wrongFileCount, false, &undecodable, &misnamed);
    emit tableChanged();
    // "Edited" is signalled only when the image count changed, so a batch that was wholly refused
    // leaves the project clean.
    if (fontImages.size() != before)
        emit edited();
    if (wrongFileCount > 0) {
        Prompt::current().warning(m_dialogParent, tr("图片命名错误"),
            QString::number(wrongFileCount) + tr("张图片因文件命名错误未打开") + QLatin1Char('\n')
                + misnamed.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                + tr("文件名须以数字开头：开头的数字（最多5位）是字体编号，不能大于65535，"
                     "也不能是已有的字体编号。例如：12.png、007 arrows.bmp。"));
    }
    if (!undecodable.isEmpty()) {
        Prompt::current().warning(m_dialogParent, tr("图片解码错误"),
            tr("%1张图片无法解码，未添加：\n%2")
                .arg(undecodable.size())
                .arg(undecodable.join(QLatin1Char('\n'))));
    }
    // Shows the lowest-numbered font image of the whole project, which is not necessarily one of
    // those just added.
    if (fontImages.empty())
        qCDebug(zafLog).noquote() << QStringLiteral("未选择图片");
    else
        addScene(fontImages.begin()->first);
}

void ZafWorkspace::addPic(const QStringList &files, int *wrongFileCount, bool isStdFont,
    QStringList *undecodable, QStringList *misnamed)
{
    const GlyphFolders folders = pictureFolders();
    // Converting is the long part: every core prepares pictures ahead, and they are stored
    // here one by one in list order, as if each were converted in its turn.
    QStringList toConvert;
    for (const QString &source : files) {
        // An empty entry marks a file that needs no conversion or has no usable number. This keeps
        // toConvert index-aligned with files, so entry i belongs to file i.
        const bool converted = pictureNumber(QFileInfo(source).fileName()) >= 0
            && pictureKind(source) == PictureKind::Converted;
        toConvert.append(converted ? source : QString());
    }
    PictureConversions conversions(toConvert, m_conversionThreads);
    m_adding = true;
    m_cancelAdding = false;
    for (int i = 0; i < files.size(); ++i) {
        const QString &source = files[i];
        const QString name = QFileInfo(source).fileName();
        // The window lets a click on cancel through here.
        emit progress(i, files.size(), name);
        if (m_cancelAdding)
            break;
        const int number = pictureNumber(name);
        if (number < 0) {
            ++*wrongFileCount;
            if (misnamed)
                misnamed->append(namingProblem(name));
            continue;
        }
        QString file = source;
        GlyphResult stored;
        if (toConvert[i].isEmpty()) {
            stored = checkFile(folders, &file);
        } else {
            // Polls every 40 ms and signals "waiting" in between, so the window stays responsive.
            // A cancel ends the wait and the loop.
            while (!conversions.waitFor(i, 40) && !m_cancelAdding)
                emit waiting();
            if (m_cancelAdding)
                break;
            stored = storeConversion(
                conversions.take(i), folders.temporaryBmp(), convertedPath(folders, source));
            if (stored.stored())
                file = stored.storedPath;
        }
        if (!stored.accepted())
            continue;
        // Recorded before the decode and duplicate checks, so a copy that ends up unused is still
        // removed on discard or by the next save.
        if (stored.stored())
            m_pictures.stored(stored.storedPath);
        // Adding what cannot be decoded would make an empty font image and a broken file.
        if (!stored.decoded()) {
            if (undecodable)
                undecodable->append(QDir::toNativeSeparators(source));
            continue;
        }
        qCDebug(zafLog).noquote() << QStringLiteral("复制图片后的文件：") + file;
        // A number already in the project is counted as a naming error. The picture may already
        // have been stored by then.
        if (fontImages.count(number)) {
            ++*wrongFileCount;
            if (misnamed)
                misnamed->append(tr("%1：字体编号%2已有图片").arg(name).arg(number));
            continue;
        }
        auto image = std::make_unique<FontImage>();
        image->number = number;
        image->isStdFont = isStdFont;
        image->file = QFileInfo(file);
        // The new scene gets key 1 and filter 32, the same values tableRow shows when an image has
        // no scene.
        image->scene = createScene(number, 1, 32, image->file);
        fontImages[number] = std::move(image);
    }
    m_adding = false;
    emit progress(files.size(), files.size(), QString());
}

FontScene *ZafWorkspace::createScene(
    int index, int encryptionKey, int filter, const QFileInfo &finfo)
{
    // Each scene gets its own undo stack, and that stack joins the group. Making a scene active is
    // therefore only a matter of setActiveStack.
    FontScene *scene = newFontScene(index, encryptionKey, filter, finfo);
    scene->setUndoStack(new QUndoStack);
    m_undoGroup->addStack(scene->undoStack());
    emit sceneCreated(scene);
    return scene;
}

void ZafWorkspace::addScene(int number)
{
    const auto it = fontImages.find(number);
    // An unknown number is ignored, and canvasSize keeps its old value.
    if (it == fontImages.end())
        return;
    FontScene *scene = it->second->scene;
    showScene(scene);
    canvasSize = scene->sceneRect().size().toSize();
}

void ZafWorkspace::showScene(FontScene *scene)
{
    loadBackground(scene);
    // The steps undone on a withdrawn font image can be redone only while nothing else is shown.
    if (!m_withdrawn || m_withdrawn->scene != scene)
        dropWithdrawn();
    // A null scene leaves the group with no active stack.
    m_undoGroup->setActiveStack(scene ? scene->undoStack() : nullptr);
    emit sceneShown(scene);
}

void ZafWorkspace::deleteFontImages(const QList<int> &numbers)
{
    // The view lets go of a scene before the scene is deleted.
    showScene(nullptr);
    // The set removes repeated numbers. Erasing a number the map lacks does nothing, so "edited"
    // is emitted only if something was actually removed.
    const std::set<int> unique(numbers.begin(), numbers.end());
    const size_t before = fontImages.size();
    // The pictures stay on disk until the project is saved without them.
    for (int number : unique)
        fontImages.erase(number);
    emit tableChanged();
    if (fontImages.size() != before)
        emit edited();
}

QList<FontScene *> ZafWorkspace::scenes() const
{
    QList<FontScene *> list;
    for (const auto &entry : fontImages)
        list.append(entry.second->scene);
    // The withdrawn image's scene comes last, after the images in ascending number.
    if (m_withdrawn)
        list.append(m_withdrawn->scene);
    return list;
}

void ZafWorkspace::withdrawFontImage(int number)
{
    const auto it = fontImages.find(number);
    if (it == fontImages.end())
        return;
    // The view lets go of the scene before it leaves.
    showScene(nullptr);
    m_withdrawn = std::move(it->second);
    fontImages.erase(it);
    emit tableChanged();
    // Set after showScene(nullptr), so that the withdrawn image's steps stay undoable and redoable
    // even though nothing is shown.
    m_undoGroup->setActiveStack(m_withdrawn->scene->undoStack());
}

void ZafWorkspace::restoreWithdrawn()
{
    if (!m_withdrawn)
        return;
    const int number = m_withdrawn->number;
    // Returns under its own number and replaces any image that now holds that number. addScene
    // then shows it; since m_withdrawn is empty by then, nothing is dropped.
    fontImages[number] = std::move(m_withdrawn);
    emit tableChanged();
    addScene(number);
}

void ZafWorkspace::dropWithdrawn()
{
    if (!m_withdrawn)
        return;
    // Its steps away from the file go with it, and stay unsaved.
    if (!m_withdrawn->scene->undoStack()->isClean())
        emit edited();
    m_withdrawn.reset();
}

FontImageRow ZafWorkspace::tableRow(const FontImage &image)
{
    FontImageRow row;
    row.number = QString::number(image.number);
    row.fileName = image.file.fileName();
    // Filter 32 shows as "20" and key 1 as "01" when the image has no scene.
    row.filter = twoHexDigits(image.scene ? image.scene->filter : 32);
    row.encryptionKey = twoHexDigits(image.scene ? image.scene->encryptionKey : 1);
    return row;
}

QVector<FontImageRow> ZafWorkspace::tableRows() const
{
    QVector<FontImageRow> rows;
    rows.reserve(int(fontImages.size()));
    for (const auto &entry : fontImages)
        rows.append(tableRow(*entry.second));
    return rows;
}

bool ZafWorkspace::checkAsc()
{
    const FontConflict conflict = findKeyConflict(fontImages);
    if (!conflict.isValid())
        return true;
    // Every shape carrying the clashing key is selected, not just the pair found, because after a
    // scan many characters can share key 0.
    showScene(conflict.fontImage->scene);
    // After a scan every key is 0: all the characters that share the key need one of their own.
    for (QGraphicsItem *item : conflict.fontImage->scene->items()) {
        const CharacterFields *fields = characterFields(item);
        if (item->type() == ShapeType && fields && fields->asc == conflict.key)
            item->setSelected(true);
    }
    Prompt::current().warning(m_dialogParent, conflict.title,
        conflict.text + QLatin1Char('\n')
            + tr("选中的字符键值相同。请为每个字符输入不同的键值：选中字符，在“键值(0x)"
                 "”栏输入两位十六进制数。"));
    return false;
}

bool ZafWorkspace::checkCollide()
{
    const FontConflict conflict = findOverlapConflict(fontImages);
    // The meaning is the reverse of checkAsc: true means an overlap was found, and getZAF stops on
    // it.
    if (!conflict.isValid())
        return false;
    showScene(conflict.fontImage->scene);
    Prompt::current().warning(m_dialogParent, conflict.title, conflict.text);
    return true;
}

QVector<ZafChar> ZafWorkspace::sceneChars(FontScene *scene)
{
    FontImageRecord image;
    // The records are wrapped in a FontImageRecord so that charactersOf can build the output
    // characters.
    image.characters = characterRecords(scene);
    return charactersOf(image);
}

QByteArray ZafWorkspace::getLut(FontScene *scene)
{
    return ::getLut(sceneChars(scene));
}

QVector<ZafFontInput> ZafWorkspace::writerInputs(const FontImageList &images)
{
    return writerInputsOf(recordsOf(images));
}

QString ZafWorkspace::defaultZafName() const
{
    // For example, a project file named "lumo.prozaf" gives "lumo.ZAF" in the project folder.
    // Without a project file the base name is "lumo".
    const QString base = projectFile.isEmpty() ? QStringLiteral("lumo")
                                               : QFileInfo(projectFile).completeBaseName();
    return QDir(projectPath).filePath(base + QStringLiteral(".ZAF"));
}

QString ZafWorkspace::writeOutput(const QByteArray &bytes)
{
    QString fileName = askForSaveName(
        m_dialogParent, tr("生成ZAF文件"), defaultZafName(), QStringLiteral("*.ZAF"));
    if (fileName.isEmpty())
        return QString();
    // The suffix is added only when there is none. For example, "out" becomes "out.ZAF", while
    // "out.bin" is kept as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".ZAF");
    QString error;
    if (!writeWholeFile(fileName, bytes, &error)) {
        Prompt::current().warning(m_dialogParent, tr("警告"),
            tr("无法写入文件 %1:\n%2.").arg(QDir::toNativeSeparators(fileName), error));
        return QString();
    }
    return fileName;
}

void ZafWorkspace::getZAF()
{
    if (fontImages.empty()) {
        Prompt::current().information(
            m_dialogParent, tr("提示"), tr("未选择图片") + QLatin1Char('\n') + noPictureHint());
        return;
    }
    // Key clashes are checked first. Only a project without them is checked for overlaps.
    if (!checkAsc() || checkCollide())
        return;
    if (m_warningsGate) {
        // Only picture headers are read here. The gate can stop the build once it has seen the
        // warnings; without a gate, warnings never stop it.
        const Findings warnings = warningsOf(
            checkZafProject(recordsOf(fontImages), projectFile, PictureReading::HeadersOnly));
        if (!warnings.isEmpty() && !m_warningsGate(warnings))
            return;
    }
    qCDebug(zafLog).noquote() << QStringLiteral("字体数量=") + QString::number(fontImages.size());

    const ZafResult result
        = buildZaf(writerInputs(fontImages), [this](int done, int total, const QString &file) {
              emit progress(done, total, QFileInfo(file).fileName());
          });
    // Closes the progress by reporting done equal to total, at twice the number of font images.
    emit progress(2 * int(fontImages.size()), 2 * int(fontImages.size()), QString());
    if (!result.ok()) {
        // The window names the picture with the system's separators.
        ZafRefusal shown = result.refusal;
        shown.file = QDir::toNativeSeparators(shown.file);
        Prompt::current().warning(m_dialogParent, tr("警告"), zafRefusalText(shown));
        return;
    }
    const QString written = writeOutput(result.bytes);
    if (!written.isEmpty()) {
        Prompt::current().information(m_dialogParent, tr("提示"),
            tr("ZAF文件生成完成！") + QLatin1Char('\n') + QDir::toNativeSeparators(written));
        emit zafWritten(written);
    }
}

QString ZafWorkspace::noPictureHint() const
{
    // The hint follows what is missing: first the project, then any picture, and otherwise a
    // selection in the table.
    if (projectPath.isEmpty())
        return tr("还没有打开工程：请先新建工程（新建）或打开工程（打开），再添加图片。");
    if (fontImages.empty())
        return tr("工程中还没有图片：请先添加图片。");
    return tr("请在左边的表格中点击一张图片。");
}

GlyphFolders ZafWorkspace::pictureFolders() const
{
    GlyphFolders folders = GlyphFolders::forProject(projectPath);
    // A picture in the folder belongs to the saved project, or to the one it replaced.
    folders.freshNames = true;
    return folders;
}

QStringList ZafWorkspace::usedPictures() const
{
    QStringList files;
    // Only the images in the map are listed. The withdrawn image's picture is reported separately,
    // by withdrawnPictures.
    for (const auto &entry : fontImages)
        files.append(entry.second->file.absoluteFilePath());
    return files;
}

QStringList ZafWorkspace::withdrawnPictures() const
{
    return m_withdrawn ? QStringList({ m_withdrawn->file.absoluteFilePath() }) : QStringList();
}

void ZafWorkspace::dropUnsavedPictures()
{
    m_pictures.discard();
}

void ZafWorkspace::clearFontImages()
{
    // The view lets go of the scenes before the images holding them are destroyed.
    showScene(nullptr);
    m_withdrawn.reset();
    fontImages.clear();
}
