#pragma once

#include "drawscene.h"

#include <memory>

#include <QString>

class QFileInfo;
class QGraphicsPixmapItem;
class QUndoStack;

// The scene of one font image: its picture as the background item, the characters on
// it, and the picture's settings in the icon-font file.
class FontScene : public DrawScene
{
    Q_OBJECT

public:
    explicit FontScene(QObject *parent = nullptr);
    ~FontScene() override;

    QString file; // the font image's picture
    int number = 0; // font number
    int picWidth = 0; // picture size in pixels
    int picHeight = 0;
    int encryptionKey = 1; // scrambles the picture's Huffman tables; 0 off
    int filter = 32; // background filter strength
    QGraphicsPixmapItem *background = nullptr;

    // Whether each character's key is drawn over it as a small hex label. The labels are
    // painted, not items: the scene's items and the project file stay as they are.
    void setKeysShown(bool shown);
    bool keysShown() const { return m_keysShown; }

    // The steps done on this font image, for undo: given by the workspace that edits the
    // project, null elsewhere. The scene owns it and lets it go before the characters its
    // steps refer to.
    void setUndoStack(QUndoStack *stack);
    QUndoStack *undoStack() const { return m_undoStack.get(); }

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    bool m_keysShown = false;
    std::unique_ptr<QUndoStack> m_undoStack;
};

// The label of a character's key: lower-case hex without leading zeros, as the panel shows it.
QString keyLabel(int key);

// A new scene for font image `number` showing `picture`; the caller owns it. The scene
// takes its size from the picture's header; the picture itself is decoded only when the
// scene is first shown (loadBackground), so that a large project opens quickly and keeps
// only the pictures looked at in memory. A missing picture gives a 0 x 0 scene.
FontScene *newFontScene(int number, int encryptionKey, int filter, const QFileInfo &picture);

// Decodes the scene's picture into its background item unless that has been done.
void loadBackground(FontScene *scene);
