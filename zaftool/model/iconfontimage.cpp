#include "iconfontimage.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "character.h"
#include "glyphscene.h"
#include "standardfont.h"

IconFontImage addIconFontImage(FontImageList *images, const GlyphFolders &folders,
    const IconSheet &sheet, const FontSceneMaker &makeScene)
{
    IconFontImage added;
    const int number = nextFontNumber(*images);
    if (number < 0) {
        added.error = QCoreApplication::translate("IconSheet", "字体编号已用到65535");
        return added;
    }
    // The sheet enters the project as a picture the user adds: named by its number,
    // flattened and encoded within the size limit.
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("%1.png").arg(number));
    if (!folder.isValid() || !sheet.picture.save(source, "png")) {
        added.error = QCoreApplication::translate("IconSheet", "无法保存图片 %1").arg(source);
        return added;
    }
    const GlyphResult stored
        = convertPicture(source, folders.temporaryBmp(), convertedPath(folders, source));
    if (!stored.stored()) {
        added.error = stored.error;
        return added;
    }
    auto image = std::make_unique<FontImage>();
    image->number = number;
    image->file = QFileInfo(stored.storedPath);
    image->scene = makeScene(number, image->file);
    for (const IconCharacter &character : sheet.characters)
        addCharacter(image->scene, character.rect)->asc = character.key;
    (*images)[number] = std::move(image);
    added.number = number;
    return added;
}
