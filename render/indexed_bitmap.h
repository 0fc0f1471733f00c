#pragma once

#include "pictures/image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace render {

// A picture of few colours kept as indices into its palette, each row as runs of one index: the
// backdrop pictures have a dozen colours each, drawn as areas, lines and lettering, so they take
// a small part of their 24-bit size, and a row is put into the frame run by run.
class IndexedBitmap {
public:
    // A few pixels of one palette colour, from which runs of it are copied.
    static constexpr int BlockPixels = 16;
    using Block = std::array<pictures::Rgb, BlockPixels>;

    // The picture in indexed form, or nothing when it has more colours than a byte can tell.
    static std::optional<IndexedBitmap> from(const pictures::Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<pictures::Rgb>& palette() const { return palette_; }
    // The runs of all rows together.
    std::size_t runCount() const { return runs_.size(); }

    // Writes `count` pixels of row y, from column x on, as colours.
    void copyRow(int x, int y, int count, pictures::Rgb* out) const;

private:
    struct Run {
        std::uint16_t length;
        std::uint8_t index;
    };

    IndexedBitmap(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    std::vector<pictures::Rgb> palette_;
    std::vector<Block> blocks_; // one for each colour of the palette
    std::vector<Run> runs_;
    // Where each row's runs begin in runs_, and where the last row's end.
    std::vector<std::uint32_t> rowStarts_;
};

} // namespace render
