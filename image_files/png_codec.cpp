#include "png_errors.h"
#include "png_file.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace image_files {

namespace {

// zlib's Z_BEST_COMPRESSION; png.h does not pull in zlib.h.
constexpr int BestCompression = 9;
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

// The only frame between setjmp and libpng's longjmp that belongs to us holds nothing with a
// destructor, and the buffers it fills are owned by the caller, so a jump leaves them intact.
bool writeImage(png_structp png, png_infop info, const drawing::Image& image, int colourType,
                png_bytepp rows, std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &out, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, BestCompression);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// The picture's samples row by row, `channels` bytes a pixel (red, green, blue and, with four,
// the alpha given), as one PNG file.
std::vector<std::uint8_t> encodeSamples(const drawing::Image& image,
                                        std::span<const std::uint8_t> alpha) {
    const std::size_t channels = alpha.empty() ? BytesPerPixel : BytesPerPixel + 1;
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    std::vector<std::uint8_t> samples;
    samples.reserve(width * height * channels);
    std::size_t index = 0;
    for (const drawing::Color& pixel : image.pixels()) {
        samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
        if (!alpha.empty()) {
            samples.push_back(alpha[index++]);
        }
    }
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) {
        rows[y] = samples.data() + y * width * channels;
    }

    std::vector<std::uint8_t> out;
    PngErrorMessage error;
    const WriteStructs structs(error);
    const int colourType = alpha.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    if (!writeImage(structs.png(), structs.info(), image, colourType, rows.data(), out)) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + error.text.data());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const drawing::Image& image) {
    return encodeSamples(image, {});
}

std::vector<std::uint8_t> encodePngWithAlpha(const drawing::Image& image,
                                             std::span<const std::uint8_t> alpha) {
    const std::size_t pixels = image.pixels().size();
    if (alpha.size() != pixels || pixels == 0) {
        throw std::runtime_error("PNG encoding failed: " + std::to_string(alpha.size()) +
                                 " alpha values for " + std::to_string(pixels) + " pixels");
    }
    return encodeSamples(image, alpha);
}

} // namespace image_files
