#pragma once

#include <QString>

// One picture per page of the touch configuration file `file` into the folder `outputDir`:
// the page picture from `pagesDir` with the page's areas drawn on it.
int renderTouchFile(
    const QString &command, const QString &file, const QString &pagesDir, const QString &outputDir);
