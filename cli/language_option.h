#pragma once

#include "pictures/language.h"
#include "usage.h"

#include <string>
#include <string_view>

// --language, which both commands take alike: the display's texts (the window's title and the
// chart's region names) in Czech or in English.
namespace cli {

inline constexpr std::string_view LanguageOption = "--language";

inline constexpr OptionHelp LanguageHelp{
    "--language L", "the display's texts in Czech (cs, the default) or in\n"
                    "English (en): the window's title and the chart's region names"};

// The line that refuses any other value, after the option as the user gave it.
inline std::string languageRefused(std::string_view given) {
    return std::string(given) +
           ": not a language of the display; the languages are cs (Czech) and en (English)";
}

} // namespace cli
