#pragma once

// One program's windows for the tests that every program must pass; the build compiles
// those tests once per program (LUMO_PROGRAM_ZAF, _TOUCH or _KPX), since the three main
// windows share their class name.

#include "mainwindow.h"
#include "startup.h"
#include "title.h"
#include "titlebar.h"

#include <QLabel>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#if defined(LUMO_PROGRAM_ZAF)
#include "character.h"
#include "dlgnewpro.h"
#include "fontscene.h"
#include "frmpropertyedit.h"
#include "zafresources.h"
#elif defined(LUMO_PROGRAM_TOUCH)
#include "dlgnewpro.h"
#include "dlgpreview.h"
#include "dlgprorecord.h"
#include "frmpicselect.h"
#include "touchresources.h"
#elif defined(LUMO_PROGRAM_KPX)
#include "kpxresources.h"
#endif

#if defined(LUMO_PROGRAM_ZAF)
using namespace zaftool;
#elif defined(LUMO_PROGRAM_TOUCH)
using namespace touchtool;
#elif defined(LUMO_PROGRAM_KPX)
using namespace kpxtool;
#endif

namespace program {

#if defined(LUMO_PROGRAM_ZAF)
const char name[] = "ZAFTool";
const bool startsMaximised = true;
inline const CatalogueRule &catalogue()
{
    return zafCatalogue;
}
inline void initResources()
{
    initZafResources();
}
#elif defined(LUMO_PROGRAM_TOUCH)
const char name[] = "TouchTool";
const bool startsMaximised = false;
inline const CatalogueRule &catalogue()
{
    return touchCatalogue;
}
inline void initResources()
{
    initTouchResources();
}
#elif defined(LUMO_PROGRAM_KPX)
const char name[] = "KPXTool";
const bool startsMaximised = false;
inline const CatalogueRule &catalogue()
{
    return kpxCatalogue;
}
inline void initResources()
{
    initKpxResources();
}
#endif

// The program's main window as the user sees it: the top-level widget, its title area and
// a spot of the title to grab.
struct Window
{
    Window()
    {
#if defined(LUMO_PROGRAM_ZAF)
        main.reset(new MainWindow(nullptr, false));
        top = main.get();
        title = main->titleBar;
        grab = main->labelTitle;
#elif defined(LUMO_PROGRAM_TOUCH)
        main.reset(new MainWindow);
        top = main->window();
        title = main->title;
        grab = main->title->titleLabel;
#elif defined(LUMO_PROGRAM_KPX)
        main.reset(new MainWindow);
        top = main.get();
        title = main->titleBar;
        grab = main->titleBar->titleLabel;
#endif
        top->show();
    }

    QPoint onTitle() const
    {
        return grab->mapTo(top, grab->rect().center());
    }

    std::unique_ptr<MainWindow> main;
    QWidget *top = nullptr;
    QWidget *title = nullptr;
    QWidget *grab = nullptr;
};

// Every window of the program beside the main window, made ready to show.
using Factory = std::function<QWidget *(QWidget *owner)>;
inline std::vector<std::pair<QString, Factory>> dialogs()
{
    std::vector<std::pair<QString, Factory>> list;
#if defined(LUMO_PROGRAM_ZAF)
    list.emplace_back(QStringLiteral("DlgNewPro"), [](QWidget *) { return new DlgNewPro; });
    list.emplace_back(QStringLiteral("FrmPropertyEdit"), [](QWidget *owner) {
        auto *scene = new FontScene(owner);
        auto *item = new Character(QRect(0, 0, 20, 10), false);
        scene->addItem(item);
        return new FrmPropertyEdit(item, scene);
    });
#elif defined(LUMO_PROGRAM_TOUCH)
    list.emplace_back(QStringLiteral("DlgNewPro"), [](QWidget *) { return new DlgNewPro; });
    list.emplace_back(QStringLiteral("DlgPreview"), [](QWidget *) { return new DlgPreview; });
    list.emplace_back(QStringLiteral("DlgProRecord"),
        [](QWidget *) { return new DlgProRecord(nullptr, QStringLiteral("no-record.txt")); });
    list.emplace_back(QStringLiteral("FrmPicSelect"), [](QWidget *) {
        static const PageMap pages;
        return new FrmPicSelect(pages, 1);
    });
#endif
    return list;
}

} // namespace program
