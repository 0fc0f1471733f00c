/*
 * Holds the chart's lettering as constant pixel art and finds a glyph by face and character. Each
 * glyph's art is an array of row strings, and the face tables join it to its character and its
 * offset from the top of the line. glyph() lets glyphsOf() pick the face's table and then searches
 * that table alone, so one character can have different art in two faces, as m does. All of it has
 * static storage, so the spans and references handed out stay valid for the whole run. The text
 * drawing stamps the rows and steps on by width() plus one column.
 */
#include "chart_glyphs.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pictures::chart {

namespace {

using Art = std::string_view;

// Label face: digits 6 px wide (the 1 only 4), 10 tall.
constexpr std::array<Art, 10> Digit0{".5##5.", "4#..#4", "#5..5#", "#....#", "#....#",
                                     "#....#", "#....#", "#5..5#", "4#..#4", ".5##5."};
// The stem fills the last of the four columns, so the tick label set at x 93 puts it on column 96,
// which is the 1 V column (56 + 40 x 1).
constexpr std::array<Art, 10> Digit1{"..5#", ".6##", "6#.#", "#3.#", "...#",
                                     "...#", "...#", "...#", "...#", "...#"};
constexpr std::array<Art, 10> Digit2{".5##5.", "5#..#5", "....4#", "....5#", "...4#3",
                                     "..4#4.", ".4#4..", "4#4...", "#5....", "######"};
constexpr std::array<Art, 10> Digit3{".5##5.", "5#..#5", "....4#", "...4#3", "..###.",
                                     "....#4", ".....#", ".....#", "5#..#5", ".5##5."};
constexpr std::array<Art, 10> Digit4{"....#.", "...##.", "..4##.", "..#4#.", ".#4.#.",
                                     "#4..#.", "######", "....#.", "....#.", "....#."};
constexpr std::array<Art, 10> Digit5{".#####", ".#....", "5#....", "#5##4.", "#4..5#",
                                     ".....#", ".....#", "4....#", "5#..#5", ".5##5."};
constexpr std::array<Art, 10> Digit6{".5##5.", "5#..#5", "#5....", "#.##5.", "##..5#",
                                     "#....#", "#....#", "#....#", "5#..#5", ".5##5."};
constexpr std::array<Art, 10> Digit7{"######", "....5#", "....#5", "...5#.", "...#5.",
                                     "..5#..", "..#5..", "..#...", ".5#...", ".#5..."};
constexpr std::array<Art, 10> Digit8{".5##5.", "5#..#5", "#5..5#", "5#..#5", ".5##5.",
                                     "5#..#5", "#....#", "#....#", "5#..#5", ".5##5."};
// A single row with offset 0, so a run's y is the row of the dash itself: the label for -1 V sets
// it at 185, beside a digit that covers rows 179 to 188.
constexpr std::array<Art, 1> Minus{"####"};
constexpr std::array<Art, 10> LabelV{"#4.....4#", "68.....86", "2#2...2#2", ".86...68.",
                                     ".4#...#4.", "..#4.4#..", "..68.86..", "..2#3#2..",
                                     "...8#8...", "...4#4..."};

// The array size has to match the entries: one too many does not compile, but one too few leaves a
// default glyph with code 0 and no art at the end.
constexpr std::array<Glyph, 11> LabelGlyphs{{
    {U'0', 0, Digit0},
    {U'1', 0, Digit1},
    {U'2', 0, Digit2},
    {U'3', 0, Digit3},
    {U'4', 0, Digit4},
    {U'5', 0, Digit5},
    {U'6', 0, Digit6},
    {U'7', 0, Digit7},
    {U'8', 0, Digit8},
    {U'-', 0, Minus},
    {U'V', 0, LabelV},
}};

// The slant is part of the art here, because runs of this face are stamped without any shift; only
// the region titles are slanted while being set.
constexpr std::array<Art, 10> ItalicI{"..78", "..#7", ".2#4", ".4#1", ".78.",
                                      ".87.", "1#4.", "4#2.", "7#..", "87.."};
constexpr std::array<Art, 10> ItalicU{"..68....86", "..87...2#4", ".2#4...5#1", ".5#1...88.",
                                      ".88...1#5.", "1#5...4#2.", "4#2...88..", "4#1..4#5..",
                                      "1#868#7...", ".38#84...."};

constexpr std::array<Glyph, 2> ItalicGlyphs{{
    {U'I', 0, ItalicI},
    {U'U', 0, ItalicU},
}};

constexpr std::array<Art, 8> BoldD{"####5.", "##.5##", "##..##", "##..##",
                                   "##..##", "##..##", "##.5##", "####5."};
constexpr std::array<Art, 8> BoldS{".5###5", "##5...", "###5..", ".5###5",
                                   "..5###", "....##", "5..5##", "5###5."};
constexpr std::array<Art, 8> BoldG{".5####5", "##5...5", "##.....", "##..###",
                                   "##...##", "##...##", "5#5..##", ".5####5"};

constexpr std::array<Glyph, 3> BoldSubscriptGlyphs{{
    {U'D', 0, BoldD},
    {U'S', 0, BoldS},
    {U'G', 0, BoldG},
}};

// The m has the x-height of the unit and stands on its baseline, 3 rows below the A's top.
constexpr std::array<Art, 7> BoldM{"###5###5..", "#########5", "##5.##5.##", "##..##..##",
                                   "##..##..##", "##..##..##", "##..##..##"};
constexpr std::array<Art, 10> BoldA{"...5#5...", "...###...", "..5#5#5..", "..##.##..",
                                    ".5#5.5#5.", ".##...##.", ".#######.", "5#5...5#5",
                                    "##.....##", "##.....##"};

constexpr std::array<Glyph, 2> BoldUnitGlyphs{{
    {U'm', 3, BoldM},
    {U'A', 0, BoldA},
}};

// Two rows taller than the unit letters. Set one row higher than they are (y 9 against 10), it
// covers rows 9 to 20 around their 10 to 19.
constexpr std::array<Art, 12> SlashArt{"..4#", "..78", "..86", ".1#4", ".4#1", ".78.",
                                       ".87.", "1#4.", "4#1.", "68..", "87..", "#4.."};

constexpr std::array<Glyph, 1> SlashGlyphs{{{U'/', 0, SlashArt}}};

// Region titles, upright. The line's top is the accent row; ascenders start one row below it,
// the x-height three rows below it, and the p's descender reaches two rows below the baseline.
constexpr std::array<Art, 6> RegionO{".####.", "##..##", "##..##", "##..##", "##..##", ".####."};
constexpr std::array<Art, 8> RegionD{"....##", "....##", ".#####", "##..##",
                                     "##..##", "##..##", "##..##", ".#####"};
// Starts at line row 3, so its last two rows are rows 9 and 10, below baseline row 8. The slant
// rounds down there, which moves them one column to the left.
constexpr std::array<Art, 8> RegionP{"#####.", "##..##", "##..##", "##..##",
                                     "##..##", "#####.", "##....", "##...."};
constexpr std::array<Art, 6> RegionR{"#.##", "###.", "##..", "##..", "##..", "##.."};
constexpr std::array<Art, 6> RegionV{"##..##", "##..##", "##..##", ".####.", ".####.", "..##.."};
constexpr std::array<Art, 6> RegionA{".####.", "....##", ".#####", "##..##", "##..##", ".#####"};
// The last six rows repeat the plain a, so a change to one letter belongs in both. With the two
// accent rows and a blank one above, the art starts at offset 0 and still ends on the baseline.
constexpr std::array<Art, 9> RegionAAcute{"...##.", "..##..", "......", ".####.", "....##",
                                          ".#####", "##..##", "##..##", ".#####"};
constexpr std::array<Art, 8> RegionB{"##....", "##....", "#####.", "##..##",
                                     "##..##", "##..##", "##..##", "#####."};
constexpr std::array<Art, 8> RegionL{"##", "##", "##", "##", "##", "##", "##", "##"};
constexpr std::array<Art, 6> RegionS{".###", "##..", "###.", "..##", "..##", "###."};
constexpr std::array<Art, 7> RegionT{"##.", "###", "##.", "##.", "##.", "##.", ".##"};
constexpr std::array<Art, 6> RegionU{"##..##", "##..##", "##..##", "##..##", "##..##", ".#####"};
constexpr std::array<Art, 6> RegionC{".###", "##..", "##..", "##..", "##..", ".###"};
constexpr std::array<Art, 6> RegionE{".####.", "##..##", "######", "##....", "##....", ".####."};
// The further letters of the English names, "ohmic region" and "saturation region".
constexpr std::array<Art, 8> RegionH{"##....", "##....", "#####.", "##..##",
                                     "##..##", "##..##", "##..##", "##..##"};
constexpr std::array<Art, 6> RegionM{"#########.", "##..##..##", "##..##..##",
                                     "##..##..##", "##..##..##", "##..##..##"};
constexpr std::array<Art, 8> RegionI{"##", "..", "##", "##", "##", "##", "##", "##"};
constexpr std::array<Art, 6> RegionN{"#####.", "##..##", "##..##", "##..##", "##..##", "##..##"};
constexpr std::array<Art, 8> RegionG{".#####", "##..##", "##..##", "##..##",
                                     "##..##", ".#####", "....##", ".####."};

// For a letter without a descender, offset plus art height must be 9, so that its last row is
// baseline row 8: o has 3 + 6, d has 1 + 8, t has 2 + 7. The art may use only '#' and '.', since
// the title drawing skips the grey digits. There is no entry for the space, which that drawing
// handles before it looks up a glyph.
constexpr std::array<Glyph, 19> RegionGlyphs{{
    {U'o', 3, RegionO},
    {U'd', 1, RegionD},
    {U'p', 3, RegionP},
    {U'r', 3, RegionR},
    {U'v', 3, RegionV},
    {U'a', 3, RegionA},
    {U'á', 0, RegionAAcute},
    {U'b', 1, RegionB},
    {U'l', 1, RegionL},
    {U's', 3, RegionS},
    {U't', 2, RegionT},
    {U'u', 3, RegionU},
    {U'c', 3, RegionC},
    {U'e', 3, RegionE},
    {U'h', 1, RegionH},
    {U'm', 3, RegionM},
    {U'i', 1, RegionI},
    {U'n', 3, RegionN},
    {U'g', 3, RegionG},
}};

// Has no default case, so that compilers can warn when a new face is not handled. A value outside
// the enumerators gets an empty span, which makes glyph() throw.
std::span<const Glyph> glyphsOf(Face face) {
    switch (face) {
    case Face::Label:
        return LabelGlyphs;
    case Face::Italic:
        return ItalicGlyphs;
    case Face::BoldSubscript:
        return BoldSubscriptGlyphs;
    case Face::BoldUnit:
        return BoldUnitGlyphs;
    case Face::Slash:
        return SlashGlyphs;
    case Face::RegionTitle:
        return RegionGlyphs;
    }
    return {};
}

} // namespace

// Counts the untouched '.' columns too, as they are part of the letter's advance; art without rows
// gives 0. In the subscript "DS" set at x 426, the D is 6 wide, so the S starts at 426 + 6 + 1 =
// 433.
int Glyph::width() const {
    std::size_t widest = 0;
    for (Art row : art) {
        widest = std::max(widest, row.size());
    }
    return static_cast<int>(widest);
}

// Compares the exact code, so upper and lower case differ, and the first match would win over a
// duplicate. The reference points into the face's static table.
const Glyph& glyph(Face face, char32_t code) {
    const std::span<const Glyph> glyphs = glyphsOf(face);
    const auto found = std::find_if(glyphs.begin(), glyphs.end(),
                                    [code](const Glyph& g) { return g.code == code; });
    if (found == glyphs.end()) {
        throw std::out_of_range("the chart's lettering has no such character");
    }
    return *found;
}

} // namespace pictures::chart
