/*
 * Runs snapshot::parseOptions directly on tables of command lines and checks the kind, options,
 * message and exit status of the ParseResult it returns. Each row holds its arguments as Args,
 * without a program name. A loop parses them and compares the result with what the row expects;
 * options() and inEnglish() build the expected Options for the command lines that run. When a
 * check fails, shown() prints the arguments and PrintTo the options; PrintTo stands in namespace
 * snapshot because GoogleTest finds it by argument-dependent lookup. The tests share no state, so
 * they can run in any order.
 */
#include "snapshot/options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace snapshot {

// Names every field when a table case fails.
void PrintTo(const Options& options, std::ostream* out) {
    *out << "{drain " << options.drain << ", gate step " << options.gateStep << ", ticks "
         << options.ticks << ", zoom " << options.zoom << ", language "
         << (options.language == pictures::Language::English ? "en" : "cs") << ", "
         << (options.format == snapshot::Format::Gif ? "gif" : "png") << ", seconds "
         << options.seconds << ", output \"" << options.output << "\"}";
}

} // namespace snapshot

namespace {

using snapshot::Options;
using snapshot::ParseResult;
using Args = std::vector<std::string_view>;
constexpr snapshot::Format Gif = snapshot::Format::Gif;

// Puts each argument in brackets, so that empty arguments and stray spaces stay visible in a
// failure: {"--drain", " 3"} becomes "[--drain] [ 3]". No arguments give an empty text.
std::string shown(const Args& args) {
    std::string text;
    for (const std::string_view arg : args) {
        // The text is empty only before the first argument, since even an empty argument adds
        // "[]"; so every later one gets a space in front.
        text += (text.empty() ? "[" : " [") + std::string(arg) + "]";
    }
    return text;
}

// Builds the options a row expects. The defaults, PNG and 5 seconds, are what the parser must give
// when the command line asks for nothing else, so the short rows check them too. The language is
// left as Options sets it. The four numbers convert silently into each other, so a swapped pair in
// a row still compiles: keep the order drain, gate step, ticks, zoom.
Options options(int drain, int gateStep, long ticks, int zoom, std::string output,
                snapshot::Format format = snapshot::Format::Png, int seconds = 5) {
    Options o;
    o.format = format;
    o.seconds = seconds;
    o.drain = drain;
    o.gateStep = gateStep;
    o.ticks = ticks;
    o.zoom = zoom;
    o.output = std::move(output);
    return o;
}

// Takes its options by value and returns the changed copy, so that it can wrap an options() call
// inside a table row.
Options inEnglish(Options o) {
    o.language = pictures::Language::English;
    return o;
}

// The arguments are views of string literals, which live as long as the program, so a row needs no
// storage of its own for them.
struct AcceptedCase {
    Args args;
    Options expected;
};

// Command lines that run, and the options they give.
TEST(SnapshotOptions, AcceptsWellFormedCommandLines) {
    // The gate is typed in volts but stored as a step: -4 to 0 stand for themselves, while 2 or +2
    // becomes step 1, the next setting above 0. Numbers are decimal even with a leading zero, so
    // "08" is 8. When an option is repeated the last one counts: zoom 2, then 4, gives 4. After
    // "--" even "--help" is a file name. Only the last part of a path is searched for an
    // extension, so "jpeg/picture" has none.
    const AcceptedCase Cases[]{
        {{"out.png"}, options(0, 0, 0, 1, "out.png")},
        {{"--drain", "5", "--gate", "-2", "--ticks", "250", "--zoom", "3", "a.png"},
         options(5, -2, 250, 3, "a.png")},
        {{"--drain=8", "--gate=+2", "--ticks=1000000", "--zoom=8", "a.png"},
         options(8, 1, 1000000, 8, "a.png")},
        {{"--drain", "0", "--gate", "-4", "--ticks", "0", "--zoom", "1", "a.png"},
         options(0, -4, 0, 1, "a.png")},
        {{"--gate", "2", "a.png"}, options(0, 1, 0, 1, "a.png")},
        {{"--gate", "-1", "a.png"}, options(0, -1, 0, 1, "a.png")},
        {{"--gate=0", "a.png"}, options(0, 0, 0, 1, "a.png")},
        {{"--drain", "+3", "a.png"}, options(3, 0, 0, 1, "a.png")},
        {{"--drain", "08", "a.png"}, options(8, 0, 0, 1, "a.png")},
        {{"picture", "--zoom", "2"}, options(0, 0, 0, 2, "picture")},
        {{"--zoom", "2", "--zoom", "4", "a.PNG"}, options(0, 0, 0, 4, "a.PNG")},
        {{"picture.jpg.png"}, options(0, 0, 0, 1, "picture.jpg.png")},
        {{"jpeg/picture"}, options(0, 0, 0, 1, "jpeg/picture")},
        {{"--", "-odd.png"}, options(0, 0, 0, 1, "-odd.png")},
        {{"--drain", "1", "--", "--help"}, options(1, 0, 0, 1, "--help")},
        {{"-"}, options(0, 0, 0, 1, "-")},
        {{"--language", "en", "a.png"}, inEnglish(options(0, 0, 0, 1, "a.png"))},
        {{"--drain=3", "--language=en", "--gate", "-1", "a.png"},
         inEnglish(options(3, -1, 0, 1, "a.png"))},
        {{"--language", "en", "--language", "cs", "a.png"}, options(0, 0, 0, 1, "a.png")},
        // The name's extension picks the format; --format speaks where the name says nothing.
        {{"--drain", "6", "anim.gif"}, options(6, 0, 0, 1, "anim.gif", Gif)},
        {{"--seconds", "60", "--zoom", "2", "A.GIF"}, options(0, 0, 0, 2, "A.GIF", Gif, 60)},
        {{"--seconds=1", "--format", "gif", "-"}, options(0, 0, 0, 1, "-", Gif, 1)},
        {{"--format=png", "-"}, options(0, 0, 0, 1, "-")},
        {{"--format", "gif", "a.gif"}, options(0, 0, 0, 1, "a.gif", Gif)},
        {{"--format", "gif", "animation"}, options(0, 0, 0, 1, "animation", Gif)},
        {{"--format", "png", "a.png"}, options(0, 0, 0, 1, "a.png")},
        // A name that is only an extension names that type; any other dot file says nothing.
        {{".gif"}, options(0, 0, 0, 1, ".gif", Gif)},
        {{"dir/.GIF"}, options(0, 0, 0, 1, "dir/.GIF", Gif)},
        {{"..gif"}, options(0, 0, 0, 1, "..gif", Gif)},
        {{".png"}, options(0, 0, 0, 1, ".png")},
        {{"--format", "gif", ".hidden"}, options(0, 0, 0, 1, ".hidden", Gif)},
        {{".hidden"}, options(0, 0, 0, 1, ".hidden")},
    };
    for (const AcceptedCase& c : Cases) {
        const ParseResult result = snapshot::parseOptions(c.args);
        // An EXPECT, not an ASSERT, lets the remaining rows run after a failure. The parser's
        // message is added to show why it refused the line.
        EXPECT_EQ(result.kind, ParseResult::Kind::Run) << shown(c.args) << ": " << result.message;
        EXPECT_EQ(result.options, c.expected) << shown(c.args);
    }
}

// The message is the complete text expected, with the program's name in front and no newline at
// the end.
struct RejectedCase {
    Args args;
    std::string_view message;
};

// Bad command lines: one line that names the argument and what is allowed, and exit status 2.
TEST(SnapshotOptions, RejectsBadCommandLines) {
    // A message repeats the argument as it was typed, "--gate 1" or "--gate=-5". Twenty nines do
    // not fit in 64 bits, yet they must be reported as out of range and not as something other
    // than a number. An option takes the next argument as its value even if that looks like an
    // option, so "--drain --gate" complains about the value "--gate". With several mistakes only
    // one is reported: in the last row it is --drain 9, not the zoom or the second file. "-" alone
    // means PNG, so --seconds is refused with it.
    const RejectedCase Cases[]{
        {{"--gate", "1", "a.png"},
         "mosfet-snapshot: --gate 1: not a setting; the gate settings are -4, -3, -2, -1, 0 and "
         "+2"},
        {{"--gate=-5", "a.png"},
         "mosfet-snapshot: --gate=-5: not a setting; the gate settings are -4, -3, -2, -1, 0 and "
         "+2"},
        {{"--gate", "99999999999999999999", "a.png"},
         "mosfet-snapshot: --gate 99999999999999999999: not a setting; the gate settings are -4, "
         "-3, -2, -1, 0 and +2"},
        {{"--gate", "2V", "a.png"},
         "mosfet-snapshot: --gate 2V: not a whole number; the gate settings are -4, -3, -2, -1, 0 "
         "and +2"},
        {{"--drain", "9", "a.png"}, "mosfet-snapshot: --drain 9: out of range; allowed 0 to 8"},
        {{"--drain=-1", "a.png"}, "mosfet-snapshot: --drain=-1: out of range; allowed 0 to 8"},
        {{"--zoom", "0", "a.png"}, "mosfet-snapshot: --zoom 0: out of range; allowed 1 to 8"},
        {{"--zoom", "abc", "a.png"},
         "mosfet-snapshot: --zoom abc: not a whole number; allowed 1 to 8"},
        {{"--ticks", "1000001", "a.png"},
         "mosfet-snapshot: --ticks 1000001: out of range; allowed 0 to 1000000"},
        {{"--ticks", "99999999999999999999", "a.png"},
         "mosfet-snapshot: --ticks 99999999999999999999: out of range; allowed 0 to 1000000"},
        {{"--ticks", "-99999999999999999999", "a.png"},
         "mosfet-snapshot: --ticks -99999999999999999999: out of range; allowed 0 to 1000000"},
        {{"--drain", "3.0", "a.png"},
         "mosfet-snapshot: --drain 3.0: not a whole number; allowed 0 to 8"},
        {{"--drain", "3x", "a.png"},
         "mosfet-snapshot: --drain 3x: not a whole number; allowed 0 to 8"},
        {{"--drain", " 3", "a.png"},
         "mosfet-snapshot: --drain  3: not a whole number; allowed 0 to 8"},
        {{"--drain", "3 ", "a.png"},
         "mosfet-snapshot: --drain 3 : not a whole number; allowed 0 to 8"},
        {{"--drain", "0x3", "a.png"},
         "mosfet-snapshot: --drain 0x3: not a whole number; allowed 0 to 8"},
        {{"--drain", "+", "a.png"},
         "mosfet-snapshot: --drain +: not a whole number; allowed 0 to 8"},
        {{"--drain", "+-3", "a.png"},
         "mosfet-snapshot: --drain +-3: not a whole number; allowed 0 to 8"},
        {{"--drain", "--gate", "1", "a.png"},
         "mosfet-snapshot: --drain --gate: not a whole number; allowed 0 to 8"},
        {{"--language", "de", "a.png"},
         "mosfet-snapshot: --language de: not a language of the display; the languages are cs "
         "(Czech) and en (English)"},
        {{"--language=EN", "a.png"},
         "mosfet-snapshot: --language=EN: not a language of the display; the languages are cs "
         "(Czech) and en (English)"},
        {{"--language", "a.png"},
         "mosfet-snapshot: --language a.png: not a language of the display; the languages are cs "
         "(Czech) and en (English)"},
        {{"--language="}, "mosfet-snapshot: --language: missing value"},
        {{"a.png", "--ticks"}, "mosfet-snapshot: --ticks: missing value"},
        {{"--zoom=", "a.png"}, "mosfet-snapshot: --zoom: missing value"},
        {{"--drain", "", "a.png"}, "mosfet-snapshot: --drain: missing value"},
        {{"--colour", "red", "a.png"}, "mosfet-snapshot: --colour: unknown option"},
        {{"--colour=red", "a.png"}, "mosfet-snapshot: --colour: unknown option"},
        {{"-d", "3", "a.png"}, "mosfet-snapshot: -d: unknown option"},
        {{"--help=yes"}, "mosfet-snapshot: --help=yes: --help takes no value"},
        {{"--version=1"}, "mosfet-snapshot: --version=1: --version takes no value"},
        {{"a.jpg"},
         "mosfet-snapshot: a.jpg: the picture is a PNG file and the animation a GIF file; give it "
         "a name that ends in .png or .gif"},
        {{"--", "dir/a.Tiff"},
         "mosfet-snapshot: dir/a.Tiff: the picture is a PNG file and the animation a GIF file; "
         "give it a name that ends in .png or .gif"},
        {{"--format", "jpg", "-"}, "mosfet-snapshot: --format jpg: not a format; png or gif"},
        {{"--format=GIF", "-"}, "mosfet-snapshot: --format=GIF: not a format; png or gif"},
        {{"--format", "png", "a.gif"}, "mosfet-snapshot: --format png: a.gif names a GIF file"},
        {{"--format", "png", ".gif"}, "mosfet-snapshot: --format png: .gif names a GIF file"},
        {{".jpg"},
         "mosfet-snapshot: .jpg: the picture is a PNG file and the animation a GIF file; give it "
         "a name that ends in .png or .gif"},
        {{"--format=gif", "a.png"}, "mosfet-snapshot: --format=gif: a.png names a PNG file"},
        {{"--seconds", "0", "a.gif"},
         "mosfet-snapshot: --seconds 0: out of range; allowed 1 to 60"},
        {{"--seconds", "61", "a.gif"},
         "mosfet-snapshot: --seconds 61: out of range; allowed 1 to 60"},
        {{"--seconds", "3", "a.png"},
         "mosfet-snapshot: --seconds: only an animation runs for a time; give a name that ends in "
         ".gif"},
        {{"--seconds", "3", "-"},
         "mosfet-snapshot: --seconds: only an animation runs for a time; give a name that ends in "
         ".gif"},
        {{}, "mosfet-snapshot: no output file given"},
        {{"--drain", "3", "--"}, "mosfet-snapshot: no output file given"},
        {{"a.png", "b.png"}, "mosfet-snapshot: more than one output file: a.png, b.png"},
        {{"a.png", "--zoom", "2", "--", "b.png", "c.png"},
         "mosfet-snapshot: more than one output file: a.png, b.png, c.png"},
        {{"--drain", "9", "--zoom", "0", "a.png", "b.png"},
         "mosfet-snapshot: --drain 9: out of range; allowed 0 to 8"},
    };
    for (const RejectedCase& c : Cases) {
        const ParseResult result = snapshot::parseOptions(c.args);
        EXPECT_EQ(result.kind, ParseResult::Kind::Error) << shown(c.args);
        // Compares the whole text, so any change to the parser's wording has to be made in this
        // table too.
        EXPECT_EQ(result.message, c.message) << shown(c.args);
        EXPECT_EQ(result.exitStatus, 2) << shown(c.args);
    }
}

// Whatever the user typed, a message is one line of printable ASCII: every value is shown with
// its newlines, control characters, escape sequences and bytes that are no UTF-8 written out,
// in whichever place of the command line it stands.
TEST(SnapshotOptions, MessagesShowHostileValuesEscaped) {
    const struct {
        std::string typed;
        std::string_view shown;
    } Values[]{
        {"2\n", "2\\n"},
        {"\r3\t", "\\r3\\t"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"\xc2\x9b" "31m", "\\u009B31m"},
        {"\x9b\xff\xfe", "\\x9B\\xFF\\xFE"},
        {"\x7f", "\\x7F"},
    };
    for (const auto& value : Values) {
        // Puts the value in each place a message can quote: a separate value, a value after "=",
        // the tail of a number, an option's name, a value given to --version, a second output file
        // and a refused file name. Each line has to be wrong whichever value is put in, since the
        // test expects an error: "2\n" after --gate= must not pass as the setting 2.
        const std::vector<std::vector<std::string>> commandLines{
            {"--drain", value.typed, "a.png"},
            {"--gate=" + value.typed, "a.png"},
            {"--ticks", "1" + value.typed, "a.png"},
            {"--" + value.typed, "a.png"},
            {"--version=" + value.typed},
            {"a.png", value.typed},
            {value.typed + ".jpg"},
        };
        for (const std::vector<std::string>& line : commandLines) {
            // These are views into the strings of commandLines, which must stay alive until the
            // checks on this line are done.
            const Args args(line.begin(), line.end());
            const ParseResult result = snapshot::parseOptions(args);
            EXPECT_EQ(result.kind, ParseResult::Kind::Error) << shown(args);
            // Looks only for the escaped value, because the words around it differ from one
            // command line to the next.
            EXPECT_NE(result.message.find(value.shown), std::string::npos)
                << shown(args) << ": " << result.message;
            // Accepts 0x20 to 0x7e. A byte of 0x80 or more fails whether char is signed or not: it
            // is negative and misses the lower bound, or too large and misses the upper one.
            EXPECT_TRUE(std::all_of(result.message.begin(), result.message.end(),
                                    [](char c) { return c >= 0x20 && c < 0x7f; }))
                << shown(args) << ": " << result.message;
        }
    }
}

// --help or -h anywhere before "--" shows the usage, else --version the version; either wins
// over a mistake next to it, and exits 0.
TEST(SnapshotOptions, QuestionsWinAnywhere) {
    // "--drain --help" is the delicate row: --drain would normally take the next argument as its
    // value, but the question has to be noticed first. "--version -h" shows that help also wins
    // over the version, whichever comes first.
    const struct {
        Args args;
        ParseResult::Kind kind;
    } Cases[]{
        {{"--help"}, ParseResult::Kind::Help},
        {{"-h"}, ParseResult::Kind::Help},
        {{"a.png", "--help"}, ParseResult::Kind::Help},
        {{"--drain", "9", "--help"}, ParseResult::Kind::Help},
        {{"--colour", "--help", "a.png", "b.png"}, ParseResult::Kind::Help},
        {{"--drain", "--help"}, ParseResult::Kind::Help},
        {{"--version", "-h"}, ParseResult::Kind::Help},
        {{"--version"}, ParseResult::Kind::Version},
        {{"a.jpg", "--version"}, ParseResult::Kind::Version},
    };
    for (const auto& c : Cases) {
        const ParseResult result = snapshot::parseOptions(c.args);
        EXPECT_EQ(result.kind, c.kind) << shown(c.args);
        // Only help carries a text, the same one usage() returns. For the version the message is
        // empty, so whoever handles that kind has to supply the version text.
        EXPECT_EQ(result.message, c.kind == ParseResult::Kind::Help ? snapshot::usage() : "")
            << shown(c.args);
        EXPECT_EQ(result.exitStatus, 0) << shown(c.args);
    }
}

// The usage names every option the parser takes.
TEST(SnapshotOptions, UsageNamesEveryOption) {
    const std::string text = snapshot::usage();
    // Each option is looked for together with its placeholder, so changing VOLTS or OUT.png in the
    // usage fails here as well.
    for (const std::string_view option :
         {"--drain VOLTS", "--gate VOLTS", "--ticks N", "--zoom N", "--language L", "--help, -h",
          "--version", "OUT.png"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

} // namespace
