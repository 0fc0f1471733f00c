#pragma once

#include "pictures/language.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Reading the options that both commands take the same way: "--name VALUE" or "--name=VALUE",
// whole numbers within a range, and --language; one wording for each fault, which names the
// option and the value as the user gave them, escaped (cli::escaped).
namespace cli {

// An option with the value the user gave it.
struct GivenOption {
    std::string_view name;
    std::string_view value; // empty when none was given
    bool attached = false;  // "--name=VALUE" rather than "--name VALUE"

    // As typed, the value escaped, for a message: "--zoom 9", "--zoom=9".
    std::string given() const;
};

// The name of the option in `arg`: what comes before an "=".
std::string_view optionName(std::string_view arg);

// The option at args[i] with its value: after its "=", or else the next argument, whatever it
// looks like (gate settings start with "-", and "--drain --gate 1" reports "--gate" as a bad
// drain value rather than guessing that the value was left out); `i` moves past what it took.
GivenOption takeOption(std::span<const std::string_view> args, std::size_t& i);

enum class NumberError { None, Malformed, OutOfRange };

// A whole number written plainly: an optional sign and decimal digits, nothing before or after
// them ("3.0", " 3", "0x3" and "3x" are not). A number too large for a long is out of range like
// any other.
NumberError parseWholeNumber(std::string_view text, long& value);

// The faults' messages, without the program's name.
std::string missingValue(std::string_view name);
std::string unknownOption(std::string_view name);

// The option's value as a whole number from `low` to `high` into `value`: an empty message when
// it was taken, else the message that refuses it.
std::string readWholeNumber(const GivenOption& option, long low, long high, long& value);

// The option's value as a language of the display, the same way.
std::string readLanguage(const GivenOption& option, pictures::Language& language);

} // namespace cli
