#pragma once

#include <QString>

// `path` as the user typed it, with ".<suffix>" added when its file name has no suffix of
// its own ("out" becomes "out.KPX", "out.kpx" and "out.bin" stay).
QString withDefaultSuffix(const QString &path, const QString &suffix);
