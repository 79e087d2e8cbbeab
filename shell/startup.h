#pragma once

#include <QApplication>
#include <QScopedPointer>
#include <QString>
#include <QTranslator>

#include "toolkitlanguage.h"

// Which compiled catalogue a program carries and the language setting that loads it.
struct CatalogueRule
{
    QString resource;
    int loadWhen;
};

// "<application directory>/config.ini": the only settings file the programs read.
QString configPath();

// Key `en` of section `language` in the INI file at `iniPath` as a decimal integer;
// 0 when the file, the key or a valid number is missing.
int languageSetting(const QString &iniPath);

// Loads the rule's catalogue into `translator` when `language` meets its condition.
// Returns whether a catalogue was loaded; a failed load leaves the translator empty.
bool loadCatalogue(QTranslator *translator, int language, const CatalogueRule &rule);

// Whether a program with this catalogue shows Chinese, its catalogue `loaded` or not: the
// catalogue's own language when loaded, the other one when not.
bool showsChinese(const CatalogueRule &rule, bool loaded);

// Sharp on high-density screens: scaling by the screen's factor and pictures in double
// density. Must run before the application object exists.
void enableHighDpi();

// The project named on the command line: the first of `arguments` (the program's own name
// first, as QCoreApplication::arguments()) that ends in `suffix`, or that names something
// other than a regular file (a folder, a FIFO, a device), so that the window can say why it
// cannot be opened; empty when there is none.
QString fileArgument(const QStringList &arguments, const QString &suffix);
QString fileArgument(const QString &suffix);

// Registers the title images shared by the three programs (they live in a static library).
void initShellResources();

// The start-up routine shared by the three programs: application, language from
// config.ini, translator installed before the window exists, window, event loop.
template <class Window> int runProgram(int argc, char **argv, const CatalogueRule &catalogue)
{
    enableHighDpi();
    QScopedPointer<QApplication> app(new QApplication(argc, argv));
    initShellResources();
    QScopedPointer<QTranslator> translator(new QTranslator);
    const bool loaded = loadCatalogue(translator.data(), languageSetting(configPath()), catalogue);
    app->installTranslator(translator.data());
    setToolkitChinese(showsChinese(catalogue, loaded));

    QScopedPointer<Window> window(new Window);
    window->show();
    const int result = app->exec();

    window.reset();
    translator.reset();
    app.reset();
    return result;
}
