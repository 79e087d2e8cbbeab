#pragma once

#include <QString>
#include <QStringList>

// A project file names each of its pictures by the path it had when the project was saved.
// A project folder that was copied, moved or cloned on another machine no longer has those
// paths, but still has its pictures in its own images folder.

// The absolute path of the picture that a project file in `projectFolder` names `stored`:
// the path itself (a relative one taken from the project folder), else the file of that name
// in the project's images folder; when it is in neither place, the path itself. Empty for
// an empty name.
QString findProjectPicture(const QString &stored, const QString &projectFolder);

// How a project file in `projectFolder` names the picture at `path`, which it named `stored`
// when it was read: with the same text while that still leads there, else with a path of the
// same form, relative to the project folder or absolute. A picture new to the project
// (`stored` empty) is named relative when `relativeForNew`, else absolute.
QString projectPictureName(
    const QString &path, const QString &stored, const QString &projectFolder, bool relativeForNew);

// Whether `stored` is relative to its project's folder on any system: no leading slash or
// backslash and no drive letter.
bool isRelativePictureName(const QString &stored);

// Whether pictures added to a project whose pictures were read as `storedNames` are named
// relative, like their siblings: a project that names any picture relative is kept so,
// as it is for version control.
bool namesNewPicturesRelative(const QStringList &storedNames);

// "picture 'NAME' is not found, neither there nor in the project's images folder", for
// the command line.
QString missingPictureText(const QString &stored);

// `wanted`, or where a file (or a link to none) has that name, the first of NAME-2.SUFFIX,
// NAME-3.SUFFIX … that none has: a picture stored under it replaces nothing. The leading
// digits, and so the picture's number, stay.
QString unusedFilePath(const QString &wanted);
