#pragma once

#include "kpxbuilder.h"

#include <QString>

namespace kpxtool {

// What KPXTool remembers between runs: the folders its dialogs last showed, the two chosen
// files and the settings of the window.
struct KpxMemory
{
    QString touchFolder;
    QString variablesFolder;
    QString outputFolder;
    QString outputName;
    QString touchPath;
    QString variablesPath;
    bool touchIncluded = false;
    bool variablesIncluded = false;
    KpxSettings settings;

    // The user's KPXTool settings; the defaults of a first run where none are stored.
    static KpxMemory load();
    void save() const;
};

} // namespace kpxtool
