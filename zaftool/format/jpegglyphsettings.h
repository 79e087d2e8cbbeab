#pragma once

// What the glyph encoder and the size probe share of libjpeg: one error handler that
// jumps back instead of ending the process, and the glyph settings, so that the probe
// quantises exactly as the encoder does. Include after <cstdio> and <jpeglib.h>.

#include <csetjmp>
#include <functional>

struct BmpPixels;

struct JpegErrorJump
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];

    // Installs this handler in `cinfo`; after a library error, control returns to the
    // setjmp(jump) of the caller with the message in `message`.
    void install(jpeg_compress_struct *cinfo);
};

// Picture size, RGB input, the library defaults, 1 x 1 sampling of every component, the
// baseline quality table of `quality`, optimised Huffman tables and the float DCT.
void setGlyphParameters(jpeg_compress_struct *cinfo, const BmpPixels &pixels, int quality);

// Passes the picture's rows, top row first, until every row is written; false when
// `stopped`, asked before each row of blocks, said to stop first.
bool writeAllRows(jpeg_compress_struct *cinfo, const BmpPixels &pixels,
    const std::function<bool()> &stopped = {});
