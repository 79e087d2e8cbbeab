#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Writing the files of a project addition so that no file of the user's is replaced and a
// stopped run leaves nothing half-made under a name the project uses.

// Creates `path` with `bytes`, whole and on disk, only when no file (nor link) of that name
// exists: another program choosing the same name at the same moment cannot be overwritten.
// On failure nothing is left and `error` says why.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error);

// Puts the file `from` in the place of `to` in one step: `to` is either the old file or the
// new one, never a part. Both lie in the same folder. The new file takes the permissions of
// the one it replaces.
bool replaceFile(const QString &from, const QString &to, QString *error);

// Pushes what was written to the open `file` onto the disk, past the system's caches.
bool syncToDisk(QFile *file);
