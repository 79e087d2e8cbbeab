#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The file the system picks for the installed family `family`, bold or regular, italic or
// upright (fontconfig's choice on Linux; on Windows a face of that family from its font
// folders, bold and italic as asked where it has them); an empty string when it finds
// none. Glyphs drawn from a file come out alike under every Qt.
QString installedFontFile(const QString &family, bool bold = false, bool italic = false);

// The bytes of that file; empty when there is none or it cannot be read.
QByteArray installedFontBytes(const QString &family, bool bold = false, bool italic = false);

// One face in an installed font file; `index` counts the faces of a collection.
struct InstalledFace
{
    QString file;
    int index = 0;
};

// Every installed face of family `family` and style `style` (as the fonts name them): one
// design may be installed in more than one format, each numbering its glyphs its own way.
QVector<InstalledFace> installedFaces(const QString &family, const QString &style);
