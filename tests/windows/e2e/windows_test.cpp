// mosfet.exe under Wine, seen from the X server it draws on and from Windows' own report.
#include "desktop.h"

#include "render/scaler.h"
#include "support/decode_gif.h"
#include "support/read_png.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using e2e::RunningProgram;

using e2e::DrainDown;
using e2e::DrainUp;
using e2e::GateDown;
using e2e::GateUp;
using e2e::pictureOf;

// What Windows reports of the program's window.
struct Reported {
    QRect window;
    QRect client; // on the screen
    QString style;
    bool barAcross = false;
    bool barDown = false;
};

QByteArray runUnderWine(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(qEnvironmentVariable("WINE_RUN"), arguments);
    process.waitForFinished(60000);
    if (exitCode != nullptr) {
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// request: "maximize" or "restore" asks the window to change its state first, "size W H" to
// take that outer size.
Reported reported(const QString& request = {}) {
    QStringList probe{qEnvironmentVariable("MOSFET_WINDOW_PROBE")};
    if (!request.isEmpty()) {
        probe << request.split(u' ');
    }
    const QString line = QString::fromUtf8(runUnderWine(probe)).trimmed();
    const QStringList w = line.split(u' ');
    Reported r;
    if (w.size() != 15 || w[0] != "window") {
        ADD_FAILURE() << "window_probe said: " << line.toStdString();
        return r;
    }
    r.window = QRect(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
    r.client = QRect(w[6].toInt(), w[7].toInt(), w[8].toInt(), w[9].toInt());
    r.style = w[11];
    r.barAcross = w[13] == "1";
    r.barDown = w[14] == "1";
    return r;
}

drawing::Image snapshotPicture(QStringList options) {
    QTemporaryDir directory;
    const QString file = directory.filePath("expected.png");
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"), options << file);
    if (!snapshot.waitForFinished(30000) || snapshot.exitCode() != 0) {
        ADD_FAILURE() << "mosfet-snapshot failed";
        return drawing::Image(1, 1);
    }
    return readPng(file);
}

// How `screen` shows the snapshot's picture for `options` at a fractional `scale`, centred: the
// screen pixels that differ from the core's scaler, and, checked by hand beside it, those wholly
// inside one panel pixel (at p / q, screen column x covers panel columns [q x / p, q (x + 1) / p))
// that do not show its colour exactly. Empty when none, else a count of each.
std::string scaledDifferences(const QImage& screen, QStringList options, render::Scale scale) {
    const drawing::Image frame = snapshotPicture(options);
    const drawing::Image scaled = render::scaled(frame, scale);
    const QPoint corner((screen.width() - scaled.width()) / 2,
                        (screen.height() - scaled.height()) / 2);
    if (corner.x() < 0 || corner.y() < 0) {
        return "the screenshot is too small";
    }
    const int p = scale.numerator;
    const int q = scale.denominator;
    const auto inside = [&](int device, int& panel) {
        panel = device * q / p;
        return ((device + 1) * q - 1) / p == panel;
    };
    int fromScaler = 0;
    int interior = 0;
    int interiorChecked = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb shown = screen.pixel(corner + QPoint(x, y));
            const drawing::Color c = scaled.at(x, y);
            fromScaler += shown != qRgb(c.r, c.g, c.b) ? 1 : 0;
            int i = 0;
            int j = 0;
            if (inside(x, i) && inside(y, j)) {
                const drawing::Color f = frame.at(i, j);
                interior += shown != qRgb(f.r, f.g, f.b) ? 1 : 0;
                ++interiorChecked;
            }
        }
    }
    // Above and below the panel, the window's white.
    const bool white = screen.pixel(screen.width() / 2, corner.y() / 2) == qRgb(255, 255, 255) &&
                       screen.pixel(screen.width() / 2, screen.height() - 1 - corner.y() / 2) ==
                           qRgb(255, 255, 255);
    if (fromScaler == 0 && interior == 0 && white && interiorChecked > 0) {
        return {};
    }
    return std::to_string(fromScaler) + " differ from the scaler, " + std::to_string(interior) +
           " of " + std::to_string(interiorChecked) + " inside panel pixels" +
           (white ? "" : ", no white beside the panel");
}

// How `screen` from `corner` on differs from the snapshot command's picture for `options`, outside
// `ignored` (in the picture's pixels) and within `within` when given: empty when not at all, else
// how many pixels differ, where, and the first of them.
std::string differencesFromSnapshot(const QImage& screen, QPoint corner, QStringList options,
                                    QRect ignored = {}, QRect within = {}) {
    QTemporaryDir directory;
    const QString file = directory.filePath("expected.png");
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"), options << file);
    if (!snapshot.waitForFinished(30000) || snapshot.exitCode() != 0) {
        return "mosfet-snapshot failed";
    }
    const drawing::Image expected = readPng(file);
    if (within.isNull()) {
        within = QRect(0, 0, expected.width(), expected.height());
    }
    if (screen.width() < corner.x() + within.right() + 1 ||
        screen.height() < corner.y() + within.bottom() + 1) {
        return "the screenshot is too small";
    }
    int mismatches = 0;
    QRect where;
    std::string first;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (ignored.contains(x, y)) {
                continue;
            }
            const drawing::Color p = expected.at(x, y);
            const QRgb shown = screen.pixel(corner.x() + x, corner.y() + y);
            if (shown != qRgb(p.r, p.g, p.b)) {
                if (mismatches++ == 0) {
                    first = " first at (" + std::to_string(x) + ", " + std::to_string(y) +
                            "): shown " + QString::number(shown & 0xffffff, 16).toStdString() +
                            ", expected " +
                            QString::number(qRgb(p.r, p.g, p.b) & 0xffffff, 16).toStdString();
                }
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (mismatches == 0) {
        return {};
    }
    if (const QString keep = qEnvironmentVariable("MOSFET_KEEP_SCREENSHOTS"); !keep.isEmpty()) {
        static int kept = 0;
        screen.save(keep + "/screen" + QString::number(++kept) + ".png");
    }
    return std::to_string(mismatches) + " pixels differ within (" + std::to_string(where.x()) +
           ", " + std::to_string(where.y()) + ") " + std::to_string(where.width()) + " x " +
           std::to_string(where.height()) + ";" + first;
}

// Wine's screen resolution (LogPixels) for the programs started while this lives; back at 96
// however the test ends, as the tests after it share the prefix.
class ScreenDpi {
public:
    explicit ScreenDpi(int dpi) { set(dpi); }
    ~ScreenDpi() { set(96); }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    static void set(int dpi) {
        runUnderWine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                      "REG_DWORD", "/d", QString::number(dpi), "/f"});
    }
};

void press(RunningProgram& program, QPoint arrow, int times) {
    for (int i = 0; i < times; ++i) {
        program.click(arrow);
    }
    QThread::msleep(300);
}

// The documented window: its title, its outer place and size as Windows has them, its client
// area on the X screen where Windows says it is, and a close that ends the program with 0.
TEST(WindowsWindow, TitlePlaceSizeAndExit) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    EXPECT_EQ(program.title(), QString::fromUtf8("MOSFET-ochuzovací typ"));
    const Reported r = reported();
    EXPECT_EQ(r.window, QRect(62, 54, 757, 386));
    EXPECT_EQ(r.style, "normal");
    EXPECT_EQ(program.geometry(), r.client) << "the client area is not where Windows says";
    EXPECT_TRUE(r.window.contains(r.client));
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Clicks on the arrows walk through settings at which no electron drifts in real time; at each
// the screen shows what mosfet-snapshot writes, pixel for pixel, arrows included. Clicks at a
// limit change nothing.
TEST(WindowsWindow, ArrowsWalkToTheSnapshotsSettings) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    struct Step {
        QPoint arrow;
        int presses;
        const char* drain;
        const char* gate;
    };
    const Step walk[] = {
        {DrainDown, 1, "0", "0"}, // at the limit: nothing
        {GateUp, 2, "0", "2"},    // the second at the limit
        {GateDown, 5, "0", "-4"}, {DrainUp, 5, "5", "-4"}, {GateUp, 1, "5", "-3"},
    };
    for (const Step& step : walk) {
        press(program, step.arrow, step.presses);
        EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0},
                                          {"--drain", step.drain, "--gate", step.gate}),
                  "")
            << "drain " << step.drain << ", gate " << step.gate;
    }
    // A double click counts as two presses: from -3 V to -1 V, where the electrons drift.
    e2e::xdotool({"mousemove", "--window", QString::number(program.windowId()),
                  QString::number(GateUp.x()), QString::number(GateUp.y()), "click", "--repeat",
                  "2", "--delay", "60", "1"});
    QThread::msleep(300);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0},
                                      {"--drain", "5", "--gate", "-1"}, QRect(83, 193, 83, 28)),
              "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// An arrow held down shows pressed and repeats its step up to the limit; released it shows as
// the snapshot's again.
TEST(WindowsWindow, HeldArrowRepeatsToTheLimit) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    press(program, GateDown, 4); // -4 V: the channel is closed, nothing drifts
    const QString id = QString::number(program.windowId());
    e2e::xdotool({"mousemove", "--window", id, QString::number(DrainUp.x()),
                  QString::number(DrainUp.y()), "mousedown", "1"});
    QThread::msleep(2500);
    const QImage held = program.screenshot();
    e2e::xdotool({"mouseup", "1"});
    QThread::msleep(300);
    const QImage released = program.screenshot();
    EXPECT_EQ(differencesFromSnapshot(released, {0, 0}, {"--drain", "8", "--gate", "-4"}), "")
        << "the held arrow did not step to 8";
    const QRect upperArrow(72, 10, 17, 12);
    EXPECT_NE(held.copy(upperArrow), released.copy(upperArrow)) << "the arrow did not show pressed";
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// A click that starts the timer sets the electrons drifting in the channel view, and only there;
// the rest of the panel is the snapshot's.
TEST(WindowsWindow, TimerDrivesTheElectrons) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    press(program, DrainUp, 2);
    const QRect channel(83, 193, 83, 28);
    const QImage first = program.screenshot();
    QThread::msleep(600);
    const QImage later = program.screenshot();
    EXPECT_NE(first.copy(channel), later.copy(channel)) << "the electrons did not move";
    EXPECT_EQ(differencesFromSnapshot(later, {0, 0}, {"--drain", "2", "--gate", "0"}, channel), "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Smaller than the panel, the window shows scroll bars and the panel's top-left part; as large
// again, neither bar.
TEST(WindowsWindow, ScrollBarsWhenSmaller) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    const Reported small = reported("size 500 300");
    EXPECT_TRUE(small.barAcross && small.barDown);
    QThread::msleep(500);
    // The client area less the bars, on the screen as Windows has it.
    const QImage screen = program.screenshot();
    const QRect visible(0, 0, small.client.width(), small.client.height());
    EXPECT_EQ(differencesFromSnapshot(screen, {0, 0}, {"--drain", "0"}, {}, visible), "");
    const Reported wide = reported("size 757 386");
    EXPECT_FALSE(wide.barAcross || wide.barDown);
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// English: the title and the chart's names as mosfet-snapshot has them.
TEST(WindowsWindow, English) {
    RunningProgram program({"--language", "en"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    EXPECT_EQ(program.title(), QString::fromUtf8("MOSFET – depletion type"));
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0},
                                      {"--drain", "0", "--gate", "0", "--language", "en"}),
              "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// F11 fills the screen with the panel centred at the largest whole zoom; F11 again gives the
// window back at its place and size, and Escape leaves full screen as well.
TEST(WindowsWindow, FullScreenAndBack) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    const Reported before = reported();
    for (const char* leave : {"F11", "Escape"}) {
        program.key("F11");
        ASSERT_TRUE(e2e::eventually([&] { return reported().style == "popup"; }));
        QThread::msleep(500);
        EXPECT_EQ(reported().window, QRect(0, 0, 1920, 1080));
        // 1920 x 1080 holds the 745 x 345 panel twice across: zoom 2, centred.
        EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {215, 195},
                                          {"--zoom", "2", "--drain", "0", "--gate", "0"}),
                  "")
            << leave;
        program.key(leave);
        ASSERT_TRUE(e2e::eventually([&] { return reported().style == "normal"; })) << leave;
        QThread::msleep(300);
        EXPECT_EQ(reported().window, before.window) << leave;
        EXPECT_EQ(
            differencesFromSnapshot(program.screenshot(), {0, 0}, {"--drain", "0", "--gate", "0"}),
            "")
            << leave;
    }
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Started full screen, F11 brings the window at its stored place and size for the first time.
TEST(WindowsWindow, StartedFullScreen) {
    RunningProgram program({"--fullscreen"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    const Reported full = reported();
    EXPECT_EQ(full.style, "popup");
    EXPECT_EQ(full.window, QRect(0, 0, 1920, 1080));
    program.key("F11");
    ASSERT_TRUE(e2e::eventually([&] { return reported().style == "normal"; }));
    EXPECT_EQ(reported().window, QRect(62, 54, 757, 386));
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Maximised by its title bar's button, the panel stands centred in the client area at the largest
// zoom that fits; restored, the window is back at its place at its own zoom.
TEST(WindowsWindow, MaximisedAndRestored) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    const Reported before = reported();
    const Reported maximised = reported("maximize");
    EXPECT_EQ(maximised.style, "maximized");
    QThread::msleep(500);
    const QSize client = maximised.client.size();
    const int zoom = std::min(client.width() / 745, client.height() / 345);
    ASSERT_GE(zoom, 2) << "a 1920 x 1080 screen holds the panel twice";
    const QPoint corner((client.width() - 745 * zoom) / 2, (client.height() - 345 * zoom) / 2);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), corner,
                                      {"--zoom", QString::number(zoom), "--drain", "0"}),
              "");
    EXPECT_EQ(reported("restore").window, before.window);
    QThread::msleep(500);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0}, {"--drain", "0"}), "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// At 192 DPI (Wine's LogPixels) the window takes zoom 2: the stored place and size doubled, and
// every panel pixel a 2 x 2 block, the arrows working at their doubled places.
TEST(WindowsWindow, ZoomTwoAt192Dpi) {
    const ScreenDpi dpi(192);
    {
        RunningProgram program;
        ASSERT_TRUE(program.started()) << "the window did not appear";
        const Reported r = reported();
        EXPECT_EQ(r.window, QRect(124, 108, 1514, 772));
        press(program, GateUp * 2, 1);
        EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0},
                                          {"--zoom", "2", "--drain", "0", "--gate", "+2"}),
                  "");
        EXPECT_EQ(program.closeAndWait(15000), 0);
    }
}

// A projector's 1280 x 720 screen (the test's own X server): zoom 1 would fill only 58 % of its
// width, so full screen fills it at 1280 / 745 through the scaler, the arrows pressing where they
// are drawn; Z shows sharp pixels at zoom 1, centred, and Z again fills.
TEST(WindowsProjector, FullScreenFillsTheScreen) {
    RunningProgram program({"--fullscreen"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    ASSERT_TRUE(e2e::eventually([&] { return reported().window == QRect(0, 0, 1280, 720); }));
    const render::Scale fill = render::Scale::of(1280, 745);
    QThread::msleep(500);
    EXPECT_EQ(scaledDifferences(program.screenshot(), {"--drain", "0", "--gate", "0"}, fill), "");

    // The scaled arrows: the panel stands (720 - 593) / 2 = 63 screen pixels down.
    const auto onScreen = [](QPoint panel) {
        return QPoint(panel.x() * 1280 / 745, panel.y() * 1280 / 745 + 63);
    };
    press(program, onScreen(GateDown), 4); // -4 V: the channel is closed, nothing drifts
    press(program, onScreen(DrainUp), 1);
    const QStringList setting{"--drain", "1", "--gate", "-4"};
    EXPECT_EQ(scaledDifferences(program.screenshot(), setting, fill), "");

    program.key("z");
    QThread::msleep(500);
    EXPECT_EQ(
        differencesFromSnapshot(program.screenshot(), {(1280 - 745) / 2, (720 - 345) / 2}, setting),
        "")
        << "Z did not show sharp pixels";
    program.key("z");
    QThread::msleep(500);
    EXPECT_EQ(scaledDifferences(program.screenshot(), setting, fill), "") << "Z again";

    program.key("Escape");
    ASSERT_TRUE(e2e::eventually([&] { return reported().style == "normal"; }));
    EXPECT_EQ(reported().window, QRect(62, 54, 757, 386));
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Maximised on the projector's screen (under a window manager only), the panel fills the client
// area at the largest scale that fits it, centred, and Z switches to zoom 1 and back; restored,
// the window is back at its place at its own zoom.
TEST(WindowsProjector, MaximisedFillsTheClientArea) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    const Reported maximised = reported("maximize");
    EXPECT_EQ(maximised.style, "maximized");
    QThread::msleep(500);
    const QSize client = maximised.client.size();
    ASSERT_LT(745 * 4, 3 * client.width()) << "zoom 1 fills three quarters of the width";
    // Across when the width limits the scale: w / 745 <= h / 345.
    const render::Scale fill = client.width() * 345 <= client.height() * 745
                                   ? render::Scale::of(client.width(), 745)
                                   : render::Scale::of(client.height(), 345);
    const QStringList setting{"--drain", "0", "--gate", "0"};
    EXPECT_EQ(scaledDifferences(program.screenshot(), setting, fill), "");
    program.key("z");
    QThread::msleep(500);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(),
                                      {(client.width() - 745) / 2, (client.height() - 345) / 2},
                                      setting),
              "")
        << "Z did not show sharp pixels";
    program.key("z");
    QThread::msleep(500);
    EXPECT_EQ(scaledDifferences(program.screenshot(), setting, fill), "") << "Z again";
    EXPECT_EQ(reported("restore").window, QRect(62, 54, 757, 386));
    QThread::msleep(500);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0}, setting), "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// The channel view, where the electrons drift.
constexpr QRect Channel(83, 193, 83, 28);

// The keys press the selectors as the arrows do, to the snapshot's picture; Space stops the
// electrons; Ctrl+C puts the picture on the screen on the clipboard, which another program
// (xclip, through Wine's bridge to the X clipboard) reads back equal to the screen.
TEST(WindowsKeys, VoltagesPauseAndCopy) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    program.focus();
    // Page Down to -4 V, where nothing drifts, then Up past nothing to 5 V, Page Up to -3 V.
    for (const char* key :
         {"Next", "Next", "Next", "Next", "Down", "Up", "Up", "Up", "Up", "Up", "Prior"}) {
        program.key(key);
    }
    QThread::msleep(300);
    EXPECT_EQ(
        differencesFromSnapshot(program.screenshot(), {0, 0}, {"--drain", "5", "--gate", "-3"}),
        "");
    // Up to -1 V, where the electrons drift, and pause.
    program.key("Prior");
    program.key("Prior");
    program.key("space");
    QThread::msleep(300);
    const QImage paused = program.screenshot();
    QThread::msleep(500);
    EXPECT_EQ(program.screenshot().copy(Channel), paused.copy(Channel))
        << "the electrons moved while paused";
    EXPECT_EQ(differencesFromSnapshot(paused, {0, 0}, {"--drain", "5", "--gate", "-1"}, Channel),
              "");

    program.key("ctrl+c");
    QThread::msleep(500);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QProcess targets;
    targets.start("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"});
    ASSERT_TRUE(targets.waitForFinished(20000));
    const QString offered = QString::fromUtf8(targets.readAllStandardOutput());
    const QString type = offered.contains("image/png") ? "image/png" : "image/bmp";
    ASSERT_TRUE(offered.contains(type)) << "the clipboard offers: " << offered.toStdString();
    const QString copied = directory.filePath(type == "image/png" ? "copied.png" : "copied.bmp");
    QProcess xclip;
    xclip.setStandardOutputFile(copied);
    xclip.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
    ASSERT_TRUE(xclip.waitForFinished(20000));
    ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    const QImage fromClipboard = pictureOf(copied);
    EXPECT_EQ(fromClipboard.size(), QSize(745, 345));
    EXPECT_EQ(fromClipboard, paused.copy(0, 0, 745, 345).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// A right-click opens the menu: chosen from it by the keyboard, its first entry pauses the
// display. (Without the menu, Down would lower the drain and the electrons would go on.)
TEST(WindowsKeys, MenuOnRightClick) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    program.focus();
    program.key("Up");
    program.key("Up");
    e2e::xdotool(
        {"mousemove", "--window", QString::number(program.windowId()), "400", "300", "click", "3"});
    QThread::msleep(800);
    e2e::xdotool({"key", "Down"});
    QThread::msleep(200);
    e2e::xdotool({"key", "Return"});
    QThread::msleep(500);
    const QImage paused = program.screenshot();
    QThread::msleep(500);
    EXPECT_EQ(program.screenshot().copy(Channel), paused.copy(Channel))
        << "the menu's Pause did not pause";
    EXPECT_EQ(differencesFromSnapshot(paused, {0, 0}, {"--drain", "2", "--gate", "0"}, Channel),
              "");
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// Types a path into the system's file dialogue titled `title` (from its start) and saves there.
::testing::AssertionResult saveThroughDialogue(const QString& title, const QString& path) {
    QString dialogue;
    if (!e2e::eventually(
            [&] {
                dialogue = e2e::xdotool({"search", "--name", "^" + title}).trimmed();
                return !dialogue.isEmpty();
            },
            15000)) {
        return ::testing::AssertionFailure() << "no file dialogue " << title.toStdString();
    }
    dialogue = dialogue.section(QLatin1Char('\n'), 0, 0);
    QThread::msleep(500);
    QString windowsPath = "Z:" + path;
    windowsPath.replace(u'/', u'\\');
    e2e::xdotool({"windowfocus", "--sync", dialogue});
    e2e::xdotool({"key", "ctrl+a"});
    e2e::xdotool({"type", "--delay", "20", windowsPath});
    e2e::xdotool({"key", "Return"});
    if (!e2e::eventually([&] { return QFile::exists(path); }, 10000)) {
        return ::testing::AssertionFailure() << "nothing saved at " << path.toStdString();
    }
    QThread::msleep(300);
    return ::testing::AssertionSuccess();
}

// Ctrl+S and Ctrl+Shift+S through the system's file dialogue: the PNG, written by the imaging
// component, holds the picture on the screen as mosfet-snapshot draws it for the setting, and the
// GIF, framed by the program, its one picture where the timer stands.
TEST(WindowsKeys, SavePictureAndAnimationThroughTheDialogue) {
    RunningProgram program({"--language", "en"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    program.focus();
    for (const char* key : {"Prior", "Prior", "Next", "Prior"}) {
        program.key(key);
    }
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QStringList setting{"--drain", "0", "--gate", "+2", "--language", "en"};
    const drawing::Image expected = snapshotPicture(setting);
    const QString saved = directory.filePath("saved.png");
    program.key("ctrl+s");
    ASSERT_TRUE(saveThroughDialogue("Save picture", saved));
    EXPECT_EQ(readPng(saved), expected);
    EXPECT_EQ(differencesFromSnapshot(program.screenshot(), {0, 0}, setting), "");

    const QString animation = directory.filePath("saved.gif");
    program.focus();
    program.key("ctrl+shift+s");
    ASSERT_TRUE(saveThroughDialogue("Save animation", animation));
    QFile file(animation);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const testsupport::DecodedGif gif =
        testsupport::decodeGif(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_EQ(gif.frames.size(), 1U);
    EXPECT_EQ(gif.frames[0].picture, expected);
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// The readings line only when asked for: --readings makes the window taller by the line, which
// says something under the panel; R hides it and the window is the stored one again.
TEST(WindowsKeys, ReadingsOnlyWhenAsked) {
    RunningProgram program({"--readings"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    EXPECT_EQ(reported().window, QRect(62, 54, 757, 386 + 20));
    const QImage line = program.screenshot().copy(0, 345, 745, 20);
    bool drawn = false;
    for (int y = 0; y < line.height() && !drawn; ++y) {
        for (int x = 0; x < line.width() && !drawn; ++x) {
            drawn = line.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_TRUE(drawn) << "the readings line is empty";
    program.focus();
    program.key("r");
    EXPECT_TRUE(e2e::eventually([&] { return reported().window == QRect(62, 54, 757, 386); }));
    EXPECT_EQ(program.closeAndWait(15000), 0);
}

// --help and --version answer on the console that started the program, mistakes with status 2.
TEST(WindowsCommands, AnswersOnTheConsole) {
    int status = -1;
    const QString program = qEnvironmentVariable("MOSFET_PROGRAM");
    QProcess help;
    help.start(program, {"--help"});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitCode(), 0);
    const QString usage = QString::fromUtf8(help.readAllStandardOutput()).remove(u'\r');
    EXPECT_TRUE(
        usage.startsWith("Usage: mosfet [--zoom N] [--fullscreen] [--language L] [--readings]\n"))
        << usage.toStdString();
    EXPECT_TRUE(usage.contains(QRegularExpression("\n  Ctrl\\+Shift\\+S +save an animation")))
        << usage.toStdString();
    QProcess version;
    version.start(program, {"--version"});
    ASSERT_TRUE(version.waitForFinished(60000));
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(version.readAllStandardOutput())
                    .contains(QRegularExpression("^mosfet \\d+\\.\\d+\\.\\d+\r?\n")));
    QProcess wrong;
    wrong.start(program, {"--zoom", "9"});
    ASSERT_TRUE(wrong.waitForFinished(60000));
    status = wrong.exitCode();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(QString::fromUtf8(wrong.readAllStandardError()).remove(u'\r'),
              "mosfet: --zoom 9: out of range; allowed 1 to 8; see 'mosfet --help'\n");
}

} // namespace
