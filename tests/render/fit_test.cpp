// The rule that picks between a whole zoom and filling the room, the same for every edition.
#include "render/fit.h"

#include <gtest/gtest.h>

namespace {

using render::FitMode;

struct Room {
    const char* screen;
    int width;
    int height;
    FitMode mode;
    bool whole;
    int shownWidth;
    int shownHeight;
};

class FitTable : public testing::TestWithParam<Room> {};

// The panel is 745 x 345. Where the largest whole zoom that fits fills three quarters of the
// room along either side, that zoom stays; elsewhere the panel fills the room, its height (or
// width) the panel's times the scale, rounded up.
TEST_P(FitTable, WholeOrFill) {
    const Room& r = GetParam();
    const render::Fit fit = render::fitPanel(745, 345, r.width, r.height, r.mode);
    EXPECT_EQ(fit.whole(), r.whole) << r.screen;
    EXPECT_EQ(fit.width, r.shownWidth) << r.screen;
    EXPECT_EQ(fit.height, r.shownHeight) << r.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitTable,
    testing::Values(
        // Zoom 1 would fill 745 / 1280 = 58 %: 1280 / 745, and 345 x 1280 / 745 = 592.8.
        Room{"projector 1280 x 720", 1280, 720, FitMode::Rule, false, 1280, 593},
        Room{"laptop 1366 x 768", 1366, 768, FitMode::Rule, false, 1366, 633},    // 55 %
        Room{"projector 1024 x 768", 1024, 768, FitMode::Rule, false, 1024, 475}, // 73 %
        Room{"1920 x 1080", 1920, 1080, FitMode::Rule, true, 1490, 690},          // 78 %
        Room{"2560 x 1440", 2560, 1440, FitMode::Rule, true, 2235, 1035},         // 87 %
        Room{"3840 x 2160", 3840, 2160, FitMode::Rule, true, 3725, 1725},         // 97 %
        // The height limits it: zoom 2 fills 690 of 720.
        Room{"page 1600 x 720", 1600, 720, FitMode::Rule, true, 1490, 690},
        Room{"iframe 760 x 360", 760, 360, FitMode::Rule, true, 745, 345},
        // 745 of 1000 is 74.5 %, just short: 200 / 149, 345 x 200 / 149 = 463.1.
        Room{"iframe 1000 x 600", 1000, 600, FitMode::Rule, false, 1000, 464},
        // 320 x 568 CSS pixels at ratio 2: the panel does not fit at all, 640 / 745 below 1.
        Room{"iPhone SE upright", 640, 1136, FitMode::Rule, false, 640, 297},
        Room{"iPhone SE on its side", 1136, 640, FitMode::Rule, false, 1136, 527},
        // 412 x 839 CSS pixels at 2.625: 1081 x 2202 device pixels.
        Room{"Pixel 7 upright", 1081, 2202, FitMode::Rule, false, 1081, 501},
        // Zoom 8, the largest, fills 5960 of 7680, 78 %.
        Room{"7680 x 4320", 7680, 4320, FitMode::Rule, true, 5960, 2760},
        // The switch, either way.
        Room{"1920 x 1080, fill", 1920, 1080, FitMode::Fill, false, 1920, 890},
        Room{"1280 x 720, whole", 1280, 720, FitMode::Whole, true, 745, 345},
        Room{"2560 x 1440, whole", 2560, 1440, FitMode::Whole, true, 2235, 1035},
        Room{"iPhone SE, whole", 640, 1136, FitMode::Whole, true, 745, 345},
        // Filling stops at the largest zoom too.
        Room{"7680 x 4320, fill", 7680, 4320, FitMode::Fill, true, 5960, 2760},
        // A room of exactly twice the panel is filled by zoom 2 either way.
        Room{"1490 x 690, fill", 1490, 690, FitMode::Fill, true, 1490, 690},
        Room{"no room", 0, 0, FitMode::Rule, true, 745, 345}),
    [](const testing::TestParamInfo<Room>& info) { return "room" + std::to_string(info.index); });

// The link's and the key's names of the modes.
TEST(Fit, ModeNames) {
    for (const FitMode mode : {FitMode::Rule, FitMode::Whole, FitMode::Fill}) {
        EXPECT_EQ(render::fitModeNamed(render::fitModeName(mode)), mode);
    }
    EXPECT_EQ(render::fitModeName(FitMode::Whole), "whole");
    EXPECT_EQ(render::fitModeName(FitMode::Fill), "fill");
    EXPECT_FALSE(render::fitModeNamed("Fill").has_value());
}

} // namespace
