// A picture shows its bitmap's own colours, whether it keeps them indexed or, with too many
// colours for a byte, as they are.
#include "render/panel.h"
#include "render/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A bitmap of `colours` different colours, each used at a few places in no order, so that a
// wrong index or a lost palette entry shows.
pictures::Image scattered(int colours) {
    pictures::Image bitmap(40, 30);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const int n = (x * 7 + y * 13) % colours;
            bitmap.set(x, y, {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                              static_cast<std::uint8_t>(255 - n % 256)});
        }
    }
    return bitmap;
}

struct PaletteCase {
    const char* what;
    int colours;
    bool indexed;
};

// One colour, a byte's worth, one more than that: the panel shows every pixel of the bitmap at
// the picture's place, clipped to its bounds, whichever way it is kept; only the first two are
// indexed.
TEST(Picture, ShowsItsBitmapHoweverItIsKept) {
    const PaletteCase cases[] = {
        {"one colour", 1, true}, {"256 colours", 256, true}, {"257 colours", 257, false}};
    for (const PaletteCase& c : cases) {
        const pictures::Image bitmap = scattered(c.colours);
        EXPECT_EQ(render::IndexedBitmap::from(bitmap).has_value(), c.indexed) << c.what;
        render::Panel panel(60, 40);
        render::Picture picture(panel, {5, 4, 30, 25});
        picture.setBitmap(bitmap);
        panel.show();
        std::string wrong;
        for (int y = 0; y < panel.height() && wrong.empty(); ++y) {
            for (int x = 0; x < panel.width() && wrong.empty(); ++x) {
                const bool inside = x >= 5 && x < 35 && y >= 4 && y < 29;
                const pictures::Rgb expected = inside ? bitmap.at(x - 5, y - 4) : pictures::White;
                if (panel.frame().at(x, y) != expected) {
                    wrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_EQ(wrong, "") << c.what << ": first wrong pixel";
    }
}

} // namespace
