#include "png_errors.h"
#include "png_file.h"

#include "indexed_picture.h"
#include "png_image_data.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace image_files {

namespace {

constexpr int BytesPerPixel = 3;

// libpng hands over the file piece by piece. A failed allocation must not unwind through
// libpng's C frames, so it becomes a libpng error once the exception is over.
void appendToBuffer(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

// libpng's write structures for one file, released on every way out of encodePng.
class WriteStructs {
public:
    explicit WriteStructs(PngErrorMessage& error)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError,
                                       ignorePngWarning)) {
        if (png_ != nullptr) {
            info_ = png_create_info_struct(png_);
        }
        if (info_ == nullptr) {
            png_destroy_write_struct(&png_, nullptr);
            throw std::bad_alloc();
        }
    }
    ~WriteStructs() { png_destroy_write_struct(&png_, &info_); }
    WriteStructs(const WriteStructs&) = delete;
    WriteStructs& operator=(const WriteStructs&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// How libpng writes one file: the colour type, the rows' filters and zlib's choices. Where
// `rowFilters` is given, each row takes the filter that it names (a PNG filter's number), else
// `filters` are libpng's to choose from.
struct WriteOptions {
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    int filters = PNG_FILTER_NONE;
    int strategy = 0;
    const std::vector<png_byte>* rowFilters = nullptr;
};

// The only frame between setjmp and libpng's longjmp that belongs to us holds nothing with a
// destructor, and the buffers it fills are owned by the caller, so a jump leaves them intact.
// A palette goes in with `palette` and, where some colour is translucent, `opacities`.
bool writeImage(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height,
                const WriteOptions& options, const std::vector<png_color>& palette,
                const std::vector<png_byte>& opacities, png_bytepp rows,
                std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &out, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, width, height, options.bitDepth, options.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!opacities.empty()) {
        png_set_tRNS(png, info, opacities.data(), static_cast<int>(opacities.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, options.filters);
    png_set_compression_level(png, ZlibLevel);
    png_set_compression_window_bits(png, ZlibWindowBits);
    png_set_compression_mem_level(png, ZlibMemoryLevel);
    png_set_compression_strategy(png, options.strategy);
    // Fewer, larger IDAT chunks: 12 bytes fewer for each 8 KB.
    png_set_compression_buffer_size(png, PngIdatBytes);
    png_write_info(png, info);
    // One index a byte in memory, packed to the bit depth in the file.
    png_set_packing(png);
    if (options.rowFilters != nullptr) {
        // libpng keeps the row above only if the filters allowed when the rows start look up.
        // The first row, unfiltered, may also go "up" from nothing, the same bytes, and libpng
        // takes the first of equals.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_UP);
        png_write_row(png, rows[0]);
        for (png_uint_32 y = 1; y < height; ++y) {
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE << (*options.rowFilters)[y]);
            png_write_row(png, rows[y]);
        }
    } else {
        png_write_image(png, rows);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

namespace {

// One file as libpng writes it with these options, rows that the caller holds.
std::vector<std::uint8_t> writeWith(png_uint_32 width, png_uint_32 height,
                                    const WriteOptions& options,
                                    const std::vector<png_color>& palette,
                                    const std::vector<png_byte>& opacities,
                                    std::vector<png_bytep>& rows) {
    std::vector<std::uint8_t> out;
    PngErrorMessage error;
    const WriteStructs structs(error);
    if (!writeImage(structs.png(), structs.info(), width, height, options, palette, opacities,
                    rows.data(), out)) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + error.text.data());
    }
    return out;
}

// The picture as a palette image, every pixel a zoom x zoom block: of the files that the ways
// worth trying give (smallestPngChoice), the smallest. libpng filters each row as the way's own
// scanlines do, so that its image data is theirs.
std::vector<std::uint8_t> encodeIndexed(const IndexedPicture& picture, int zoom) {
    std::vector<png_color> palette;
    std::vector<png_byte> opacities;
    for (const std::uint32_t colour : picture.colours) {
        palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                           static_cast<png_byte>(colour)});
        opacities.push_back(static_cast<png_byte>(colour >> 24));
    }
    // The transparency table may stop after its last translucent colour.
    while (!opacities.empty() && opacities.back() == 0xFF) {
        opacities.pop_back();
    }

    const auto width = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(zoom);
    const auto height = static_cast<std::size_t>(picture.height) * static_cast<std::size_t>(zoom);
    std::vector<std::uint8_t> zoomed(width * static_cast<std::size_t>(picture.height));
    std::uint8_t* out = zoomed.data();
    for (const std::uint8_t index : picture.indices) {
        out = std::fill_n(out, zoom, index);
    }
    // Each zoomed row zoom times over.
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) {
        rows[y] = zoomed.data() + (y / static_cast<std::size_t>(zoom)) * width;
    }

    const int depth = picture.bitDepth();
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<png_byte> rowFilters(height);
    const std::size_t chosen = smallestPngChoice(
        picture, zoom, [&](const PngChoice& choice, std::span<const std::uint8_t> scanlines) {
            const std::size_t rowBytes = scanlines.size() / height;
            for (std::size_t y = 0; y < height; ++y) {
                rowFilters[y] = scanlines[y * rowBytes];
            }
            const WriteOptions options{PNG_COLOR_TYPE_PALETTE, depth, 0, choice.strategy,
                                       &rowFilters};
            files.push_back(writeWith(static_cast<png_uint_32>(width),
                                      static_cast<png_uint_32>(height), options, palette, opacities,
                                      rows));
            return files.back().size();
        });
    return std::move(files[chosen]);
}

// The picture's samples (red, green, blue and, where `alpha` is given, its opacity), every pixel
// a zoom x zoom block, for a picture of too many colours for a palette.
std::vector<std::uint8_t> encodeSamples(const drawing::Image& image,
                                        std::span<const std::uint8_t> alpha, int zoom) {
    const std::size_t channels = alpha.empty() ? BytesPerPixel : BytesPerPixel + 1;
    const auto width = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(zoom);
    const auto height = static_cast<std::size_t>(image.height()) * static_cast<std::size_t>(zoom);
    std::vector<std::uint8_t> samples;
    samples.reserve(width * static_cast<std::size_t>(image.height()) * channels);
    std::size_t index = 0;
    for (const drawing::Color& pixel : image.pixels()) {
        for (int repeat = 0; repeat < zoom; ++repeat) {
            samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
            if (!alpha.empty()) {
                samples.push_back(alpha[index]);
            }
        }
        ++index;
    }
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) {
        rows[y] = samples.data() + (y / static_cast<std::size_t>(zoom)) * width * channels;
    }
    const WriteOptions options{alpha.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, 8,
                               PNG_ALL_FILTERS, 0, nullptr};
    return writeWith(static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), options, {},
                     {}, rows);
}

std::vector<std::uint8_t> encode(const drawing::Image& image, std::span<const std::uint8_t> alpha,
                                 int zoom) {
    if (zoom < 1 || std::uint64_t{static_cast<std::uint32_t>(image.width())} * zoom > 0x7FFFFFFF ||
        std::uint64_t{static_cast<std::uint32_t>(image.height())} * zoom > 0x7FFFFFFF) {
        throw std::runtime_error("PNG encoding failed: a zoom of " + std::to_string(zoom));
    }
    if (image.pixels().empty()) {
        // libpng refuses it with its own message.
        return encodeSamples(image, alpha, zoom);
    }
    if (const std::optional<IndexedPicture> indexed = indexedPicture(image, alpha)) {
        return encodeIndexed(*indexed, zoom);
    }
    return encodeSamples(image, alpha, zoom);
}

} // namespace

std::vector<std::uint8_t> encodePng(const drawing::Image& image, int zoom) {
    return encode(image, {}, zoom);
}

std::vector<std::uint8_t> encodePngWithAlpha(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha) {
    const std::size_t pixels = image.pixels().size();
    if (alpha.size() != pixels || pixels == 0) {
        throw std::runtime_error("PNG encoding failed: " + std::to_string(alpha.size()) +
                                 " alpha values for " + std::to_string(pixels) + " pixels");
    }
    return encode(image, alpha, 1);
}

} // namespace image_files
