#pragma once

#include <cstdint>

// What the compiled shell calls in the page (page_library.js passes each call on to the page's
// script).
extern "C" {

// Puts a changed part of the screen on the canvas: the rectangle at (x, y) of width x height of
// a canvas of screenWidth x screenHeight, from RGBA pixels row by row, each row `rowPixels`
// pixels from screen column `left` on; `last` is 1 on the last part of a change.
void webShowFrame(const std::uint8_t* pixels, int left, int rowPixels, int x, int y, int width,
                  int height, int screenWidth, int screenHeight, int last);

// One way to write a saved picture's image data (image_files::PngChoice): the scanlines,
// `length` bytes, for the page to compress in the zlib format as zlib does with these settings
// and keep; the size of the compressed data comes back.
int webDeflate(const std::uint8_t* scanlines, int length, int level, int windowBits, int memLevel,
               int strategy);

// A saved picture as a PNG file's parts, for the page to wrap: width x height pixels at
// `bitDepth` bits, `colourType` 3 with the palette (0xAARRGGBB, `paletteSize` of them, all
// opaque); the image data is what the page kept from the `chosen`-th call of webDeflate since
// the last picture (counting from 0), in IDAT chunks of `idatBytes`.
void webSavedPng(int width, int height, int bitDepth, int colourType, const std::uint32_t* palette,
                 int paletteSize, int chosen, int idatBytes);

// The panel as the page shows it, for print: RGBA pixels, row by row, width x height.
void webPrintPicture(const std::uint8_t* pixels, int width, int height);

// One image block of a GIF for the page to write out: `first` with the global palette and whether
// the GIF loops (`loops`); the rectangle at (left, top) of width x height pixels; its delay in
// hundredths of a second; the index that leaves a pixel as it was (-1 for none); the block's
// image data, `codeSize` and then `dataLength` bytes of coded sub-blocks ending with the empty
// one; the palette (0xRRGGBB, a power of two of them), the block's own where `ownPalette` is 1,
// else the global one, which the block leaves out.
void webGifBlock(int first, int loops, int left, int top, int width, int height, int delay,
                 int transparent, int codeSize, const std::uint8_t* data, int dataLength,
                 const std::uint32_t* palette, int paletteSize, int ownPalette);

// Shows the error box with its caption and message; UTF-8 texts.
void webShowErrorBox(const char* caption, const char* text);
}
