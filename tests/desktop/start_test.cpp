// The program started from a terminal where it cannot open its window, or only asked about
// itself: the right text and status, and never an abort.
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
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
    std::vector<std::string> environment;
    const char* named; // what the line must name
};

// No display, a display that does not answer, a platform plugin that is not there: one line
// that says what is missing and how to get a display, status 1, no abort and no core file.
TEST_F(ProgramStart, WithoutAUsableDisplay) {
    const DisplayCase cases[] = {
        {"no display", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, "display"},
        {"a dead display", {"DISPLAY=:93", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, ":93"},
        {"a bogus platform", {"DISPLAY=:93", "QT_QPA_PLATFORM=bogus"}, "bogus"},
    };
    for (const DisplayCase& c : cases) {
        const testsupport::CommandOutcome outcome = start({}, c.environment);
        EXPECT_FALSE(outcome.killed) << c.what;
        EXPECT_EQ(outcome.status, 1) << c.what;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1)
            << c.what << ": not one line: " << outcome.err;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << c.what << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("xvfb-run"), std::string::npos) << c.what << ": " << outcome.err;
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

    const testsupport::CommandOutcome version = start({"--version"}, noDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "mosfet " MOSFET_VERSION "\n");

    const testsupport::CommandOutcome bad = start({"--colour", "red"}, noDisplay);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "mosfet: unknown option '--colour'; see 'mosfet --help'\n");
    EXPECT_TRUE(fs::is_empty(directory));
}

} // namespace
