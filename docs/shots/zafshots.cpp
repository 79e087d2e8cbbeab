// The icon-font tool's pictures for the guide: ZAFTOOL_SHOTS OUTPUT_FOLDER EXAMPLES_FOLDER
#include <QAction>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QTableWidget>

#include "character.h"
#include "dlgiconfont.h"
#include "dlgnewpro.h"
#include "fontscene.h"
#include "drawscene.h"
#include "frmpropertyedit.h"
#include "graphicsrectitem.h"
#include "mainwindow.h"
#include "shotsupport.h"
#include "zafresources.h"
#include "zafworkspace.h"

using namespace zaftool;

int main(int argc, char **argv)
{
    // The folders given are this program's, not a project for the window to open.
    int programOnly = 1;
    QApplication application(programOnly, argv);
    if (argc != 3)
        return 2;
    initShellResources();
    NoPrompt prompt;
    useScratchSettings();
    initZafResources();
    const QString out = QString::fromLocal8Bit(argv[1]);
    MainWindow window(nullptr, false);
    window.showNormal();
    window.workspace()->loadFile(
        QString::fromLocal8Bit(argv[2]) + QStringLiteral("/zaf/lumo.prozaf"));
    GraphicsRectItem *character = nullptr;
    for (QGraphicsItem *item : window.currentScene()->items())
        if ((character = dynamic_cast<GraphicsRectItem *>(item))
            && characterFields(character)->asc == 0x32)
            break;
    if (character)
        character->setSelected(true);
    window.actionZoomIn->trigger();
    window.actionZoomIn->trigger();
    bool ok = shoot(&window, QSize(1440, 820), out, QStringLiteral("zaftool-main.png"));
    if (character) {
        auto *editor = new FrmPropertyEdit(character, window.currentScene(), &window);
        ok = shoot(editor, editor->sizeHint(), out, QStringLiteral("zaftool-editor.png")) && ok;
        editor->close();
    }
    // The start-up question with two projects of an imagined user in its recent list.
    DlgNewPro startUp(nullptr,
        { QStringLiteral("/home/me/panel/icons/lumo.prozaf"),
            QStringLiteral("/home/me/panel/arrows/arrows.prozaf") });
    ok = shoot(&startUp, startUp.sizeHint(), out, QStringLiteral("zaftool-startup.png")) && ok;
    startUp.close();

    // The add-icon-font form filled for the Font Awesome sheet of the icon-font example,
    // and the example open with that sheet shown.
    DlgIconFont form(&window);
    form.editFontFile->setText(
        QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"));
    form.editCodePoints->setText(QStringLiteral("0xF000-0xF00E, 0xF015"));
    form.editKeyStart->setText(QStringLiteral("41"));
    ok = shoot(&form, form.sizeHint(), out, QStringLiteral("zaftool-iconfont-form.png")) && ok;
    form.close();
    window.workspace()->loadFile(
        QString::fromLocal8Bit(argv[2]) + QStringLiteral("/iconfont/lumo.prozaf"));
    ok = shoot(&window, QSize(1440, 820), out, QStringLiteral("zaftool-iconfont.png")) && ok;
    QApplication::processEvents();
    return ok ? 0 : 1;
}
