#pragma once

#include <QString>

// Where the program's file and folder dialogs start: the folder the user last chose a file
// or folder in, kept with the user's settings of this program; the home folder before any.
QString dialogStartFolder();
// Remembers where `chosen` (a file or a folder; empty does nothing) lies, for the next dialog.
void rememberDialogFolder(const QString &chosen);
