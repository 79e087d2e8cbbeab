/*
 * Initialises resources, then runs MainWindow through runProgram with zafCatalogue.
 */
#include "mainwindow.h"
#include "startup.h"
#include "zafresources.h"

int main(int argc, char **argv)
{
    initZafResources();
    return runProgram<zaftool::MainWindow>(argc, argv, zafCatalogue);
}
