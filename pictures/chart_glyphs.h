#pragma once

#include <span>
#include <string_view>

// The chart's lettering as pixel art, so the picture needs no font. Art rows use the stamp
// alphabet of drawing::Image: '#' black, '1'..'8' edge greys from light to dark, '.' untouched.
namespace pictures::chart {

enum class Face {
    // Plain sans-serif with smoothed edges, 10 px tall: the digits of the tick and curve labels,
    // the minus of the curve labels and the unit V.
    Label,
    // Its italic capitals, for the quantity letters of the axis titles.
    Italic,
    // Bold capitals 8 px tall, for the subscripts of the axis titles.
    BoldSubscript,
    // Bold, 10 px tall, for the unit mA.
    BoldUnit,
    // The axis titles' slash, 12 px tall.
    Slash,
    // Bold sans-serif without smoothing, for the region titles; drawn upright here and slanted
    // as it is set (see chart_texts).
    RegionTitle,
};

struct Glyph {
    char32_t code = 0;
    int top = 0; // rows from the top of the face's line to the first art row
    std::span<const std::string_view> art;

    int width() const;
    int height() const { return static_cast<int>(art.size()); }
};

// Throws std::out_of_range for a character the face does not have.
const Glyph& glyph(Face face, char32_t code);

} // namespace pictures::chart
