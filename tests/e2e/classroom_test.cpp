// The window enlarged for a projector or a dense screen, full screen, and under a real window
// manager.
#include "desktop.h"

#include "support/read_png.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using e2e::RunningProgram;

constexpr QPoint DrainUp{80, 15};

// The panel as the snapshot command writes it at start-up, one pixel per panel pixel.
pictures::Image startFrame() {
    QTemporaryDir directory;
    const QString file = directory.filePath("start.png");
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"), {file});
    snapshot.waitForFinished(30000);
    return readPng(file);
}

// Pixels of the panel, the selectors' arrows included, that the screen does not show as exact
// zoom x zoom blocks at `origin`.
int blockMismatches(const QImage& screen, QPoint origin, int zoom, const pictures::Image& frame) {
    int mismatches = 0;
    for (int y = 0; y < frame.height() * zoom; ++y) {
        for (int x = 0; x < frame.width() * zoom; ++x) {
            const QPoint panel(x / zoom, y / zoom);
            const pictures::Rgb p = frame.at(panel.x(), panel.y());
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
    const pictures::Image frame = startFrame();
    EXPECT_EQ(blockMismatches(program.screenshot(), {0, 0}, 2, frame), 0) << c.what;
    const QImage before = program.screenshot();
    program.click(DrainUp * 2);
    EXPECT_NE(program.screenshot().copy(192, 20, 56, 40), before.copy(192, 20, 56, 40))
        << c.what << ": the drain label did not change";
}

INSTANTIATE_TEST_SUITE_P(
    Zoom, ZoomTest,
    testing::Values(ZoomCase{"--zoom 2", {"--zoom", "2"}, {}},
                    ZoomCase{"QT_SCALE_FACTOR=2", {}, {"QT_SCALE_FACTOR=2"}}));

// --fullscreen fills the screen with the panel at the largest whole zoom, centred on white, in
// the window manager's full-screen state where there is one; F11 brings the window back at its
// stored place and size and goes full screen again, Escape goes back to the window as it was.
void fullScreenRoundTrip(bool windowManager) {
    RunningProgram program({"--fullscreen"});
    ASSERT_TRUE(program.started());
    const QRect screenRect(0, 0, 1920, 1080);
    const QRect window(62, 54, 757, 386);
    EXPECT_EQ(program.geometry(), screenRect);
    EXPECT_TRUE(program.fullScreenState()) << "no full-screen state";
    // 2 x 745 fits 1920 across, 3 x 745 would not.
    const QPoint origin((1920 - 2 * 745) / 2, (1080 - 2 * 345) / 2);
    const pictures::Image frame = startFrame();
    const QImage screen = program.screenshot();
    EXPECT_EQ(blockMismatches(screen, origin, 2, frame), 0);
    EXPECT_EQ(screen.pixel(origin.x() / 2, 540), qRgb(255, 255, 255)) << "white beside the panel";

    program.key("F11");
    EXPECT_EQ(program.frameGeometry(), window) << "F11 did not bring the window back";
    if (windowManager) {
        EXPECT_FALSE(program.fullScreenState()) << "the window kept the full-screen state";
    }
    EXPECT_EQ(blockMismatches(program.screenshot(), {0, 0}, 1, frame), 0);

    program.key("F11");
    EXPECT_EQ(program.geometry(), screenRect) << "F11 did not go full screen again";
    EXPECT_TRUE(program.fullScreenState()) << "no full-screen state the second time";
    EXPECT_EQ(blockMismatches(program.screenshot(), origin, 2, frame), 0);

    program.key("Escape");
    EXPECT_EQ(program.frameGeometry(), window) << "Escape did not leave full screen";
    if (windowManager) {
        EXPECT_FALSE(program.fullScreenState()) << "Escape kept the full-screen state";
    }
    program.key("Escape");
    EXPECT_EQ(program.frameGeometry(), window) << "Escape in the window changed it";
}

TEST(FullScreen, WithoutAWindowManager) {
    fullScreenRoundTrip(false);
}

TEST(WindowManager, FullScreenInItsOwnState) {
    if (qEnvironmentVariable("MOSFET_WINDOW_MANAGER").isEmpty()) {
        GTEST_SKIP() << "runs only with a window manager on the display";
    }
    fullScreenRoundTrip(true);
}

// Under a real window manager the window measures 757 x 386 from edge to edge at (62, 54), its
// arrows work, and minimising and restoring it shows the panel exactly as before.
TEST(WindowManager, FrameAtTheStoredPlaceAndSize) {
    if (qEnvironmentVariable("MOSFET_WINDOW_MANAGER").isEmpty()) {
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

} // namespace
