// The window enlarged for a projector or a dense screen, full screen, and under a real window
// manager.
#include "desktop.h"

#include "render/scaler.h"
#include "support/read_png.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace {

using e2e::DrainUp;
using e2e::eventually;
using e2e::RunningProgram;

// The panel as the snapshot command writes it at start-up, one pixel per panel pixel.
drawing::Image startFrame() {
    QTemporaryDir directory;
    const QString file = directory.filePath("start.png");
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"), {file});
    snapshot.waitForFinished(30000);
    return readPng(file);
}

// Pixels of the panel, the selectors' arrows included, that the screen does not show as exact
// zoom x zoom blocks at `origin`.
// zoom x zoom blocks at `origin`; counting stops at `enough`.
int blockMismatches(const QImage& screen, QPoint origin, int zoom, const drawing::Image& frame,
                    int enough = std::numeric_limits<int>::max()) {
    const QRect shown(origin, QSize(frame.width() * zoom, frame.height() * zoom));
    if (!screen.rect().contains(shown)) {
        return frame.width() * frame.height() * zoom * zoom;
    }
    int mismatches = 0;
    for (int y = 0; y < shown.height() && mismatches < enough; ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const drawing::Color p = frame.at(x / zoom, y / zoom);
            mismatches += screen.pixel(origin + QPoint(x, y)) != qRgb(p.r, p.g, p.b) ? 1 : 0;
        }
    }
    return mismatches;
}

struct ZoomCase {
    const char* what;
    QStringList arguments;
    QStringList environment;
};

class ZoomTest : public testing::TestWithParam<ZoomCase> {};

// Asked for with --zoom 2, or given by a screen at pixel ratio 2: the window twice the size at
// twice the place, every panel pixel an exact 2 x 2 block of the snapshot's, the arrows' too,
// and the arrows still work.
TEST_P(ZoomTest, ExactBlocksOnTheScreen) {
    const ZoomCase& c = GetParam();
    RunningProgram program(c.arguments, c.environment);
    ASSERT_TRUE(program.started()) << c.what;
    EXPECT_EQ(program.geometry(), QRect(124, 108, 1514, 772)) << c.what;
    const drawing::Image frame = startFrame();
    EXPECT_EQ(blockMismatches(program.screenshot(), {0, 0}, 2, frame), 0) << c.what;
    const QImage before = program.screenshot();
    program.click(DrainUp * 2);
    EXPECT_NE(program.screenshot().copy(192, 20, 56, 40), before.copy(192, 20, 56, 40))
        << c.what << ": the drain label did not change";
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomTest,
                         testing::Values(ZoomCase{"--zoom 2", {"--zoom", "2"}, {}},
                                         ZoomCase{"QT_SCALE_FACTOR=2", {}, {"QT_SCALE_FACTOR=2"}}));

// The panel, the selectors' arrows included, centred on white in the client area at the largest
// whole zoom at which it fits there: the pixels that are not so (0 when all are). Centred in the
// program's logical pixels, the panel may stand up to `ratio` device pixels off the exact middle.
int enlargedMismatches(const RunningProgram& program, const drawing::Image& frame, int ratio) {
    const QImage screen = program.screenshot();
    const int zoom =
        std::max(1, std::min(screen.width() / frame.width(), screen.height() / frame.height()));
    const QPoint middle((screen.width() - frame.width() * zoom) / 2,
                        (screen.height() - frame.height() * zoom) / 2);
    if (middle.x() <= ratio ||
        screen.pixel(middle.x() / 2, screen.height() / 2) != qRgb(255, 255, 255)) {
        return -1; // no white beside the panel: not centred, or not enlarged as far as it fits
    }
    for (int dy = -ratio; dy <= ratio; ++dy) {
        for (int dx = -ratio; dx <= ratio; ++dx) {
            if (blockMismatches(screen, middle + QPoint(dx, dy), zoom, frame, 1) == 0) {
                return 0;
            }
        }
    }
    return blockMismatches(screen, middle, zoom, frame);
}

// The screen's device pixels that lie wholly inside one panel pixel, at `scale` from `origin`,
// that do not show that pixel's colour exactly. At p / q device column x covers panel columns
// [q x / p, q (x + 1) / p).
int interiorMismatches(const QImage& screen, QPoint origin, const drawing::Image& frame,
                       render::Scale scale) {
    const int p = scale.numerator;
    const int q = scale.denominator;
    const auto inside = [&](int device, int& panel) {
        panel = device * q / p;
        return ((device + 1) * q - 1) / p == panel;
    };
    int mismatches = 0;
    for (int y = 0; y < screen.height() - origin.y(); ++y) {
        for (int x = 0; x < screen.width() - origin.x(); ++x) {
            int i = 0;
            int j = 0;
            if (inside(x, i) && inside(y, j) && i < frame.width() && j < frame.height()) {
                const drawing::Color c = frame.at(i, j);
                mismatches += screen.pixel(origin + QPoint(x, y)) != qRgb(c.r, c.g, c.b) ? 1 : 0;
            }
        }
    }
    return mismatches;
}

// The panel, arrows included, centred in the client area at `scale`, to a device pixel or two:
// the device pixels that differ from the core's scaler, or -1 where it does not fit there. Where
// none differs, every device pixel inside a panel pixel is checked against the frame as well.
int scaledMismatches(const QImage& screen, const drawing::Image& frame, render::Scale scale,
                     int ratio) {
    const drawing::Image scaled = render::scaled(frame, scale);
    const QPoint middle((screen.width() - scaled.width()) / 2,
                        (screen.height() - scaled.height()) / 2);
    if (middle.x() < 0 || middle.y() < 0) {
        return -1;
    }
    const auto mismatchesAt = [&](QPoint origin, int enough) {
        if (!screen.rect().contains(QRect(origin, QSize(scaled.width(), scaled.height())))) {
            return enough;
        }
        int mismatches = 0;
        for (int y = 0; y < scaled.height() && mismatches < enough; ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                const drawing::Color c = scaled.at(x, y);
                mismatches += screen.pixel(origin + QPoint(x, y)) != qRgb(c.r, c.g, c.b) ? 1 : 0;
            }
        }
        return mismatches;
    };
    for (int dy = -ratio; dy <= ratio; ++dy) {
        for (int dx = -ratio; dx <= ratio; ++dx) {
            const QPoint origin = middle + QPoint(dx, dy);
            if (mismatchesAt(origin, 1) == 0) {
                return interiorMismatches(screen, origin, frame, scale);
            }
        }
    }
    return mismatchesAt(middle, std::numeric_limits<int>::max());
}

int filledMismatches(const QImage& screen, const drawing::Image& frame, int ratio) {
    if (screen.size() != QSize(1280, 720)) {
        return -1;
    }
    return scaledMismatches(screen, frame, render::Scale::of(1280, 745), ratio);
}

bool windowManager() {
    return !qEnvironmentVariable("MOSFET_WINDOW_MANAGER").isEmpty();
}

// The window's stored place and size at a device pixel ratio, frame included. The program places
// the window in its logical pixels: at ratio 2 a frame an odd number of device pixels wide leaves
// the outer edges a device pixel off.
bool atStoredPlace(QRect frameGeometry, int ratio) {
    const QRect stored(62 * ratio, 54 * ratio, 757 * ratio, 386 * ratio);
    const QMargins off(frameGeometry.left() - stored.left(), frameGeometry.top() - stored.top(),
                       frameGeometry.right() - stored.right(),
                       frameGeometry.bottom() - stored.bottom());
    return std::max({std::abs(off.left()), std::abs(off.top()), std::abs(off.right()),
                     std::abs(off.bottom())}) < ratio;
}

// The window as it starts: at its stored place and size, with the panel at the ratio's zoom in
// its top-left corner.
bool showsTheWindow(const RunningProgram& program, const drawing::Image& frame, int ratio) {
    const bool framed = program.frameGeometry() != program.geometry();
    return framed == windowManager() && atStoredPlace(program.frameGeometry(), ratio) &&
           !program.fullScreenState() && !program.maximizedState() &&
           blockMismatches(program.screenshot(), {0, 0}, ratio, frame, 1) == 0;
}

bool showsFullScreen(const RunningProgram& program, const drawing::Image& frame, int ratio) {
    return program.geometry() == QRect(0, 0, 1920, 1080) && program.fullScreenState() &&
           enlargedMismatches(program, frame, ratio) == 0;
}

std::string describe(QRect r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" +
           std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
}

QStringList atRatio(int ratio) {
    return {QStringLiteral("QT_SCALE_FACTOR=%1").arg(ratio)};
}

// --fullscreen fills the screen with the panel at the largest whole zoom, centred on white, in
// the window manager's full-screen state where there is one; F11 brings the window back at its
// stored place and size and goes full screen again, Escape goes back to the window as it was.
void fullScreenRoundTrip(int ratio) {
    RunningProgram program({"--fullscreen"}, atRatio(ratio));
    ASSERT_TRUE(program.started());
    const drawing::Image frame = startFrame();
    const QRect screenRect(0, 0, 1920, 1080);
    EXPECT_TRUE(eventually([&] { return program.geometry() == screenRect; }))
        << program.geometry().width() << " x " << program.geometry().height();
    EXPECT_TRUE(program.fullScreenState()) << "no full-screen state";
    // 2 x 745 fits 1920 across, 3 x 745 would not; at ratio 2 that is 2 device pixels too.
    EXPECT_TRUE(eventually([&] { return enlargedMismatches(program, frame, ratio) == 0; }))
        << "not enlarged and centred: " << enlargedMismatches(program, frame, ratio);
    EXPECT_EQ(program.screenshot().pixel(100, 540), qRgb(255, 255, 255))
        << "white beside the panel";

    program.key("F11");
    EXPECT_TRUE(eventually([&] { return atStoredPlace(program.frameGeometry(), ratio); }))
        << "F11 did not bring the window back: " << describe(program.frameGeometry());
    if (windowManager()) {
        EXPECT_FALSE(program.fullScreenState()) << "the window kept the full-screen state";
        EXPECT_NE(program.frameGeometry(), program.geometry()) << "the window came back unframed";
    }
    EXPECT_TRUE(eventually([&] {
        return blockMismatches(program.screenshot(), {0, 0}, ratio, frame, 1) == 0;
    })) << "the window's zoom is not back";

    program.key("F11");
    EXPECT_TRUE(eventually([&] { return showsFullScreen(program, frame, ratio); }))
        << "F11 did not go full screen again";

    program.key("Escape");
    EXPECT_TRUE(eventually([&] { return atStoredPlace(program.frameGeometry(), ratio); }))
        << "Escape did not leave full screen: " << describe(program.frameGeometry());
    const QRect window = program.frameGeometry();
    if (windowManager()) {
        EXPECT_FALSE(program.fullScreenState()) << "Escape kept the full-screen state";
    }
    program.key("Escape");
    EXPECT_EQ(program.frameGeometry(), window) << "Escape in the window changed it";
}

class FullScreen : public testing::TestWithParam<int> {};

TEST_P(FullScreen, WithoutAWindowManager) {
    fullScreenRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ratio, FullScreen, testing::Values(1, 2));

// Under a window manager, at device pixel ratios 1 and 2.
class UnderAWindowManager : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!windowManager()) {
            GTEST_SKIP() << "runs only with a window manager on the display";
        }
    }
};

TEST_P(UnderAWindowManager, FullScreenInItsOwnState) {
    fullScreenRoundTrip(GetParam());
}

// Maximised by the window manager, as its button does, the panel is centred at the largest zoom
// the client area holds; F11 goes full screen and comes back maximised; restored, the window is
// as it started.
TEST_P(UnderAWindowManager, MaximisedAndBack) {
    const int ratio = GetParam();
    RunningProgram program({}, atRatio(ratio));
    ASSERT_TRUE(program.started());
    const drawing::Image frame = startFrame();
    ASSERT_TRUE(eventually([&] { return showsTheWindow(program, frame, ratio); }));

    program.askWindowManager("add,maximized_vert,maximized_horz");
    EXPECT_TRUE(eventually([&] {
        return program.maximizedState() && enlargedMismatches(program, frame, ratio) == 0;
    })) << "maximised, not enlarged and centred: "
        << enlargedMismatches(program, frame, ratio);
    const QRect maximised = program.geometry();
    EXPECT_GT(maximised.width(), 2 * 745) << "not maximised";

    program.key("F11");
    EXPECT_TRUE(eventually([&] { return showsFullScreen(program, frame, ratio); }))
        << "F11 from maximised did not go full screen";
    program.key("F11");
    EXPECT_TRUE(eventually([&] {
        return program.maximizedState() && !program.fullScreenState() &&
               program.geometry() == maximised && enlargedMismatches(program, frame, ratio) == 0;
    })) << "F11 did not come back maximised: maximised "
        << program.maximizedState() << ", full screen " << program.fullScreenState() << ", "
        << describe(program.geometry()) << ", panel " << enlargedMismatches(program, frame, ratio);

    program.askWindowManager("remove,maximized_vert,maximized_horz");
    EXPECT_TRUE(eventually([&] { return showsTheWindow(program, frame, ratio); }))
        << "restored, the window is not as it started";
}

// The window manager's own full screen, asked for by another client, as its keys and menus ask
// for it: the same enlarged panel as F11's; Escape and the manager's request leave it. Resized by
// hand, the window keeps its zoom in the top-left corner.
TEST_P(UnderAWindowManager, ItsOwnFullScreenAndAHandResize) {
    const int ratio = GetParam();
    RunningProgram program({}, atRatio(ratio));
    ASSERT_TRUE(program.started());
    const drawing::Image frame = startFrame();
    ASSERT_TRUE(eventually([&] { return showsTheWindow(program, frame, ratio); }));

    program.askWindowManager("add,fullscreen");
    EXPECT_TRUE(eventually([&] { return showsFullScreen(program, frame, ratio); }))
        << "the manager's full screen is not enlarged";
    program.key("Escape");
    EXPECT_TRUE(eventually([&] { return showsTheWindow(program, frame, ratio); }))
        << "Escape did not leave the manager's full screen";

    program.askWindowManager("add,fullscreen");
    EXPECT_TRUE(eventually([&] { return showsFullScreen(program, frame, ratio); }))
        << "the manager's full screen again after Escape is not enlarged";
    program.askWindowManager("remove,fullscreen");
    EXPECT_TRUE(eventually([&] { return showsTheWindow(program, frame, ratio); }))
        << "leaving the manager's full screen did not bring the window back";

    const QSize large(1700, 1000);
    program.resizeByHand(large);
    EXPECT_TRUE(eventually([&] { return program.geometry().size() == large; }));
    EXPECT_TRUE(eventually([&] {
        const QImage screen = program.screenshot();
        return blockMismatches(screen, {0, 0}, ratio, frame, 1) == 0 &&
               screen.pixel(745 * ratio + 20, 20) == qRgb(255, 255, 255);
    })) << "resized by hand, the panel is not at the window's zoom in the top-left corner";
}

// Whatever the window manager makes of the size the program asks for, the client area stays
// within the screen after the start, F11 there and back, and maximise and back (where some
// managers put the frame's borders beyond the screen's edges), and the program says nothing on
// the terminal.
TEST_P(UnderAWindowManager, WithinTheScreenAndQuiet) {
    const int ratio = GetParam();
    RunningProgram program({}, atRatio(ratio));
    ASSERT_TRUE(program.started());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto within = [&](const char* after, const std::function<bool()>& reached) {
        EXPECT_TRUE(eventually([&] { return reached() && screen.contains(program.geometry()); }))
            << after << ": " << describe(program.geometry());
    };
    within("started", [&] { return program.frameGeometry() != program.geometry(); });
    program.key("F11");
    within("F11", [&] { return program.fullScreenState(); });
    program.key("F11");
    within("F11 again", [&] { return !program.fullScreenState(); });
    program.askWindowManager("add,maximized_vert,maximized_horz");
    within("maximised", [&] { return program.maximizedState(); });
    program.askWindowManager("remove,maximized_vert,maximized_horz");
    within("restored", [&] { return !program.maximizedState(); });
    EXPECT_EQ(program.closeAndWait(10000), 0);
    EXPECT_EQ(program.said().toStdString(), "") << "the program said something on the terminal";
}

INSTANTIATE_TEST_SUITE_P(Ratio, UnderAWindowManager, testing::Values(1, 2));

// On a screen whose height is the limit, 2560 x 1050, the screen alone would hold the panel at
// zoom 3, the client area of a maximised window under its title bar only at zoom 2, which fills
// two thirds of its height: maximised, the panel fills the client area's height, centred, and Z
// shows it at zoom 2.
TEST(UnderAWindowManagerOnAWideScreen, MaximisedFillsTheClientArea) {
    if (!windowManager()) {
        GTEST_SKIP() << "runs only with a window manager on the display";
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(screen, QSize(2560, 1050)) << "registered on a screen of another size";
    RunningProgram program;
    ASSERT_TRUE(program.started());
    const drawing::Image frame = startFrame();
    ASSERT_TRUE(eventually([&] { return showsTheWindow(program, frame, 1); }));

    program.askWindowManager("add,maximized_vert,maximized_horz");
    ASSERT_TRUE(eventually([&] {
        return program.maximizedState() && program.geometry().width() == screen.width();
    })) << "not maximised: "
        << describe(program.geometry());
    const QSize client = program.geometry().size();
    ASSERT_LT(client.height(), 3 * 345) << "no title bar above the client area";
    const render::Scale height = render::Scale::of(client.height(), 345);
    EXPECT_TRUE(eventually([&] {
        return scaledMismatches(program.screenshot(), frame, height, 1) == 0;
    })) << "maximised in "
        << describe(program.geometry()) << ", the panel does not fill the height: "
        << scaledMismatches(program.screenshot(), frame, height, 1);

    program.key("z");
    EXPECT_TRUE(eventually([&] { return enlargedMismatches(program, frame, 1) == 0; }))
        << "Z did not show the panel at zoom 2: " << enlargedMismatches(program, frame, 1);
}

// Under a real window manager the window measures 757 x 386 from edge to edge at (62, 54), its
// arrows work, and minimising and restoring it shows the panel exactly as before.
TEST(UnderAWindowManagerAsStarted, FrameAtTheStoredPlaceAndSize) {
    if (!windowManager()) {
        GTEST_SKIP() << "runs only with a window manager on the display";
    }
    RunningProgram program;
    ASSERT_TRUE(program.started());
    QThread::msleep(500);
    EXPECT_NE(program.frameGeometry(), program.geometry()) << "the window manager drew no frame";
    EXPECT_EQ(program.frameGeometry(), QRect(62, 54, 757, 386));

    const QImage start = program.screenshot();
    program.click(DrainUp);
    const QImage oneVolt = program.screenshot();
    EXPECT_NE(oneVolt.copy(96, 10, 40, 20), start.copy(96, 10, 40, 20)) << "the arrow did nothing";
    program.click(QPoint(80, 29)); // back to 0 V: the timer stops
    const QImage atZero = program.screenshot();

    e2e::xdotool({"windowminimize", "--sync", QString::number(program.windowId())});
    QThread::msleep(300);
    e2e::xdotool({"windowactivate", "--sync", QString::number(program.windowId())});
    QThread::msleep(500);
    EXPECT_EQ(program.screenshot().copy(0, 0, 745, 345), atZero.copy(0, 0, 745, 345))
        << "restoring did not redraw the panel as it was";
    EXPECT_EQ(program.frameGeometry(), QRect(62, 54, 757, 386)) << "restoring moved the window";
}

// A projector's 1280 x 720 screen (the test's own X server): zoom 1 would fill only 58 % of its
// width, so full screen fills it at 1280 / 745, and Z switches to sharp pixels and back.
class Projector : public testing::TestWithParam<int> {};

// Full screen fills the width: every device pixel inside a panel pixel exactly its colour, the
// edges mixed as the scaler mixes them, white above and below. Z shows sharp pixels, zoom 1
// centred; Z again fills, and the arrows work where they are drawn.
TEST_P(Projector, FullScreenFillsTheScreen) {
    const int ratio = GetParam();
    RunningProgram program({"--fullscreen"}, atRatio(ratio));
    ASSERT_TRUE(program.started());
    const drawing::Image frame = startFrame();
    EXPECT_TRUE(eventually([&] { return program.geometry() == QRect(0, 0, 1280, 720); }))
        << describe(program.geometry());
    EXPECT_TRUE(eventually([&] {
        return filledMismatches(program.screenshot(), frame, ratio) == 0;
    })) << "not filled: "
        << filledMismatches(program.screenshot(), frame, ratio);
    EXPECT_EQ(program.screenshot().pixel(640, 20), qRgb(255, 255, 255)) << "white above";

    program.key("z");
    EXPECT_TRUE(eventually([&] { return enlargedMismatches(program, frame, ratio) == 0; }))
        << "Z did not show sharp pixels: " << enlargedMismatches(program, frame, ratio);
    program.key("z");
    EXPECT_TRUE(eventually([&] {
        return filledMismatches(program.screenshot(), frame, ratio) == 0;
    })) << "Z again did not fill: "
        << filledMismatches(program.screenshot(), frame, ratio);

    // The arrows, drawn scaled, still press their selector where they are drawn: the drain's
    // upper arrow at panel (80, 15), in the screen's device pixels.
    const QImage before = program.screenshot();
    program.click(QPoint(80 * 1280 / 745, 15 * 1280 / 745 + (720 - 593) / 2));
    EXPECT_TRUE(eventually([&] { return program.screenshot() != before; }))
        << "the scaled arrow did nothing";

    program.key("Escape");
    EXPECT_TRUE(eventually([&] { return atStoredPlace(program.frameGeometry(), ratio); }))
        << "Escape did not bring the window back: " << describe(program.frameGeometry());
}

INSTANTIATE_TEST_SUITE_P(Ratio, Projector, testing::Values(1, 2));

} // namespace
