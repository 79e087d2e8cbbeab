#pragma once

#include <QString>

// One sheet of the characters of the icon-font file `file`, read alone, written to
// `output` (a PNG). `font` is a position in the file (0 for the first font) and `key` a
// character key; -1 takes them all.
int renderZafFile(
    const QString &command, const QString &file, const QString &output, int font, int key);
