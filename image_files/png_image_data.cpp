#include "png_image_data.h"

#include <algorithm>
#include <cstdlib>

namespace image_files {

namespace {

// The filters' numbers in a row's first byte.
enum Filter : std::uint8_t { NoFilter = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

// Up to this many pixels every way is tried; beyond, only the quick ones, which on the large
// pictures of a high zoom also come out smallest.
constexpr std::uint64_t ThoroughPixels = std::uint64_t{1} << 22;

// The neighbour of a, b and c (left, above, above left) nearest to a + b - c, a before b
// before c.
int paethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// The row's bytes filtered by `filter` into `out`, which holds the filter's number first;
// `above` is null for the first row. The bit depth is at most 8, so a byte's neighbour on the
// left is the byte before it.
void filterRow(Filter filter, const std::uint8_t* row, const std::uint8_t* above,
               std::size_t length, std::uint8_t* out) {
    out[0] = filter;
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i > 0 ? row[i - 1] : 0;
        const int b = above != nullptr ? above[i] : 0;
        const int c = above != nullptr && i > 0 ? above[i - 1] : 0;
        int predicted = 0;
        switch (filter) {
        case NoFilter:
            break;
        case Sub:
            predicted = a;
            break;
        case Up:
            predicted = b;
            break;
        case Average:
            predicted = (a + b) / 2;
            break;
        case Paeth:
            predicted = paethPredictor(a, b, c);
            break;
        }
        out[1 + i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The filtered bytes read as signed numbers, their sizes added.
std::uint64_t signedSum(const std::uint8_t* filtered, std::size_t length) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        sum += filtered[i] < 128 ? filtered[i] : 256 - filtered[i];
    }
    return sum;
}

// The row filtered by the filter whose bytes add up to the least. The first row goes
// unfiltered, and a row of one pixel has nothing to its left.
// `trial` is room for one filtered row, 1 + length bytes, kept by the caller for every row.
void adaptiveRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
                 bool onePixelWide, std::vector<std::uint8_t>& trial, std::uint8_t* out) {
    std::uint64_t best = 0;
    bool found = false;
    for (const Filter filter : {NoFilter, Sub, Up, Average, Paeth}) {
        const bool looksLeft = filter == Sub || filter == Average || filter == Paeth;
        if ((above == nullptr && filter != NoFilter) || (looksLeft && onePixelWide)) {
            continue;
        }
        filterRow(filter, row, above, length, trial.data());
        const std::uint64_t sum = signedSum(trial.data() + 1, length);
        if (!found || sum < best) {
            best = sum;
            found = true;
            std::copy(trial.begin(), trial.end(), out);
        }
    }
}

} // namespace

std::vector<std::uint8_t> pngScanlines(const IndexedPicture& picture, int zoom,
                                       PngRowFilters filters) {
    const int depth = picture.bitDepth();
    const std::size_t width = static_cast<std::size_t>(picture.width) * zoom;
    const std::size_t length = (width * depth + 7) / 8;
    const std::size_t rowBytes = 1 + length;
    // Each row of the picture, zoomed across and packed.
    std::vector<std::uint8_t> packed(length * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = packed.data() + static_cast<std::size_t>(y) * length;
        const std::uint8_t* in =
            picture.indices.data() + static_cast<std::size_t>(y) * picture.width;
        // The vector starts as zeros, so bits are only or-ed in.
        std::size_t bit = 0;
        for (int x = 0; x < picture.width; ++x) {
            for (int repeat = 0; repeat < zoom; ++repeat, bit += depth) {
                row[bit / 8] |= static_cast<std::uint8_t>(in[x] << (8 - depth - bit % 8));
            }
        }
    }

    std::vector<std::uint8_t> out(rowBytes * static_cast<std::size_t>(picture.height) * zoom);
    std::uint8_t* at = out.data();
    std::vector<std::uint8_t> trial(filters == PngRowFilters::Adaptive ? rowBytes : 0);
    for (int y = 0; y < picture.height; ++y, at += rowBytes * zoom) {
        const std::uint8_t* row = packed.data() + static_cast<std::size_t>(y) * length;
        const std::uint8_t* above = y > 0 ? row - length : nullptr;
        if (filters == PngRowFilters::Adaptive) {
            adaptiveRow(row, above, length, width == 1, trial, at);
        } else {
            filterRow(filters == PngRowFilters::Up && above != nullptr ? Up : NoFilter, row, above,
                      length, at);
        }
        // The repeats: "up" from the same bytes, zeros after the filter's number. A row of
        // zeros is as small unfiltered, which the adaptive rule, taking the first of equals,
        // prefers.
        const bool zeros = std::all_of(row, row + length, [](std::uint8_t b) { return b == 0; });
        const Filter repeated = filters == PngRowFilters::Adaptive && zeros ? NoFilter : Up;
        for (int repeat = 1; repeat < zoom; ++repeat) {
            at[rowBytes * repeat] = repeated;
        }
    }
    return out;
}

std::vector<PngChoice> pngChoices(const IndexedPicture& picture, int zoom) {
    std::vector<PngChoice> choices{{PngRowFilters::Adaptive, ZlibRunStrategy},
                                   {PngRowFilters::Up, ZlibRunStrategy}};
    const std::uint64_t pixels = std::uint64_t{static_cast<std::uint32_t>(picture.width)} *
                                 static_cast<std::uint32_t>(picture.height) * zoom * zoom;
    if (pixels <= ThoroughPixels) {
        // Unfiltered rows suit the panel at zoom 1, the adaptive ones a zoomed picture.
        choices.push_back({PngRowFilters::None, ZlibFilteredStrategy});
        choices.push_back({PngRowFilters::Adaptive, ZlibFilteredStrategy});
    }
    return choices;
}

std::size_t smallestPngChoice(
    const IndexedPicture& picture, int zoom,
    const std::function<std::size_t(const PngChoice&, std::span<const std::uint8_t> scanlines)>&
        encode) {
    const std::vector<PngChoice> choices = pngChoices(picture, zoom);
    std::size_t smallest = 0;
    std::size_t smallestSize = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::size_t size =
            encode(choices[i], pngScanlines(picture, zoom, choices[i].filters));
        if (i == 0 || size < smallestSize) {
            smallest = i;
            smallestSize = size;
        }
    }
    return smallest;
}

} // namespace image_files
