#pragma once

#include "cross_section.h"
#include "raster.h"

#include <array>

namespace pictures::cross_section {

// Inclusive on both axes.
struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

struct Area {
    Box box;
    drawing::Color colour;
};

// The transistor, painted in this order, each over the ones before. Apart from the letters it is
// mirror-symmetric about column 115. The channel view lies on the substrate between the two
// regions' inner outlines (x 74..156) and right under the surface line (from row 192 down).
inline constexpr std::array Transistor{
    // Substrate; the top side of its 3-px frame is the surface line, rows 189..191.
    Area{{12, 189, 218, 316}, drawing::Black},
    Area{{15, 192, 215, 313}, SubstrateGreen},
    // Source and drain regions, their tops on the surface line.
    Area{{43, 189, 73, 220}, drawing::Black},
    Area{{46, 192, 70, 217}, Yellow},
    Area{{157, 189, 187, 220}, drawing::Black},
    Area{{160, 192, 184, 217}, Yellow},
    // Oxide on the surface line, open at the bottom.
    Area{{64, 178, 166, 188}, drawing::Black},
    Area{{66, 180, 164, 188}, Silver},
    // Gate electrode on the oxide, its four corner pixels cut off.
    Area{{71, 174, 159, 177}, drawing::Black},
    Area{{70, 175, 160, 176}, drawing::Black},
};

// Every wire is 3 px wide with square corners.
inline constexpr std::array Wires{
    // Source lead with its foot over the source region's centre column, 58.
    Box{57, 46, 59, 188},
    Box{55, 187, 61, 188},
    // Top lead, broken between the drain-source battery's plates.
    Box{57, 46, 111, 48},
    Box{118, 46, 173, 48},
    // Drain lead into the top of the dial and out of its bottom, with its foot over the drain
    // region's centre column, 172; the needle pivots on its middle column.
    Box{171, 46, 173, 75},
    Box{171, 128, 173, 188},
    Box{169, 187, 175, 188},
    // Gate-battery lead, broken between the gate-source battery's plates.
    Box{56, 130, 80, 132},
    Box{87, 130, 115, 132},
    // Gate lead down onto the gate electrode, and the junction dot on the source lead.
    Box{113, 130, 115, 173},
    Box{56, 129, 60, 133},
};

// A battery plate with a cap pixel run one row above and one row below its body.
struct Plate {
    Box body;
    int capX0 = 0;
    int capX1 = 0;
};

// A 2-px stroke at 45 degrees up and to the right from the tail to the point, with an open head
// of two barbs from the point.
struct Arrow {
    Pixel tail;
    Pixel point;
    std::array<Pixel, 2> barbs;
};

// A plus mark: one horizontal and one vertical bar.
struct Plus {
    Box across;
    Box upright;
};

// The negative plate, short and thick, stands on the left; the positive plate faces the drain
// lead or the gate lead.
struct Battery {
    Plate negative;
    Plate positive;
    Arrow arrow;
    Plus plus;
};

inline constexpr std::array Batteries{
    // Drain-source battery, on the top lead; its arrow alone crosses the lead's gap.
    Battery{
        {{108, 40, 111, 54}, 109, 110},
        {{118, 29, 120, 64}, 119, 119},
        {{101, 60}, {131, 30}, {{{124, 34}, {128, 37}}}},
        {{123, 58, 128, 59}, {125, 56, 126, 61}},
    },
    // Gate-source battery, on the gate-battery lead.
    Battery{
        {{77, 124, 80, 138}, 78, 79},
        {{87, 113, 89, 149}, 88, 88},
        {{74, 140}, {100, 114}, {{{93, 118}, {97, 121}}}},
        {{93, 142, 98, 143}, {95, 140, 96, 145}},
    },
};

} // namespace pictures::cross_section
