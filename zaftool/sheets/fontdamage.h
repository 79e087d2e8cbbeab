#pragma once

#include <QByteArray>
#include <QString>

// Why the font file `bytes` (TrueType, OpenType, a collection of them, WOFF or WOFF2) is
// not whole: a table its directory lists runs past the end of the file, as when the file
// was cut short. Empty when every table lies within the file, or the format is none of
// these (the font loader judges that).
QString fontFileDamage(const QByteArray &bytes);
