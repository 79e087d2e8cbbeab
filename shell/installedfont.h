#pragma once

#include <QByteArray>
#include <QString>

// The file fontconfig picks for the installed family `family`, bold or regular, italic or
// upright; an empty string when it finds none. Glyphs drawn from a file come out alike
// under every Qt.
QString installedFontFile(const QString &family, bool bold = false, bool italic = false);

// The bytes of that file; empty when there is none or it cannot be read.
QByteArray installedFontBytes(const QString &family, bool bold = false, bool italic = false);
