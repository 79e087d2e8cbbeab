/*
 * Registers the built-in resources, then runs the touch tool's main window.
 */
#include "mainwindow.h"
#include "startup.h"
#include "touchresources.h"

int main(int argc, char **argv)
{
    initTouchResources();
    return runProgram<touchtool::MainWindow>(argc, argv, touchCatalogue);
}
