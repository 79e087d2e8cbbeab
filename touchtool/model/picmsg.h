#pragma once

#include <map>
#include <memory>

#include <QFileInfo>
#include <QList>
#include <QString>

#include "drawingfwd.h"

class PageScene;

// One page of a touch project: its number, its picture and the scene of its touch areas.
// The page owns its scene: deleting the page deletes the scene and its areas.
class PicMsg
{
public:
    PicMsg(int number, const QFileInfo &file, std::unique_ptr<PageScene> scene);
    PicMsg(const PicMsg &) = delete;
    PicMsg &operator=(const PicMsg &) = delete;
    ~PicMsg();

    int number; // page number 0..65535, also the key in the page map
    QFileInfo file; // the page picture; after copying, the copy in the images folder
    // The picture as the project file named it when it was read; empty for a page added
    // since. Saving keeps that name, and its form, relative or absolute.
    QString storedFile;
    const std::unique_ptr<PageScene> scene;
};

// Page number -> page, ascending. The map owns the pages.
using PageMap = std::map<int, std::unique_ptr<PicMsg>>;

// Page `number` of `pages`; null when there is none.
PicMsg *findPage(const PageMap &pages, int number);
// The numbers of `pages`, ascending.
QList<int> pageNumbers(const PageMap &pages);
