#include "cli/usage.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// Synopses under one another, the options' texts in one column after the widest option, their
// further lines in the same column, and the blocks apart by one empty line.
TEST(Usage, LaidOutAlike) {
    constexpr std::array<std::string_view, 2> Synopses{"[--long-option N] FILE", "--help"};
    constexpr std::array<cli::OptionHelp, 2> Options{{
        {"--long-option N", "first line\nsecond line"},
        {"-h", "help"},
    }};
    EXPECT_EQ(cli::formatUsage({"tool", Synopses, "What it does.", Options, "Footer."}),
              "Usage: tool [--long-option N] FILE\n"
              "       tool --help\n"
              "\n"
              "What it does.\n"
              "\n"
              "  --long-option N  first line\n"
              "                   second line\n"
              "  -h               help\n"
              "\n"
              "Footer.\n");
    EXPECT_EQ(cli::formatUsage({"tool", std::span(Synopses).first(1), "Summary.",
                                std::span(Options).last(1), ""}),
              "Usage: tool [--long-option N] FILE\n\nSummary.\n\n  -h  help\n");
}

TEST(Usage, Version) {
    EXPECT_EQ(cli::versionText("tool", "1.2.3"), "tool 1.2.3\n");
}

} // namespace
