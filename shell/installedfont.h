#pragma once

#include <QString>

// The file fontconfig picks for the installed family `family`, bold or regular, italic or
// upright; an empty string when it finds none. Glyphs drawn from a file come out alike
// under every Qt.
QString installedFontFile(const QString &family, bool bold = false, bool italic = false);
