#pragma once

#include <string_view>

namespace cli {

// Prints a text (a usage, a version) to standard output. 0 when it was written in full;
// otherwise says on standard error, after the program's name, that and why it was not (a full
// disk, say), and gives 1: an answer that was lost is no success.
int printAnswer(std::string_view program, std::string_view text);

} // namespace cli
