#include "cli/escaped.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// What a terminal would act on, and bytes that are no UTF-8, are written out; everything else
// stays as typed, and a backslash is doubled so that what is written out cannot be mistaken for
// what was typed.
TEST(Escaped, WritesOutWhatATerminalWouldActOn) {
    const struct {
        std::string_view typed;
        std::string_view shown;
    } cases[] = {
        {"", ""},
        {"out.png", "out.png"},
        {"--drain 3 ", "--drain 3 "},
        {"2\n", "2\\n"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {"nul\0here"sv, "nul\\x00here"},
        {"\x07\x7f", "\\x07\\x7F"},
        {"back\\slash\\n", "back\\\\slash\\\\n"},
        // Well-formed UTF-8 of two, three and four bytes.
        {"obrázek-čtvrtý.png", "obrázek-čtvrtý.png"},
        {"€ 𝄞", "€ 𝄞"},
        // C1 controls: U+009B starts an escape sequence on some terminals; U+0085 is a newline.
        {"\xc2\x9b" "2J", "\\u009B2J"},
        {"a\xc2\x85" "b\xc2\x80\xc2\xa0", "a\\u0085b\\u0080\xc2\xa0"},
        // Not UTF-8: a lone continuation, a cut-short sequence, overlong forms, a surrogate, past
        // U+10FFFF, bytes that never occur; each byte written out on its own.
        {"\x80", "\\x80"},
        {"ab\xc3", "ab\\xC3"},
        {"\xe2\x82" "x", "\\xE2\\x82x"},
        {"\xc0\xaf", "\\xC0\\xAF"},
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"\xfe\xff", "\\xFE\\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cli::escaped(c.typed), c.shown) << "typed: " << testing::PrintToString(c.typed);
    }
}

} // namespace
