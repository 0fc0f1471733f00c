/*
 * Pins the drawn cross-section down pixel by pixel. The picture is drawn once and shared read-only
 * by the tests, which are of two kinds: tables of named one-colour boxes that feed a single
 * parameterized test, and hand-written tests for shapes that boxes express badly, such as slanted
 * arrows, the dial's ring and the letters. Much of the checking goes through helpers that return a
 * text, empty for success and otherwise naming the offending pixel, so a failed comparison shows
 * where the picture differs. Tables and tests depend on each other's coordinates: moving a part
 * means changing its box, the white boxes beside it and the tests that cross it.
 */
#include "pictures/cross_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using drawing::Black;
using drawing::Color;
using drawing::Image;
using drawing::White;
using pictures::Silver;
using pictures::SubstrateGreen;
using pictures::Yellow;

// Drawn on the first call and kept for the rest of the run, so the many parameterized cases don't
// each draw it again. Tests get a const reference to this one image and leave it unchanged, so
// their order doesn't matter.
const drawing::Image& picture() {
    static const drawing::Image image = pictures::crossSection();
    return image;
}

// Inclusive on both axes, in picture coordinates.
struct Box {
    // Both ends belong to the box, so {57, 46, 59, 188} is 59 - 57 + 1 = 3 columns wide, and a
    // single pixel has x0 == x1 and y0 == y1. A box whose end lies before its start holds no
    // pixel.
    int x0;
    int y0;
    int x1;
    int y1;

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The result is never empty, which lets callers use an empty string as the sign that nothing was
// wrong. The channels go through int so that they print as numbers; a byte-sized one would be
// streamed as a character.
std::string describe(int x, int y, drawing::Color colour) {
    std::ostringstream text;
    text << "(" << x << ", " << y << ") is " << int{colour.r} << "," << int{colour.g} << ","
         << int{colour.b};
    return text.str();
}

// The first pixel of the box that is not `colour`, or "" when the whole box is.
std::string firstOtherPixel(const Box& box, drawing::Color colour) {
    // Scans row by row from the top, so the pixel reported is the leftmost one of the topmost
    // wrong row. A box without pixels gives "" as well. Nothing is clipped here: the caller's box
    // has to lie within the picture.
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            if (picture().at(x, y) != colour) {
                return describe(x, y, picture().at(x, y));
            }
        }
    }
    return "";
}

bool isGrey(drawing::Color colour) {
    return colour.r == colour.g && colour.g == colour.b;
}

// White has equal channels too and must be excluded, or the paper would count as ink. The yellow
// of the regions fails isGrey, which lets inkBox find a letter standing on it.
bool isInk(drawing::Color colour) {
    return isGrey(colour) && colour != drawing::White;
}

// The smallest box round the ink (black or grey) inside `within`.
std::optional<Box> inkBox(const Box& within) {
    std::optional<Box> found;
    for (int y = within.y0; y <= within.y1; ++y) {
        for (int x = within.x0; x <= within.x1; ++x) {
            if (!isInk(picture().at(x, y))) {
                continue;
            }
            // The first ink pixel starts a box of one pixel that later ones widen; with no ink at
            // all `found` stays empty. Only the extent comes out of this, so the shape inside a
            // letter's box needs tests of its own.
            if (!found) {
                found = Box{x, y, x, y};
            }
            found->x0 = std::min(found->x0, x);
            found->y0 = std::min(found->y0, y);
            found->x1 = std::max(found->x1, x);
            found->y1 = std::max(found->y1, y);
        }
    }
    return found;
}

// Lets a found box and an expected one be compared as text: a failure prints both ranges, and a
// search without a result reads "no ink", which equals the text of no box.
std::string describe(const std::optional<Box>& box) {
    if (!box) {
        return "no ink";
    }
    std::ostringstream text;
    text << "x " << box->x0 << ".." << box->x1 << ", y " << box->y0 << ".." << box->y1;
    return text.str();
}

// The m covers 10 x 7 pixels and the A 9 x 10; both stand on row 105, with column 211 between
// them. Three tests share these boxes: the one for stray colours, the one for the letters' extents
// and the one for the smoothing.
constexpr Box MInkBox{201, 99, 210, 105};
constexpr Box AInkBox{212, 96, 220, 105};

// The picture is the stored bitmap's size: 230 x 332.
TEST(CrossSection, HasTheBitmapSize) {
    EXPECT_EQ(picture().width(), 230);
    EXPECT_EQ(picture().height(), 332);
}

// White, black, substrate green, yellow and silver, and greys only on the edges of "mA".
TEST(CrossSection, UsesOnlyItsOwnColours) {
    constexpr std::array Plain{drawing::White, drawing::Black, SubstrateGreen, Yellow, Silver};
    std::string firstStray;
    for (int y = 0; y < picture().height() && firstStray.empty(); ++y) {
        for (int x = 0; x < picture().width() && firstStray.empty(); ++x) {
            const drawing::Color colour = picture().at(x, y);
            const bool plain = std::ranges::find(Plain, colour) != Plain.end();
            // A grey passes only inside the two letters' boxes and only from 77 to 240. A grey of
            // 100 is thus accepted on the edge of the A but is a stray on the dial.
            const bool edgeGrey = isGrey(colour) && colour.r >= 77 && colour.r <= 240 &&
                                  (MInkBox.contains(x, y) || AInkBox.contains(x, y));
            if (!plain && !edgeGrey) {
                firstStray = describe(x, y, colour);
            }
        }
    }
    EXPECT_EQ(firstStray, "");
}

// One patch of the picture and the colour it must have throughout. The name becomes part of the
// test's name, so it has to consist of letters, digits and underscores and be unique within its
// table.
struct AreaCase {
    const char* name;
    Box box;
    drawing::Color colour;
};

// GoogleTest finds this function through argument-dependent lookup, so it has to stay in the
// namespace of AreaCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const AreaCase& area, std::ostream* out) {
    *out << area.name;
}

// One fixture serves five tables. Each is instantiated under its own prefix, so a box of the wires
// runs as Wires/CrossSectionArea.IsOneColour/SourceLead and can be filtered by that name.
class CrossSectionArea : public testing::TestWithParam<AreaCase> {};

// Each listed area is entirely one colour.
TEST_P(CrossSectionArea, IsOneColour) {
    const AreaCase& area = GetParam();
    EXPECT_EQ(firstOtherPixel(area.box, area.colour), "") << area.name;
}

// Each margin runs right up to the drawing: row 28 holds the cap of the upper battery's long
// plate, row 316 the bottom of the frame, column 12 the frame's left side and column 220 the right
// edge of the A. A drawing that grows on any of the four sides breaks an entry here.
constexpr AreaCase Margins[]{
    {"Top", {0, 0, 229, 27}, drawing::White},
    {"Bottom", {0, 317, 229, 331}, drawing::White},
    {"Left", {0, 0, 11, 331}, drawing::White},
    {"Right", {221, 0, 229, 331}, drawing::White},
};
INSTANTIATE_TEST_SUITE_P(Margins, CrossSectionArea, testing::ValuesIn(Margins),
                         [](const auto& info) { return std::string(info.param.name); });

// Substrate and regions are cut into rectangles that go round what lies in them. The source's
// yellow spans columns 46 to 70 and rows 192 to 217, and its four boxes leave out columns 54 to 63
// on rows 198 to 209, where the N stands. Parts mirror about column 115, x against 230 - x: the
// source's left side at 43 to 45 answers the drain's right side at 185 to 187. Right above the
// gate, columns 113 to 115 are left out because the gate lead comes down there.
constexpr AreaCase Transistor[]{
    {"SurfaceLine", {12, 189, 218, 191}, drawing::Black},
    {"FrameLeft", {12, 189, 14, 316}, drawing::Black},
    {"FrameRight", {216, 189, 218, 316}, drawing::Black},
    {"FrameBottom", {12, 314, 218, 316}, drawing::Black},
    {"SubstrateLeftOfSource", {15, 192, 42, 271}, SubstrateGreen},
    {"SubstrateBetweenRegions", {74, 192, 156, 220}, SubstrateGreen},
    {"SubstrateRightOfDrain", {188, 192, 215, 271}, SubstrateGreen},
    {"SubstrateBelowRegions", {15, 221, 215, 271}, SubstrateGreen},
    {"SubstrateLeftOfP", {15, 272, 34, 283}, SubstrateGreen},
    {"SubstrateRightOfP", {44, 272, 215, 283}, SubstrateGreen},
    {"SubstrateBottom", {15, 284, 215, 313}, SubstrateGreen},
    {"SourceLeftSide", {43, 189, 45, 220}, drawing::Black},
    {"SourceRightSide", {71, 189, 73, 220}, drawing::Black},
    {"SourceBottom", {43, 218, 73, 220}, drawing::Black},
    {"SourceAboveN", {46, 192, 70, 197}, Yellow},
    {"SourceBelowN", {46, 210, 70, 217}, Yellow},
    {"SourceLeftOfN", {46, 198, 53, 209}, Yellow},
    {"SourceRightOfN", {64, 198, 70, 209}, Yellow},
    {"DrainLeftSide", {157, 189, 159, 220}, drawing::Black},
    {"DrainRightSide", {185, 189, 187, 220}, drawing::Black},
    {"DrainBottom", {157, 218, 187, 220}, drawing::Black},
    {"DrainAboveN", {160, 192, 184, 197}, Yellow},
    {"DrainBelowN", {160, 210, 184, 217}, Yellow},
    {"DrainLeftOfN", {160, 198, 167, 209}, Yellow},
    {"DrainRightOfN", {178, 198, 184, 209}, Yellow},
    {"OxideTop", {64, 178, 166, 179}, drawing::Black},
    {"OxideLeft", {64, 180, 65, 188}, drawing::Black},
    {"OxideRight", {165, 180, 166, 188}, drawing::Black},
    {"OxideInterior", {66, 180, 164, 188}, Silver},
    {"LeftOfOxide", {62, 178, 63, 188}, drawing::White},
    {"RightOfOxide", {167, 178, 168, 188}, drawing::White},
    {"GateTopRow", {71, 174, 159, 174}, drawing::Black},
    {"GateMiddleRows", {70, 175, 160, 176}, drawing::Black},
    {"GateBottomRow", {71, 177, 159, 177}, drawing::Black},
    {"GateCornerTopLeft", {70, 174, 70, 174}, drawing::White},
    {"GateCornerTopRight", {160, 174, 160, 174}, drawing::White},
    {"GateCornerBottomLeft", {70, 177, 70, 177}, drawing::White},
    {"GateCornerBottomRight", {160, 177, 160, 177}, drawing::White},
    {"LeftOfGate", {64, 174, 69, 177}, drawing::White},
    {"RightOfGate", {161, 174, 166, 177}, drawing::White},
    {"AboveGateLeft", {60, 173, 112, 173}, drawing::White},
    {"AboveGateRight", {116, 173, 170, 173}, drawing::White},
};
INSTANTIATE_TEST_SUITE_P(Transistor, CrossSectionArea, testing::ValuesIn(Transistor),
                         [](const auto& info) { return std::string(info.param.name); });

// Black boxes say where a lead is, the white ones beside them that it is no wider: column 56
// white, 57 to 59 black and 60 white make the source lead exactly 3 px. White boxes stop where
// something else meets the lead: column 56 is split round rows 129 to 133 for the junction dot,
// and AboveTopLeadLeft ends at 107 because a battery plate begins at 108. Black boxes may overlap,
// as SourceLead and TopLeadLeft do at their corner.
constexpr AreaCase Wires[]{
    {"SourceLead", {57, 46, 59, 188}, drawing::Black},
    {"SourceFoot", {55, 187, 61, 188}, drawing::Black},
    {"TopLeadLeft", {57, 46, 111, 48}, drawing::Black},
    {"TopLeadRight", {118, 46, 173, 48}, drawing::Black},
    {"DrainLeadIntoDial", {171, 46, 173, 75}, drawing::Black},
    {"DrainLeadOutOfDial", {171, 128, 173, 188}, drawing::Black},
    {"DrainFoot", {169, 187, 175, 188}, drawing::Black},
    {"GateBatteryLeadLeft", {56, 130, 80, 132}, drawing::Black},
    {"GateBatteryLeadRight", {87, 130, 115, 132}, drawing::Black},
    {"GateLead", {113, 130, 115, 173}, drawing::Black},
    {"JunctionDot", {56, 129, 60, 133}, drawing::Black},
    {"AboveTopLeadLeft", {56, 45, 107, 45}, drawing::White},
    {"AboveTopLeadRight", {121, 45, 174, 45}, drawing::White},
    {"LeftOfSourceLead", {56, 46, 56, 128}, drawing::White},
    {"LeftOfSourceLeadBelowDot", {56, 134, 56, 186}, drawing::White},
    {"RightOfSourceLead", {60, 49, 60, 128}, drawing::White},
    {"RightOfSourceLeadBelowDot", {60, 134, 60, 186}, drawing::White},
    {"RightOfTopLead", {174, 46, 174, 48}, drawing::White},
    {"LeftOfDrainLead", {170, 49, 170, 75}, drawing::White},
    {"RightOfDrainLead", {174, 49, 174, 75}, drawing::White},
    {"LeftOfDrainLeadBelowDial", {170, 128, 170, 186}, drawing::White},
    {"RightOfDrainLeadBelowDial", {174, 128, 174, 186}, drawing::White},
    {"LeftOfSourceFoot", {54, 187, 54, 188}, drawing::White},
    {"RightOfSourceFoot", {62, 187, 62, 188}, drawing::White},
    {"AboveSourceFootLeft", {55, 186, 56, 186}, drawing::White},
    {"AboveSourceFootRight", {60, 186, 61, 186}, drawing::White},
    {"LeftOfDrainFoot", {168, 187, 168, 188}, drawing::White},
    {"RightOfDrainFoot", {176, 187, 176, 188}, drawing::White},
    {"AboveDrainFootLeft", {169, 186, 170, 186}, drawing::White},
    {"AboveDrainFootRight", {174, 186, 175, 186}, drawing::White},
    {"TopLeadGapLeftEdge", {112, 46, 112, 48}, drawing::White},
    {"TopLeadGapRightEdge", {117, 46, 117, 48}, drawing::White},
    {"GateBatteryLeadGapLeftEdge", {81, 130, 81, 132}, drawing::White},
    {"GateBatteryLeadGapRightEdge", {86, 130, 86, 132}, drawing::White},
    {"RightOfGateLead", {116, 129, 116, 173}, drawing::White},
    {"LeftOfGateLead", {112, 133, 112, 173}, drawing::White},
    {"LeftOfJunctionDot", {55, 129, 55, 133}, drawing::White},
    {"AboveJunctionDotLeft", {56, 128, 56, 128}, drawing::White},
    {"AboveJunctionDotRight", {60, 128, 61, 128}, drawing::White},
    {"RightOfJunctionDotTop", {61, 129, 61, 129}, drawing::White},
    {"BelowJunctionDotRight", {60, 134, 61, 134}, drawing::White},
};
INSTANTIATE_TEST_SUITE_P(Wires, CrossSectionArea, testing::ValuesIn(Wires),
                         [](const auto& info) { return std::string(info.param.name); });

// The plates have clipped corners: a 4-px plate ends in a 2-px cap and a 3-px plate in a 1-px cap,
// with white on both sides of it. Boxes beside the plates stop short of the arrows.
// GsNegativeLeftBelowLead ends at row 137 because the arrow from (74, 140) reaches column 76 on
// row 138, and GsPositiveRightAboveArrow ends at 123 because it reaches column 90 on row 124.
// Moving an arrow moves these ends too.
constexpr AreaCase Batteries[]{
    {"DsNegativePlate", {108, 40, 111, 54}, drawing::Black},
    {"DsNegativeTopCap", {109, 39, 110, 39}, drawing::Black},
    {"DsNegativeBottomCap", {109, 55, 110, 55}, drawing::Black},
    {"DsNegativeBesideTopCapLeft", {108, 39, 108, 39}, drawing::White},
    {"DsNegativeBesideTopCapRight", {111, 39, 111, 39}, drawing::White},
    {"DsNegativeBesideBottomCapLeft", {108, 55, 108, 55}, drawing::White},
    {"DsNegativeBesideBottomCapRight", {111, 55, 111, 55}, drawing::White},
    {"DsNegativeAboveCap", {108, 38, 111, 38}, drawing::White},
    {"DsNegativeBelowCap", {108, 56, 111, 56}, drawing::White},
    {"DsNegativeLeftAboveLead", {107, 40, 107, 45}, drawing::White},
    {"DsNegativeLeftBelowLead", {107, 49, 107, 52}, drawing::White},
    {"DsPositivePlate", {118, 29, 120, 64}, drawing::Black},
    {"DsPositiveTopCap", {119, 28, 119, 28}, drawing::Black},
    {"DsPositiveBottomCap", {119, 65, 119, 65}, drawing::Black},
    {"DsPositiveBesideTopCapLeft", {118, 28, 118, 28}, drawing::White},
    {"DsPositiveBesideTopCapRight", {120, 28, 120, 28}, drawing::White},
    {"DsPositiveBesideBottomCapLeft", {118, 65, 118, 65}, drawing::White},
    {"DsPositiveBesideBottomCapRight", {120, 65, 120, 65}, drawing::White},
    {"DsPositiveAboveCap", {118, 27, 120, 27}, drawing::White},
    {"DsPositiveBelowCap", {118, 66, 120, 66}, drawing::White},
    {"DsPositiveRightBelowLead", {121, 49, 121, 64}, drawing::White},
    {"DsPlusAcross", {123, 58, 128, 59}, drawing::Black},
    {"DsPlusUpright", {125, 56, 126, 61}, drawing::Black},
    {"DsPlusCornerTopLeft", {123, 56, 124, 57}, drawing::White},
    {"DsPlusCornerTopRight", {127, 56, 128, 57}, drawing::White},
    {"DsPlusCornerBottomLeft", {123, 60, 124, 61}, drawing::White},
    {"DsPlusCornerBottomRight", {127, 60, 128, 61}, drawing::White},
    {"DsPlusOutline", {122, 55, 129, 55}, drawing::White},
    {"DsPlusOutlineBottom", {122, 62, 129, 62}, drawing::White},
    {"DsPlusOutlineLeft", {122, 55, 122, 62}, drawing::White},
    {"DsPlusOutlineRight", {129, 55, 129, 62}, drawing::White},
    {"GsNegativePlate", {77, 124, 80, 138}, drawing::Black},
    {"GsNegativeTopCap", {78, 123, 79, 123}, drawing::Black},
    {"GsNegativeBottomCap", {78, 139, 79, 139}, drawing::Black},
    {"GsNegativeBesideTopCapLeft", {77, 123, 77, 123}, drawing::White},
    {"GsNegativeBesideTopCapRight", {80, 123, 80, 123}, drawing::White},
    {"GsNegativeBesideBottomCapLeft", {77, 139, 77, 139}, drawing::White},
    {"GsNegativeBesideBottomCapRight", {80, 139, 80, 139}, drawing::White},
    {"GsNegativeAboveCap", {77, 122, 80, 122}, drawing::White},
    {"GsNegativeBelowCap", {77, 140, 80, 140}, drawing::White},
    {"GsNegativeLeftAboveLead", {76, 124, 76, 129}, drawing::White},
    {"GsNegativeLeftBelowLead", {76, 133, 76, 137}, drawing::White},
    {"GsPositivePlate", {87, 113, 89, 149}, drawing::Black},
    {"GsPositiveTopCap", {88, 112, 88, 112}, drawing::Black},
    {"GsPositiveBottomCap", {88, 150, 88, 150}, drawing::Black},
    {"GsPositiveBesideTopCapLeft", {87, 112, 87, 112}, drawing::White},
    {"GsPositiveBesideTopCapRight", {89, 112, 89, 112}, drawing::White},
    {"GsPositiveBesideBottomCapLeft", {87, 150, 87, 150}, drawing::White},
    {"GsPositiveBesideBottomCapRight", {89, 150, 89, 150}, drawing::White},
    {"GsPositiveAboveCap", {87, 111, 89, 111}, drawing::White},
    {"GsPositiveBelowCap", {87, 151, 89, 151}, drawing::White},
    {"GsPositiveRightAboveArrow", {90, 113, 90, 123}, drawing::White},
    {"GsPositiveRightBelowLead", {90, 133, 90, 149}, drawing::White},
    {"GsPlusAcross", {93, 142, 98, 143}, drawing::Black},
    {"GsPlusUpright", {95, 140, 96, 145}, drawing::Black},
    {"GsPlusCornerTopLeft", {93, 140, 94, 141}, drawing::White},
    {"GsPlusCornerTopRight", {97, 140, 98, 141}, drawing::White},
    {"GsPlusCornerBottomLeft", {93, 144, 94, 145}, drawing::White},
    {"GsPlusCornerBottomRight", {97, 144, 98, 145}, drawing::White},
    {"GsPlusOutline", {92, 139, 99, 139}, drawing::White},
    {"GsPlusOutlineBottom", {92, 146, 99, 146}, drawing::White},
    {"GsPlusOutlineLeft", {92, 139, 92, 146}, drawing::White},
    {"GsPlusOutlineRight", {99, 139, 99, 146}, drawing::White},
    // The arrows end at their tail and their point.
    {"DsArrowTail", {101, 60, 101, 60}, drawing::Black},
    {"DsArrowPoint", {131, 30, 131, 30}, drawing::Black},
    {"DsArrowBarbLeft", {124, 34, 124, 34}, drawing::Black},
    {"DsArrowBarbDown", {128, 37, 128, 37}, drawing::Black},
    {"DsArrowAbovePoint", {130, 29, 132, 29}, drawing::White},
    {"DsArrowRightOfPoint", {132, 30, 132, 31}, drawing::White},
    {"DsArrowBelowTail", {100, 61, 103, 61}, drawing::White},
    {"DsArrowLeftOfTail", {100, 60, 100, 60}, drawing::White},
    {"GsArrowTail", {74, 140, 74, 140}, drawing::Black},
    {"GsArrowPoint", {100, 114, 100, 114}, drawing::Black},
    {"GsArrowBarbLeft", {93, 118, 93, 118}, drawing::Black},
    {"GsArrowBarbDown", {97, 121, 97, 121}, drawing::Black},
    {"GsArrowAbovePoint", {99, 113, 101, 113}, drawing::White},
    {"GsArrowRightOfPoint", {101, 114, 101, 115}, drawing::White},
    {"GsArrowBelowTail", {73, 141, 76, 141}, drawing::White},
    {"GsArrowLeftOfTail", {73, 140, 73, 140}, drawing::White},
};
INSTANTIATE_TEST_SUITE_P(Batteries, CrossSectionArea, testing::ValuesIn(Batteries),
                         [](const auto& info) { return std::string(info.param.name); });

// What the overlays and controls stand on: the channel view on substrate only, between the
// regions' inner outlines and right under the surface line; the selectors and labels on white.
constexpr AreaCase Register[]{
    {"ChannelView", {74, 192, 156, 219}, SubstrateGreen},
    {"SourceInnerOutline", {73, 192, 73, 219}, drawing::Black},
    {"DrainInnerOutline", {157, 192, 157, 219}, drawing::Black},
    {"SurfaceLineOverChannel", {74, 191, 156, 191}, drawing::Black},
    {"UpDown1", {63, 9, 79, 33}, drawing::White},
    {"Label1", {87, 9, 114, 28}, drawing::White},
    {"UpDown2", {63, 79, 79, 103}, drawing::White},
    {"Label2", {87, 81, 114, 100}, drawing::White},
    {"RightOfLabel2", {115, 81, 148, 100}, drawing::White},
    {"PivotDrainLead", {171, 127, 173, 188}, drawing::Black},
    {"BesideDrainLeadBelowPivot", {170, 128, 170, 128}, drawing::White},
    {"BesideDrainLeadBelowPivotRight", {174, 128, 174, 128}, drawing::White},
};
// Some of these boxes cover pixels that other tables check as well: ChannelView lies inside
// SubstrateBetweenRegions. A failure under this prefix names the overlay or control whose ground
// has changed.
INSTANTIATE_TEST_SUITE_P(Register, CrossSectionArea, testing::ValuesIn(Register),
                         [](const auto& info) { return std::string(info.param.name); });

// A stretch of rows, both ends included, on which one arrow is looked at. The tail alone fixes the
// line, since the slope is always 45 degrees.
struct StrokeCase {
    const char* name;
    int tailX;
    int tailY;
    int firstRow;
    int lastRow;
};

// Each arrow is a 2-px stroke at 45 degrees: on a row where nothing else is near, exactly the
// pixel on the line from the tail and its right neighbour are black, from one column to the left
// of it to two to the right.
TEST(CrossSection, ArrowStrokesAreTwoPixelsWide) {
    // On these rows the four columns read must meet nothing but the arrow. DsThroughLeadGap shows
    // how tight that is: on rows 46 to 48 the line is at x 115, 114 and 113, so columns 112 to 117
    // are read, exactly the gap between the two halves of the top lead. Moving a lead, a plate or
    // an arrow means choosing the rows again.
    constexpr StrokeCase Rows[]{
        {"DsBelowNegativePlate", 101, 60, 55, 59}, {"DsThroughLeadGap", 101, 60, 46, 48},
        {"DsAbovePositivePlate", 101, 60, 38, 39}, {"GsBelowNegativePlate", 74, 140, 139, 139},
        {"GsThroughLeadGap", 74, 140, 130, 132},   {"GsAbovePositivePlate", 74, 140, 122, 123},
    };
    for (const StrokeCase& stroke : Rows) {
        for (int y = stroke.firstRow; y <= stroke.lastRow; ++y) {
            // One row up is one column to the right: on row 55 the arrow from (101, 60) is at x =
            // 101 + 5 = 106, so 106 and 107 must be black and 105 and 108 not.
            const int x = stroke.tailX + (stroke.tailY - y);
            std::string seen;
            for (int column = x - 1; column <= x + 2; ++column) {
                seen += picture().at(column, y) == drawing::Black ? '#' : '.';
            }
            EXPECT_EQ(seen, ".##.") << stroke.name << " row " << y;
        }
    }
}

// The ring's left run on the rows of the upper half, as the meter's drawing lists them.
struct RingRows {
    int firstRow;
    int lastRow;
    int x0;
    int x1;
};

// The entries have to cover rows 76 to 101 without a gap, since a row found in none of them gets
// an empty run. On rows 76 and 77 the run reaches across the middle and is its own mirror image:
// 343 - 165 = 178.
constexpr RingRows UpperRing[]{
    {76, 76, 165, 178}, {77, 77, 163, 180}, {78, 78, 161, 165}, {79, 79, 160, 163},
    {80, 80, 159, 161}, {81, 81, 157, 160}, {82, 82, 156, 159}, {83, 83, 155, 157},
    {84, 84, 154, 156}, {85, 85, 154, 155}, {86, 87, 153, 154}, {88, 88, 152, 153},
    {89, 90, 151, 153}, {91, 91, 151, 152}, {92, 96, 150, 151}, {97, 101, 149, 150},
};

std::pair<int, int> expectedLeftRun(int row) {
    // This row breaks the symmetry of upper and lower half. Mirrored it would be row 203 - 114 =
    // 89, whose run of 151 to 153 is one pixel longer on the outside.
    if (row == 114) {
        return {152, 153};
    }
    // The lower half is the upper one turned over about row 101.5: row 102 takes the run of row
    // 101, and row 127 that of row 76.
    const int upperRow = row <= 101 ? row : 203 - row;
    for (const RingRows& rows : UpperRing) {
        if (upperRow >= rows.firstRow && upperRow <= rows.lastRow) {
            return {rows.x0, rows.x1};
        }
    }
    // An empty run, its last column before its first, for rows outside the dial.
    return {0, -1};
}

// Every row of the dial: white from outside the box to the ring, the ring's run, then white
// again on the inside; the right side is the mirror image about x = 171.5.
TEST(CrossSection, DialRingRuns) {
    for (int y = 76; y <= 127; ++y) {
        const auto [x0, x1] = expectedLeftRun(y);
        std::string expected;
        std::string seen;
        // Adds one side of the ring to both texts. A pixel neither black nor white is seen as '?',
        // which the expected text never contains, so it always fails.
        auto look = [&](int from, int to, int inkFrom, int inkTo) {
            for (int x = from; x <= to; ++x) {
                expected += x >= inkFrom && x <= inkTo ? '#' : '.';
                seen += picture().at(x, y) == drawing::Black
                            ? '#'
                            : (picture().at(x, y) == drawing::White ? '.' : '?');
            }
            expected += '|';
            seen += '|';
        };
        // Each look goes from outside the ring to one pixel past its inner edge. On row 100 the
        // run is 149 to 150: the left look covers 147 to 151, the right one 192 to 196 with ink at
        // 193 and 194, as 343 - x mirrors x about 171.5.
        look(147, x1 + 1, x0, x1);
        look(343 - x1 - 1, 196, 343 - x1, 343 - x0);
        EXPECT_EQ(seen, expected) << "row " << y;
    }
}

// Outside the ring the dial's box is white; the box's top and bottom rows lie on the lead.
TEST(CrossSection, DialBoxCornersAreWhite) {
    for (int y = 76; y <= 127; ++y) {
        const auto [x0, x1] = expectedLeftRun(y);
        // On row 100, where the run starts at 149, this checks columns 145 to 148, and the
        // mirrored call checks 195 to 198.
        EXPECT_EQ(firstOtherPixel({145, y, x0 - 1, y}, drawing::White), "") << "left, row " << y;
        EXPECT_EQ(firstOtherPixel({343 - x0 + 1, y, 198, y}, drawing::White), "")
            << "right, row " << y;
    }
}

struct ArcRun {
    int row;
    int x0;
    int x1;
};

// The arc climbs from row 97 at the left to row 92 and falls back to 97 at the right. Two tests
// use the list from opposite sides: one wants these pixels black, the other wants no black inside
// the ring except here and in the ticks' boxes.
constexpr ArcRun Arc[]{
    {97, 153, 153}, {96, 154, 156}, {95, 157, 159}, {94, 159, 160}, {93, 161, 164}, {92, 164, 175},
    {93, 176, 180}, {94, 181, 183}, {95, 183, 186}, {96, 187, 188}, {97, 188, 189},
};

struct TickCase {
    int fromX;
    int fromY;
    int toX;
    int toY;
};

// The upper end comes first in each entry, and the loops over rows rely on that order. The columns
// may run either way, as in 179 to 177, so the tests take their minimum and maximum.
constexpr TickCase Ticks[]{
    {153, 95, 156, 98}, {158, 92, 159, 96}, {163, 90, 165, 94}, {171, 90, 171, 93},
    {179, 90, 177, 94}, {184, 92, 184, 93}, {189, 95, 187, 98},
};

TEST(CrossSection, ScaleArcPixelsAreBlack) {
    for (const ArcRun& run : Arc) {
        EXPECT_EQ(firstOtherPixel({run.x0, run.row, run.x1, run.row}, drawing::Black), "")
            << "arc run on row " << run.row << " from x " << run.x0;
    }
}

// A tick is one unbroken 1-px stroke between its end points: both ends are black, and every
// row between has a black pixel in the tick's columns.
TEST(CrossSection, TicksJoinTheirEndPoints) {
    for (const TickCase& tick : Ticks) {
        const int left = std::min(tick.fromX, tick.toX);
        const int right = std::max(tick.fromX, tick.toX);
        bool joined = picture().at(tick.fromX, tick.fromY) == drawing::Black &&
                      picture().at(tick.toX, tick.toY) == drawing::Black;
        // The end rows count too: for the tick from (153, 95) to (156, 98), each of rows 95 to 98
        // needs a black pixel somewhere in columns 153 to 156.
        for (int y = tick.fromY; y <= tick.toY; ++y) {
            bool rowInked = false;
            for (int x = left; x <= right; ++x) {
                rowInked = rowInked || picture().at(x, y) == drawing::Black;
            }
            joined = joined && rowInked;
        }
        EXPECT_TRUE(joined) << "tick from (" << tick.fromX << ", " << tick.fromY << ")";
    }
}

// Inside the ring there is nothing but the arc and the ticks (each within the box of its end
// points), on white.
TEST(CrossSection, DialInteriorHoldsOnlyArcAndTicks) {
    std::string firstStray;
    // Rows 76, 77, 126 and 127 are left out because the ring's run spans the middle there and
    // encloses nothing. On row 78 the run of 161 to 165 leaves columns 166 to 177 to look at.
    for (int y = 78; y <= 125 && firstStray.empty(); ++y) {
        const auto [x0, x1] = expectedLeftRun(y);
        for (int x = x1 + 1; x < 343 - x1 && firstStray.empty(); ++x) {
            const drawing::Color colour = picture().at(x, y);
            const bool onArc = std::ranges::any_of(
                Arc, [&](const ArcRun& run) { return run.row == y && x >= run.x0 && x <= run.x1; });
            // A tick is allowed its whole bounding box: for the third one, black in columns 163 to
            // 165 on rows 90 to 94 passes. That a stroke is there at all is checked by
            // TicksJoinTheirEndPoints.
            const bool onTick = std::ranges::any_of(Ticks, [&](const TickCase& tick) {
                return Box{std::min(tick.fromX, tick.toX), tick.fromY,
                           std::max(tick.fromX, tick.toX), tick.toY}
                    .contains(x, y);
            });
            if (!(colour == drawing::White || (colour == drawing::Black && (onArc || onTick)))) {
                firstStray = describe(x, y, colour);
            }
        }
    }
    EXPECT_EQ(firstStray, "");
}

// The needle pivots at (172, 127): on the dial's bottom row and the middle column of the drain
// lead that leaves the meter there.
TEST(CrossSection, NeedlePivotSitsOnDialBottomOverDrainLead) {
    EXPECT_EQ(picture().at(172, 127), drawing::Black);
    // Row 128 is the first below the dial. Across the ring's full width, columns 149 to 194, only
    // the lead's three columns are black, and 172 is the middle one.
    EXPECT_EQ(firstOtherPixel({149, 128, 170, 128}, drawing::White), "");
    EXPECT_EQ(firstOtherPixel({171, 128, 173, 128}, drawing::Black), "");
    EXPECT_EQ(firstOtherPixel({174, 128, 194, 128}, drawing::White), "");
}

struct InkCase {
    const char* name;
    Box searched;
    Box ink;
};

// Every letter fills exactly its box.
TEST(CrossSection, LettersFillTheirInkBoxes) {
    // Each search area is larger than its letter but must hold no other ink. The Ns are sought
    // inside their region's black outline, the P from row 221, just below both regions, and the m
    // from column 196, past the ring's last column at 194. Column 211 lies in the areas of both m
    // and A, so ink there would fail both.
    constexpr InkCase Letters[]{
        {"SourceN", {46, 192, 70, 217}, {54, 198, 63, 209}},
        {"DrainN", {160, 192, 184, 217}, {168, 198, 177, 209}},
        {"P", {15, 221, 215, 313}, {35, 272, 43, 283}},
        {"m", {196, 60, 211, 140}, MInkBox},
        {"A", {211, 60, 229, 140}, AInkBox},
    };
    for (const InkCase& letter : Letters) {
        EXPECT_EQ(describe(inkBox(letter.searched)), describe(letter.ink)) << letter.name;
    }
}

// "N": 2-px stems, and between them one diagonal run per row that starts at the top of the left
// stem, never moves left, ends at the foot of the right stem and is 2 to 3 px thick in between.
TEST(CrossSection, LetterNHasStemsAndDiagonal) {
    // Each N is 10 columns wide. For the source's, the stems are 54 to 55 and 62 to 63, which
    // leaves columns 56 to 61 for the diagonal.
    for (const int left : {54, 168}) {
        EXPECT_EQ(firstOtherPixel({left, 198, left + 1, 209}, drawing::Black), "")
            << "left stem x " << left;
        EXPECT_EQ(firstOtherPixel({left + 8, 198, left + 9, 209}, drawing::Black), "")
            << "right stem x " << left;
        std::string diagonal;
        int previousStart = left + 2;
        for (int y = 198; y <= 209; ++y) {
            std::vector<int> inked;
            for (int x = left + 2; x <= left + 7; ++x) {
                if (picture().at(x, y) == drawing::Black) {
                    inked.push_back(x);
                }
            }
            // The columns were collected in ascending order, so they form one run when last -
            // first + 1 equals their count: 57 and 58 give 2 and pass, 57 and 59 give 3 for two
            // pixels and fail. The empty check has to come first, because front() and back() need
            // an element.
            const bool oneRun = !inked.empty() &&
                                inked.back() - inked.front() + 1 == static_cast<int>(inked.size());
            const bool forward = oneRun && inked.front() >= previousStart;
            const bool atTop = y != 198 || (oneRun && inked.front() == left + 2);
            const bool atFoot = y != 209 || (oneRun && inked.back() == left + 7);
            const bool thick = y == 198 || y == 209 || (inked.size() >= 2 && inked.size() <= 3);
            if (!(oneRun && forward && atTop && atFoot && thick)) {
                diagonal += " row " + std::to_string(y);
            }
            // A row without ink has already been reported; keeping the earlier start gives the
            // next row a real column to be compared with.
            if (!inked.empty()) {
                previousStart = inked.front();
            }
        }
        EXPECT_EQ(diagonal, "") << "diagonal of the N at x " << left;
    }
}

// "P": the stem, the bowl's 2-px outline reaching x 43 round the substrate-green counter, and
// nothing right of the stem below the bowl.
TEST(CrossSection, LetterPHasStemBowlAndCounter) {
    // The bowl's corners, columns 42 and 43 on rows 272, 273, 277 and 278, lie in none of these
    // boxes, so their shape is left open here.
    EXPECT_EQ(firstOtherPixel({35, 272, 36, 283}, drawing::Black), "") << "stem";
    EXPECT_EQ(firstOtherPixel({37, 274, 41, 276}, SubstrateGreen), "") << "counter";
    EXPECT_EQ(firstOtherPixel({37, 272, 41, 273}, drawing::Black), "") << "bowl top";
    EXPECT_EQ(firstOtherPixel({42, 274, 43, 276}, drawing::Black), "") << "bowl side";
    EXPECT_EQ(firstOtherPixel({37, 277, 41, 278}, drawing::Black), "") << "bowl bottom";
    EXPECT_EQ(firstOtherPixel({37, 279, 43, 283}, SubstrateGreen), "") << "below the bowl";
}

// "mA": the m's three 2-px stems with white between them, the A's crossbar on row 103, and the
// smoothing greys on both letters.
TEST(CrossSection, MilliampereTextHasStemsCrossbarAndSmoothing) {
    // The stems are checked from row 101 and the gaps from row 102; the m's rows above those are
    // held only by its ink box and the colour test.
    for (const int stem : {201, 205, 209}) {
        EXPECT_EQ(firstOtherPixel({stem, 101, stem + 1, 105}, drawing::Black), "")
            << "m stem x " << stem;
    }
    for (const int gap : {203, 207}) {
        EXPECT_EQ(firstOtherPixel({gap, 102, gap + 1, 105}, drawing::White), "")
            << "m gap x " << gap;
    }
    EXPECT_EQ(firstOtherPixel({213, 103, 219, 103}, drawing::Black), "") << "A crossbar";
    EXPECT_EQ(firstOtherPixel({215, 104, 217, 105}, drawing::White), "") << "A between its feet";
    for (const Box& letter : {MInkBox, AInkBox}) {
        // UsesOnlyItsOwnColours merely permits greys in these boxes. This asks for at least one in
        // each letter, so text drawn in plain black fails.
        bool smoothed = false;
        for (int y = letter.y0; y <= letter.y1; ++y) {
            for (int x = letter.x0; x <= letter.x1; ++x) {
                const drawing::Color colour = picture().at(x, y);
                smoothed = smoothed || (isInk(colour) && colour != drawing::Black);
            }
        }
        EXPECT_TRUE(smoothed) << "letter at x " << letter.x0;
    }
}

// The cross-section (gate, oxide, substrate, regions and the leads' feet) is mirror-symmetric
// about column 115, letters apart.
TEST(CrossSection, CrossSectionIsMirrorSymmetric) {
    constexpr Box LetterBoxes[]{{54, 198, 63, 209}, {168, 198, 177, 209}, {35, 272, 43, 283}};
    // Both the pixel and its mirror image are tested, because a letter's mirror image need not be
    // a letter. The P at 35 to 43 faces bare substrate at 187 to 195, and the source's N at 54 to
    // 63 mirrors to 167 to 176, one column off the drain's N at 168 to 177.
    auto onLetter = [&](int x, int y) {
        return std::ranges::any_of(LetterBoxes, [&](const Box& box) {
            return box.contains(x, y) || box.contains(230 - x, y);
        });
    };
    std::string firstAsymmetry;
    for (int y = 174; y <= 316 && firstAsymmetry.empty(); ++y) {
        // Column 0 is skipped because its partner, 230 - 0, would lie past the last column, 229.
        // Column 115 is the axis and is compared with itself.
        for (int x = 1; x <= 115 && firstAsymmetry.empty(); ++x) {
            if (!onLetter(x, y) && picture().at(x, y) != picture().at(230 - x, y)) {
                firstAsymmetry = describe(x, y, picture().at(x, y)) + " but " +
                                 describe(230 - x, y, picture().at(230 - x, y));
            }
        }
    }
    EXPECT_EQ(firstAsymmetry, "");
}

} // namespace
