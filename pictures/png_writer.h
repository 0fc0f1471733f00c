#pragma once

#include "image.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pictures {

// The picture as a PNG file: 8-bit RGB, no interlace, every row unfiltered, the image data in a
// zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> encodePng(const Image& image);

// Writes encodePng(image) to `path`; false if the file cannot be written in full.
bool writePng(const Image& image, const std::filesystem::path& path);

} // namespace pictures
