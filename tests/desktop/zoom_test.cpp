#include "desktop/main_window.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase {
    const char* what;
    QSize room;
    QSize screen;
    qreal ratio;
    int zoom;
};

// The panel's 745 x 345 pixels in the room that full screen or a maximised window gives, in
// logical pixels, never more than the screen holds: sharp pixels give the largest whole zoom.
TEST(LargestZoom, FitsTheRoomAndNeverMoreThanTheScreen) {
    const QSize panel(745, 345);
    const ZoomCase cases[] = {
        {"full screen, the width decides", {1920, 1080}, {1920, 1080}, 1.0, 2},
        {"full screen, the height allows 3", {2560, 1050}, {2560, 1050}, 1.0, 3},
        {"maximised under a title bar, the height decides", {2560, 1026}, {2560, 1050}, 1.0, 2},
        {"ratio 2: device pixels count", {960, 519}, {960, 540}, 2.0, 2},
        {"ratio 1.5", {1280, 700}, {1280, 720}, 1.5, 2},
        {"a window manager's 65534 x 65534 device pixels", {32767, 32767}, {960, 540}, 2.0, 2},
        {"smaller than the panel", {700, 300}, {1920, 1080}, 1.0, 1},
        {"no size yet", {-1, -1}, {1920, 1080}, 1.0, 1},
        {"no screen", {1920, 1080}, {0, 0}, 1.0, 1},
    };
    for (const ZoomCase& c : cases) {
        EXPECT_EQ(
            desktop::fitWithin(c.room, c.screen, panel, c.ratio, render::FitMode::Whole).scale,
            (render::Scale{c.zoom, 1}))
            << c.what;
    }
}

// By the rule, the room in device pixels decides: whole where the zoom fills three quarters of
// it, the room filled elsewhere, never past the screen.
TEST(LargestZoom, TheRuleInDevicePixels) {
    const QSize panel(745, 345);
    struct Case {
        const char* what;
        QSize room;
        QSize screen;
        qreal ratio;
        render::Scale scale;
    };
    const Case cases[] = {
        {"1920 x 1080 keeps zoom 2", {1920, 1080}, {1920, 1080}, 1.0, {2, 1}},
        {"1280 x 720 fills its width", {1280, 720}, {1280, 720}, 1.0, {256, 149}},
        {"640 x 360 at ratio 2 is 1280 x 720", {640, 360}, {640, 360}, 2.0, {256, 149}},
        {"maximised under a title bar: the height", {2560, 1026}, {2560, 1050}, 1.0, {342, 115}},
        {"a window manager's huge size, cut to 960 x 540 at ratio 2",
         {32767, 32767},
         {960, 540},
         2.0,
         {2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::fitWithin(c.room, c.screen, panel, c.ratio, render::FitMode::Rule).scale,
                  c.scale)
            << c.what;
    }
}

} // namespace
