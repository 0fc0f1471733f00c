/*
 * Looks for whole arguments equal to a question before the first "--", without knowing which are
 * values: "--zoom --help" asks for help, "--help=x" asks nothing.
 */
#include "questions.h"

#include <algorithm>

namespace cli {

Question askedQuestion(std::span<const std::string_view> args) {
    const auto optionsEnd = std::find(args.begin(), args.end(), std::string_view("--"));
    const auto asked = [&](std::string_view option) {
        return std::find(args.begin(), optionsEnd, option) != optionsEnd;
    };
    if (asked("--help") || asked("-h")) {
        return Question::Help;
    }
    if (asked("--version")) {
        return Question::Version;
    }
    return Question::None;
}

} // namespace cli
