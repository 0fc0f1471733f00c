#include "desktop.h"

#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "support/read_png.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#include <gtest/gtest.h>

namespace {

using e2e::RunningProgram;

using e2e::DrainDown;
using e2e::DrainUp;
using e2e::GateDown;
using e2e::GateUp;

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb MoneyGreen = qRgb(192, 220, 192);

class ProgramTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.started()) << "the window did not appear"; }

    RunningProgram program;
};

// The window's title, place and size, and a close while the electrons drift that ends the
// program at once with exit code 0.
TEST_F(ProgramTest, TitlePlaceAndCleanExitOnClose) {
    EXPECT_EQ(program.title(), QString::fromUtf8("MOSFET-ochuzovací typ"));
    EXPECT_EQ(program.geometry(), QRect(62, 54, 757, 386));
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(program.windowId()), "_NET_WM_ICON"});
    xprop.waitForFinished(20000);
    EXPECT_TRUE(xprop.readAllStandardOutput().contains("Icon (48 x 48)"))
        << "the window shows no icon of the program's own";
    program.click(DrainUp);
    EXPECT_EQ(program.closeAndWait(10000), 0);
}

// A plain start, as under xvfb-run as root where no runtime directory is set, a click and a
// close: nothing on the terminal.
TEST(QuietStart, NothingOnTheTerminal) {
    RunningProgram program({}, {"XDG_RUNTIME_DIR"});
    ASSERT_TRUE(program.started());
    program.click(DrainUp);
    EXPECT_EQ(program.closeAndWait(10000), 0);
    EXPECT_EQ(program.said(), QByteArray());
}

// Qt's -display option opens the window on the display it names, whatever DISPLAY says.
TEST(QtOptions, DisplayNamedOnTheCommandLine) {
    RunningProgram program({"-display", qEnvironmentVariable("DISPLAY")}, {"DISPLAY=:93"});
    ASSERT_TRUE(program.started()) << "no window on the display that -display names";
    EXPECT_EQ(program.title(), QString::fromUtf8("MOSFET-ochuzovací typ"));
    EXPECT_EQ(program.closeAndWait(10000), 0);
}

// Clicking an arrow changes what the label shows; back again it shows the same pixels; a press
// at a limit changes nothing on the screen.
TEST_F(ProgramTest, ArrowsChangeTheLabelsAndNothingAtALimit) {
    const QRect drainLabel(96, 10, 50, 22);
    const QRect gateLabel(96, 82, 50, 22);
    const QImage start = program.screenshot();

    program.click(DrainUp);
    const QImage oneVolt = program.screenshot();
    EXPECT_NE(oneVolt.copy(drainLabel), start.copy(drainLabel)) << "the drain label did not change";
    EXPECT_EQ(oneVolt.copy(gateLabel), start.copy(gateLabel));

    program.click(GateDown);
    EXPECT_NE(program.screenshot().copy(gateLabel), start.copy(gateLabel))
        << "the gate label did not change";

    program.click(DrainDown);
    EXPECT_EQ(program.screenshot().copy(drainLabel), start.copy(drainLabel))
        << "the drain label does not read 0 V again";

    const QImage atZero = program.screenshot();
    program.click(DrainDown);
    QThread::msleep(200);
    EXPECT_EQ(program.screenshot().copy(0, 0, 745, 345), atZero.copy(0, 0, 745, 345))
        << "a press at the lower limit changed the window";
}

// Both pictures stand at their places, pixel for pixel, wherever nothing is drawn over them.
TEST_F(ProgramTest, PicturesStandAtTheirPlaces) {
    const QImage screen = program.screenshot();
    const QRect overlays[] = {{83, 193, 83, 28}, {161, 80, 40, 49}, {96, 10, 50, 24},
                              {96, 82, 50, 24},  {72, 10, 17, 25},  {72, 80, 17, 25}};
    const drawing::Image left = pictures::crossSection();
    int leftMismatches = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QPoint at(x + 9, y + 1);
            bool covered = false;
            for (const QRect& overlay : overlays) {
                covered = covered || overlay.contains(at);
            }
            const drawing::Color p = left.at(x, y);
            leftMismatches += !covered && screen.pixel(at) != qRgb(p.r, p.g, p.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(leftMismatches, 0);

    // The cross-hair is the only red on the chart.
    const drawing::Image chart = pictures::outputCharacteristics();
    int chartMismatches = 0;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < 497; ++x) {
            const QRgb shown = screen.pixel(x + 248, y + 24);
            const drawing::Color p = chart.at(x, y);
            chartMismatches += shown != Red && shown != qRgb(p.r, p.g, p.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(chartMismatches, 0);
}

// At 3 V on the drain and 0 V on the gate: the channel is pinched at the drain end, the
// cross-hair crosses at chart point (176, 114), the needle points to (26, 17) of its box, and the
// electrons move.
TEST_F(ProgramTest, ThreeVoltsPinchTheChannel) {
    for (int i = 0; i < 3; ++i) {
        program.click(DrainUp);
    }
    const QImage screen = program.screenshot();

    // Channel view at panel (83, 193): at the source end the channel fills rows 0..13, at the drain
    // end only its tip is left above the depletion band.
    auto channelRows = [&](int column) {
        int rows = 0;
        for (int row = 0; row < 16; ++row) {
            const QRgb pixel = screen.pixel(83 + column, 193 + row);
            rows += pixel == Yellow || pixel == Red ? 1 : 0;
        }
        return rows;
    };
    EXPECT_GE(channelRows(1), 14) << "the source end of the channel";
    EXPECT_LE(channelRows(81), 1) << "the drain end is not pinched";
    EXPECT_EQ(screen.pixel(83 + 80, 193 + 8), MoneyGreen) << "no depletion band at the drain end";

    // Cross-hair: vertical stroke on column 176 from row 268 up to row 110, horizontal stroke on
    // row 114 from column 55 to 180; both without their end pixels.
    auto chart = [&](int x, int y) { return screen.pixel(248 + x, 24 + y); };
    for (int y : {268, 200, 150, 114, 110}) {
        EXPECT_EQ(chart(176, y), Red) << "vertical stroke, row " << y;
    }
    EXPECT_NE(chart(176, 109), Red) << "vertical stroke's end pixel";
    for (int x : {55, 100, 150, 176, 180}) {
        EXPECT_EQ(chart(x, 114), Red) << "horizontal stroke, column " << x;
    }
    EXPECT_NE(chart(181, 114), Red) << "horizontal stroke's end pixel";

    // Needle from the pivot (20, 48) of its box at panel (161, 80) towards (26, 17).
    auto needleRedNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (screen.pixel(161 + x + dx, 80 + y + dy) == Red) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(needleRedNear(25, 20)) << "near the tip";
    EXPECT_TRUE(needleRedNear(23, 33)) << "half way";
    EXPECT_FALSE(needleRedNear(14, 18)) << "where the needle points at lower currents";

    // The timer runs at 67 ms: the electrons move between two screenshots.
    const QRect channel(83, 193, 83, 28);
    QThread::msleep(400);
    const QImage later = program.screenshot();
    EXPECT_NE(later.copy(channel), screen.copy(channel)) << "the electrons did not move";
}

struct TimerOffSetting {
    const char* what;
    QPoint arrow; // clicked this many times to get here from the setting before
    int presses;
    const char* drain;
    const char* gate;
};

// Pixels of the screen's top-left corner that differ from the snapshot command's picture, written
// to `file` with `options`; -1 when the command fails.
int differencesFromSnapshot(const QImage& screen, QStringList options, const QString& file) {
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"), options << file);
    if (!snapshot.waitForFinished(30000) || snapshot.exitCode() != 0) {
        return -1;
    }
    const drawing::Image expected = readPng(file);
    int mismatches = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const drawing::Color p = expected.at(x, y);
            mismatches += screen.pixel(x, y) != qRgb(p.r, p.g, p.b) ? 1 : 0;
        }
    }
    return mismatches;
}

// Started with --language en: the English title, and on the screen the snapshot command's English
// picture, pixel for pixel.
TEST(English, TitleAndScreenAsTheSnapshot) {
    RunningProgram program({"--language", "en"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    EXPECT_EQ(program.title(), QString::fromUtf8("MOSFET – depletion type"));
    // At 0 V on the drain the timer stays off, so no electron drifts in real time.
    program.click(GateUp);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QThread::msleep(200);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(),
                                      {"--drain", "0", "--gate", "+2", "--language", "en"},
                                      directory.filePath("english.png")),
              0);
    EXPECT_EQ(program.closeAndWait(10000), 0);
}

// The real screen shows what the snapshot command writes for the same setting, the selectors'
// arrows included. Every setting here keeps the timer off or shows no electron at all, so the
// drift in real time cannot tell the two apart.
TEST_F(ProgramTest, ScreenEqualsTheSnapshot) {
    const TimerOffSetting walk[] = {
        {"as started", DrainUp, 0, "0", "0"},         {"drain 0, gate +2", GateUp, 1, "0", "2"},
        {"drain 0, gate -4", GateDown, 5, "0", "-4"}, {"drain 8, gate -4", DrainUp, 8, "8", "-4"},
        {"drain 8, gate -3", GateUp, 1, "8", "-3"},
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    for (const TimerOffSetting& setting : walk) {
        for (int i = 0; i < setting.presses; ++i) {
            program.click(setting.arrow);
        }
        QThread::msleep(200);
        EXPECT_EQ(differencesFromSnapshot(
                      program.screenshot(), {"--drain", setting.drain, "--gate", setting.gate},
                      directory.filePath(QString::fromUtf8(setting.what) + ".png")),
                  0)
            << setting.what;
    }
}

} // namespace
