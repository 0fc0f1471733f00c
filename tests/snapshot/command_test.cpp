// mosfet-snapshot as a user runs it: exit statuses, messages, and what it leaves on the disk.
#include "command_fixture.h"
#include "image_files/gif_animation.h"
#include "support/decode_gif.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

namespace {

using snapshottest::CommandOutcome;
using snapshottest::SnapshotCommand;
using snapshottest::slurp;
namespace fs = std::filesystem;

struct BadCase {
    const char* what;
    std::vector<std::string> args; // "OUT" stands for the output path
    const char* named;             // what the message must name
};

// Each bad command line: status 2, one line on standard error naming the problem, and the
// output path as it was: no new file, an existing one untouched.
TEST_F(SnapshotCommand, BadInputLeavesTheDiskAlone) {
    const BadCase cases[] = {
        {"unknown option", {"--colour", "red", "OUT"}, "--colour"},
        {"missing value", {"OUT", "--ticks"}, "--ticks"},
        {"malformed value", {"--zoom", "2.5", "OUT"}, "2.5"},
        {"drain out of range", {"--drain", "9", "OUT"}, "9"},
        {"gate 1 is no setting", {"--gate", "1", "OUT"}, "+2"},
        {"ticks out of range", {"--ticks", "1000001", "OUT"}, "1000001"},
        {"no output path", {"--drain", "3"}, "output"},
        {"two output paths", {"OUT", "second.png"}, "second.png"},
        {"another image type's name", {"OUT.jpg"}, "out.png.jpg"},
        {"a newline and an escape sequence in a value", {"--drain", "2\n\x1b[2J", "OUT"},
         "--drain 2\\n\\x1B[2J: not a whole number"},
        {"a language the display does not speak", {"--language", "fr", "OUT"}, "fr"},
    };
    const fs::path target = directory / "out.png";
    for (const bool existing : {false, true}) {
        for (const BadCase& c : cases) {
            fs::remove(target);
            if (existing) {
                std::ofstream(target, std::ios::binary) << "earlier picture";
            }
            std::vector<std::string> args = c.args;
            for (std::string& arg : args) {
                arg = arg.starts_with("OUT") ? target.string() + arg.substr(3) : arg;
            }
            const CommandOutcome outcome = run(args);
            EXPECT_EQ(outcome.status, 2) << c.what;
            EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1)
                << c.what << ": not one line: " << outcome.err;
            EXPECT_NE(outcome.err.find(c.named), std::string::npos) << c.what << ": " << outcome.err;
            EXPECT_EQ(files(), existing ? std::vector<fs::path>{"out.png"} : std::vector<fs::path>{})
                << c.what;
            if (existing) {
                EXPECT_EQ(slurp(target), "earlier picture") << c.what;
            }
        }
    }
}

// A path that cannot be written: status 1 and one line with the name, escaped, and the reason;
// nothing left behind. The name is checked before the walk and the ticks: a million ticks and a
// picture at zoom 8 take more than a second of processor time, and the command runs here with a
// limit of one second, so a check made only when the picture is written ends by SIGXCPU instead.
TEST_F(SnapshotCommand, UnwritablePathGivesTheReasonAtOnce) {
    fs::create_directories(directory / "a-directory");
    ASSERT_EQ(::mkfifo((directory / "pipe.png").c_str(), 0644), 0);
    const struct {
        const char* what;
        std::string name;
        const char* message;
    } cases[] = {
        {"missing directory", "missing/out.png",
         "cannot write missing/out.png: No such file or directory\n"},
        {"a newline in a missing directory's name", "mis\nsing/out.png",
         "cannot write mis\\nsing/out.png: No such file or directory\n"},
        {"a directory", "a-directory", "cannot write a-directory: Is a directory\n"},
        {"a pipe", "pipe.png", "cannot write pipe.png: Not a regular file\n"},
    };
    for (const auto& c : cases) {
        const CommandOutcome outcome = run(
            {.cpuSeconds = 1}, {"--drain", "3", "--ticks", "1000000", "--zoom", "8", c.name});
        EXPECT_EQ(outcome.status, 1) << c.what << (outcome.killed ? ": killed" : "");
        EXPECT_EQ(outcome.err, std::string("mosfet-snapshot: ") + c.message) << c.what;
        EXPECT_EQ(files(), (std::vector<fs::path>{"a-directory", "pipe.png"})) << c.what;
        EXPECT_TRUE(fs::is_empty(directory / "a-directory")) << c.what;
    }
}

// Success replaces an existing file by a complete picture of the panel and leaves nothing else.
TEST_F(SnapshotCommand, ReplacesAnExistingFileWhole) {
    std::ofstream(directory / "out.png", std::ios::binary) << "earlier picture";
    const drawing::Image image = snapshot({"--drain", "2", "--gate", "+2"}, "out.png");
    EXPECT_EQ(image.width(), 745);
    EXPECT_EQ(image.height(), 345);
    EXPECT_EQ(files(), std::vector<fs::path>{"out.png"});
}

// The README's picture of the display is the command's, made by the line the README gives: a
// change to the display that leaves it stale fails here.
TEST_F(SnapshotCommand, ReadmePictureIsTheCommands) {
    const drawing::Image made =
        snapshot({"--drain", "6", "--gate", "0", "--ticks", "20"}, "display.png");
    const std::string shown = slurp(fs::path(MOSFET_SOURCE_DIR) / "docs" / "display.png");
    ASSERT_FALSE(shown.empty()) << "docs/display.png is missing";
    EXPECT_TRUE(snapshottest::decoded(shown) == made)
        << "docs/display.png is no longer the display; make it again with mosfet-snapshot "
           "--drain 6 --gate 0 --ticks 20 docs/display.png";
}

// --zoom 3: every pixel of the 1x picture as an exact 3 x 3 block.
TEST_F(SnapshotCommand, ZoomEnlargesByBlocks) {
    const std::vector<std::string> setting{"--drain", "5", "--gate", "-1", "--ticks", "17"};
    const drawing::Image one = snapshot(setting, "one.png");
    std::vector<std::string> zoomed = setting;
    zoomed.insert(zoomed.end(), {"--zoom", "3"});
    const drawing::Image three = snapshot(zoomed, "three.png");
    ASSERT_EQ(three.width(), 3 * one.width());
    ASSERT_EQ(three.height(), 3 * one.height());
    int differing = 0;
    for (int y = 0; y < three.height(); ++y) {
        for (int x = 0; x < three.width(); ++x) {
            differing += three.at(x, y) == one.at(x / 3, y / 3) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

// --language en names the chart's regions in English and changes nothing else: the pictures
// differ only inside the two names' boxes (the Czech name's and the English one's together, in
// panel pixels), and --language cs is the display without the option.
TEST_F(SnapshotCommand, LanguageChangesOnlyTheRegionNames) {
    const std::vector<std::string> setting{"--drain", "6", "--gate", "+2", "--ticks", "9"};
    const drawing::Image czech = snapshot(setting, "czech.png");
    std::vector<std::string> withOption = setting;
    withOption.insert(withOption.end(), {"--language", "cs"});
    EXPECT_TRUE(snapshot(withOption, "cs.png") == czech);
    withOption.back() = "en";
    const drawing::Image english = snapshot(withOption, "en.png");
    struct Box {
        int left, top, right, bottom;
    };
    const Box names[]{{322, 38, 411, 48}, {519, 39, 613, 48}};
    int inside[2]{};
    int outside = 0;
    for (int y = 0; y < czech.height(); ++y) {
        for (int x = 0; x < czech.width(); ++x) {
            if (english.at(x, y) == czech.at(x, y)) {
                continue;
            }
            int found = -1;
            for (int i = 0; i < 2; ++i) {
                const Box& b = names[i];
                found = x >= b.left && x <= b.right && y >= b.top && y <= b.bottom ? i : found;
            }
            ++(found < 0 ? outside : inside[found]);
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside[0], 100) << "the ohmic region's name";
    EXPECT_GT(inside[1], 100) << "the saturation region's name";
}

// Ticks move the electrons only where the timer runs: at 0 V on the drain it stays off.
TEST_F(SnapshotCommand, TicksOnlyWhereTheTimerRuns) {
    EXPECT_TRUE(snapshot({"--ticks", "40"}, "a.png") == snapshot({}, "b.png"))
        << "electrons moved with the timer off";
    EXPECT_FALSE(snapshot({"--drain", "3", "--ticks", "5"}, "c.png") ==
                 snapshot({"--drain", "3"}, "d.png"))
        << "electrons stood still with the timer on";
}

// The questions a user may ask: the answer on standard output, status 0, nothing written. An
// answer that cannot be written (a full disk) is a failure: one line, status 1.
TEST_F(SnapshotCommand, AnswersItsQuestions) {
    const struct {
        std::vector<std::string> args;
        const char* answer; // what standard output must hold
    } cases[] = {
        {{"--help"}, "--zoom N"},
        {{"-h", "out.png"}, "Usage: mosfet-snapshot"},
        {{"--drain", "9", "--help"}, "--version"},
        {{"--version"}, "mosfet-snapshot " MOSFET_VERSION "\n"},
        {{"out.png", "--version"}, "mosfet-snapshot " MOSFET_VERSION "\n"},
    };
    for (const auto& c : cases) {
        const CommandOutcome outcome = run(c.args);
        EXPECT_EQ(outcome.status, 0) << c.args[0];
        EXPECT_NE(outcome.out.find(c.answer), std::string::npos) << c.args[0] << ": " << outcome.out;
        EXPECT_EQ(outcome.err, "") << c.args[0];
        EXPECT_TRUE(files().empty()) << c.args[0];
        if (c.args.back() == "--version") {
            // Its copyright and licence follow; the command uses no Qt.
            EXPECT_NE(outcome.out.find("\nCopyright (c) 2026 "), std::string::npos) << outcome.out;
            EXPECT_NE(outcome.out.find("\nLicense MIT: "), std::string::npos) << outcome.out;
            EXPECT_EQ(outcome.out.find("Qt"), std::string::npos) << outcome.out;
        }

        std::vector<std::string> full{"-c", "exec \"$0\" \"$@\" > /dev/full", MOSFET_SNAPSHOT};
        full.insert(full.end(), c.args.begin(), c.args.end());
        const CommandOutcome failed = testsupport::runCommand("/bin/sh", full, {}, directory);
        EXPECT_EQ(failed.status, 1) << c.args[0] << " into a full disk";
        EXPECT_EQ(failed.err,
                  "mosfet-snapshot: cannot write to standard output: No space left on device\n")
            << c.args[0];
    }
}

struct PipeOutcome {
    int waitStatus = 0;
    std::string err;
};

// Runs the command with its standard output a pipe that nobody reads any more, as when the
// reader at its end has stopped (`| head -c 0`), and with SIGPIPE at its default action or, as
// some programs start their children, ignored.
PipeOutcome runIntoClosedPipe(const fs::path& directory, const std::vector<std::string>& args,
                              bool sigpipeIgnored) {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    ::close(out[0]);
    const pid_t child = snapshottest::startCommand(
        {args, directory, out[1], err[1], sigpipeIgnored ? SIGPIPE : 0});
    ::close(out[1]);
    ::close(err[1]);
    PipeOutcome outcome;
    char buffer[4096];
    for (::ssize_t length = 0; (length = ::read(err[0], buffer, sizeof buffer)) > 0;) {
        outcome.err.append(buffer, static_cast<std::size_t>(length));
    }
    ::close(err[0]);
    EXPECT_EQ(::waitpid(child, &outcome.waitStatus, 0), child);
    return outcome;
}

// A reader that has gone away ends the command by SIGPIPE, without a word, as it ends cat and
// most tools: `mosfet-snapshot --help | head -n 1` prints no error, and a pipeline under
// `set -o pipefail` fails with 141. Where SIGPIPE is ignored the write fails instead: one line
// with the reason, status 1.
TEST_F(SnapshotCommand, ClosedPipeEndsTheCommandAsItEndsOtherTools) {
    const std::vector<std::string> commandLines[] = {{"--drain", "4", "-"}, {"--help"}, {"--version"}};
    for (const std::vector<std::string>& args : commandLines) {
        const PipeOutcome ended = runIntoClosedPipe(directory, args, false);
        EXPECT_TRUE(WIFSIGNALED(ended.waitStatus) && WTERMSIG(ended.waitStatus) == SIGPIPE)
            << args[0] << ": status " << ended.waitStatus;
        EXPECT_EQ(ended.err, "") << args[0];

        const PipeOutcome failed = runIntoClosedPipe(directory, args, true);
        EXPECT_TRUE(WIFEXITED(failed.waitStatus) && WEXITSTATUS(failed.waitStatus) == 1)
            << args[0] << " with SIGPIPE ignored: status " << failed.waitStatus;
        EXPECT_EQ(failed.err, "mosfet-snapshot: cannot write to standard output: Broken pipe\n")
            << args[0];
    }
    EXPECT_TRUE(files().empty());
}

// "-" sends the picture to standard output, and nothing to the disk; "./-" is a file named "-".
TEST_F(SnapshotCommand, DashIsStandardOutput) {
    const drawing::Image file = snapshot({"--drain", "6", "--ticks", "3"}, "file.png");
    const CommandOutcome outcome = run({"--drain", "6", "--ticks", "3", "-"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(snapshottest::decoded(outcome.out) == file) << "not the same picture";
    EXPECT_EQ(files(), std::vector<fs::path>{"file.png"});

    ASSERT_EQ(run({"--drain", "6", "--ticks", "3", "./-"}).status, 0);
    EXPECT_EQ(slurp(directory / "-"), slurp(directory / "file.png"));
}

} // namespace

namespace {

// An animation goes where a picture goes, with the same rules: a .gif name or --format gif on
// standard output, the same bytes either way; a replaced file keeps its mode; its first frame is
// the still picture of the same setting.
TEST_F(SnapshotCommand, AnimationsFollowThePicturesRules) {
    const std::vector<std::string> setting{"--drain", "6", "--ticks", "3", "--seconds", "1"};
    std::ofstream(directory / "anim.gif", std::ios::binary) << "earlier animation";
    fs::permissions(directory / "anim.gif", fs::perms(0640));
    std::vector<std::string> toFile = setting;
    toFile.push_back("anim.gif");
    const CommandOutcome written = run(toFile);
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(fs::status(directory / "anim.gif").permissions(), fs::perms(0640));

    std::vector<std::string> toOutput = setting;
    toOutput.insert(toOutput.end(), {"--format", "gif", "-"});
    const CommandOutcome piped = run(toOutput);
    ASSERT_EQ(piped.status, 0) << piped.err;
    const std::string gif = slurp(directory / "anim.gif");
    EXPECT_EQ(piped.out, gif);

    const testsupport::DecodedGif animation =
        testsupport::decodeGif(std::vector<std::uint8_t>(gif.begin(), gif.end()));
    ASSERT_GT(animation.frames.size(), 1U);
    EXPECT_TRUE(animation.frames.front().picture ==
                snapshot({"--drain", "6", "--ticks", "3"}, "still.png"));
    EXPECT_EQ(files(), (std::vector<fs::path>{"anim.gif", "still.png"}));
}

} // namespace
