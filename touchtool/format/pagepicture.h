#pragma once

#include <QMap>
#include <QString>

class QFileInfo;

// Whether `file` is a page picture by its suffix: bmp, jpg, jpeg, gif, png or ico, in any
// letter case.
bool isPagePicture(const QFileInfo &file);

// The page pictures in the folder `folder` by page number: pictures by suffix, numbered by
// their file names as the touch tool numbers added pictures. Of two pictures with one
// number the first by name counts. Absolute paths; empty when the folder cannot be listed.
QMap<int, QString> pagePicturesIn(const QString &folder);
