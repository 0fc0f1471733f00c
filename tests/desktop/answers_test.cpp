// mosfet's answers to --help, -h and --version: laid out as mosfet-snapshot's, and a failure to
// write them reported, not hidden behind status 0.
#include "app/commands.h"
#include "desktop/command_line.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(Answers, UsageLaidOutAsTheSnapshotCommands) {
    const std::string usage = desktop::usage();
    EXPECT_TRUE(
        usage.starts_with("Usage: mosfet [--zoom N] [--fullscreen] [--language L] [--readings]\n"
                          "       mosfet --help | --version\n\n"))
        << usage;
    EXPECT_NE(usage.find("\n  --help, -h    show this help and exit\n"), std::string::npos)
        << usage;
    // Every key of the menu, beside what it does.
    for (const char* line : {"\n  Space         pause and play\n",
                             "\n  .             step: one tick of the paused display\n",
                             "\n  PgDown        lower the gate-source voltage\n",
                             "\n  Ctrl+Shift+S  save an animation from here on as GIF\n",
                             "\n  R             show or hide the readings\n"}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
    }
}

// The manual page lists every key that the menu shows.
TEST(Answers, ManualPageListsEveryKey) {
    std::ifstream file(MOSFET_MANUAL);
    ASSERT_TRUE(file) << MOSFET_MANUAL;
    const std::string page((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const std::string keys = page.substr(page.find(".SH KEYS"));
    for (const commands::CommandEntry& entry : commands::Commands) {
        if (entry.key.empty()) {
            continue;
        }
        const std::string key(entry.key);
        const bool listed = keys.find("\n.B " + key + "\n") != std::string::npos ||
                            keys.find("\n.BR " + key + " ") != std::string::npos ||
                            keys.find("\" " + key + "\n") != std::string::npos;
        EXPECT_TRUE(listed) << key;
    }
    EXPECT_NE(page.find("\\-\\-readings"), std::string::npos);
}

// Each question answered on standard output with status 0; into a full disk, one line and 1.
TEST(Answers, WriteFailureIsStatusOne) {
    const std::vector<std::vector<std::string>> questions{
        {"--help"}, {"-h"}, {"--version"}, {"--zoom", "9", "--version"}};
    for (const std::vector<std::string>& args : questions) {
        const testsupport::CommandOutcome answered = testsupport::runCommand(MOSFET_PROGRAM, args);
        EXPECT_EQ(answered.status, 0) << args.back();
        EXPECT_NE(answered.out.find("mosfet"), std::string::npos) << args.back();

        std::vector<std::string> full{"-c", "exec \"$0\" \"$@\" > /dev/full", MOSFET_PROGRAM};
        full.insert(full.end(), args.begin(), args.end());
        const testsupport::CommandOutcome failed = testsupport::runCommand("/bin/sh", full);
        EXPECT_EQ(failed.status, 1) << args.back();
        EXPECT_EQ(failed.err, "mosfet: cannot write to standard output: No space left on device\n")
            << args.back();
    }
}

} // namespace
