#include "chart_texts.h"

#include "chart_glyphs.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace pictures::chart {

namespace {

// A run of glyphs of one face from (x, y), the top of the face's line; the glyphs of a run stand
// one column apart.
struct TextRun {
    Face face = Face::Label;
    std::u32string_view text;
    int x = 0;
    int y = 0;
};

constexpr std::array<TextRun, 13> TickLabels{{
    {Face::Label, U"0", 53, 274},
    {Face::Label, U"1", 93, 274},
    {Face::Label, U"2", 133, 274},
    {Face::Label, U"3", 173, 274},
    {Face::Label, U"4", 213, 274},
    {Face::Label, U"5", 254, 274},
    {Face::Label, U"6", 293, 274},
    {Face::Label, U"7", 334, 274},
    {Face::Label, U"8", 374, 274},
    {Face::Label, U"0", 41, 263},
    {Face::Label, U"1", 42, 189},
    {Face::Label, U"2", 41, 112},
    {Face::Label, U"3", 42, 37},
}};

// Right of the curves' ends, each a little above its level part; the minus stands apart from
// its digit so that the digits line up.
constexpr std::array<TextRun, 8> CurveLabels{{
    {Face::Label, U"2", 430, 31},
    {Face::Label, U"0", 429, 104},
    {Face::Label, U"-", 426, 185},
    {Face::Label, U"1", 432, 179},
    {Face::Label, U"-", 427, 244},
    {Face::Label, U"2", 432, 239},
    {Face::Label, U"-", 427, 260},
    {Face::Label, U"3", 432, 255},
}};

// I_D / mA at the top of the current axis, U_DS / V below the voltage axis's end and U_GS / V
// over the curve labels. Subscripts are set low; the slash keeps three white columns each side.
constexpr std::array<TextRun, 13> AxisTitles{{
    {Face::Italic, U"I", 4, 10},
    {Face::BoldSubscript, U"D", 8, 16},
    {Face::Slash, U"/", 17, 9},
    {Face::BoldUnit, U"m", 24, 10},
    {Face::BoldUnit, U"A", 35, 10},
    {Face::Italic, U"U", 416, 276},
    {Face::BoldSubscript, U"DS", 426, 283},
    {Face::Slash, U"/", 442, 274},
    {Face::Label, U"V", 449, 275},
    {Face::Italic, U"U", 448, 10},
    {Face::BoldSubscript, U"GS", 457, 17},
    {Face::Slash, U"/", 474, 9},
    {Face::Label, U"V", 481, 10},
}};

struct RegionTitle {
    std::u32string_view text;
    int x = 0;
    int y = 0;
};

// Each from the accent row 14, so that every name stands on the baseline row 22. The English
// names are centred where the Czech ones stand: "ohmic region" on x 83..154 under the middle of
// x 74..163, and the wider "saturation region" on x 271..365 under the middle of x 277..359, still
// well right of the boundary curve (about x 206 on these rows) and left of the gate-voltage title
// (from x 448); the curves lie below row 37 there.
constexpr std::array<RegionTitle, 2> CzechRegionTitles{{
    {U"odporová oblast", 74, 14},
    {U"oblast saturace", 277, 14},
}};
constexpr std::array<RegionTitle, 2> EnglishRegionTitles{{
    {U"ohmic region", 83, 14},
    {U"saturation region", 271, 14},
}};

// The region face's baseline, in rows below the accent row, and its slant: one column to the
// right for every three rows above the baseline.
constexpr int RegionBaseline = 8;
constexpr int RegionSlantRows = 3;
constexpr int RegionLetterGap = 1;
constexpr int RegionWordSpace = 3; // with the letter gap, four white columns between the words

int floorDivide(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

void stampGlyph(drawing::Image& image, const Glyph& g, int x, int y) {
    image.stamp(x, y + g.top, std::vector<std::string_view>(g.art.begin(), g.art.end()));
}

void drawRuns(drawing::Image& image, std::span<const TextRun> runs) {
    for (const TextRun& run : runs) {
        int x = run.x;
        for (char32_t code : run.text) {
            const Glyph& g = glyph(run.face, code);
            stampGlyph(image, g, x, run.y);
            x += g.width() + 1;
        }
    }
}

// A region title set from the pen column x, the accent row at y.
void drawRegionTitle(drawing::Image& image, std::u32string_view text, int x, int y) {
    int pen = x;
    for (char32_t code : text) {
        if (code == U' ') {
            pen += RegionWordSpace;
            continue;
        }
        const Glyph& g = glyph(Face::RegionTitle, code);
        for (int row = 0; row < g.height(); ++row) {
            const int line = g.top + row;
            const int slant = floorDivide(RegionBaseline - line, RegionSlantRows);
            const std::string_view art = g.art[static_cast<std::size_t>(row)];
            for (std::size_t column = 0; column < art.size(); ++column) {
                if (art[column] == '#') {
                    image.set(pen + slant + static_cast<int>(column), y + line, drawing::Black);
                }
            }
        }
        pen += g.width() + RegionLetterGap;
    }
}

} // namespace

void drawTexts(drawing::Image& image, Language language) {
    drawRuns(image, TickLabels);
    drawRuns(image, CurveLabels);
    drawRuns(image, AxisTitles);
    const std::span<const RegionTitle> titles =
        language == Language::English ? std::span<const RegionTitle>(EnglishRegionTitles)
                                      : std::span<const RegionTitle>(CzechRegionTitles);
    for (const RegionTitle& title : titles) {
        drawRegionTitle(image, title.text, title.x, title.y);
    }
}

} // namespace pictures::chart
