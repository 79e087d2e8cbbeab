/*
 * Turns font-image records into what other code needs: the canvas size, the attributes an icon
 * font adds to shapes, the picture's size, and the per-character and per-image inputs of the
 * icon-font writer. Characters are read by stacking the records, so their positions are canvas
 * positions after any group transform.
 */
#include "fontimagerecord.h"

#include "shapestack.h"

#include <QImage>
#include <QImageReader>

QSizeF canvasFor(const QSize &pictureSize, const ShapeRecords &characters)
{
    // A 0 x 0 canvas is the scene's sign for "grow with the items".
    if (pictureSize.width() != 0 || pictureSize.height() != 0)
        return QSizeF(pictureSize);
    return grownCanvas(stackShapes(characters)).size();
}

const ShapeFields &characterAttributes()
{
    // The three fields are the key (asc) and the two coordinates of the rotation centre, in the
    // order of indexes 0, 1 and 2 that charactersOf reads.
    static const ShapeFields fields = { { QLatin1String("asc"), true },
        { QLatin1String("rc_x"), false }, { QLatin1String("rc_y"), false } };
    return fields;
}

QSize fontPictureSize(const QString &path)
{
    // No path gives 0 x 0, which canvasFor treats as a canvas that grows with the characters.
    if (path.isEmpty())
        return QSize(0, 0);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    // Some formats tell their size only by decoding.
    const QImage image(path);
    return image.size();
}

QVector<ZafChar> charactersOf(const FontImageRecord &image)
{
    QVector<ZafChar> chars;
    const ShapeStack stack = stackShapes(image.characters);
    for (const PlacedShape &placed : stack) {
        const ShapeRecord &shape = *placed.shape;
        // Group members and shapes that are not boxes are skipped; the rest stay topmost first, as
        // the stack orders them.
        if (placed.isMember() || !shape.isBox())
            continue;
        const QPointF position = canvasPosition(placed);
        ZafChar c;
        c.asc = int(shape.fields.value(0));
        c.x = position.x();
        c.y = position.y();
        c.width = shape.width;
        c.height = shape.height;
        c.rcX = shape.fields.value(1);
        c.rcY = shape.fields.value(2);
        chars.append(c);
    }
    return chars;
}

QVector<ZafFontInput> writerInputsOf(const FontImageRecords &images)
{
    QVector<ZafFontInput> inputs;
    inputs.reserve(int(images.size()));
    for (const auto &entry : images) {
        const FontImageRecord &image = entry.second;
        ZafFontInput input;
        input.number = image.number;
        input.encryptionKey = image.encryptionKey;
        input.filter = image.filter;
        input.file = image.file.absoluteFilePath();
        // Held all at once, the pictures would double the memory of a large generation.
        input.pictureInFile = true;
        input.chars = charactersOf(image);
        inputs.append(input);
    }
    return inputs;
}
