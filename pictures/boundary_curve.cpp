#include "boundary_curve.h"

#include "chart_geometry.h"
#include "monotone_cubic.h"

#include <array>
#include <cmath>
#include <vector>

namespace pictures::chart {

namespace {

// Centre rows of the line by column. The line leaves the axes' crossing (55, 267) diagonally,
// so that its first pixels cover the inner corner (56, 266), the zero-current point for 0 V.
constexpr std::array<CurveNode, 19> Nodes{{{55, 267},
                                           {56, 266.4},
                                           {60, 265},
                                           {70, 260},
                                           {80, 254},
                                           {90, 247},
                                           {100, 239},
                                           {110, 229},
                                           {120, 218},
                                           {130, 205},
                                           {140, 190},
                                           {150, 173.5},
                                           {160, 154.5},
                                           {170, 133.5},
                                           {180, 109},
                                           {190, 81.5},
                                           {200, 48.5},
                                           {205, 27.5},
                                           {209, 11}}};

constexpr Pixel Start{55, 267};
constexpr int TopRow = 10;

MonotoneCubic boundaryLine() {
    return MonotoneCubic(Nodes, MonotoneCubic::chordSlope(Nodes[0], Nodes[1]),
                         MonotoneCubic::chordSlope(Nodes[Nodes.size() - 2], Nodes.back()));
}

// The column where the line passes the middle of a row, found by halving [left, right], which
// must hold it; the line climbs, so its row falls as the column grows. 30 halvings of the few
// columns that one row can move the line leave it within a hundred-millionth of a pixel: the
// line's columns at the rows' middles lie more than a thousandth of a pixel from a half, so
// they round as the exact ones do.
double columnAtRow(const MonotoneCubic& line, double row, double left, double right) {
    for (int i = 0; i < 30; ++i) {
        const double middle = (left + right) / 2.0;
        if (line.valueAt(middle) > row) {
            left = middle;
        } else {
            right = middle;
        }
    }
    return (left + right) / 2.0;
}

// Halves go to the even neighbour, as everywhere in the program.
int roundToNearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The line's pixels in drawing order, each an 8-neighbour of the one before.
std::vector<Pixel> boundaryCurvePixels() {
    const MonotoneCubic line = boundaryLine();
    std::vector<Pixel> pixels{Start};
    Pixel at = Start;
    // Where the line is flatter than 45 degrees it takes one pixel per column...
    while (std::abs(line.slopeAt(at.x + 1)) <= 1.0) {
        at = {at.x + 1, roundToNearest(line.valueAt(at.x + 1))};
        pixels.push_back(at);
    }
    // ...and where it is steeper, one pixel per row. There a row higher moves the line less than
    // a column to the right, so each row's search starts from the row below's column.
    double column = at.x;
    for (int row = at.y - 1; row >= TopRow; --row) {
        column = columnAtRow(line, row, column - 1.0, column + 2.0);
        pixels.push_back({roundToNearest(column), row});
    }
    return pixels;
}

} // namespace

void drawBoundaryCurve(drawing::Image& image) {
    for (const Pixel& pixel : boundaryCurvePixels()) {
        image.set(pixel.x, pixel.y, Green);
    }
}

} // namespace pictures::chart
