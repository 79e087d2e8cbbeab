#pragma once

#include <QString>

// The system's own words, as Qt passes them on, for what the programs report: Linux says
// "No such file or directory" both for a missing file and for a file in a missing folder,
// Windows says each otherwise (and Wine otherwise again).
QString missingFileText();
QString missingFolderText();
