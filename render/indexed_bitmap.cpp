/*
 * Packs a picture into runs of equal colour, row by row, and unpacks any stretch of a row again.
 * Building fills three linked tables: rowStarts_ points into runs_, and each run's index points
 * into the palette and its matching colour blocks. copyRow walks from a row's first run and writes
 * the pixels through fillRun.
 */
#include "indexed_bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace render {

namespace {

constexpr std::size_t MaxColours = 256;
// A run's length is stored in 16 bits, so a longer stretch of one colour is split into several
// runs.
constexpr int LongestRun = std::numeric_limits<std::uint16_t>::max();

// Three-byte pixels fill slowly one by one: a run is filled a block of pixels at a time from a
// block of its colour.
void fillRun(pictures::Rgb* out, int count, const IndexedBitmap::Block& block) {
    constexpr int BlockPixels = IndexedBitmap::BlockPixels;
    for (; count >= BlockPixels; count -= BlockPixels, out += BlockPixels) {
        std::memcpy(out, block.data(), sizeof block);
    }
    // Fewer than BlockPixels pixels are left here, so the tail fits within one block.
    std::copy(block.begin(), block.begin() + count, out);
}

} // namespace

std::optional<IndexedBitmap> IndexedBitmap::from(const pictures::Image& image) {
    IndexedBitmap indexed(image.width(), image.height());
    std::vector<pictures::Rgb>& palette = indexed.palette_;
    indexed.rowStarts_.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        indexed.rowStarts_.push_back(static_cast<std::uint32_t>(indexed.runs_.size()));
        const pictures::Rgb* row = image.row(y);
        for (int x = 0; x < image.width();) {
            const pictures::Rgb colour = row[x];
            int length = 1;
            while (x + length < image.width() && length < LongestRun && row[x + length] == colour) {
                ++length;
            }
            const auto found = std::find(palette.begin(), palette.end(), colour);
            const auto index = static_cast<std::size_t>(found - palette.begin());
            if (found == palette.end()) {
                // Index 255 is the last that fits a byte, so a 257th colour gives up the whole
                // conversion.
                if (palette.size() == MaxColours) {
                    return std::nullopt;
                }
                palette.push_back(colour);
            }
            indexed.runs_.push_back(
                {static_cast<std::uint16_t>(length), static_cast<std::uint8_t>(index)});
            x += length;
        }
    }
    // One entry past the last row, so that the runs of row y end where those of row y + 1 start,
    // even for the last row.
    indexed.rowStarts_.push_back(static_cast<std::uint32_t>(indexed.runs_.size()));
    indexed.runs_.shrink_to_fit();
    // Filled only now that the palette is complete; block i must hold colour i, as runs use the
    // same index for both.
    indexed.blocks_.resize(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        indexed.blocks_[i].fill(palette[i]);
    }
    return indexed;
}

// The stretch from x to x + count must lie within row y: nothing here stops at the row's end, and
// the next runs belong to the row below.
void IndexedBitmap::copyRow(int x, int y, int count, pictures::Rgb* out) const {
    const Run* run = runs_.data() + rowStarts_[static_cast<std::size_t>(y)];
    // Columns of the row before the run at hand.
    int start = 0;
    while (start + run->length <= x) {
        start += run->length;
        ++run;
    }
    int column = x;
    const int end = x + count;
    while (column < end) {
        // The first run may be entered midway and the last left early: with runs of 4 and 6, x = 3
        // and count = 4 take one pixel, then three.
        const int runEnd = std::min(start + run->length, end);
        fillRun(out + (column - x), runEnd - column, blocks_[run->index]);
        column = runEnd;
        start += run->length;
        ++run;
    }
}

} // namespace render
