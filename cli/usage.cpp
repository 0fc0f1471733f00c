/*
 * Builds the texts that answer --help and --version as strings, leaving the printing to the
 * caller. The options' table takes two passes: the first finds the widest option, the second pads
 * each line to the column that follows from it.
 */
#include "usage.h"

#include <algorithm>

namespace cli {

namespace {

constexpr std::size_t Indent = 2;
constexpr std::size_t Gap = 2;

// The copyright line, LICENSE's own, put here by the build.
constexpr std::string_view Copyright = MOSFET_COPYRIGHT;
// The licence in one line, and what it means for a user, after GNU's wording.
constexpr std::string_view Licence =
    "License MIT: <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace

std::string formatUsage(const Usage& usage) {
    std::string text;
    const std::string lead = "Usage: ";
    for (std::size_t i = 0; i < usage.synopses.size(); ++i) {
        // Later synopses get seven spaces, the length of "Usage: ", so the program names line up.
        text.append(i == 0 ? lead : std::string(lead.size(), ' '))
            .append(usage.program)
            .append(" ")
            .append(usage.synopses[i])
            .append("\n");
    }
    text.append("\n").append(usage.summary).append("\n\n");

    std::size_t widest = 0;
    for (const OptionHelp& option : usage.options) {
        widest = std::max(widest, option.option.size());
    }
    // With a widest option of 12 characters the texts start at column 2 + 12 + 2 = 16, counted
    // from 0.
    const std::size_t column = Indent + widest + Gap;
    for (const OptionHelp& option : usage.options) {
        std::string_view rest = option.text;
        std::string head = std::string(Indent, ' ') + std::string(option.option);
        // Testing `first` gives an option with an empty text its line all the same.
        for (bool first = true; first || !rest.empty(); first = false) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            // Pads the option on its first line; on later lines the cleared head becomes all
            // blanks.
            head.resize(column, ' ');
            text += head + std::string(rest.substr(0, end)) + "\n";
            // Skips the newline too, capped at the end because removing more than the view holds
            // is undefined.
            rest.remove_prefix(std::min(end + 1, rest.size()));
            head.clear();
        }
    }
    if (!usage.footer.empty()) {
        text.append("\n").append(usage.footer).append("\n");
    }
    return text;
}

std::string versionText(std::string_view program, std::string_view version, std::string_view uses) {
    return std::string(program) + " " + std::string(version) + "\n" + std::string(Copyright) +
           "\n" + std::string(Licence) + std::string(uses);
}

} // namespace cli
