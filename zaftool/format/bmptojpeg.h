#pragma once

#include "jpegencoder.h"

// BMP files to glyph JPEG files: the encoder and the quality loop applied to files.

// The BMP-to-JPEG encoder: reads the 24-bit BMP at `bmpPath` and writes the JPEG at
// `jpegPath` (whole or not at all). Returns false with the reason in `error`.
bool bmpToJpeg(const QString &bmpPath, const QString &jpegPath, int quality, QString *error);

// The quality loop on a BMP file; writes only the accepted JPEG, once, to `jpegPath`.
QualityLoopResult compressFileToLimit(const QString &bmpPath, const QString &jpegPath);
