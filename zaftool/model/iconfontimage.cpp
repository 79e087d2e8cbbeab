/*
 * Adds a font image made from an icon sheet to a project. picturesOf summarises the list for the
 * preparation step: its count, its highest number, and a test for pictures already in use. The
 * preparation step picks the number and the picture path and converts the picture.
 * addIconFontImage then writes the picture and the intermediate BMP, and only when both succeed
 * does it put the image and its characters into the list.
 */
#include "iconfontimage.h"

#include <QDir>
#include <QFile>

#include "character.h"
#include "filebytes.h"
#include "filecommit.h"
#include "glyphscene.h"

namespace {

ProjectPictures picturesOf(const FontImageList &images)
{
    ProjectPictures project;
    project.count = int(images.size());
    // The map is ordered by font number, so its last entry holds the highest; -1 stands for a
    // project with no images.
    project.highest = images.empty() ? -1 : images.rbegin()->first;
    // The lambda holds a reference to the list, so the returned value must not outlive `images`.
    project.inUse = [&images](const QString &path) { return pictureInUse(images, path); };
    return project;
}

} // namespace

bool pictureInUse(const FontImageList &images, const QString &path)
{
    // Paths are compared after being made absolute and cleaned, so "a/./b.jpg" and "a/b.jpg"
    // match.
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto &entry : images) {
        if (QDir::cleanPath(entry.second->file.absoluteFilePath()) == cleaned)
            return true;
    }
    return false;
}

PreparedIconFontImage prepareIconFontImage(
    const FontImageList &images, const GlyphFolders &folders, const IconSheet &sheet)
{
    return prepareIconFontImage(picturesOf(images), folders, sheet);
}

void addPreparedIconFontImage(FontImageList *images, const PreparedIconFontImage &prepared,
    const IconSheet &sheet, const FontSceneMaker &makeScene)
{
    auto image = std::make_unique<FontImage>();
    image->number = prepared.number;
    image->file = QFileInfo(prepared.picturePath);
    // The scene comes from the caller's maker, so whoever supplies the maker can connect the scene
    // before it is used.
    image->scene = makeScene(prepared.number, image->file);
    // Each icon becomes a character at its rectangle on the sheet, keyed with the key the sheet
    // assigned.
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
    // writeNewFile refuses a path that already exists, so a picture already present is never
    // overwritten.
    if (!writeNewFile(prepared.picturePath, prepared.conversion.loop.jpeg, &added.error))
        return added;
    // The intermediate file of the last conversion, as after every added picture.
    if (!writeWholeFile(folders.temporaryBmp(), prepared.conversion.bmp, &added.error)) {
        // If the BMP cannot be written, the picture just written is removed, and the list stays
        // unchanged.
        QFile::remove(prepared.picturePath);
        return added;
    }
    addPreparedIconFontImage(images, prepared, sheet, makeScene);
    added.number = prepared.number;
    return added;
}
