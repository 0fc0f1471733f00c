#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace image_files {

// The LZW coding of one GIF image block's indices, as the block's data sub-blocks: each a length
// byte and up to 255 bytes of codes, ending with the empty sub-block. The code size byte that
// precedes them is the writer's (`codeSize`: 2 to 8, every index below 1 << codeSize).
//
// `alternatives` gives, pixel by pixel, a second index that shows the same there (the
// transparent index where the pixel is unchanged from the frame before), or the pixel's own
// index where there is none. Each string is the longest that the table holds with either index
// at each pixel, and where a string may start with either, the one that makes the longer string
// is taken, so that unchanged pixels take whichever value continues the run.
//
// When the table is full it is kept as long as it codes well (no clear code), and cleared once
// the codes of the latest 512 pixels take three times the bits a pixel that they took on average
// since it filled.
std::vector<std::uint8_t> lzwCode(std::span<const std::uint8_t> indices,
                                  std::span<const std::uint8_t> alternatives, int codeSize);

} // namespace image_files
