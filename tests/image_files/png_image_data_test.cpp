#include "image_files/indexed_picture.h"
#include "image_files/png_file.h"
#include "image_files/png_image_data.h"
#include "pictures/output_characteristics.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using drawing::Color;
using drawing::Image;

std::uint32_t bigEndian(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The data of the file's IDAT chunks, each in turn.
std::vector<Bytes> idatChunks(const Bytes& png) {
    std::vector<Bytes> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
            chunks.emplace_back(png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    return chunks;
}

// What zlib itself makes of the bytes at its best compression with this strategy, the page's
// deflate being one that gives the same.
Bytes zlibDeflate(std::span<const std::uint8_t> bytes, int strategy) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, strategy), Z_OK);
    Bytes out(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Indices that a hash of the position picks among `colours`, so that little repeats.
Image noise(int width, int height, int colours) {
    Image image(width, height);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245U + 12345U;
            const auto index = static_cast<std::uint8_t>((state >> 16) % colours);
            image.set(x, y, Color{index, static_cast<std::uint8_t>(index * 3), 40});
        }
    }
    return image;
}

// Stripes of `colours` colours, a few pixels wide, over the whole picture.
Image stripes(int width, int height, int colours) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<std::uint8_t>((x / 3 + y / 2) % colours);
            image.set(x, y, Color{static_cast<std::uint8_t>(index * 50), 10, index});
        }
    }
    return image;
}

struct Case {
    const char* name;
    Image image;
    int zoom;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class PngImageData : public testing::TestWithParam<Case> {};

// The command's file holds, in IDAT chunks of PngIdatBytes, what plain zlib makes of the
// scanlines of the way that the rule chooses when zlib compresses every way: the page, which has
// the same scanlines and a deflate equal to zlib's, writes the same file. libpng filters each
// row by itself, so the scanlines' filters are also held against libpng's. (Every case has more
// than 16 KB of image data: below that, libpng narrows zlib's window.)
TEST_P(PngImageData, IsWhatZlibMakesOfTheChosenScanlines) {
    const Case& c = GetParam();
    const std::optional<image_files::IndexedPicture> picture = image_files::indexedPicture(c.image);
    ASSERT_TRUE(picture.has_value());
    const std::vector<image_files::PngChoice> choices = image_files::pngChoices(*picture, c.zoom);
    std::vector<Bytes> deflated;
    const std::size_t chosen = image_files::smallestPngChoice(
        *picture, c.zoom,
        [&](const image_files::PngChoice& choice, std::span<const std::uint8_t> scanlines) {
            deflated.push_back(zlibDeflate(scanlines, choice.strategy));
            return deflated.back().size();
        });
    ASSERT_EQ(deflated.size(), choices.size());
    for (const Bytes& other : deflated) {
        EXPECT_LE(deflated[chosen].size(), other.size());
    }

    const std::vector<Bytes> chunks = idatChunks(image_files::encodePng(c.image, c.zoom));
    ASSERT_FALSE(chunks.empty());
    Bytes data;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (i + 1 < chunks.size()) {
            EXPECT_EQ(chunks[i].size(), image_files::PngIdatBytes) << "chunk " << i;
        }
        data.insert(data.end(), chunks[i].begin(), chunks[i].end());
    }
    EXPECT_EQ(data, deflated[chosen]) << "choice " << chosen << " of " << choices.size();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngImageData,
    testing::Values(Case{"Backdrop", pictures::outputCharacteristics(), 1},
                    Case{"BackdropZoomTwo", pictures::outputCharacteristics(), 2},
                    Case{"BackdropZoomThree", pictures::outputCharacteristics(), 3},
                    Case{"TwoBitStripesZoomTwo", stripes(301, 230, 3), 2},
                    Case{"FourBitNoise", noise(411, 333, 11), 1},
                    Case{"OneColumn", noise(1, 20000, 200), 1},
                    Case{"NoiseInTwoChunks", noise(700, 500, 256), 1},
                    Case{"LargeZoomTriesTheQuickWays", stripes(600, 400, 20), 9}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
