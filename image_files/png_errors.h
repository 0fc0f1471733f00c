#pragma once

#include <png.h>

#include <array>
#include <cstdio>

namespace image_files {

// libpng reports an error through onError, which must not return: it keeps the message here and
// jumps back to the setjmp of the function that called into libpng. A fixed array, so that
// keeping the message allocates nothing in the middle of an error.
struct PngErrorMessage {
    std::array<char, 256> text{};
};

[[noreturn]] inline void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngErrorMessage*>(png_get_error_ptr(png));
    std::snprintf(error->text.data(), error->text.size(), "%s", message);
    png_longjmp(png, 1);
}

// Whatever libpng warns about either is harmless or ends in an error that the caller reports.
inline void ignorePngWarning(png_structp, png_const_charp) {}

} // namespace image_files
