#pragma once

#include <QPixmap>
#include <QString>

// The picture at resource `path`, from its double-density "name@2x.png" twin on a screen
// that scales, so that it stays sharp; the plain picture otherwise or without a twin.
QPixmap sharpPixmap(const QString &path);
