/*
 * Measures and draws single lines of text from a constant table of glyph bitmaps. Both operations
 * look each character up in the same table and move on by the same advance, so the ink of a text
 * stays inside the width measured for it. Nothing is kept between calls.
 */
#include "label_font.h"

#include <array>
#include <string_view>

namespace render::label_font {

namespace {

// Digits and capitals stand on the baseline, 12 rows tall, with 4 rows of internal leading
// above them; every stroke is 2 pixels wide.
constexpr int CapitalTop = 4;

struct Glyph {
    char character;
    // Distance to the next character's origin, blank columns included: '0' has 1 blank column, 8
    // of ink and 1 more blank, 10 in all.
    int advance;
    int inkLeft;
    int inkTop; // rows below CapitalTop
    // Each view carries its own length, so glyphs of different widths need no width field, and an
    // empty row gives drawText no columns to visit.
    std::array<std::string_view, 12> rows;
};

// '#' is ink; rows past the glyph's height are empty.
constexpr std::array<Glyph, 14> Glyphs{{
    {'0', 10, 1, 0, {"..####..", ".######.", "##....##", "##....##", "##....##", "##....##",
                     "##....##", "##....##", "##....##", "##....##", ".######.", "..####.."}},
    {'1', 10, 1, 0, {"....##..", "...###..", "..####..", "....##..", "....##..", "....##..",
                     "....##..", "....##..", "....##..", "....##..", "....##..", "....##.."}},
    {'2', 10, 1, 0, {"..####..", ".######.", "##....##", "......##", ".....##.", "....##..",
                     "...##...", "..##....", ".##.....", "##......", "########", "########"}},
    {'3', 10, 1, 0, {"..####..", ".######.", "##....##", "......##", "......##", "...####.",
                     "...####.", "......##", "......##", "##....##", ".######.", "..####.."}},
    {'4', 10, 1, 0, {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.",
                     "##...##.", "########", "########", ".....##.", ".....##.", ".....##."}},
    {'5', 10, 1, 0, {"#######.", "#######.", "##......", "##......", "##.###..", "#######.",
                     "##....##", "......##", "......##", "##....##", ".######.", "..####.."}},
    {'6', 10, 1, 0, {"..####..", ".######.", "##....##", "##......", "##.###..", "#######.",
                     "##....##", "##....##", "##....##", "##....##", ".######.", "..####.."}},
    {'7', 10, 1, 0, {"########", "########", "......##", ".....##.", ".....##.", "....##..",
                     "....##..", "...##...", "...##...", "..##....", "..##....", "..##...."}},
    {'8', 10, 1, 0, {"..####..", ".######.", "##....##", "##....##", "##....##", ".######.",
                     ".######.", "##....##", "##....##", "##....##", ".######.", "..####.."}},
    {'9', 10, 1, 0, {"..####..", ".######.", "##....##", "##....##", "##....##", "##....##",
                     ".#######", "..###.##", "......##", "##....##", ".######.", "..####.."}},
    {'V', 13, 1, 0, {"##.......##", "##.......##", "##.......##", ".##.....##.", ".##.....##.",
                     ".##.....##.", "..##...##..", "..##...##..", "..##...##..", "...##.##...",
                     "...#####...", "....###...."}},
    {'+', 10, 1, 2, {"...##...", "...##...", "...##...", "########", "########", "...##...",
                     "...##...", "...##..."}},
    {'-', 6, 1, 6, {"####", "####"}},
    {' ', 5, 0, 0, {}},
}};

const Glyph& glyphFor(char character) {
    for (const Glyph& glyph : Glyphs) {
        if (glyph.character == character) {
            return glyph;
        }
    }
    // Relies on the space being the table's last entry: a glyph added after it would be drawn for
    // every unknown character.
    return Glyphs.back();
}

} // namespace

// For example, "-5 V" gives 6 + 10 + 5 + 13 = 34; an empty text gives 0.
int textWidth(std::string_view text) {
    int width = 0;
    for (const char character : text) {
        width += glyphFor(character).advance;
    }
    return width;
}

// Sets ink pixels only, so the caller has to paint the background first.
void drawText(drawing::Image& frame, int x, int y, std::string_view text, drawing::Color ink,
              const Rect& clip) {
    for (const char character : text) {
        const Glyph& glyph = glyphFor(character);
        for (int row = 0; row < static_cast<int>(glyph.rows.size()); ++row) {
            const std::string_view pixels = glyph.rows[static_cast<std::size_t>(row)];
            for (int column = 0; column < static_cast<int>(pixels.size()); ++column) {
                const int px = x + glyph.inkLeft + column;
                // A '-' drawn at y = 100 has its two rows at 100 + 4 + 6 = 110 and at 111.
                const int py = y + CapitalTop + glyph.inkTop + row;
                // The clip may reach past the frame, so a pixel has to pass both tests before it
                // is set.
                if (pixels[static_cast<std::size_t>(column)] == '#' && clip.contains(px, py) &&
                    frame.contains(px, py)) {
                    frame.set(px, py, ink);
                }
            }
        }
        // Advances even when the glyph was clipped away, so later characters keep their places in
        // a partial redraw.
        x += glyph.advance;
    }
}

} // namespace render::label_font
