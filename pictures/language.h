#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pictures {

// The languages the display's own texts come in: the window's title and the chart's names of
// its two regions. Czech is the display as it was made; English is for classes taught in it.
enum class Language { Czech, English };

struct LanguageCode {
    Language language;
    // The ISO 639-1 code that the command lines and the page's address use.
    std::string_view code;
};

inline constexpr std::array<LanguageCode, 2> LanguageCodes{{
    {Language::Czech, "cs"},
    {Language::English, "en"},
}};

// "cs" or "en", exactly as written; nothing for any other text.
constexpr std::optional<Language> languageOfCode(std::string_view code) {
    for (const LanguageCode& entry : LanguageCodes) {
        if (entry.code == code) {
            return entry.language;
        }
    }
    return std::nullopt;
}

} // namespace pictures
