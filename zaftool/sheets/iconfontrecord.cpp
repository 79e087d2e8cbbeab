/*
 * Turns an icon sheet into a new font image record of a project in two stages.
 * prepareIconFontImage works only in memory: it checks the image count and the font number range,
 * runs the sheet through the same conversion as a picture the user adds, and picks a picture path
 * that clashes with no file and no font image. The caller then stores the picture, and
 * addPreparedIconFontImage builds the record from that stored file and the sheet's characters,
 * inserting it under the prepared number. picturesOf gives the prepare step its view of the
 * records; its inUse holds them by reference.
 */
#include "iconfontrecord.h"

#include "shapeplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("IconSheet", text);
}

// N.jpg as every picture of font N is named, or N-2.jpg, N-3.jpg … when a font image or a
// file of the user's already has that name: neither is ever replaced.
QString freePicturePath(const ProjectPictures &project, const GlyphFolders &folders, int number)
{
    // For number 12 this tries 12.jpg, then 12-2.jpg, 12-3.jpg and so on until one is free.
    for (int copy = 1;; ++copy) {
        const QString name = copy == 1 ? QStringLiteral("%1.jpg").arg(number)
                                       : QStringLiteral("%1-%2.jpg").arg(number).arg(copy);
        const QString path = folders.imagePath + QLatin1Char('/') + name;
        const QFileInfo file(path);
        // exists() follows links, so a dangling symlink reads as absent; isSymLink keeps that name
        // from being taken too.
        if (!file.exists() && !file.isSymLink() && !project.inUse(path))
            return path;
    }
}

} // namespace

PreparedIconFontImage prepareIconFontImage(
    const ProjectPictures &project, const GlyphFolders &folders, const IconSheet &sheet)
{
    PreparedIconFontImage prepared;
    if (project.count >= mostFontImages) {
        prepared.error
            = tr("工程已有%1张图片，ZAF文件最多容纳%2张").arg(project.count).arg(mostFontImages);
        return prepared;
    }
    // An empty project has highest -1, so its first font number is 0; once 65535 is used no later
    // number is given, even if lower ones are free.
    prepared.number = project.highest < 65535 ? project.highest + 1 : -1;
    if (prepared.number < 0) {
        prepared.error = tr("字体编号已用到65535");
        return prepared;
    }
    // The sheet enters the project as a picture the user adds: flattened and encoded
    // within the size limit.
    prepared.conversion = preparePictureConversion(sheet.picture);
    // The message of the first failing stage wins: the conversion failure, then the BMP step, then
    // the loop check.
    if (prepared.conversion.failure)
        prepared.error = prepared.conversion.failure->error;
    else if (!prepared.conversion.bmpError.isEmpty())
        prepared.error = prepared.conversion.bmpError;
    else if (!prepared.conversion.loop.ok)
        prepared.error = prepared.conversion.loop.error;
    // A path is sought only for a preparation with no error, so a refused one has an empty
    // picturePath.
    if (prepared.ok())
        prepared.picturePath = freePicturePath(project, folders, prepared.number);
    return prepared;
}

bool pictureInUse(const FontImageRecords &images, const QString &path)
{
    // Both sides are made absolute and cleaned, so "dir/../a.jpg" and "a.jpg" seen from the same
    // folder match.
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto &entry : images) {
        if (QDir::cleanPath(entry.second.file.absoluteFilePath()) == cleaned)
            return true;
    }
    return false;
}

ProjectPictures picturesOf(const FontImageRecords &images)
{
    ProjectPictures project;
    project.count = int(images.size());
    // The last key is taken as the highest font number.
    project.highest = images.empty() ? -1 : images.rbegin()->first;
    // The lambda holds `images` by reference: the ProjectPictures must not outlive those records.
    project.inUse = [&images](const QString &path) { return pictureInUse(images, path); };
    return project;
}

void addPreparedIconFontImage(
    FontImageRecords *images, const PreparedIconFontImage &prepared, const IconSheet &sheet)
{
    FontImageRecord image;
    image.number = prepared.number;
    image.file = QFileInfo(prepared.picturePath);
    // Read from the stored file, which is why the picture must be written before this call.
    image.pictureSize = fontPictureSize(prepared.picturePath);
    for (const IconCharacter &character : sheet.characters) {
        ShapeRecord box;
        box.pos = movedTo(QPointF(), QPointF(character.rect.topLeft()));
        box.width = character.rect.width();
        box.height = character.rect.height();
        // A 32 x 40 icon rectangle gives fields {key, 16, 20}: its key and the middle of its box.
        box.fields = { double(character.key), box.width / 2, box.height / 2 };
        // Prepending reverses the sheet's order, so the sheet's last icon ends up first in
        // `characters`.
        image.characters.prepend(box);
    }
    image.canvas = canvasFor(image.pictureSize, image.characters);
    (*images)[prepared.number] = std::move(image);
}
