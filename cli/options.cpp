/*
 * Splits an argument into name and value, then turns the value's text into a number or a language.
 * takeOption hands out views into the arguments, so a GivenOption is valid only as long as they
 * are. The two read functions return an empty string on success and otherwise a refusal built on
 * given(); they write their output only on success.
 */
#include "options.h"

#include "escaped.h"
#include "language_option.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace cli {

std::string GivenOption::given() const {
    return std::string(name) + (attached ? "=" : " ") + escaped(value);
}

std::string_view optionName(std::string_view arg) {
    return arg.substr(0, arg.find('='));
}

GivenOption takeOption(std::span<const std::string_view> args, std::size_t& i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    // Only the first "=" splits, so "--a=b=c" has the value "b=c".
    if (equals != std::string_view::npos) {
        return {arg.substr(0, equals), arg.substr(equals + 1), true};
    }
    if (i + 1 < args.size()) {
        return {arg, args[++i], false};
    }
    return {arg, {}, false};
}

NumberError parseWholeNumber(std::string_view text, long& value) {
    // std::from_chars takes a minus but no plus, so one leading plus is dropped here: "+5" reads
    // as 5. "+-5" keeps its plus and so ends up malformed.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Out of range counts only when the digits reach the end; a huge number followed by "x" falls
    // through to Malformed.
    if (error == std::errc::result_out_of_range && stop == end) {
        return NumberError::OutOfRange;
    }
    if (error != std::errc{} || stop != end) {
        return NumberError::Malformed;
    }
    return NumberError::None;
}

std::string missingValue(std::string_view name) {
    return std::string(name) + ": missing value";
}

std::string unknownOption(std::string_view name) {
    return escaped(name) + ": unknown option";
}

std::string readWholeNumber(const GivenOption& option, long low, long high, long& value) {
    const std::string allowed = "allowed " + std::to_string(low) + " to " + std::to_string(high);
    long number = 0;
    switch (parseWholeNumber(option.value, number)) {
    case NumberError::Malformed:
        return option.given() + ": not a whole number; " + allowed;
    case NumberError::OutOfRange:
        return option.given() + ": out of range; " + allowed;
    case NumberError::None:
        break;
    }
    if (number < low || number > high) {
        return option.given() + ": out of range; " + allowed;
    }
    value = number;
    return {};
}

std::string readLanguage(const GivenOption& option, pictures::Language& language) {
    const std::optional<pictures::Language> found = pictures::languageOfCode(option.value);
    if (!found) {
        return languageRefused(option.given());
    }
    language = *found;
    return {};
}

} // namespace cli
