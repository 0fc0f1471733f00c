#pragma once

#include "drawing/image.h"
#include "image_files/replace_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace image_files {

// The picture as a PNG file through libpng: 8-bit RGB, no interlace, zlib's best compression and
// the row filters that libpng picks row by row. Throws std::runtime_error with libpng's message
// if libpng refuses the picture (one without pixels, say).
std::vector<std::uint8_t> encodePng(const drawing::Image& image);

// The same with an alpha channel: 8-bit RGBA, `alpha` one value per pixel, row by row. Throws
// std::runtime_error when there is not one alpha value for every pixel.
std::vector<std::uint8_t> encodePngWithAlpha(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha);

// Writes the picture as a PNG file at `path` through replaceFile: the path never names a partial
// file, a replaced file keeps its permissions and owner, and a symbolic link keeps leading to the
// picture. POSIX only.
WriteResult writePngFile(const drawing::Image& image, const std::filesystem::path& path);

} // namespace image_files
