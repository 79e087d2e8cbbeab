#pragma once

#include "picmsg.h"
#include "touchcheck.h"

// The areas of a project's pages as drawn, before the writer drops or truncates anything:
// each page's in stacking order (topmost first), `shape` counting the page's shapes in
// that order; with each page picture's size (the scene's, read from the picture).
CheckedPages checkedProjectPages(const PageMap &pages);
