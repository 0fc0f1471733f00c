#include "png_writer.h"

#include "checksums.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <string_view>

namespace pictures {

namespace {

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t ColourTypeRgb = 2;
constexpr std::uint8_t DeflateCompression = 0;
constexpr std::uint8_t AdaptiveFiltering = 0;
constexpr std::uint8_t NoInterlace = 0;
constexpr std::uint8_t NoFilter = 0;

// zlib header: deflate with a 32 KiB window, no preset dictionary, "fastest" level; the pair
// read as a big-endian number is a multiple of 31.
constexpr std::array<std::uint8_t, 2> ZlibHeader{0x78, 0x01};
// A stored block carries at most 65535 bytes: its length is a 16-bit field. Its first byte holds
// the "final block" bit and block type 00, stored.
constexpr std::size_t StoredBlockLimit = 0xFFFF;
constexpr std::uint8_t StoredBlock = 0x00;
constexpr std::uint8_t FinalStoredBlock = 0x01;

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void appendLittleEndian16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Length, type, data, and the CRC over type and data.
void appendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 std::span<const std::uint8_t> data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(std::span(out).subspan(typeStart)));
}

std::vector<std::uint8_t> header(const Image& image) {
    std::vector<std::uint8_t> data;
    appendBigEndian(data, static_cast<std::uint32_t>(image.width()));
    appendBigEndian(data, static_cast<std::uint32_t>(image.height()));
    data.insert(data.end(),
                {BitDepth, ColourTypeRgb, DeflateCompression, AdaptiveFiltering, NoInterlace});
    return data;
}

// Each row starts with its filter type, then red, green, blue for each pixel.
std::vector<std::uint8_t> scanlines(const Image& image) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.height()) *
                (1 + 3 * static_cast<std::size_t>(image.width())));
    for (int y = 0; y < image.height(); ++y) {
        raw.push_back(NoFilter);
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = image.at(x, y);
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return raw;
}

std::vector<std::uint8_t> zlibStored(std::span<const std::uint8_t> raw) {
    std::vector<std::uint8_t> out(ZlibHeader.begin(), ZlibHeader.end());
    std::span<const std::uint8_t> rest = raw;
    // Even an empty stream needs one final block.
    do {
        const std::span<const std::uint8_t> block =
            rest.first(std::min(rest.size(), StoredBlockLimit));
        rest = rest.subspan(block.size());
        out.push_back(rest.empty() ? FinalStoredBlock : StoredBlock);
        const auto length = static_cast<std::uint16_t>(block.size());
        appendLittleEndian16(out, length);
        appendLittleEndian16(out, static_cast<std::uint16_t>(~length));
        out.insert(out.end(), block.begin(), block.end());
    } while (!rest.empty());
    appendBigEndian(out, adler32(raw));
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> png(Signature.begin(), Signature.end());
    appendChunk(png, "IHDR", header(image));
    appendChunk(png, "IDAT", zlibStored(scanlines(image)));
    appendChunk(png, "IEND", {});
    return png;
}

bool writePng(const Image& image, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = encodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    return !file.fail();
}

} // namespace pictures
