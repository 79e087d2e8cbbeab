#pragma once

#include "picmsg.h"
#include "touchcheck.h"

// The areas of a project's pages as drawn, before the writer drops or truncates anything:
// each page's in stacking order (topmost first), `shape` counting the page's shapes in
// that order; with each page picture's size (the scene's, read from the picture).
CheckedPages checkedProjectPages(const PageMap &pages);

// Everything about the project `pages` that breaks the file or the screen: page pictures
// that are nowhere (an error: the project is not whole), page numbers the file cannot hold
// (an error, as generating refuses them), then the warnings of its areas and of its flow
// from the page `start`. `file` names the project in every finding.
Findings checkTouchProject(const PageMap &pages, const QString &file, int start);
