#pragma once

#include <cstdint>
#include <span>

namespace pictures {

// CRC-32 of ISO 3309 (reflected polynomial 0xEDB88320, preset and final inversion), as PNG
// chunks carry it. Chain calls by passing the previous result as `crc`.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// Adler-32 of RFC 1950, the check value at the end of a zlib stream. Chain calls by passing the
// previous result as `adler`.
std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

} // namespace pictures
