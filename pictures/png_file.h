#pragma once

#include "pictures/image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace png_file {

// The picture as a PNG file through libpng: 8-bit RGB, no interlace, zlib's best compression and
// the row filters that libpng picks row by row. Throws std::runtime_error with libpng's message
// if libpng refuses the picture (one without pixels, say).
std::vector<std::uint8_t> encodePng(const pictures::Image& image);

// The same with an alpha channel: 8-bit RGBA, `alpha` one value per pixel, row by row. Throws
// std::runtime_error when there is not one alpha value for every pixel.
std::vector<std::uint8_t> encodePngWithAlpha(const pictures::Image& image,
                                             std::span<const std::uint8_t> alpha);

// A PNG file read back through libpng, in whatever colour type it was stored, as 8-bit RGB (an
// alpha channel is dropped). Throws std::runtime_error on anything libpng cannot read in full up
// to its IEND chunk: no PNG signature, a critical chunk with a bad CRC, a file cut short, or more
// pixels than MaxDecodedPixels.
pictures::Image decodePng(std::span<const std::uint8_t> png);

// Far more than any picture of ours; a damaged header that claims millions of rows is refused
// before its buffer is allocated.
inline constexpr std::uint64_t MaxDecodedPixels = std::uint64_t{1} << 24;

struct WriteResult {
    bool ok = false;
    // Why the file was not written, as the system words it: "Permission denied", "No such file
    // or directory", "Is a directory". Empty when it was.
    std::string reason;
};

// Writes the picture as a PNG file at `path` so that the path never names a partial file: the
// file is written in full to a new temporary file beside it, flushed to the disk and then renamed
// over the path. On any failure the temporary file is removed and whatever was at the path stays
// as it was. A path that names a directory is refused. A new file gets the permissions that the
// process's umask gives any new file; a symbolic link at the path is replaced, not followed.
// POSIX only.
WriteResult writePngFile(const pictures::Image& image, const std::filesystem::path& path);

} // namespace png_file
