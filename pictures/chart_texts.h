#pragma once

#include "chart_glyphs.h"
#include "image.h"

#include <string_view>

namespace pictures::chart {

// A run of glyphs of one face, the first glyph's art box at (x, y) less the glyph's own top
// offset; the glyphs of a run stand one column apart.
struct TextRun {
    Face face = Face::Label;
    std::u32string_view text;
    int x = 0;
    int y = 0;
};

// The tick labels, the curve labels and the three axis titles, then the two region titles.
void drawTexts(Image& image);

// A region title set in its slanted face from the given pen column, the accent row at y.
void drawRegionTitle(Image& image, std::u32string_view text, int x, int y);

} // namespace pictures::chart
