#pragma once

#include <cstdint>

// What the compiled shell calls in the page (page_library.js passes each call on to the page's
// script).
extern "C" {

// Puts a changed part of the screen on the canvas: its RGBA pixels, row by row, at (x, y) of a
// canvas of screenWidth x screenHeight.
void webShowFrame(const std::uint8_t* pixels, int x, int y, int width, int height, int screenWidth,
                  int screenHeight);

// Shows the error box with its caption and message; UTF-8 texts.
void webShowErrorBox(const char* caption, const char* text);
}
