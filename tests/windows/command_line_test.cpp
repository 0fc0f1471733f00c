/*
 * Checks how command line arguments become a CommandLine value and what the help text says,
 * without starting the program. Accepted and refused lines stand in tables whose rows run through
 * the same parser, and each failure prints its row's label or expected message. The usage test
 * walks commands::Commands, so a key added there must also appear in the help.
 */
#include "app/commands.h"
#include "windows/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using windows::CommandLine;

struct LineCase {
    const char* what;
    std::vector<std::string_view> args;
    CommandLine::Action action;
    // 0 stands for a line that gives no zoom; a zoom given must lie in 1 to 8.
    int zoom;
    bool fullscreen;
    pictures::Language language;
};

TEST(WindowsCommandLine, AcceptedLines) {
    using enum pictures::Language;
    // The help row puts -h after "--zoom 0", which is out of range, so the parser must not settle
    // on the first mistake it meets.
    const LineCase cases[] = {
        {"nothing", {}, CommandLine::Action::Run, 0, false, Czech},
        {"zoom, separate value", {"--zoom", "3"}, CommandLine::Action::Run, 3, false, Czech},
        {"zoom, joined value", {"--zoom=8"}, CommandLine::Action::Run, 8, false, Czech},
        {"full screen and language",
         {"--fullscreen", "--language=en"},
         CommandLine::Action::Run,
         0,
         true,
         English},
        {"the last language wins",
         {"--language", "en", "--language", "cs"},
         CommandLine::Action::Run,
         0,
         false,
         Czech},
        {"help wins over a mistake",
         {"--zoom", "0", "-h"},
         CommandLine::Action::Help,
         0,
         false,
         Czech},
        {"version", {"--version"}, CommandLine::Action::Version, 0, false, Czech},
    };
    // LineCase has no column for readings, so both states are checked here.
    EXPECT_FALSE(windows::parseCommandLine({}).readings);
    const std::vector<std::string_view> readings{"--readings", "--zoom", "2"};
    EXPECT_TRUE(windows::parseCommandLine(readings).readings);
    for (const LineCase& c : cases) {
        const CommandLine line = windows::parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << c.what;
        // For Help and Version the remaining columns are only fillers and are not compared.
        if (line.action == CommandLine::Action::Run) {
            EXPECT_EQ(line.zoom, c.zoom) << c.what;
            EXPECT_EQ(line.fullscreen, c.fullscreen) << c.what;
            EXPECT_EQ(line.language, c.language) << c.what;
        }
    }
}

// Each mistake is refused with exit status 2 and one line that names it; Qt's options mean
// nothing here.
TEST(WindowsCommandLine, RefusedLines) {
    // A message quotes the option as it was typed, "--zoom 9" or "--zoom=2x". The line break in
    // the file name must come back escaped, or the message would span two lines.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--zoom"}, "mosfet: --zoom: missing value; see 'mosfet --help'"},
        {{"--zoom", "9"}, "mosfet: --zoom 9: out of range; allowed 1 to 8; see 'mosfet --help'"},
        {{"--zoom=2x"},
         "mosfet: --zoom=2x: not a whole number; allowed 1 to 8; see 'mosfet --help'"},
        {{"--language", "de"},
         "mosfet: --language de: not a language of the display; the languages are cs (Czech) and "
         "en (English); see 'mosfet --help'"},
        {{"-platform", "windows"}, "mosfet: -platform: unknown option; see 'mosfet --help'"},
        {{"--zoomy"}, "mosfet: --zoomy: unknown option; see 'mosfet --help'"},
        {{"file\n.txt"}, "mosfet: unexpected argument 'file\\n.txt'; see 'mosfet --help'"},
    };
    for (const auto& [args, message] : cases) {
        const CommandLine line = windows::parseCommandLine(args);
        EXPECT_EQ(line.action, CommandLine::Action::Error) << message;
        EXPECT_EQ(line.exitStatus, 2) << message;
        // The whole text must match, with no line end in it.
        EXPECT_EQ(line.message, message);
    }
}

TEST(WindowsCommandLine, UsageNamesEveryOption) {
    const std::string text = windows::usage();
    for (const char* option :
         {"--zoom N", "--fullscreen", "--language L", "--readings", "--help", "--version"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    // Every key of the menu, beside what it does.
    for (const commands::CommandEntry& entry : commands::Commands) {
        if (!entry.key.empty()) {
            // The spaces around the key tie the match to a separate entry, so a one-letter key is
            // not found inside a word.
            EXPECT_NE(text.find("  " + std::string(entry.key) + " "), std::string::npos)
                << entry.key;
        }
    }
    EXPECT_EQ(text.find("Qt"), std::string::npos);
}

} // namespace
