#pragma once

#include <cstdint>

// What the compiled shell calls in the page (page_library.js passes each call on to the page's
// script).
extern "C" {

// Puts a changed part of the screen on the canvas: its RGBA pixels, row by row, at (x, y) of a
// canvas of screenWidth x screenHeight.
void webShowFrame(const std::uint8_t* pixels, int x, int y, int width, int height, int screenWidth,
                  int screenHeight);

// A saved picture: RGBA pixels, row by row, width x height.
void webSavedPicture(const std::uint8_t* pixels, int width, int height);

// The panel as the page shows it, for print: RGBA pixels, row by row, width x height.
void webPrintPicture(const std::uint8_t* pixels, int width, int height);

// One image block of a GIF for the page's encoder: `first` with the global palette and whether the
// GIF loops (`loops`); the rectangle at (left, top) of width x height palette indices, row by
// row; its delay in hundredths of a second; the palette (0xRRGGBB, a power of two of them), the
// block's own where `ownPalette` is 1, else the global one, which the block leaves out.
void webGifBlock(int first, int loops, int left, int top, int width, int height, int delay,
                 const std::uint8_t* indices, const std::uint32_t* palette, int paletteSize,
                 int ownPalette);

// Shows the error box with its caption and message; UTF-8 texts.
void webShowErrorBox(const char* caption, const char* text);
}
