#pragma once

#include <QStringList>
#include <QVector>

class QIODevice;

// The names one face of a font gives itself in its naming table: its families (the
// typographic one first, then the plain one) and styles, English before other languages.
struct FontFaceNames
{
    QStringList families;
    QStringList styles;
};

// Every face of the TrueType or OpenType font, or collection of them, in `font` (a seekable
// device, read only where the names lie), in the collection's order; empty when `font` is
// no such font. Installed fonts are found by these names where no font service names them.
QVector<FontFaceNames> fontFaceNames(QIODevice *font);
