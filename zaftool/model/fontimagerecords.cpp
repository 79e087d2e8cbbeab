/*
 * Turns font images into plain record values. recordOf copies an image's own fields and reads the
 * picture size, key, filter, canvas and characters from its scene. recordsOf does this for a whole
 * list, under the same font numbers.
 */
#include "fontimagerecords.h"

#include "character.h"
#include "fontscene.h"
#include "itemrecord.h"

QVector<double> characterAttributeValues(const QGraphicsItem *item)
{
    const CharacterFields *fields = characterFields(item);
    // An item without character fields gives three zeros, so the vector has the same length as for
    // a character.
    if (!fields)
        return { 0, 0, 0 };
    return { double(fields->asc), fields->rc_x, fields->rc_y };
}

ShapeRecords characterRecords(const FontScene *scene)
{
    return sceneRecords(scene, characterAttributeValues);
}

FontImageRecord recordOf(const FontImage &image)
{
    // The image must have a scene, because the picture size, key, filter, characters and canvas
    // are all read from it.
    const FontScene *scene = image.scene;
    FontImageRecord record;
    record.number = image.number;
    record.isStdFont = image.isStdFont;
    record.file = image.file;
    record.storedFile = image.storedFile;
    record.font = image.font;
    record.pictureSize = QSize(scene->picWidth, scene->picHeight);
    record.encryptionKey = scene->encryptionKey;
    record.filter = scene->filter;
    record.characters = characterRecords(scene);
    record.canvas = scene->sceneRect().size();
    return record;
}

FontImageRecords recordsOf(const FontImageList &images)
{
    FontImageRecords records;
    for (const auto &entry : images)
        records.emplace(entry.first, recordOf(*entry.second));
    return records;
}
