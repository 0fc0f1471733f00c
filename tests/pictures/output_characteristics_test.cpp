#include "pictures/output_characteristics.h"

#include "simulation/canvas.h"
#include "simulation/instruments.h"
#include "simulation/model_state.h"
#include "simulation/operating_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using drawing::Color;
using drawing::Image;

constexpr drawing::Color Green{0, 128, 0};
constexpr int VoltageAxisTopRow = 266;

const drawing::Image& chart() {
    static const drawing::Image picture = pictures::outputCharacteristics();
    return picture;
}

bool isWhite(drawing::Color c) {
    return c == drawing::White;
}
bool isBlack(drawing::Color c) {
    return c == drawing::Black;
}
bool isGreen(drawing::Color c) {
    return c == Green;
}
bool isEdgeGrey(drawing::Color c) {
    return c.r == c.g && c.g == c.b && c.r >= 77 && c.r <= 240;
}

// Inclusive on both axes.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// Bounding box of the non-white pixels inside a window, if any.
std::optional<Box> inkBox(const drawing::Image& image, const Box& window) {
    std::optional<Box> box;
    for (int y = window.top; y <= window.bottom; ++y) {
        for (int x = window.left; x <= window.right; ++x) {
            if (isWhite(image.at(x, y))) {
                continue;
            }
            if (!box) {
                box = Box{x, y, x, y};
            }
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

Box grown(const Box& b, int by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// The rows a line covers in a column: the run of non-white pixels through `near` (or the nearest
// inked row within 3), with the boundary curve's green trimmed off its ends where it merely
// passes by.
std::optional<std::pair<int, int>> lineRows(const drawing::Image& image, int x, int near) {
    std::optional<int> start;
    for (int d = 0; d <= 3 && !start; ++d) {
        for (int y : {near - d, near + d}) {
            if (!start && !isWhite(image.at(x, y))) {
                start = y;
            }
        }
    }
    if (!start) {
        return std::nullopt;
    }
    int top = *start;
    int bottom = *start;
    while (!isWhite(image.at(x, top - 1))) {
        --top;
    }
    while (!isWhite(image.at(x, bottom + 1))) {
        ++bottom;
    }
    while (top < bottom && isGreen(image.at(x, top))) {
        ++top;
    }
    while (bottom > top && isGreen(image.at(x, bottom))) {
        --bottom;
    }
    return std::pair{top, bottom};
}

// Centre row of the green boundary curve in a column: the mean of its first and last green row
// within 8 rows of `near`.
std::optional<double> greenCentre(const drawing::Image& image, int x, int near) {
    std::optional<int> first;
    int last = 0;
    for (int y = near - 8; y <= near + 8; ++y) {
        if (isGreen(image.at(x, y))) {
            if (!first) {
                first = y;
            }
            last = y;
        }
    }
    if (!first) {
        return std::nullopt;
    }
    return (*first + last) / 2.0;
}

// ---------------------------------------------------------------------------------------------
// The picture as a whole

TEST(OutputCharacteristics, Is507By300) {
    EXPECT_EQ(chart().width(), 507);
    EXPECT_EQ(chart().height(), 300);
}

// White, black, the boundary's green and the edge greys of smoothed text; nothing else.
TEST(OutputCharacteristics, UsesOnlyItsOwnColours) {
    int strangers = 0;
    for (int y = 0; y < chart().height(); ++y) {
        for (int x = 0; x < chart().width(); ++x) {
            const drawing::Color c = chart().at(x, y);
            if (!isWhite(c) && !isBlack(c) && !isGreen(c) && !isEdgeGrey(c)) {
                ADD_FAILURE() << "colour " << int{c.r} << "," << int{c.g} << "," << int{c.b}
                              << " at " << x << "," << y;
                if (++strangers > 5) {
                    return;
                }
            }
        }
    }
}

// The control shows columns 0..496 only, and nothing may be lost to that crop or to the rows
// below the picture.
TEST(OutputCharacteristics, DrawsNothingOutsideItsArea) {
    const std::optional<Box> all = inkBox(chart(), {0, 0, 506, 299});
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, (Box{4, 7, 489, 290}));
}

// ---------------------------------------------------------------------------------------------
// Axes and ticks

struct AxisPart {
    const char* name;
    Box box;
};

constexpr std::array<AxisPart, 18> AxisParts{{
    {"current-axis bar", {54, 8, 56, 272}},
    {"current-axis point", {55, 7, 55, 7}},
    {"voltage-axis bar", {50, 266, 463, 268}},
    {"voltage-axis point", {464, 267, 464, 267}},
    {"1 V tick", {96, 269, 96, 272}},
    {"2 V tick", {136, 269, 136, 272}},
    {"3 V tick", {176, 269, 176, 272}},
    {"4 V tick", {216, 269, 216, 272}},
    {"5 V tick", {256, 269, 256, 272}},
    {"6 V tick", {296, 269, 296, 272}},
    {"7 V tick", {336, 269, 336, 272}},
    {"8 V tick", {376, 269, 376, 272}},
    {"1 mA tick", {50, 192, 53, 192}},
    {"2 mA tick", {50, 117, 53, 117}},
    {"3 mA tick", {50, 42, 53, 42}},
    {"0.5 mA tick", {52, 230, 53, 230}},
    {"1.5 mA tick", {52, 155, 53, 155}},
    {"2.5 mA tick", {52, 80, 53, 80}},
}};

// Strips that hold nothing but the axes and ticks (and the start of the boundary curve): every
// pixel there is black exactly where an axis part lies.
TEST(OutputCharacteristics, AxesAndTicksArePixelExact) {
    const std::array<Box, 2> strips{{{48, 4, 56, 273}, {48, 266, 470, 273}}};
    for (const Box& strip : strips) {
        for (int y = strip.top; y <= strip.bottom; ++y) {
            for (int x = strip.left; x <= strip.right; ++x) {
                const auto part =
                    std::find_if(AxisParts.begin(), AxisParts.end(),
                                 [&](const AxisPart& p) { return p.box.contains(x, y); });
                const drawing::Color c = chart().at(x, y);
                if (part == AxisParts.end()) {
                    EXPECT_TRUE(isWhite(c)) << "stray ink at " << x << "," << y;
                } else {
                    // The boundary curve starts in the axes' crossing and is drawn over them.
                    EXPECT_TRUE(isBlack(c) || (isGreen(c) && x <= 60))
                        << part->name << " at " << x << "," << y;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

struct TextCase {
    const char* name;
    Box ink;
    int margin; // white surroundings searched for stray ink
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.name;
}

class TextInk : public testing::TestWithParam<TextCase> {};

// The bounding box of each text's ink, searched in a window around it, is the stated box.
TEST_P(TextInk, FillsItsBox) {
    const TextCase& c = GetParam();
    const std::optional<Box> box = inkBox(chart(), grown(c.ink, c.margin));
    ASSERT_TRUE(box) << c.name;
    EXPECT_EQ(*box, c.ink) << c.name;
}

constexpr std::array<TextCase, 21> LabelCases{{
    {"volt label 0", {53, 274, 58, 283}, 1},
    {"volt label 1", {93, 274, 96, 283}, 1},
    {"volt label 2", {133, 274, 138, 283}, 1},
    {"volt label 3", {173, 274, 178, 283}, 1},
    {"volt label 4", {213, 274, 218, 283}, 1},
    {"volt label 5", {254, 274, 259, 283}, 1},
    {"volt label 6", {293, 274, 298, 283}, 1},
    {"volt label 7", {334, 274, 339, 283}, 1},
    {"volt label 8", {374, 274, 379, 283}, 1},
    {"mA label 0", {41, 263, 46, 272}, 2},
    {"mA label 1", {42, 189, 45, 198}, 2},
    {"mA label 2", {41, 112, 46, 121}, 2},
    {"mA label 3", {42, 37, 47, 46}, 2},
    {"curve label 2", {430, 31, 435, 40}, 2},
    {"curve label 0", {429, 104, 434, 113}, 2},
    {"curve label -1 dash", {426, 185, 429, 185}, 2},
    {"curve label -1 digit", {432, 179, 435, 188}, 2},
    {"curve label -2 dash", {427, 244, 430, 244}, 1},
    {"curve label -2 digit", {432, 239, 437, 248}, 1},
    {"curve label -3 dash", {427, 260, 430, 260}, 1},
    {"curve label -3 digit", {432, 255, 437, 264}, 1},
}};

INSTANTIATE_TEST_SUITE_P(Labels, TextInk, testing::ValuesIn(LabelCases));

constexpr std::array<TextCase, 3> AxisTitleCases{{
    {"current-axis title I_D / mA", {4, 9, 43, 23}, 2},
    {"voltage-axis title U_DS / V", {416, 274, 457, 290}, 2},
    {"gate-voltage title U_GS / V", {448, 9, 489, 24}, 2},
}};

INSTANTIATE_TEST_SUITE_P(AxisTitles, TextInk, testing::ValuesIn(AxisTitleCases));

constexpr std::array<TextCase, 2> RegionTitleCases{{
    {"odporova oblast", {74, 14, 163, 24}, 3},
    {"oblast saturace", {277, 15, 359, 22}, 3},
}};

INSTANTIATE_TEST_SUITE_P(RegionTitles, TextInk, testing::ValuesIn(RegionTitleCases));

// The parts of the titles, each through a window that reaches up to its neighbours: the ink
// seen through the window fills exactly the expected box.
struct TitlePart {
    const char* name;
    Box window;
    Box ink;
};

constexpr std::array<TitlePart, 16> TitleParts{{
    {"I", {2, 7, 7, 25}, {4, 10, 7, 19}},
    {"D (of I_D)", {8, 7, 14, 25}, {8, 16, 13, 23}},
    {"slash (of I_D / mA)", {14, 7, 23, 25}, {17, 9, 20, 20}},
    {"mA", {21, 7, 46, 25}, {24, 10, 43, 19}},
    {"m of mA", {21, 7, 34, 25}, {24, 13, 33, 19}},
    {"U (of U_DS)", {413, 272, 425, 286}, {416, 276, 425, 285}},
    {"DS", {426, 272, 439, 292}, {426, 283, 438, 290}},
    {"slash (of U_DS / V)", {439, 272, 448, 292}, {442, 274, 445, 285}},
    {"V (of U_DS / V)", {446, 272, 460, 292}, {449, 275, 457, 284}},
    // The G tucks under the U's last column.
    {"U (of U_GS) above GS", {445, 7, 457, 16}, {448, 10, 457, 16}},
    {"U (of U_GS) left of GS", {445, 7, 456, 22}, {448, 10, 456, 19}},
    {"GS", {457, 17, 471, 26}, {457, 17, 470, 24}},
    {"slash (of U_GS / V)", {471, 7, 480, 26}, {474, 9, 477, 20}},
    {"V (of U_GS / V)", {478, 7, 492, 26}, {481, 10, 489, 19}},
    {"x-height: first o of odporova oblast", {72, 16, 80, 26}, {74, 17, 80, 22}},
    {"x-height: first o of oblast saturace", {275, 16, 283, 26}, {277, 17, 283, 22}},
}};

TEST(OutputCharacteristics, TitlePartsFillTheirBoxes) {
    for (const TitlePart& part : TitleParts) {
        const std::optional<Box> box = inkBox(chart(), part.window);
        ASSERT_TRUE(box) << part.name;
        EXPECT_EQ(*box, part.ink) << part.name;
    }
}

// In each axis title three columns of white stand on either side of the slash.
TEST(OutputCharacteristics, SlashesStandInWhite) {
    struct Case {
        const char* title;
        int slashLeft;
        int slashRight;
        int top;
        int bottom;
    };
    constexpr std::array<Case, 3> cases{{{"I_D / mA", 17, 20, 9, 23},
                                         {"U_DS / V", 442, 445, 274, 290},
                                         {"U_GS / V", 474, 477, 9, 24}}};
    for (const Case& c : cases) {
        for (int x : {c.slashLeft - 3, c.slashLeft - 2, c.slashLeft - 1, c.slashRight + 1,
                      c.slashRight + 2, c.slashRight + 3}) {
            for (int y = c.top; y <= c.bottom; ++y) {
                EXPECT_TRUE(isWhite(chart().at(x, y))) << c.title << " at " << x << "," << y;
            }
        }
    }
}

// Greys occur only on the smoothed edges of the labels and the axis titles; the region titles
// are set without smoothing.
TEST(OutputCharacteristics, GreysOnlyOnSmoothedText) {
    std::vector<Box> smoothed;
    for (const TextCase& c : LabelCases) {
        smoothed.push_back(c.ink);
    }
    for (const TextCase& c : AxisTitleCases) {
        smoothed.push_back(c.ink);
    }
    int greys = 0;
    for (int y = 0; y < chart().height(); ++y) {
        for (int x = 0; x < chart().width(); ++x) {
            if (!isEdgeGrey(chart().at(x, y))) {
                continue;
            }
            ++greys;
            const bool inText = std::any_of(smoothed.begin(), smoothed.end(),
                                            [&](const Box& b) { return b.contains(x, y); });
            EXPECT_TRUE(inText) << "drawing::grey outside the smoothed texts at " << x << "," << y;
        }
    }
    EXPECT_GT(greys, 0) << "the labels are drawn with smoothed edges";
}

// ---------------------------------------------------------------------------------------------
// Characteristic curves

struct RowsCase {
    const char* curve;
    int fromColumn;
    int toColumn;
    int top;
    int bottom;
};

std::ostream& operator<<(std::ostream& out, const RowsCase& c) {
    return out << "curve " << c.curve << " x " << c.fromColumn << ".." << c.toColumn;
}

class CurveRows : public testing::TestWithParam<RowsCase> {};

// In each listed column the line covers exactly the listed rows: black (or, where the boundary
// crosses, green) with no black right above or below.
TEST_P(CurveRows, AreExact) {
    const RowsCase& c = GetParam();
    for (int x = c.fromColumn; x <= c.toColumn; ++x) {
        for (int y = c.top; y <= c.bottom; ++y) {
            const drawing::Color colour = chart().at(x, y);
            EXPECT_TRUE(isBlack(colour) || isGreen(colour)) << c << ": gap at " << x << "," << y;
        }
        EXPECT_FALSE(isBlack(chart().at(x, c.top - 1))) << c << ": too high at " << x;
        // Before its step the -3 V line rests on the voltage axis.
        if (c.bottom + 1 != VoltageAxisTopRow) {
            EXPECT_FALSE(isBlack(chart().at(x, c.bottom + 1))) << c << ": too low at " << x;
        }
    }
}

// The level parts, to x 422 inclusive; the -3 V curve lies a row lower before its step (left of
// x 61 it is part of the wedge where the rising lines meet).
constexpr std::array<RowsCase, 6> LevelParts{{
    {"2", 218, 422, 37, 38},
    {"0", 189, 422, 110, 111},
    {"-1", 154, 422, 186, 187},
    {"-2", 88, 422, 245, 246},
    {"-3", 65, 422, 263, 264},
    {"-3 before its step", 61, 64, 264, 265},
}};

INSTANTIATE_TEST_SUITE_P(LevelParts, CurveRows, testing::ValuesIn(LevelParts));

// At the volt columns, where the operating points rest.
constexpr std::array<RowsCase, 25> VoltColumns{{
    {"2", 96, 96, 196, 199},    {"2", 136, 136, 128, 131},  {"2", 176, 176, 62, 64},
    {"2", 216, 216, 38, 39},    {"2", 256, 256, 37, 38},    {"0", 96, 96, 208, 210},
    {"0", 136, 136, 152, 154},  {"0", 176, 176, 114, 117},  {"0", 216, 216, 110, 111},
    {"0", 256, 256, 110, 111},  {"-1", 96, 96, 225, 226},   {"-1", 136, 136, 191, 192},
    {"-1", 176, 176, 186, 187}, {"-1", 216, 216, 186, 187}, {"-1", 256, 256, 186, 187},
    {"-2", 96, 96, 245, 246},   {"-2", 136, 136, 245, 246}, {"-2", 176, 176, 245, 246},
    {"-2", 216, 216, 245, 246}, {"-2", 256, 256, 245, 246}, {"-3", 96, 96, 263, 264},
    {"-3", 136, 136, 263, 264}, {"-3", 176, 176, 263, 264}, {"-3", 216, 216, 263, 264},
    {"-3", 256, 256, 263, 264},
}};

INSTANTIATE_TEST_SUITE_P(VoltColumns, CurveRows, testing::ValuesIn(VoltColumns));

// The curves end at x 422: the column after each level part is white on its rows.
TEST(OutputCharacteristics, CurvesEndAtColumn422) {
    for (const RowsCase& level : LevelParts) {
        for (int y = level.top; y <= level.bottom; ++y) {
            EXPECT_TRUE(isWhite(chart().at(423, y))) << "curve " << level.curve << " row " << y;
        }
    }
}

struct KneeCase {
    const char* curve;
    int column;
    double centre;
};

constexpr std::array<KneeCase, 23> KneeCentres{{
    {"2", 180, 59},     {"2", 186, 53},     {"2", 192, 49},    {"2", 198, 45},
    {"2", 204, 42},     {"2", 210, 39.5},   {"2", 216, 38.5},  {"0", 154, 131},
    {"0", 160, 124.5},  {"0", 166, 120},    {"0", 172, 116.5}, {"0", 178, 114},
    {"0", 184, 112},    {"-1", 124, 199},   {"-1", 130, 195},  {"-1", 136, 191.5},
    {"-1", 142, 189.5}, {"-1", 148, 187.5}, {"-2", 75, 251.5}, {"-2", 78, 249.5},
    {"-2", 81, 248},    {"-2", 84, 247},    {"-2", 87, 246.5},
}};

// Each knee passes within one row of its listed centre rows.
TEST(OutputCharacteristics, KneesFollowTheirCentreRows) {
    for (const KneeCase& k : KneeCentres) {
        const auto rows = lineRows(chart(), k.column, static_cast<int>(k.centre));
        ASSERT_TRUE(rows) << "curve " << k.curve << " x " << k.column;
        const double centre = (rows->first + rows->second) / 2.0;
        EXPECT_LE(std::abs(centre - k.centre), 1.0)
            << "curve " << k.curve << " x " << k.column << ": centre " << centre;
    }
}

// Near the origin the rising lines run together into one black wedge; by x 69 all five lines
// stand apart, white between them, and stay apart.
TEST(OutputCharacteristics, RisingLinesPartNearTheOrigin) {
    const auto blackRuns = [](int x) {
        int runs = 0;
        for (int y = 150; y <= 265; ++y) {
            if (isBlack(chart().at(x, y)) && !isBlack(chart().at(x, y - 1))) {
                ++runs;
            }
        }
        return runs;
    };
    int inkedRuns = 0;
    for (int y = 200; y <= 268; ++y) {
        if (!isWhite(chart().at(57, y)) && isWhite(chart().at(57, y - 1))) {
            ++inkedRuns;
        }
    }
    EXPECT_EQ(inkedRuns, 1) << "one wedge at x 57";
    for (int x = 69; x <= 100; ++x) {
        EXPECT_EQ(blackRuns(x), 5) << "x " << x;
    }
}

// ---------------------------------------------------------------------------------------------
// Boundary curve

struct GreenCentre {
    int column;
    double centre;
};

constexpr std::array<GreenCentre, 18> BoundaryCentres{{
    {55, 267},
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
    {209, 11},
}};

TEST(OutputCharacteristics, BoundaryCurveFollowsItsCentreRows) {
    for (const GreenCentre& g : BoundaryCentres) {
        const std::optional<double> centre =
            greenCentre(chart(), g.column, static_cast<int>(g.centre));
        ASSERT_TRUE(centre) << "x " << g.column;
        EXPECT_LE(std::abs(*centre - g.centre), 1.0) << "x " << g.column << ": centre " << *centre;
    }
}

// One unbroken, 1-px wide green path from the axes' crossing to its top pixel: every green
// pixel has at most two green neighbours, the two ends one each, and all are connected.
TEST(OutputCharacteristics, BoundaryCurveIsOneThinConnectedLine) {
    std::vector<std::pair<int, int>> green;
    for (int y = 0; y < chart().height(); ++y) {
        for (int x = 0; x < chart().width(); ++x) {
            if (isGreen(chart().at(x, y))) {
                green.emplace_back(x, y);
            }
        }
    }
    ASSERT_FALSE(green.empty());
    const auto greenNeighbours = [](int x, int y) {
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx != 0 || dy != 0) && chart().contains(x + dx, y + dy) &&
                    isGreen(chart().at(x + dx, y + dy))) {
                    ++n;
                }
            }
        }
        return n;
    };
    std::vector<std::pair<int, int>> ends;
    for (const auto& [x, y] : green) {
        const int n = greenNeighbours(x, y);
        EXPECT_GE(n, 1) << "lone green pixel at " << x << "," << y;
        EXPECT_LE(n, 2) << "green line thicker than 1 px at " << x << "," << y;
        if (n == 1) {
            ends.emplace_back(x, y);
        }
    }
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{55, 267}, {209, 10}}));
    EXPECT_EQ(green.front(), (std::pair{209, 10})) << "the top pixel";
    EXPECT_TRUE(isGreen(chart().at(56, 266))) << "the inner corner of the axes";

    // Walk the path from its start; it must reach every green pixel.
    std::vector<std::pair<int, int>> seen{{55, 267}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const auto [x, y] = seen[i];
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const std::pair next{x + dx, y + dy};
                if (isGreen(chart().at(next.first, next.second)) &&
                    std::find(seen.begin(), seen.end(), next) == seen.end()) {
                    seen.push_back(next);
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), green.size());
}

// The line climbs ever more steeply: over each ten columns it rises at least as much as over the
// ten before.
TEST(OutputCharacteristics, BoundaryCurveGrowsEverSteeper) {
    std::optional<double> previousRise;
    for (std::size_t i = 1; i + 2 < BoundaryCentres.size(); ++i) {
        const GreenCentre& from = BoundaryCentres[i];
        const GreenCentre& to = BoundaryCentres[i + 1];
        const auto a = greenCentre(chart(), from.column, static_cast<int>(from.centre));
        const auto b = greenCentre(chart(), to.column, static_cast<int>(to.centre));
        ASSERT_TRUE(a && b);
        const double rise = (*a - *b) / (to.column - from.column);
        if (previousRise) {
            EXPECT_GE(rise, *previousRise) << "x " << from.column << ".." << to.column;
        }
        previousRise = rise;
    }
}

// Drawn last, the boundary crosses each curve in green: near the stated column, green pixels
// sit inside the black line, black right above or below them.
TEST(OutputCharacteristics, BoundaryCrossesTheCurvesInGreen) {
    struct Crossing {
        const char* curve;
        int fromColumn;
        int toColumn;
        int top;
        int bottom;
    };
    constexpr std::array<Crossing, 5> crossings{{{"-3", 62, 66, 262, 266},
                                                 {"-2", 91, 95, 244, 247},
                                                 {"-1", 140, 144, 186, 192},
                                                 {"0", 177, 181, 110, 117},
                                                 {"2", 200, 204, 38, 46}}};
    for (const Crossing& c : crossings) {
        int inside = 0;
        for (int x = c.fromColumn; x <= c.toColumn; ++x) {
            for (int y = c.top; y <= c.bottom; ++y) {
                if (isGreen(chart().at(x, y)) &&
                    (isBlack(chart().at(x, y - 1)) || isBlack(chart().at(x, y + 1)))) {
                    ++inside;
                }
            }
        }
        EXPECT_GT(inside, 0) << "curve " << c.curve;
    }
}

// ---------------------------------------------------------------------------------------------
// Register with the operating-point table and the cross-hair

// The top row of the voltage-axis bar and its bottom row, read where nothing else is drawn.
std::pair<int, int> voltageAxisRows() {
    constexpr int x = 445;
    int top = 250;
    while (isWhite(chart().at(x, top))) {
        ++top;
    }
    int bottom = top;
    while (!isWhite(chart().at(x, bottom + 1))) {
        ++bottom;
    }
    return {top, bottom};
}

enum class Seat { TopRow, SecondRow, WhiteRowAbove };

// Where each operating point of a curve lies on it; 35 of the 40 lie on the top row of the line.
Seat expectedSeat(int X, int Y) {
    struct OffTopRow {
        int X;
        int Y;
        Seat seat;
    };
    constexpr std::array<OffTopRow, 5> offTopRow{{{136, 129, Seat::SecondRow},
                                                  {136, 153, Seat::SecondRow},
                                                  {96, 195, Seat::WhiteRowAbove},
                                                  {176, 61, Seat::WhiteRowAbove},
                                                  {216, 37, Seat::WhiteRowAbove}}};
    for (const OffTopRow& s : offTopRow) {
        if (s.X == X && s.Y == Y) {
            return s.seat;
        }
    }
    return Seat::TopRow;
}

TEST(OutputCharacteristics, OperatingPointsRestOnTheirCurves) {
    int onTopRow = 0;
    for (int P = -3; P <= 1; ++P) {
        for (int U = 1; U <= 8; ++U) {
            const int X = simulation::operatingPointColumn(U);
            const int Y = simulation::operatingPointRow(P, U);
            const auto at = [&](int y) { return chart().at(X, y); };
            switch (expectedSeat(X, Y)) {
            case Seat::TopRow:
                ++onTopRow;
                EXPECT_TRUE(isBlack(at(Y)) && isWhite(at(Y - 1)))
                    << "P " << P << " U " << U << ": (" << X << ", " << Y << ") on the top row";
                break;
            case Seat::SecondRow:
                EXPECT_TRUE(isBlack(at(Y)) && isBlack(at(Y - 1)) && isWhite(at(Y - 2)))
                    << "P " << P << " U " << U << ": on the second row";
                break;
            case Seat::WhiteRowAbove:
                EXPECT_TRUE(isWhite(at(Y)) && isBlack(at(Y + 1)))
                    << "P " << P << " U " << U << ": on the white row above the line";
                break;
            }
        }
    }
    EXPECT_EQ(onTopRow, 35);
}

// No current: the 14 points for U = 0 or P = -4 lie on the voltage axis's top row.
TEST(OutputCharacteristics, ZeroCurrentPointsLieOnTheVoltageAxis) {
    const int axisTop = voltageAxisRows().first;
    for (int P = -4; P <= 1; ++P) {
        for (int U = 0; U <= 8; ++U) {
            if (P == -4 || U == 0) {
                EXPECT_EQ(simulation::operatingPointRow(P, U), axisTop) << "P " << P << " U " << U;
                const int X = simulation::operatingPointColumn(U);
                EXPECT_FALSE(isWhite(chart().at(X, axisTop))) << "P " << P << " U " << U;
            }
        }
    }
}

// Records where the cross-hair's strokes start.
class StrokeStarts : public simulation::Canvas {
public:
    void setPenColor(drawing::Color) override {}
    void setPenWidth(int) override {}
    void setBrushColor(drawing::Color) override {}
    void setBrushSolid() override {}
    void polygon(std::span<const simulation::Point>) override {}
    void moveTo(simulation::Point to) override { starts.push_back(to); }
    void lineTo(simulation::Point) override {}
    void ellipse(int, int, int, int) override {}

    std::vector<simulation::Point> starts;
};

// The cross-hair's vertical stroke starts on the voltage axis's bottom row, continued downwards
// by the volt tick, and its horizontal stroke on the current axis's centre column.
TEST(OutputCharacteristics, CrossHairStartsOnTheAxes) {
    simulation::ModelState state;
    simulation::fillOperatingPoints(state.OperatingPoints);
    int barLeft = 0;
    while (isWhite(chart().at(barLeft, 150))) {
        ++barLeft;
    }
    int barRight = barLeft;
    while (!isWhite(chart().at(barRight + 1, 150))) {
        ++barRight;
    }
    for (int U = 0; U <= 8; ++U) {
        StrokeStarts canvas;
        simulation::paintCrossHair(canvas, state, U, 0);
        ASSERT_EQ(canvas.starts.size(), 2u);
        EXPECT_EQ(canvas.starts[0].Y, voltageAxisRows().second) << "U " << U;
        EXPECT_EQ(canvas.starts[1].X, (barLeft + barRight) / 2) << "U " << U;
        EXPECT_TRUE(isBlack(chart().at(canvas.starts[0].X, canvas.starts[0].Y + 1))) << "U " << U;
    }
}

// ---------------------------------------------------------------------------------------------
// The English names of the regions

const drawing::Image& englishChart() {
    static const drawing::Image picture =
        pictures::outputCharacteristics(pictures::Language::English);
    return picture;
}

struct RegionName {
    const char* name;
    Box czech;
    Box english;
};

// The English names stand where the Czech ones stand, centred on them, with the same baseline.
constexpr std::array<RegionName, 2> RegionNames{{
    {"the ohmic region's name", {74, 14, 163, 24}, {83, 15, 154, 24}},
    {"the saturation region's name", {277, 15, 359, 22}, {271, 15, 365, 24}},
}};

Box unionOf(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Outside the two names' boxes the English picture is the Czech one, pixel for pixel; inside
// them it differs, and its names are plain black without smoothing, as the Czech ones are.
TEST(EnglishChart, DiffersFromTheCzechOnlyInTheRegionNames) {
    std::array<int, 2> changed{};
    int strays = 0;
    for (int y = 0; y < chart().height(); ++y) {
        for (int x = 0; x < chart().width(); ++x) {
            const drawing::Color english = englishChart().at(x, y);
            const auto inside = std::find_if(RegionNames.begin(), RegionNames.end(),
                                             [x, y](const RegionName& n) {
                                                 return unionOf(n.czech, n.english).contains(x, y);
                                             });
            if (inside == RegionNames.end()) {
                if (english != chart().at(x, y) && ++strays <= 5) {
                    ADD_FAILURE() << "the pictures differ at " << x << "," << y;
                }
                continue;
            }
            EXPECT_TRUE(isWhite(english) || isBlack(english)) << inside->name << " at " << x
                                                              << "," << y;
            if (english != chart().at(x, y)) {
                ++changed[static_cast<std::size_t>(inside - RegionNames.begin())];
            }
        }
    }
    EXPECT_EQ(strays, 0);
    for (std::size_t i = 0; i < RegionNames.size(); ++i) {
        EXPECT_GT(changed[i], 100) << RegionNames[i].name;
    }
}

TEST(EnglishChart, NamesFillTheirBoxes) {
    for (const RegionName& n : RegionNames) {
        const std::optional<Box> box = inkBox(englishChart(), grown(n.english, 3));
        ASSERT_TRUE(box) << n.name;
        EXPECT_EQ(*box, n.english) << n.name;
    }
    // The x-height rows 17..22 of the Czech face: the first letter of each name, seen alone.
    const std::array<TitlePart, 2> firstLetters{{
        {"o of ohmic region", {81, 16, 89, 26}, {83, 17, 89, 22}},
        {"s of saturation region", {269, 16, 275, 26}, {271, 17, 275, 22}},
    }};
    for (const TitlePart& part : firstLetters) {
        const std::optional<Box> box = inkBox(englishChart(), part.window);
        ASSERT_TRUE(box) << part.name;
        EXPECT_EQ(*box, part.ink) << part.name;
    }
}

// Two of the new letters as they stand, drawn out by hand: bold strokes two columns wide,
// slanted one column for every three rows above the baseline (row 22); the h's ascender starts
// on row 15, the g's descender ends on row 24.
TEST(EnglishChart, NewLettersAreSetInTheRegionFace) {
    struct Letter {
        const char* name;
        int left;
        int top;
        std::array<std::string_view, 8> rows;
    };
    const std::array<Letter, 2> letters{{
        {"h of ohmic", 90, 15,
         {"..##...", "..##...", ".#####.", ".##..##", ".##..##", "##..##.", "##..##.",
          "##..##."}},
        {"g of region", 131, 17,
         {"..#####", ".##..##", ".##..##", "##..##.", "##..##.", ".#####.", "...##..",
          "####..."}},
    }};
    for (const Letter& letter : letters) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 7; ++column) {
                const bool ink = letter.rows[static_cast<std::size_t>(row)]
                                            [static_cast<std::size_t>(column)] == '#';
                const int x = letter.left + column;
                const int y = letter.top + row;
                EXPECT_EQ(englishChart().at(x, y), ink ? drawing::Black : drawing::White)
                    << letter.name << " at " << x << "," << y;
            }
        }
    }
}

// Each name stays in its region: on every row it takes, the green boundary curve passes between
// the two names, and the gate-voltage title stands clear right of the second.
TEST(EnglishChart, NamesStayInTheirRegions) {
    const Box& ohmic = RegionNames[0].english;
    const Box& saturation = RegionNames[1].english;
    for (int y = ohmic.top; y <= ohmic.bottom; ++y) {
        int green = -1;
        for (int x = 0; x < englishChart().width(); ++x) {
            if (isGreen(englishChart().at(x, y))) {
                green = x;
            }
        }
        EXPECT_GT(green, ohmic.right + 20) << "row " << y;
        EXPECT_LT(green, saturation.left - 20) << "row " << y;
    }
    const std::optional<Box> gateTitle = inkBox(englishChart(), {saturation.right + 1, 7, 506, 26});
    ASSERT_TRUE(gateTitle);
    EXPECT_GT(gateTitle->left, saturation.right + 20);
}

} // namespace
