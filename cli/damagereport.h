#pragma once

#include "projectcheck.h"

#include <QStringList>

// One line "command: FILE is damaged at line L, column C: what" per problem of the project
// file `file` on standard error; `file` as the subcommand words it ("'a.prozaf'"). After
// ten problems only their number is given.
void printDamage(const QString &command, const QString &file, const ReadProblems &problems);

// One line "command: FILE: picture 'NAME' is not found, …" per name of `missing`, the pictures
// of the project file `file` that are nowhere; -1 when there are none, otherwise the exit
// status to end with.
int refuseMissingPictures(const QString &command, const QString &file, const QStringList &missing);
