#pragma once

#include <filesystem>

#include <QString>

// `path` as the system's own file calls take it: the locale's bytes on Linux, UTF-16 with
// backslashes on Windows, where a name longer than the old 260-character limit is made
// absolute and marked so that the system takes it whole. For the few calls Qt has no
// counterpart of (renaming over a file, removing files from a signal handler).
std::filesystem::path systemPath(const QString &path);
