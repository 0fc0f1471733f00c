#pragma once

#include "raster.h"

#include <array>

namespace pictures::cross_section {

// The meter sits in the drain lead inside the box x 149..194, y 76..127. Its ring is symmetric
// about x = 171.5 and its lower half repeats the upper one upside down, so only the left side of
// the upper half is listed; the needle box (x 152..191, y 79..127) sees the ring only in its
// corners.
inline constexpr int DialMirrorSum = 343;
inline constexpr int DialRowMirrorSum = 203;
inline constexpr int DialTopRow = 76;
inline constexpr int DialBottomRow = 127;

// One stretch of rows whose left ring pixels are x0..x1. The top two rows are single runs across
// the axis, which their mirror images simply repeat.
struct RingRows {
    int firstRow = 0;
    int lastRow = 0;
    int x0 = 0;
    int x1 = 0;
};

inline constexpr std::array DialUpperHalf{
    RingRows{76, 76, 165, 178},  RingRows{77, 77, 163, 180}, RingRows{78, 78, 161, 165},
    RingRows{79, 79, 160, 163},  RingRows{80, 80, 159, 161}, RingRows{81, 81, 157, 160},
    RingRows{82, 82, 156, 159},  RingRows{83, 83, 155, 157}, RingRows{84, 84, 154, 156},
    RingRows{85, 85, 154, 155},  RingRows{86, 87, 153, 154}, RingRows{88, 88, 152, 153},
    RingRows{89, 90, 151, 153},  RingRows{91, 91, 151, 152}, RingRows{92, 96, 150, 151},
    RingRows{97, 101, 149, 150},
};

// Rows of the lower half that are not the mirror image of their upper row.
inline constexpr std::array DialLowerExceptions{
    RingRows{114, 114, 152, 153},
};

struct Run {
    int row = 0;
    int x0 = 0;
    int x1 = 0;
};

// The scale arc, 34 to 36 px from the needle pivot (172, 127).
inline constexpr std::array ScaleArc{
    Run{97, 153, 153}, Run{96, 154, 156}, Run{95, 157, 159}, Run{94, 159, 160},
    Run{93, 161, 164}, Run{92, 164, 175}, Run{93, 176, 180}, Run{94, 181, 183},
    Run{95, 183, 186}, Run{96, 187, 188}, Run{97, 188, 189},
};

struct Tick {
    Pixel from;
    Pixel to;
};

// Roughly at right angles to the arc; the sixth stands on the arc's upper side only.
inline constexpr std::array ScaleTicks{
    Tick{{153, 95}, {156, 98}}, Tick{{158, 92}, {159, 96}}, Tick{{163, 90}, {165, 94}},
    Tick{{171, 90}, {171, 93}}, Tick{{179, 90}, {177, 94}}, Tick{{184, 92}, {184, 93}},
    Tick{{189, 95}, {187, 98}},
};

} // namespace pictures::cross_section
