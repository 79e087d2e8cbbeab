#pragma once

#include "graphicsrectitem.h"
#include "pagescene.h"
#include "toucharea.h"
#include "picmsg.h"
#include "scriptedprompt.h"
#include "testfiles.h"

#include <memory>

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QtTest>

// Writes a plain picture of `size` at `path`.
inline void writePicture(const QString &path, const QSize &size = QSize(48, 32))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QVERIFY2(image.save(path), qPrintable(path));
}

// A touch area at `pos` of `size`, added on top of `scene`.
inline GraphicsRectItem *addArea(PageScene *scene, const QPointF &pos, const QSizeF &size,
    int picNum = -1, int pressedPage = -1, int command = -1)
{
    auto *area = new TouchArea(QRect(0, 0, 1, 1), false);
    area->setWidth(size.width());
    area->setHeight(size.height());
    area->setPos(pos);
    touchFields(area)->picNum = picNum;
    touchFields(area)->pressedPage = pressedPage;
    touchFields(area)->command = command;
    scene->addItem(area);
    return area;
}

// Page `number` of `pages`, made for `picture` with a scene of its own.
inline PicMsg *addPage(PageMap *pages, int number, const QFileInfo &picture)
{
    auto page = std::make_unique<PicMsg>(number, picture, std::make_unique<PageScene>(picture));
    PicMsg *added = page.get();
    (*pages)[number] = std::move(page);
    return added;
}

// The answer to the list of warnings before generating: generate anyway.
inline QVariant generateAnyway()
{
    return QVariant::fromValue(FormScript([](QDialog *) { return true; }));
}
