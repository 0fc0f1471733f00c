#pragma once

#include "drawing/image.h"
#include "image_files/replace_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace image_files {

// The picture as a PNG file through libpng, every pixel a zoom x zoom block (zoom 1 or more),
// without interlace. A picture of 256 colours or fewer goes as a palette image at the fewest bits
// an index that its colours allow; one of more as 8-bit RGB. Of a few choices of row filters and
// zlib strategies, all at zlib's best compression, the smallest file is kept; a large picture
// tries only the quick ones. Throws std::runtime_error with libpng's message if libpng refuses
// the picture (one without pixels, say).
std::vector<std::uint8_t> encodePng(const drawing::Image& image, int zoom = 1);

// The same with an alpha channel, `alpha` one value per pixel, row by row: a palette image with a
// transparency table where the colours with their opacities are 256 or fewer, else 8-bit RGBA.
// Throws std::runtime_error when there is not one alpha value for every pixel.
std::vector<std::uint8_t> encodePngWithAlpha(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha);

// Writes the picture as a PNG file at `path` through replaceFile: the path never names a partial
// file, a replaced file keeps its permissions and owner, and a symbolic link keeps leading to the
// picture. POSIX only.
WriteResult writePngFile(const drawing::Image& image, const std::filesystem::path& path);

} // namespace image_files
