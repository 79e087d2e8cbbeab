#pragma once

#include <QString>

#include "fontimagerecord.h"

// Reads the icon-font project `project` into `images`, as the window opens it. A file that
// cannot be read, or that the window would read only in part or with values it made up, is
// refused with its message on standard error. Returns -1 when the project was read,
// otherwise the exit status to end with.
int loadZafProject(const QString &command, const QString &project, FontImageRecords *images);
