#pragma once

#include "drawing/image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace image_files {

// A picture of at most 256 colours as a palette and one palette index per pixel, the form in
// which a PNG file carries it in the fewest bytes. The command's PNG (through libpng) and the
// page's saved picture both take it from here, so that they hold the same palette and indices.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    // Each colour as 0xAARRGGBB, the most frequent first (ties in the order first met), so that
    // the common colours get the small indices.
    std::vector<std::uint32_t> colours;
    // Row by row, one index per pixel.
    std::vector<std::uint8_t> indices;

    // Whether any colour is not fully opaque, so that the file needs a transparency table.
    bool translucent() const;
    // The fewest bits per index that a PNG file allows for this many colours: 1, 2, 4 or 8.
    int bitDepth() const;
};

// The picture as palette and indices, `alpha` one opacity per pixel row by row (or empty for a
// wholly opaque picture); nothing where it has more than 256 colours.
std::optional<IndexedPicture> indexedPicture(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha = {});

} // namespace image_files
