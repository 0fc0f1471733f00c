#pragma once

#include "image_files/indexed_picture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace image_files {

// How the rows of a palette picture's PNG image data are filtered. In each, a row repeated for
// the zoom is filtered "up", which makes it zero bytes, and the first row, with nothing above
// it, goes unfiltered.
enum class PngRowFilters {
    // Every row of the picture unfiltered.
    None,
    // Every row "up" from the one above.
    Up,
    // Each row of the picture by the filter whose bytes, read as signed numbers, add up to the
    // least in size (the first of equals, in the filters' own order); so the repeats of a row of
    // zeros go unfiltered, as small as "up".
    Adaptive,
};

// zlib's settings, by their numbers in zlib.h, for every way: its best compression, the 32 KB
// window and the default memory level. (libpng narrows the window itself for image data of less
// than 16 KB.)
inline constexpr int ZlibLevel = 9;
inline constexpr int ZlibWindowBits = 15;
inline constexpr int ZlibMemoryLevel = 8;
// zlib's strategies: for filtered data, and for runs only.
inline constexpr int ZlibFilteredStrategy = 1;
inline constexpr int ZlibRunStrategy = 3;

// One way to write a palette picture's image data, in the zlib format: its rows' filters and
// zlib's strategy.
struct PngChoice {
    PngRowFilters filters;
    int strategy;
};

// The compressed image data goes in IDAT chunks of this many bytes, the last one the rest.
inline constexpr std::size_t PngIdatBytes = std::size_t{1} << 18;

// A PNG file's image data before compression, for the picture with every pixel a zoom x zoom
// block: each row its filter's number and its filtered indices, packed at the picture's bit
// depth, most significant bits first.
std::vector<std::uint8_t> pngScanlines(const IndexedPicture& picture, int zoom,
                                       PngRowFilters filters);

// The ways worth trying for the picture at this zoom, in the order tried: a large picture tries
// only the quick ones.
std::vector<PngChoice> pngChoices(const IndexedPicture& picture, int zoom);

// The rule by which the command's file and the page's saved picture choose: `encode` compresses
// the scanlines of each of pngChoices' ways and gives the size of what it made (the zlib stream
// or the whole file: either grows with the other); the number of the way that made the fewest
// bytes comes back, the first of equals.
std::size_t smallestPngChoice(
    const IndexedPicture& picture, int zoom,
    const std::function<std::size_t(const PngChoice&, std::span<const std::uint8_t> scanlines)>&
        encode);

} // namespace image_files
