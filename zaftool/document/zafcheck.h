#pragma once

#include "finding.h"
#include "fontimagerecord.h"

// Everything about the icon-font project `images` that breaks the file or the screen:
// what generating refuses (missing or unusable pictures, keys given twice, overlapping
// characters, too many font images) as errors; what builds but shows wrong (a picture that
// does not decode or is still above the size limit, characters outside their picture or
// holding no pixel, characters the file leaves out, settings the file cuts) as warnings.
// Font images in ascending number, characters in stacking order; `file` names the project
// in every finding.
// WholePictures reads and decodes each picture once; HeadersOnly, for a window about to
// generate, reads only what the picture headers and file sizes tell, and leaves the
// pictures' markers to the writer's own refusal.
enum class PictureReading { WholePictures, HeadersOnly };
Findings checkZafProject(const FontImageRecords &images, const QString &file,
    PictureReading reading = PictureReading::WholePictures);
