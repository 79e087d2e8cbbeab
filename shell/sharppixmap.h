#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The picture at resource `path`, from its double-density "name@2x.png" twin on a screen
// that scales, so that it stays sharp; the plain picture otherwise or without a twin.
QPixmap sharpPixmap(const QString &path);

// An icon of the picture at `path` that stays sharp the same way. Qt 6 would draw a plain
// picture blown up at 150 % where Qt 5 took the twin, so a scaling screen gets the twin only.
QIcon sharpIcon(const QString &path);
