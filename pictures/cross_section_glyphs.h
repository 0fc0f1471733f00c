#pragma once

#include "raster.h"

#include <array>
#include <span>
#include <string_view>

namespace pictures::cross_section {

// Pixel art as drawing::Image::stamp reads it: '#' black, '.' untouched, '1'..'8' smoothing greys.
using Glyph = std::span<const std::string_view>;

// Bold capital N without smoothing: 2-px stems joined by a 2 to 3 px diagonal from the top of
// the left stem to the foot of the right one.
inline constexpr std::array<std::string_view, 12> CapitalN{
    "###.....##", "####....##", "#####...##", "##.##...##", "##.###..##", "##..##..##",
    "##..##..##", "##..###.##", "##...##.##", "##...#####", "##....####", "##.....###",
};

// Bold capital P without smoothing: the bowl's 2-px outline closes round a 5 x 3 counter.
inline constexpr std::array<std::string_view, 12> CapitalP{
    "########.", "#########", "##.....##", "##.....##", "##.....##", "#########",
    "########.", "##.......", "##.......", "##.......", "##.......", "##.......",
};

// Bold "m" and "A" with smoothed edges, cap height 10 px on a common baseline.
inline constexpr std::array<std::string_view, 7> SmallM{
    "##3##23##2", "#####7###7", "##5.##5.##", "##..##..##",
    "##..##..##", "##..##..##", "##..##..##",
};

inline constexpr std::array<std::string_view, 10> CapitalA{
    "...###...", "..4###4..", "..7###7..", "..##6##..", ".3##.##3.",
    ".7#7.7#7.", ".##3.3##.", "3#######3", "7#7...7#7", "##3...3##",
};

struct Lettering {
    Pixel topLeft;
    Glyph glyph;
};

// "N" in both regions (the drain's 114 px right of the source's), "P" in the substrate, and the
// meter's "mA" right of the dial.
inline constexpr std::array Letters{
    Lettering{{54, 198}, CapitalN}, Lettering{{168, 198}, CapitalN}, Lettering{{35, 272}, CapitalP},
    Lettering{{201, 99}, SmallM},   Lettering{{212, 96}, CapitalA},
};

} // namespace pictures::cross_section
