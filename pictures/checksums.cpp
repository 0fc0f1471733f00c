/*
 * Computes two running checksums over bytes, CRC-32 through a table built at compile time and
 * Adler-32 through two sums reduced block by block.
 */
#include "checksums.h"

#include <array>

namespace pictures {

namespace {

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CrcTable = crcTable();

constexpr std::uint32_t AdlerModulus = 65521;
// The most bytes that can be summed before the larger sum could overflow 32 bits.
constexpr std::size_t AdlerBlock = 5552;

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // Undoes the final inversion of the previous result, so a chained call continues from the same
    // register; the default 0 becomes the all-ones preset.
    std::uint32_t c = ~crc;
    for (const std::uint8_t byte : bytes) {
        c = CrcTable[(c ^ byte) & 0xFFU] ^ (c >> 8);
    }
    return ~c;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler) {
    std::uint32_t a = adler & 0xFFFFU;
    std::uint32_t b = adler >> 16;
    while (!bytes.empty()) {
        const std::span<const std::uint8_t> block = bytes.first(std::min(bytes.size(), AdlerBlock));
        for (const std::uint8_t byte : block) {
            a += byte;
            b += a;
        }
        // Reducing after each block brings both sums below 65521, which the block limit relies on
        // when the next block starts.
        a %= AdlerModulus;
        b %= AdlerModulus;
        bytes = bytes.subspan(block.size());
    }
    return (b << 16) | a;
}

} // namespace pictures
