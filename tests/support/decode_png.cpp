#include "decode_png.h"

#include "image_files/png_errors.h"

#include <png.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

namespace {

using image_files::ignorePngWarning;
using image_files::onPngError;
using image_files::PngErrorMessage;

constexpr int BytesPerPixel = 3;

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
    explicit ReadStructs(PngErrorMessage& error)
        : png_(
              png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, ignorePngWarning)) {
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
// palettes and greys expanded, 16-bit samples cut to their high byte, alpha dropped. The only
// frame between setjmp and libpng's longjmp that belongs to us, here and in readPixels, holds
// nothing with a destructor, and the buffers it fills are owned by the caller.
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

drawing::Image decodePng(std::span<const std::uint8_t> png) {
    PngErrorMessage error;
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

} // namespace testsupport
