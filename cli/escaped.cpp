/*
 * Walks the text from the front, taking off one character or one bad byte at a time and appending
 * its printable form. Bytes from 0x80 up go to the UTF-8 decoder, which answers with a length, or
 * 0 for a byte to be written out in hexadecimal; the rest are ASCII and settled by the switch.
 */
#include "escaped.h"

#include <cstddef>
#include <cstdint>

namespace cli {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Highest digit first: 0x1B with two digits gives 1, then B. Bits above the digits asked for are
// dropped.
void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
    out.append(prefix);
    for (int digit = digits - 1; digit >= 0; --digit) {
        out.push_back(HexDigits[(value >> (4 * digit)) & 0xF]);
    }
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the start of `text`, and
// its code point; 0 when there is none there (a stray or missing continuation byte, an overlong
// form, a surrogate, a code point past U+10FFFF, or a sequence cut short).
std::size_t multiByteSequence(std::string_view text, std::uint32_t& codePoint) {
    // The text must not be empty. When 0 is returned, codePoint may hold a partial value.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // E0 80 80 passes the lead and continuation checks but decodes to 0, below 0x800, so it is
    // refused as overlong.
    if (codePoint < lowest || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return length;
}

} // namespace

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte >= 0x80) {
            std::uint32_t codePoint = 0;
            const std::size_t length = multiByteSequence(text, codePoint);
            if (length == 0) {
                // Only the lead byte goes, so a character right after it is still recognised: C3
                // 41 becomes "\xC3" and "A".
                appendHex(out, "\\x", byte, 2);
                text.remove_prefix(1);
            } else {
                // The decoder accepts nothing below 0x80, so this picks exactly U+0080 to U+009F.
                if (codePoint <= 0x9F) {
                    appendHex(out, "\\u", codePoint, 4);
                } else {
                    out.append(text.substr(0, length));
                }
                text.remove_prefix(length);
            }
            continue;
        }
        switch (byte) {
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\r':
            out.append("\\r");
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                appendHex(out, "\\x", byte, 2);
            } else {
                out.push_back(static_cast<char>(byte));
            }
        }
        text.remove_prefix(1);
    }
    return out;
}

} // namespace cli
