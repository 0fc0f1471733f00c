/*
 * Turns an image into a palette with one index per pixel, or gives nothing once a 257th colour
 * turns up. One pass over the pixels numbers the colours as they are met and counts them; the
 * numbers are then ranked by count, and palette and indices are rewritten to those ranks. The bit
 * depth and translucency are worked out from the finished palette on each call.
 */
#include "indexed_picture.h"

#include <algorithm>

namespace image_files {

bool IndexedPicture::translucent() const {
    return std::any_of(colours.begin(), colours.end(),
                       [](std::uint32_t colour) { return colour >> 24 != 0xFF; });
}

int IndexedPicture::bitDepth() const {
    int depth = 1;
    // Doubling skips the depths between: 5 colours exceed 2 and then 4, so they take 4 bits, and
    // 17 take 8.
    while (depth < 8 && colours.size() > (std::size_t{1} << depth)) {
        depth *= 2;
    }
    return depth;
}

std::optional<IndexedPicture> indexedPicture(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha) {
    const std::vector<drawing::Color>& pixels = image.pixels();
    // The colours in the order first met, with how often each comes. Runs of one colour are
    // the rule, so the colours are searched only where the colour changes.
    std::vector<std::uint32_t> met;
    std::vector<std::size_t> counts;
    std::vector<std::uint8_t> indices(pixels.size());
    std::size_t index = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const drawing::Color p = pixels[i];
        // A non-empty `alpha` must reach as far as the pixels, as no length is checked here.
        const std::uint32_t opacity = alpha.empty() ? 0xFF : alpha[i];
        const std::uint32_t colour =
            opacity << 24 | std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
        // At the first pixel `met` is still empty, so `met[index]` must not be read.
        if (i == 0 || colour != met[index]) {
            index =
                static_cast<std::size_t>(std::find(met.begin(), met.end(), colour) - met.begin());
            if (index == met.size()) {
                if (met.size() == 256) {
                    return std::nullopt;
                }
                met.push_back(colour);
                counts.push_back(0);
            }
        }
        indices[i] = static_cast<std::uint8_t>(index);
        ++counts[index];
    }

    // The most frequent first, ties in the order met: an insertion sort of at most 256.
    std::vector<std::uint8_t> order;
    for (std::size_t i = 0; i < met.size(); ++i) {
        std::size_t at = order.size();
        order.push_back(0);
        // The strict comparison keeps ties in order: counts 2, 5, 5 give the order 1, 2, 0.
        for (; at > 0 && counts[order[at - 1]] < counts[i]; --at) {
            order[at] = order[at - 1];
        }
        order[at] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::uint8_t> renumbered(met.size());
    IndexedPicture picture{image.width(), image.height(), {}, {}};
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        // The inverse of `order`, from old number to rank: order 1, 2, 0 makes old index 0 into 2.
        renumbered[order[rank]] = static_cast<std::uint8_t>(rank);
        picture.colours.push_back(met[order[rank]]);
    }
    for (std::uint8_t& i : indices) {
        i = renumbered[i];
    }
    picture.indices = std::move(indices);
    return picture;
}

} // namespace image_files
