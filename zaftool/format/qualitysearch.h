#pragma once

#include "jpegencoder.h"

// The quality loop's answer and bytes, found on `threads` threads (0: one per core): the
// highest quality from 100 down to 51 whose JPEG is at most `limit` bytes, else 50, encoded
// by libjpeg as the loop would encode it. A quality is passed over only when a size probe,
// or an encoding stopped at the limit, proves its JPEG too large, so the answer is always
// the loop's.
QualityLoopResult compressToLimit(
    const BmpPixels &pixels, int threads = 0, qint64 limit = glyphSizeLimit);
