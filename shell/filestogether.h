#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A file to write: its path and its whole content.
using FileToWrite = QPair<QString, QByteArray>;

// Writes every file of `files`, or leaves every one as it was: each is first written whole
// beside the file it replaces, and only once all of them are on the disk are they renamed
// into place. A disk that fills up, or any other failure to write, thus changes nothing. On
// failure returns false with the reason, naming the file, in `error`. `replaced` names the
// files renamed into place: all of them on success, and after a failure those that were
// before it (only a failing rename leaves any).
bool writeFilesTogether(const QVector<FileToWrite> &files, QStringList *replaced, QString *error);
