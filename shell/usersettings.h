#pragma once

#include <QSettings>

// The running program's own settings of the user (Lumo/<program>.ini in the user's
// configuration folder): recent projects, dialog folders, remembered choices.
QSettings userSettings();
