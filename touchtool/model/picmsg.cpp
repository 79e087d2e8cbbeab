/*
 * Holds one page's number, picture and owned scene, and looks pages up in the number-ordered map
 * that owns them.
 */
#include "picmsg.h"

#include "pagescene.h"

PicMsg::PicMsg(int number, const QFileInfo &file, std::unique_ptr<PageScene> scene)
    : number(number)
    , file(file)
    , scene(std::move(scene))
{
}

PicMsg::~PicMsg() = default;

PicMsg *findPage(const PageMap &pages, int number)
{
    const auto it = pages.find(number);
    // A missing number gives null rather than inserting an entry.
    return it == pages.end() ? nullptr : it->second.get();
}

QList<int> pageNumbers(const PageMap &pages)
{
    QList<int> numbers;
    for (const auto &entry : pages)
        numbers.append(entry.first);
    return numbers;
}
