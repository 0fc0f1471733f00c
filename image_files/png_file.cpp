#include "png_file.h"

#include <cerrno>
#include <exception>
#include <system_error>
#include <vector>

namespace image_files {

WriteResult writePngFile(const drawing::Image& image, const std::filesystem::path& path) {
    std::error_code statusError;
    // Refused before the picture is encoded, which takes a while at a large zoom.
    if (!path.empty() && std::filesystem::is_directory(path, statusError)) {
        return {false, std::generic_category().message(EISDIR)};
    }
    std::vector<std::uint8_t> png;
    try {
        png = encodePng(image);
    } catch (const std::exception& error) {
        return {false, error.what()};
    }
    return replaceFile(path, png);
}

} // namespace image_files
