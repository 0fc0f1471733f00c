#include "form1_fixture.h"

#include "support/read_png.h"

#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using guitest::Form1Test;
using guitest::toQRgb;

struct Setting {
    const char* what;
    int drain;
    int gateStep;
    int ticks;
};

// Every channel shape, the narrowest and widest captions, and electrons after known ticks.
const Setting Settings[] = {
    {"start: open channel, both labels 0 V", 0, 0, 0},
    {"open channel narrowing, drifted", 2, 0, 9},
    {"pinched at the drain, drifted", 5, 0, 25},
    {"pinched exactly at -2 V", 1, -2, 4},
    {"no channel at -3 V, timer off", 4, -3, 0},
    {"no channel at -4 V, widest minus caption", 8, -4, 0},
    {"+2 V with the wedge, widest caption", 2, 1, 13},
    {"+2 V pinched at full drain voltage", 8, 1, 60},
    {"-1 V open, the drain label at 1 V", 1, -1, 3},
};

bool underSelector(const desktop::MainWindow& window, int x, int y) {
    return window.upDown1()->geometry().contains(x, y) ||
           window.upDown2()->geometry().contains(x, y);
}

enum class Selectors { Skipped, Compared };

// Counts the pixels where the two images differ; names the first one.
int differences(const desktop::MainWindow& window, const QImage& shown,
                const drawing::Image& expected, Selectors selectors, std::string& first) {
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (selectors == Selectors::Skipped && underSelector(window, x, y)) {
                continue;
            }
            if (shown.pixel(x, y) != toQRgb(expected.at(x, y))) {
                if (count++ == 0) {
                    first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
                }
            }
        }
    }
    return count;
}

class FrameTest : public Form1Test, public testing::WithParamInterface<Setting> {
protected:
    // Drives the window as the user and the timer would: the drain with its arrows, then the
    // gate, then the ticks, each delivered while the timer runs.
    void driveTo(const Setting& setting) {
        // Ticks come only from this test, so that their number is exact.
        form->Timer1->setDriver(nullptr);
        while (form->UpDown1->Position() != setting.drain) {
            press(form->UpDown1, form->UpDown1->Position() < setting.drain);
        }
        while (form->UpDown2->Position() != setting.gateStep) {
            press(form->UpDown2, form->UpDown2->Position() < setting.gateStep);
        }
        for (int i = 0; i < setting.ticks && form->Timer1->running(); ++i) {
            form->Timer1->tick();
        }
    }
};

// The screen shows the panel's frame pixel for pixel, everywhere but under the selectors.
TEST_P(FrameTest, WindowShowsTheFrame) {
    const Setting setting = GetParam();
    driveTo(setting);
    std::string first;
    EXPECT_EQ(differences(*window, panelPixels(), form->Panel1->frame(), Selectors::Skipped, first),
              0)
        << setting.what << ", first at " << first;
}

// What the snapshot command writes for the setting, with the further options given.
drawing::Image snapshotOf(const Setting& setting, const QStringList& further = {}) {
    QTemporaryDir directory;
    EXPECT_TRUE(directory.isValid());
    const QString file = directory.filePath("snapshot.png");
    QProcess snapshot;
    snapshot.start(MOSFET_SNAPSHOT,
                   QStringList{"--drain", QString::number(setting.drain), "--gate",
                               QString::number(setting.gateStep == 1 ? 2 : setting.gateStep),
                               "--ticks", QString::number(setting.ticks), file}
                       << further);
    EXPECT_TRUE(snapshot.waitForFinished(30000));
    EXPECT_EQ(snapshot.exitCode(), 0) << snapshot.readAllStandardError().toStdString();
    return readPng(file);
}

// The snapshot command, given the same setting, writes what the window shows, arrows included.
TEST_P(FrameTest, SnapshotEqualsTheWindow) {
    const Setting setting = GetParam();
    const drawing::Image written = snapshotOf(setting);
    driveTo(setting);
    std::string first;
    EXPECT_EQ(differences(*window, panelPixels(), written, Selectors::Compared, first), 0)
        << setting.what << ", first at " << first;
}

// The display switched to English at a setting, as the web page switches it, shows what a start
// in English shows there: the window equals the snapshot command's picture with --language en.
TEST_P(FrameTest, SwitchedToEnglishEqualsTheEnglishSnapshot) {
    const Setting setting = GetParam();
    const drawing::Image written = snapshotOf(setting, {"--language", "en"});
    driveTo(setting);
    form->setLanguage(pictures::Language::English);
    std::string first;
    EXPECT_EQ(differences(*window, panelPixels(), written, Selectors::Compared, first), 0)
        << setting.what << ", first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Settings, FrameTest, testing::ValuesIn(Settings));

} // namespace
