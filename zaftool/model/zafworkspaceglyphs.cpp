// The commands of the icon-font workspace that make characters: scanning a picture and
// rendering a standard font.
#include "zafworkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "glyphencoder.h"
#include "iconfontimage.h"
#include "picturepath.h"
#include "glyphscanner.h"
#include "glyphscene.h"
#include "picturenumber.h"
#include "prompt.h"
#include "standardfont.h"
#include "zaflog.h"

// Does nothing for a null scene. The scan's own error is checked before the decoded flag, so a
// failure that gives a reason is shown with that reason, and only a silent failure gets the
// general load warning. The scene's rectangles are redrawn, and edited() emitted, only after both
// checks pass.
void ZafWorkspace::scanImage(FontScene *scene)
{
    if (!scene)
        return;
    const ScanResult result = scanPictureFile(scene->file);
    // A program installed without its scanner module says so instead of blaming the picture.
    if (!result.error.isEmpty()) {
        Prompt::current().warning(
            m_dialogParent, tr("错误！"), tr("图片未能扫描。") + QLatin1Char('\n') + result.error);
        return;
    }
    if (!result.decoded) {
        Prompt::current().warning(
            m_dialogParent, tr("错误！"), tr("扫描时加载图片失败！扫描的图片路径不能有中文！"));
        return;
    }
    reDrawRect(scene, result.rects);
    emit edited();
}

void ZafWorkspace::getStandardFont()
{
    // A project must exist first: newpro() is tried when no project path is set, and a false
    // result ends the command.
    if (projectPath.isEmpty() && !newpro())
        return;
    // An empty name from getFileName is taken to mean that no number is left in fontImages, so the
    // user is warned and nothing is made.
    const QString name = getFileName(fontImages);
    if (name.isEmpty()) {
        Prompt::current().warning(
            m_dialogParent, tr("提示"), tr("字体编号已用到65535，无法再添加标准字体"));
        return;
    }
    bool ok = false;
    const QFont font
        = Prompt::current().getFont(&ok, QFont(QStringLiteral("宋体")), m_dialogParent, QString());
    if (!ok)
        return;
    const QString path = unusedFilePath(imagePath + QLatin1Char('/') + name);
    if (!renderStandardFont(font, path))
        return;
    // The path is recorded only after renderStandardFont succeeded; on failure that method has
    // already removed the file.
    m_pictures.stored(path);
    QCoreApplication::processEvents();
    addFont(font, pictureNumber(name), path);
    emit tableChanged();
    emit edited();
    addScene(fontImages.begin()->first);
}

// The picture of a standard font, stored as the tool stores every picture. False when
// the user cancelled the colour or the picture could not be made; then nothing is left.
bool ZafWorkspace::renderStandardFont(const QFont &font, const QString &path)
{
    const QColor colour = Prompt::current().getColor(Qt::white, m_dialogParent, tr("选择字体颜色"));
    // Without a colour the characters would vanish into the black background.
    if (!colour.isValid())
        return false;
    QString error;
    // drawJpg writes the picture to path, and copyImg then stores it in the project's glyph
    // folders. Its result replaces both made and error, so a failed copy is reported with
    // copyImg's error, not drawJpg's.
    bool made = drawJpg(font, colour, path, &error);
    if (made) {
        QString file = path;
        const GlyphResult stored = copyImg(GlyphFolders::forProject(projectPath), &file);
        made = stored.stored();
        error = stored.error;
    }
    if (!made) {
        qCDebug(zafLog).noquote() << error;
        // Removes the partly made picture so a failure leaves no file at path. The error text goes
        // only to the debug log; the user sees a general message.
        QFile::remove(path);
        Prompt::current().warning(m_dialogParent, tr("提示"), tr("字体生成失败"));
        return false;
    }
    Prompt::current().information(m_dialogParent, tr("提示"), tr("字体生成成功"));
    return true;
}

// The new FontImage is built completely before fontImages is touched, so any old entry under key
// stays in place until the assignment. Its scene is made with the same createScene arguments that
// addIconSheet uses.
void ZafWorkspace::addFont(const QFont &font, int key, const QString &file)
{
    auto image = std::make_unique<FontImage>();
    image->number = key;
    image->isStdFont = true;
    image->file = QFileInfo(file);
    image->font = font;
    image->scene = createScene(key, 1, 32, image->file);
    stdFontAddRect(image->scene, font);
    // The view may still show the scene being replaced.
    if (fontImages.count(key))
        showScene(nullptr);
    // Assigning through the unique_ptr destroys the previous FontImage under key, which is why the
    // view was cleared of its scene first.
    fontImages[key] = std::move(image);
}

// Wraps ::makeIconSheet with a one-step progress report and the user's messages. A refused sheet
// is returned as it is after a warning, so callers must check ok() themselves. Characters the font
// lacks do not refuse the sheet; they are listed through codePointText in one information message.
IconSheet ZafWorkspace::makeIconSheet(const IconSheetRequest &request)
{
    emit progress(0, 1, tr("添加图标字体"));
    const IconSheet sheet = ::makeIconSheet(request);
    emit progress(1, 1, QString());
    if (!sheet.ok()) {
        Prompt::current().warning(m_dialogParent, tr("提示"), sheet.refusal);
        return sheet;
    }
    if (!sheet.missing.isEmpty()) {
        QStringList names;
        for (uint codePoint : sheet.missing)
            names.append(codePointText(codePoint));
        Prompt::current().information(m_dialogParent, tr("提示"),
            tr("字体中没有这些字符，已跳过：%1").arg(names.join(QLatin1String(", "))));
    }
    return sheet;
}

// Returns the new picture's number, or -1 when no project could be made or addIconFontImage gave a
// negative number. The picture's file is recorded in m_pictures only on success, read back from
// fontImages at that number.
int ZafWorkspace::addIconSheet(const IconSheet &sheet)
{
    if (projectPath.isEmpty() && !newpro())
        return -1;
    const IconFontImage added = addIconFontImage(
        &fontImages, pictureFolders(), sheet, [this](int number, const QFileInfo &picture) {
            return createScene(number, 1, 32, picture);
        });
    if (added.number < 0) {
        Prompt::current().warning(
            m_dialogParent, tr("提示"), tr("图标字体未能添加。") + QLatin1Char('\n') + added.error);
        return -1;
    }
    m_pictures.stored(fontImages.at(added.number)->file.absoluteFilePath());
    emit tableChanged();
    addScene(added.number);
    return added.number;
}
