// The start-up tool's picture for the guide: KPXTOOL_SHOTS OUTPUT_FOLDER
#include "kpxresources.h"
#include "mainwindow.h"
#include "shotsupport.h"

using namespace kpxtool;

int main(int argc, char **argv)
{
    // The folders given are this program's, not a project for the window to open.
    int programOnly = 1;
    QApplication application(programOnly, argv);
    if (argc < 2)
        return 2;
    initShellResources();
    NoPrompt prompt;
    useScratchSettings();
    initKpxResources();
    MainWindow window;
    // The offscreen screen is smaller than the window, which shrinks to fit it; the guide
    // shows the window at its own size.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return shoot(&window, QSize(1000, 620), QString::fromLocal8Bit(argv[1]),
               QStringLiteral("kpxtool-main.png"))
        ? 0
        : 1;
}
