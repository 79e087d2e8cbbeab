#include "iconfontimage.h"

#include "shapeplacement.h"

#include <QCoreApplication>
#include <QDir>

#include "character.h"
#include "filebytes.h"
#include "filecommit.h"
#include "glyphscene.h"
#include "standardfont.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

// N.jpg as every picture of font N is named, or N-2.jpg, N-3.jpg … when a font image or a
// file of the user's already has that name: neither is ever replaced.
template <typename Images>
QString freePicturePath(const Images &images, const GlyphFolders &folders, int number)
{
    for (int copy = 1;; ++copy) {
        const QString name = copy == 1 ? QStringLiteral("%1.jpg").arg(number)
                                       : QStringLiteral("%1-%2.jpg").arg(number).arg(copy);
        const QString path = folders.imagePath + QLatin1Char('/') + name;
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink() && !pictureInUse(images, path))
            return path;
    }
}

} // namespace

namespace {

const QFileInfo &pictureOf(const std::unique_ptr<FontImage> &image)
{
    return image->file;
}

const QFileInfo &pictureOf(const FontImageRecord &image)
{
    return image.file;
}

template <typename Images> bool usesPicture(const Images &images, const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto &entry : images) {
        if (QDir::cleanPath(pictureOf(entry.second).absoluteFilePath()) == cleaned)
            return true;
    }
    return false;
}

template <typename Images>
PreparedIconFontImage prepare(
    const Images &images, const GlyphFolders &folders, const IconSheet &sheet)
{
    PreparedIconFontImage prepared;
    if (int(images.size()) >= mostFontImages) {
        prepared.error
            = tr("工程已有%1张图片，ZAF文件最多容纳%2张").arg(images.size()).arg(mostFontImages);
        return prepared;
    }
    const int highest = images.empty() ? -1 : images.rbegin()->first;
    prepared.number = highest < 65535 ? highest + 1 : -1;
    if (prepared.number < 0) {
        prepared.error = tr("字体编号已用到65535");
        return prepared;
    }
    // The sheet enters the project as a picture the user adds: flattened and encoded
    // within the size limit.
    prepared.conversion = preparePictureConversion(sheet.picture);
    if (prepared.conversion.failure)
        prepared.error = prepared.conversion.failure->error;
    else if (!prepared.conversion.bmpError.isEmpty())
        prepared.error = prepared.conversion.bmpError;
    else if (!prepared.conversion.loop.ok)
        prepared.error = prepared.conversion.loop.error;
    if (prepared.ok())
        prepared.picturePath = freePicturePath(images, folders, prepared.number);
    return prepared;
}

} // namespace

bool pictureInUse(const FontImageList &images, const QString &path)
{
    return usesPicture(images, path);
}

bool pictureInUse(const FontImageRecords &images, const QString &path)
{
    return usesPicture(images, path);
}

PreparedIconFontImage prepareIconFontImage(
    const FontImageList &images, const GlyphFolders &folders, const IconSheet &sheet)
{
    return prepare(images, folders, sheet);
}

PreparedIconFontImage prepareIconFontImage(
    const FontImageRecords &images, const GlyphFolders &folders, const IconSheet &sheet)
{
    return prepare(images, folders, sheet);
}

void addPreparedIconFontImage(
    FontImageRecords *images, const PreparedIconFontImage &prepared, const IconSheet &sheet)
{
    FontImageRecord image;
    image.number = prepared.number;
    image.file = QFileInfo(prepared.picturePath);
    image.pictureSize = fontPictureSize(prepared.picturePath);
    // Each character is drawn on top of those before it.
    for (const IconCharacter &character : sheet.characters) {
        ShapeRecord box;
        box.pos = movedTo(QPointF(), QPointF(character.rect.topLeft()));
        box.width = character.rect.width();
        box.height = character.rect.height();
        box.fields = { double(character.key), box.width / 2, box.height / 2 };
        image.characters.prepend(box);
    }
    image.canvas = canvasFor(image.pictureSize, image.characters);
    (*images)[prepared.number] = std::move(image);
}

void addPreparedIconFontImage(FontImageList *images, const PreparedIconFontImage &prepared,
    const IconSheet &sheet, const FontSceneMaker &makeScene)
{
    auto image = std::make_unique<FontImage>();
    image->number = prepared.number;
    image->file = QFileInfo(prepared.picturePath);
    image->scene = makeScene(prepared.number, image->file);
    for (const IconCharacter &character : sheet.characters)
        addCharacter(image->scene, character.rect)->asc = character.key;
    (*images)[prepared.number] = std::move(image);
}

IconFontImage addIconFontImage(FontImageList *images, const GlyphFolders &folders,
    const IconSheet &sheet, const FontSceneMaker &makeScene)
{
    IconFontImage added;
    const PreparedIconFontImage prepared = prepareIconFontImage(*images, folders, sheet);
    added.error = prepared.error;
    if (!prepared.ok())
        return added;
    if (!writeNewFile(prepared.picturePath, prepared.conversion.loop.jpeg, &added.error))
        return added;
    // The intermediate file of the last conversion, as after every added picture.
    if (!writeWholeFile(folders.temporaryBmp(), prepared.conversion.bmp, &added.error)) {
        QFile::remove(prepared.picturePath);
        return added;
    }
    addPreparedIconFontImage(images, prepared, sheet, makeScene);
    added.number = prepared.number;
    return added;
}
