#pragma once

#include "drawing/image.h"

#include <cstdint>
#include <span>

namespace testsupport {

// A PNG file read back through libpng, in whatever colour type it was stored, as 8-bit RGB (an
// alpha channel is dropped). Throws std::runtime_error on anything libpng cannot read in full up
// to its IEND chunk: no PNG signature, a critical chunk with a bad CRC, a file cut short, or more
// pixels than MaxDecodedPixels.
drawing::Image decodePng(std::span<const std::uint8_t> png);

// Far more than any picture of ours; a damaged header that claims millions of rows is refused
// before its buffer is allocated.
inline constexpr std::uint64_t MaxDecodedPixels = std::uint64_t{1} << 24;

} // namespace testsupport
