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

// libpng reports an error through onError, which must not return: it keeps the message here and
// jumps back to the setjmp of the function that called into libpng. A fixed array, so that
// keeping the message allocates nothing in the middle of an error.
struct ErrorMessage {
    std::array<char, 256> text{};
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorMessage*>(png_get_error_ptr(png));
    std::snprintf(error->text.data(), error->text.size(), "%s", message);
    png_longjmp(png, 1);
}

// Whatever libpng warns about either is harmless or ends in an error that the caller reports.
void ignoreWarning(png_structp, png_const_charp) {}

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
    explicit WriteStructs(ErrorMessage& error)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onError, ignoreWarning)) {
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

// Hands libpng the file piece by piece from memory; a file that ends before libpng has read
// its IEND chunk is an error.
void readFromBuffer(png_structp png, png_bytep data, std::size_t length) {
    auto* unread = static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
    if (length > unread->size()) {
        png_error(png, "the file ends early");
    }
    std::memcpy(data, unread->data(), length);
    *unread = unread->subspan(length);
}

// libpng's read structures for one file, released on every way out of decodePng.
class ReadStructs {
public:
    explicit ReadStructs(ErrorMessage& error)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, ignoreWarning)) {
        if (png_ != nullptr) {
            info_ = png_create_info_struct(png_);
        }
        if (info_ == nullptr) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw std::bad_alloc();
        }
    }
    ~ReadStructs() { png_destroy_read_struct(&png_, &info_, nullptr); }
    ReadStructs(const ReadStructs&) = delete;
    ReadStructs& operator=(const ReadStructs&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Reads up to the image data and asks libpng for 8-bit RGB rows whatever the file holds:
// palettes and greys expanded, 16-bit samples cut to their high byte, alpha dropped. The same
// rule as in writeImage holds for the jumps here and in readPixels.
bool readHeader(png_structp png, png_infop info, std::span<const std::uint8_t>& unread,
                png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_read_fn(png, &unread, readFromBuffer);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * BytesPerPixel) {
        png_error(png, "no 8-bit RGB rows after the transformations");
    }
    return true;
}

// The rows, and everything after them up to IEND, so that a file cut short is not taken for a
// whole one.
bool readPixels(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

} // namespace

namespace {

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
    ErrorMessage error;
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

drawing::Image decodePng(std::span<const std::uint8_t> png) {
    ErrorMessage error;
    const ReadStructs structs(error);
    const auto failure = [&error]() {
        return std::runtime_error(std::string("PNG decoding failed: ") + error.text.data());
    };
    std::span<const std::uint8_t> unread = png;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!readHeader(structs.png(), structs.info(), unread, width, height)) {
        throw failure();
    }
    const std::uint64_t pixels = std::uint64_t{width} * height;
    if (pixels > MaxDecodedPixels) {
        throw std::runtime_error("PNG decoding failed: " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels is too large");
    }

    const std::size_t rowBytes = std::size_t{width} * BytesPerPixel;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels) * BytesPerPixel);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) {
        rows[y] = rgb.data() + y * rowBytes;
    }
    if (!readPixels(structs.png(), structs.info(), rows.data())) {
        throw failure();
    }

    drawing::Image image(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const png_const_bytep pixel =
                rows[static_cast<std::size_t>(y)] + static_cast<std::size_t>(x) * BytesPerPixel;
            image.set(x, y, drawing::Color{pixel[0], pixel[1], pixel[2]});
        }
    }
    return image;
}

} // namespace image_files
