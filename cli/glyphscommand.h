#pragma once

#include <QString>
#include <QStringList>

// lumo glyphs: one font image from an icon font or SVG icons, added to a project.
int runGlyphs(const QString &command, const QStringList &arguments);
