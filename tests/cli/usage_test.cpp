#include "cli/usage.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// GNU's layout: the name and version alone on the first line, then the copyright line exactly as
// LICENSE has it, the licence in one line, and last what the program runs with under other
// licences.
TEST(Usage, Version) {
    std::ifstream licenceFile(MOSFET_LICENSE_FILE);
    std::string copyright;
    for (std::string line; copyright.empty() && std::getline(licenceFile, line);) {
        if (line.starts_with("Copyright ")) {
            copyright = line;
        }
    }
    ASSERT_TRUE(copyright.starts_with("Copyright (c) 2026 ")) << "LICENSE: " << copyright;

    const std::string plain = cli::versionText("tool", "1.2.3");
    const std::vector<std::string> lines = linesOf(plain);
    ASSERT_GE(lines.size(), 3u) << plain;
    EXPECT_EQ(lines[0], "tool 1.2.3");
    EXPECT_EQ(lines[1], copyright);
    EXPECT_EQ(lines[2], "License MIT: <https://opensource.org/license/mit>.");
    EXPECT_TRUE(plain.ends_with("\n"));
    EXPECT_EQ(plain.find("Qt"), std::string::npos) << plain;

    EXPECT_EQ(cli::versionText("tool", "1.2.3", "Uses Qt under the LGPL.\n"),
              plain + "Uses Qt under the LGPL.\n");
}

} // namespace
