#pragma once

#include <QRgb>

// How Qt 5 blended a glyph's coverage (0-255) in `colour` over an opaque `background`,
// channel by channel, rounded as it rounded.

// Plainly: colour * coverage + background * (255 - coverage), each product rounded on its
// own.
QRgb blendGlyphPixel(QRgb colour, QRgb background, uint coverage);

// Gamma-corrected, as Qt 5 blended the glyphs of the faces it darkened (CFF outlines): both
// colours brought to linear light through its 1.7 gamma tables, mixed, and brought back.
QRgb blendDarkenedGlyphPixel(QRgb colour, QRgb background, uint coverage);
