/*
 * Registers the resources, then runs the program with MainWindow and kpxCatalogue.
 */
#include "kpxresources.h"
#include "mainwindow.h"
#include "startup.h"

int main(int argc, char **argv)
{
    initKpxResources();
    return runProgram<kpxtool::MainWindow>(argc, argv, kpxCatalogue);
}
