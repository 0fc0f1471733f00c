#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

// One option of the usage's table. The text may run over several lines, separated by '\n'.
struct OptionHelp {
    std::string_view option;
    std::string_view text;
};

struct Usage {
    std::string_view program;
    // What follows the program's name on each synopsis line.
    std::span<const std::string_view> synopses;
    std::string_view summary;
    std::span<const OptionHelp> options;
    // Closing lines after the table; may be empty.
    std::string_view footer;
};

// The usage laid out the same way for every command: the synopses, the summary, the options'
// table with their texts in one column, and the footer, each block after an empty line. Ends in
// a newline.
std::string formatUsage(const Usage& usage);

// The answer to --version, as GNU programs give it: "PROGRAM VERSION", the program's copyright
// line, its licence in one line, that it is free software without warranty, then `uses`: lines
// on what the program runs with under licences of their own, each ending in a newline (may be
// empty).
std::string versionText(std::string_view program, std::string_view version,
                        std::string_view uses = {});

} // namespace cli
