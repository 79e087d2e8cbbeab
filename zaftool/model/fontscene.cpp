#include "fontscene.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>

#include "character.h"
#include "drawtypes.h"
#include "fontimagerecord.h"
#include "picturelimit.h"

namespace {

SceneOptions fontSceneOptions()
{
    SceneOptions options;
    options.shapes = &characterShapes();
    options.rotationPointTool = true;
    options.doubleClickEditsShape = true;
    options.noun = ShapeNoun::Character;
    return options;
}

} // namespace

FontScene::FontScene(QObject *parent)
    : DrawScene(fontSceneOptions(), parent)
{
    // The rectangle tool grows its shape from a seed box off the origin, which leaves the
    // centre off the middle by the seed's offset; a drawn character has it in its middle.
    connect(this, &DrawScene::itemAdded, this, [](QGraphicsItem *item) {
        if (CharacterFields *fields = characterFields(item))
            fields->centreRotation();
    });
}

// Members go before the base scene does: the steps are deleted while the characters they
// refer to still exist.
FontScene::~FontScene() = default;

void FontScene::setUndoStack(QUndoStack *stack)
{
    m_undoStack.reset(stack);
}

void FontScene::setKeysShown(bool shown)
{
    if (shown == m_keysShown)
        return;
    m_keysShown = shown;
    update();
}

void FontScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    DrawScene::drawForeground(painter, rect);
    if (!m_keysShown)
        return;
    // Labels keep one size on the screen whatever the zoom.
    const QTransform toDevice = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    for (QGraphicsItem *item : items(rect)) {
        const CharacterFields *fields = characterFields(item);
        if (item->type() != ShapeType || !fields || !item->isVisible())
            continue;
        const QString text = keyLabel(fields->asc);
        const QRectF shape = toDevice.mapRect(item->sceneBoundingRect());
        const QRectF box(
            shape.topLeft(), QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height()));
        // Inside its character the label is repainted whenever the character is.
        painter->setClipRect(shape);
        painter->fillRect(box, QColor(255, 230, 0, 210));
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, text);
    }
    painter->restore();
}

QString keyLabel(int key)
{
    return QString::number(key, 16);
}

FontScene *newFontScene(int number, int encryptionKey, int filter, const QFileInfo &picture)
{
    auto *scene = new FontScene;
    const QSize size = fontPictureSize(picture.absoluteFilePath());
    scene->file = picture.absoluteFilePath();
    scene->number = number;
    scene->picWidth = size.width();
    scene->picHeight = size.height();
    scene->encryptionKey = encryptionKey;
    scene->filter = filter;
    scene->setSceneRect(0, 0, size.width(), size.height());
    scene->setToolBounds(size);
    scene->background = scene->addPixmap(QPixmap());
    scene->background->setPos(0, 0);
    return scene;
}

void loadBackground(FontScene *scene)
{
    if (!scene || !scene->background || !scene->background->pixmap().isNull()
        || scene->file.isEmpty())
        return;
    // A picture put in the project's place since it was added may claim more pixels than
    // memory holds; it shows as a damaged one does.
    if (!pictureSizeProblem(scene->file, QSize(scene->picWidth, scene->picHeight)).isEmpty())
        return;
    scene->background->setPixmap(QPixmap(scene->file));
}
