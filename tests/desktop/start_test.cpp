// The program started from a terminal where it cannot open its window, or only asked about
// itself: the right text and status, and never an abort.
#include "support/run_command.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A directory of its own for each run, to see whether a core file was left.
class ProgramStart : public testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("program-start-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    testsupport::CommandOutcome start(const std::vector<std::string>& args,
                                      const std::vector<std::string>& environment) const {
        return testsupport::runCommand(MOSFET_PROGRAM, args, environment, directory, true);
    }

    fs::path directory;
};

struct DisplayCase {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    const char* named;  // the cause the line must name
    const char* remedy; // and the remedy it must give
};

// No display, a display that does not answer (from DISPLAY or Qt's -display option), no Wayland
// compositor, a platform plugin that is not there: one line that names the cause and a remedy
// that fits it, status 1, no abort and no core file, and nothing else that Qt or the libraries
// below it would have said on the way.
TEST_F(ProgramStart, WithoutAUsableDisplay) {
    const std::string runtimeDir = "XDG_RUNTIME_DIR=" + directory.string();
    const DisplayCase cases[] = {
        {"no display",
         {},
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
         "no display",
         "xvfb-run"},
        {"a dead display",
         {},
         {"DISPLAY=:93", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
         ":93",
         "xvfb-run"},
        {"no Wayland compositor",
         {},
         {"DISPLAY", "WAYLAND_DISPLAY=wayland-93", "QT_QPA_PLATFORM=wayland", runtimeDir},
         "wayland-93",
         "-platform xcb"},
        {"Wayland without a runtime directory",
         {},
         {"DISPLAY", "WAYLAND_DISPLAY=wayland-93", "QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR"},
         "XDG_RUNTIME_DIR",
         "-platform xcb"},
        {"a bogus platform in the environment",
         {},
         {"DISPLAY=:93", "QT_QPA_PLATFORM=bogus"},
         "\"bogus\"",
         "xcb"},
        {"a bogus platform option",
         {"-platform", "foo"},
         {"DISPLAY=:93", "QT_QPA_PLATFORM"},
         "\"foo\"",
         "xcb"},
        {"a dead display named by -display",
         {"-display", ":93"},
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
         "-display :93",
         "-display"},
        {"-display wins over DISPLAY",
         {"-display", ":93"},
         {"DISPLAY=:94", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
         "-display :93",
         "-display"},
    };
    for (const DisplayCase& c : cases) {
        const testsupport::CommandOutcome outcome = start(c.args, c.environment);
        EXPECT_FALSE(outcome.killed) << c.what;
        EXPECT_EQ(outcome.status, 1) << c.what;
        EXPECT_TRUE(outcome.err.starts_with("mosfet: cannot open the window: ")) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1)
            << c.what << ": not one line: " << outcome.err;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << c.what << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.remedy), std::string::npos) << c.what << ": " << outcome.err;
        if (std::string_view(c.what).starts_with("a bogus platform")) {
            EXPECT_EQ(outcome.err.find("desktop session"), std::string::npos)
                << c.what << ": no session cures a wrong name: " << outcome.err;
        }
        EXPECT_TRUE(outcome.out.empty()) << c.what << ": " << outcome.out;
        EXPECT_TRUE(fs::is_empty(directory)) << c.what << ": left a file, a core perhaps";
    }
}

// --help and --version answer without any display; a bad option is named, with status 2.
TEST_F(ProgramStart, QuestionsNeedNoDisplay) {
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const testsupport::CommandOutcome help = start({"--help"}, noDisplay);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--zoom"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--fullscreen"), std::string::npos) << help.out;

    // The name and version first, then the copyright and licence, and the Qt that the program
    // runs with under the LGPL.
    const testsupport::CommandOutcome version = start({"--version"}, noDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("mosfet " MOSFET_VERSION "\nCopyright (c) 2026 "))
        << version.out;
    EXPECT_NE(version.out.find("\nLicense MIT: "), std::string::npos) << version.out;
    EXPECT_TRUE(version.out.ends_with(std::string("\nUses Qt ") + qVersion() +
                                      " under the GNU LGPLv3 "
                                      "<https://gnu.org/licenses/lgpl-3.0.html>.\n"))
        << version.out;

    const testsupport::CommandOutcome bad = start({"--colour", "red"}, noDisplay);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "mosfet: --colour: unknown option; see 'mosfet --help'\n");
    EXPECT_TRUE(fs::is_empty(directory));
}

} // namespace
