/*
 * Runs cli::askedQuestion over a table of argument lists and checks which question each one asks,
 * if any, whatever else the list holds.
 */
#include "cli/questions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using cli::Question;

// Help before the version, both anywhere before "--" and nowhere after it.
TEST(Questions, FoundBeforeTheEndOfOptions) {
    // Order does not decide: "--version" before "--help" still expects Help. Only exact spellings
    // count, so "-hv" and "--version=2" ask nothing.
    const struct {
        std::vector<std::string_view> args;
        Question asked;
    } cases[] = {
        {{}, Question::None},
        {{"--zoom", "2"}, Question::None},
        {{"--help"}, Question::Help},
        {{"-h"}, Question::Help},
        {{"--bogus", "-h"}, Question::Help},
        {{"--version"}, Question::Version},
        {{"--version", "--help"}, Question::Help},
        {{"x", "--version", "y"}, Question::Version},
        {{"--", "--help"}, Question::None},
        {{"--version", "--", "-h"}, Question::Version},
        {{"--helpful", "-help", "--version=2", "-hv"}, Question::None},
    };
    for (const auto& c : cases) {
        // Labels a failing row, as in [--][--help].
        std::string shown;
        for (const std::string_view arg : c.args) {
            shown += "[" + std::string(arg) + "]";
        }
        EXPECT_EQ(cli::askedQuestion(c.args), c.asked) << shown;
    }
}

} // namespace
