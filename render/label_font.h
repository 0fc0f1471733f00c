#pragma once

#include "drawing/image.h"
#include "rect.h"

#include <string_view>

namespace render {

// The labels' face: a plain bold sans-serif bitmap face with a character height of 16 pixels
// and no smoothing, like the bitmap face the window was designed with. A line of text is 20
// pixels high (16 for the characters above the baseline, internal leading included, 4 below).
// It holds the characters the voltage captions use: the digits, "+", "-", space and "V".
namespace label_font {

inline constexpr int LineHeight = 20;

// The text's extent: the sum of its characters' advances. A character the face lacks advances
// like a space.
int textWidth(std::string_view text);

// Writes the text's ink with its top-left corner at (x, y), only inside `clip`.
void drawText(drawing::Image& frame, int x, int y, std::string_view text, drawing::Color ink,
              const Rect& clip);

} // namespace label_font

} // namespace render
