#pragma once

#include "finding.h"
#include "fontimage.h"

// Everything about the icon-font project `images` that breaks the file or the screen:
// what generating refuses (missing or unusable pictures, keys given twice, overlapping
// characters, too many font images) as errors; what builds but shows wrong (a picture that
// does not decode or is still above the size limit, characters outside their picture or
// holding no pixel, characters the file leaves out, settings the file cuts) as warnings.
// Font images in ascending number, characters in stacking order; `file` names the project
// in every finding. Reads each picture once.
Findings checkZafProject(const FontImageList &images, const QString &file);
