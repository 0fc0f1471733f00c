/*
 * Hands argument lists, without the program's name, to desktop::parseCommandLine and checks the
 * CommandLine it returns. The tests run down tables of rows, and each parse starts from its
 * arguments alone, so rows can be added or reordered freely. A fault comes back as a value,
 * Action::Error with a message and an exit status, so bad input is checked without starting the
 * program. The wording of the messages is compared in full, which makes any change of text in the
 * parser a change here too.
 */
#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using desktop::CommandLine;

// One accepted line and its outcome. The arguments are views of string literals, which live as
// long as the program, so a row never dangles.
struct LineCase {
    const char* what;
    std::vector<std::string_view> args;
    CommandLine::Action action;
    // 0 means that no zoom was asked for. It cannot be mistaken for a request, since the option
    // accepts only 1 to 8.
    int zoom;
    bool fullscreen;
};

// Our options in their usual forms, with Qt's own standard options let through to Qt.
TEST(CommandLine, AcceptedLines) {
    const LineCase cases[] = {
        {"nothing", {}, CommandLine::Action::Run, 0, false},
        {"zoom, separate value", {"--zoom", "3"}, CommandLine::Action::Run, 3, false},
        {"zoom, joined value", {"--zoom=8"}, CommandLine::Action::Run, 8, false},
        {"full screen", {"--fullscreen"}, CommandLine::Action::Run, 0, true},
        {"both", {"--fullscreen", "--zoom", "1"}, CommandLine::Action::Run, 1, true},
        {"version", {"--version"}, CommandLine::Action::Version, 0, false},
        {"Qt's options with values",
         {"-platform", "offscreen", "--style", "fusion", "-qwindowtitle", "x", "--zoom", "2"},
         CommandLine::Action::Run,
         2,
         false},
        {"Qt's flags and joined values",
         {"-reverse", "-style=fusion", "--sync"},
         CommandLine::Action::Run,
         0,
         false},
        {"help wins", {"--zoom", "2", "--help"}, CommandLine::Action::Help, 0, false},
        {"short help", {"-h"}, CommandLine::Action::Help, 0, false},
        {"language among the others",
         {"--language", "en", "--zoom", "2", "-platform", "xcb"},
         CommandLine::Action::Run,
         2,
         false},
    };
    for (const LineCase& c : cases) {
        const CommandLine line = desktop::parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << c.what;
        // Zoom and full screen count only for a line that runs the program. The row "help wins"
        // passes --zoom 2 yet lists 0, so comparing it here would tie the test to a value that
        // Help leaves open.
        if (line.action == CommandLine::Action::Run) {
            EXPECT_EQ(line.zoom, c.zoom) << c.what;
            EXPECT_EQ(line.fullscreen, c.fullscreen) << c.what;
        }
    }
}

// The readings line only with --readings: the window starts as stored without it.
TEST(CommandLine, ReadingsOnlyWhenAsked) {
    EXPECT_FALSE(desktop::parseCommandLine(std::vector<std::string_view>{}).readings);
    EXPECT_TRUE(
        desktop::parseCommandLine(std::vector<std::string_view>{"--zoom", "2", "--readings"})
            .readings);
    // The option is a bare switch: a joined value makes the line an error, whatever the value
    // says.
    EXPECT_EQ(desktop::parseCommandLine(std::vector<std::string_view>{"--readings=yes"}).action,
              CommandLine::Action::Error);
}

// The display's language: Czech without the option, either code in either form, the last given
// winning.
TEST(CommandLine, Language) {
    using pictures::Language;
    const struct {
        std::vector<std::string_view> args;
        Language language;
    } cases[] = {
        {{}, Language::Czech},
        {{"--language", "en"}, Language::English},
        {{"--language=en", "--fullscreen"}, Language::English},
        {{"--language", "cs"}, Language::Czech},
        {{"--language", "en", "--language=cs"}, Language::Czech},
    };
    for (const auto& c : cases) {
        const CommandLine line = desktop::parseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.message;
        // back() on an empty vector is undefined, so the row without arguments needs a label of
        // its own.
        EXPECT_EQ(line.language, c.language) << (c.args.empty() ? "no option" : c.args.back());
    }
}

struct BadCase {
    std::vector<std::string_view> args;
    const char* message;
};

// Anything else: one line that names it, worded as mosfet-snapshot words the same fault, and
// status 2.
TEST(CommandLine, RejectedLines) {
    // The value is quoted back in the form it was given: "--zoom 9" with a space, "--zoom=0" with
    // the equals sign. The literal with \x9b is split in two because a hex escape takes in every
    // hex digit that follows, and would swallow the "31" of "31m".
    const BadCase cases[] = {
        {{"--colour"}, "mosfet: --colour: unknown option; see 'mosfet --help'"},
        {{"-x"}, "mosfet: -x: unknown option; see 'mosfet --help'"},
        {{"picture.png"}, "mosfet: unexpected argument 'picture.png'; see 'mosfet --help'"},
        {{"--zoom"}, "mosfet: --zoom: missing value; see 'mosfet --help'"},
        {{"--zoom", "9"}, "mosfet: --zoom 9: out of range; allowed 1 to 8; see 'mosfet --help'"},
        {{"--zoom=0"}, "mosfet: --zoom=0: out of range; allowed 1 to 8; see 'mosfet --help'"},
        {{"--zoom", "1.5"},
         "mosfet: --zoom 1.5: not a whole number; allowed 1 to 8; see 'mosfet --help'"},
        {{"--zoom", "2x"},
         "mosfet: --zoom 2x: not a whole number; allowed 1 to 8; see 'mosfet --help'"},
        {{"--language"}, "mosfet: --language: missing value; see 'mosfet --help'"},
        {{"--language", "english"},
         "mosfet: --language english: not a language of the display; the languages are cs "
         "(Czech) and en (English); see 'mosfet --help'"},
        {{"--language="}, "mosfet: --language: missing value; see 'mosfet --help'"},
        // What the user typed comes back escaped, so that the message stays one line.
        {{"--zoom", "2\n\x1b[2J"},
         "mosfet: --zoom 2\\n\\x1B[2J: not a whole number; allowed 1 to 8; see 'mosfet --help'"},
        {{"--\x9b"
          "31m"},
         "mosfet: --\\x9B31m: unknown option; see 'mosfet --help'"},
        {{"a\nb"}, "mosfet: unexpected argument 'a\\nb'; see 'mosfet --help'"},
        {{"--language", "e\tn"},
         "mosfet: --language e\\tn: not a language of the display; the languages are cs "
         "(Czech) and en (English); see 'mosfet --help'"},
    };
    for (const BadCase& c : cases) {
        const CommandLine line = desktop::parseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::Error) << c.message;
        // The text is expected without a closing newline.
        EXPECT_EQ(line.message, c.message);
        EXPECT_EQ(line.exitStatus, 2) << c.message;
    }
}

} // namespace
