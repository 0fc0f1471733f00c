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
// logical pixels, never more than the screen holds.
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
        EXPECT_EQ(desktop::largestZoomWithin(c.room, c.screen, panel, c.ratio), c.zoom) << c.what;
    }
}

} // namespace
