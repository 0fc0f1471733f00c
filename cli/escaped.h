#pragma once

#include <string>
#include <string_view>

namespace cli {

// Text from the command line made fit to be quoted in a one-line message: what a terminal would
// act on or could not show is written out instead. A backslash becomes "\\"; a newline, tab and
// carriage return "\n", "\t" and "\r"; any other control character, and each byte that is not
// part of well-formed UTF-8, "\xHH" (two upper-case hexadecimal digits); the control characters
// U+0080 to U+009F "\u0080" to "\u009F". All else, other languages' letters included, stays as
// it was typed.
std::string escaped(std::string_view text);

} // namespace cli
