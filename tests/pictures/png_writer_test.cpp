/*
 * Checks a PNG encoder and its CRC-32 and Adler-32 checksums. The checksum functions are compared
 * with known constants and with slow reference versions, which a small PNG reader then reuses. The
 * encoding tests build a picture, encode it and pass both to that reader, which returns the name
 * of the first failed check, or an empty string. The reader accepts just the one layout it knows,
 * three chunks with stored blocks and unfiltered rows, so an encoder that compressed or filtered
 * would fail here even if its files were valid. The last tests go through the file system.
 */
#include "pictures/checksums.h"
#include "pictures/cross_section.h"
#include "pictures/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using pictures::Image;
using pictures::Rgb;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Bit by bit, as ISO 3309 defines it, to check the writer's table-driven CRC.
std::uint32_t referenceCrc(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The register shifts right, so the lowest bit of each byte goes in first and the
            // polynomial is in its bit-reversed form. With no input the loops never run and the
            // result is ~0xFFFFFFFF = 0.
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
    }
    return ~crc;
}

// Reduced after every byte, to check the writer's blockwise reduction.
std::uint32_t referenceAdler(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing both sums modulo 65521 keeps each below 65536, so they fit the two 16-bit
        // halves of the result. The order matters: b adds the a that already includes this byte.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

struct ChecksumCase {
    const char* name;
    Bytes data;
    std::uint32_t crc;
    std::uint32_t adler;
};

// Published check values, and long runs of 0xFF where a late reduction of the Adler sums would
// overflow.
TEST(Checksums, MatchKnownAndReferenceValues) {
    // Without any reduction the second sum would reach about 1.27e12 here, far beyond 32 bits.
    const Bytes longRun(100000, 0xFF);
    const ChecksumCase Cases[]{
        {"empty", {}, 0x00000000U, 0x00000001U},
        {"123456789", bytesOf("123456789"), 0xCBF43926U, referenceAdler(bytesOf("123456789"))},
        {"Wikipedia", bytesOf("Wikipedia"), referenceCrc(bytesOf("Wikipedia")), 0x11E60398U},
        {"long 0xFF run", longRun, referenceCrc(longRun), referenceAdler(longRun)},
    };
    for (const ChecksumCase& c : Cases) {
        EXPECT_EQ(pictures::crc32(c.data), c.crc) << c.name;
        EXPECT_EQ(pictures::adler32(c.data), c.adler) << c.name;
    }
}

// A checksum over two pieces, the first result passed on, equals the one over the whole.
TEST(Checksums, ChainOverPieces) {
    const Bytes whole(20000, 0xA5);
    const std::span<const std::uint8_t> all(whole);
    // Split 0 makes the head empty, so its checksum must equal the default start value. 5552 is
    // the longest run of bytes whose Adler sums fit 32 bits without a reduction.
    for (const std::size_t split :
         {std::size_t{0}, std::size_t{1}, std::size_t{5552}, std::size_t{12345}}) {
        const auto head = all.first(split);
        const auto tail = all.subspan(split);
        EXPECT_EQ(pictures::crc32(tail, pictures::crc32(head)), pictures::crc32(all))
            << "crc split at " << split;
        EXPECT_EQ(pictures::adler32(tail, pictures::adler32(head)), pictures::adler32(all))
            << "adler split at " << split;
    }
}

// Needs at least four bytes and ignores what follows them, so callers may pass the whole rest of a
// buffer.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Reads the file chunk by chunk and checks it against the picture: signature, IHDR fields, every
// CRC, the zlib stream of stored blocks with its Adler-32, and the unfiltered rows against the
// pixels. Returns the first fault found, or "".
std::string faultIn(const Bytes& png, const Image& image) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), png.begin())) {
        return "signature";
    }
    std::vector<Chunk> chunks;
    std::size_t at = signature.size();
    while (at < png.size()) {
        // A chunk takes at least 12 bytes: length, type and CRC of four each, around data that may
        // be empty.
        if (png.size() - at < 12) {
            return "truncated chunk at " + std::to_string(at);
        }
        const std::uint32_t length = bigEndian(std::span(png).subspan(at));
        // Subtracting from what is left, instead of adding to the length, keeps a huge length from
        // wrapping round and passing.
        if (png.size() - at - 12 < length) {
            return "chunk overruns the file at " + std::to_string(at);
        }
        // The CRC covers the type and the data but not the length field.
        const auto typeAndData = std::span(png).subspan(at + 4, 4 + length);
        const std::uint32_t stored = bigEndian(std::span(png).subspan(at + 8 + length));
        if (referenceCrc(typeAndData) != stored) {
            return "CRC of chunk at " + std::to_string(at);
        }
        chunks.push_back({std::string(typeAndData.begin(), typeAndData.begin() + 4),
                          Bytes(typeAndData.begin() + 4, typeAndData.end())});
        at += 12 + length;
    }
    if (chunks.size() != 3 || chunks[0].type != "IHDR" || chunks[1].type != "IDAT" ||
        chunks[2].type != "IEND" || !chunks[2].data.empty()) {
        return "chunk sequence";
    }
    const Bytes& header = chunks[0].data;
    // Width and height take bytes 0 to 7. Then come bit depth 8, colour type 2 (RGB), and zeros
    // for compression, filter method and no interlacing.
    if (header.size() != 13 || bigEndian(header) != static_cast<std::uint32_t>(image.width()) ||
        bigEndian(std::span(header).subspan(4)) != static_cast<std::uint32_t>(image.height()) ||
        header[8] != 8 || header[9] != 2 || header[10] != 0 || header[11] != 0 || header[12] != 0) {
        return "IHDR fields";
    }

    const Bytes& zlib = chunks[1].data;
    // Six bytes are the two of the header and the four of the trailer. The header must name
    // deflate with a window of at most 32K and no preset dictionary, and read as a big-endian
    // number it must divide by 31: 0x78 0x01 is 30721 = 31 * 991.
    if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || (zlib[0] >> 4) > 7 || (zlib[1] & 0x20) != 0 ||
        ((zlib[0] << 8) | zlib[1]) % 31 != 0) {
        return "zlib header";
    }
    Bytes raw;
    std::size_t pos = 2;
    bool final = false;
    // Each pass either returns or moves on by at least five bytes, and pos never passes the end,
    // so the unsigned subtractions below cannot wrap.
    while (!final) {
        if (zlib.size() - pos < 5) {
            return "truncated stored block";
        }
        // Type bits 00 mean a stored block. The upper five bits are padding up to the byte
        // boundary where the length starts.
        if ((zlib[pos] & 0x06) != 0 || (zlib[pos] >> 3) != 0) {
            return "block type at " + std::to_string(pos);
        }
        final = (zlib[pos] & 0x01) != 0;
        // Deflate stores these lengths low byte first, unlike the big-endian numbers of PNG and
        // the zlib trailer. A full block of 65535 bytes reads FF FF 00 00.
        const unsigned length = zlib[pos + 1] | (zlib[pos + 2] << 8);
        const unsigned complement = zlib[pos + 3] | (zlib[pos + 4] << 8);
        if ((length ^ 0xFFFFU) != complement || zlib.size() - pos - 5 < length) {
            return "stored block length at " + std::to_string(pos);
        }
        raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(pos + 5),
                   zlib.begin() + static_cast<std::ptrdiff_t>(pos + 5 + length));
        pos += 5 + length;
    }
    // Exactly the trailer may remain after the final block, and its checksum is over the unpacked
    // bytes.
    if (zlib.size() - pos != 4 || bigEndian(std::span(zlib).subspan(pos)) != referenceAdler(raw)) {
        return "Adler-32 trailer";
    }

    Bytes expected;
    for (int y = 0; y < image.height(); ++y) {
        // Every row starts with its filter type, 0 for none, so a row takes 3 * width + 1 bytes.
        expected.push_back(0);
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = image.at(x, y);
            expected.insert(expected.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return raw == expected ? "" : "image data";
}

Image pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits: x = 40, y = 3 gives red 283 - 256 = 27. Each
            // channel has its own formula, so swapped channels or axes show up in the larger
            // pictures.
            image.set(x, y,
                      Rgb{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                          static_cast<std::uint8_t>(x ^ y)});
        }
    }
    return image;
}

struct PictureCase {
    const char* name;
    Image image;
};

// Small pictures, the image data exactly filling one stored block (28 x 771: 771 rows of 85
// bytes make 65535) and spilling one byte into a second (1 x 16384), and the cross-section.
TEST(PngWriter, EncodesPicturesFaithfully) {
    const PictureCase Cases[]{
        {"1x1", pattern(1, 1)},
        {"3x2", pattern(3, 2)},
        {"one full block", pattern(28, 771)},
        {"one byte over a block", pattern(1, 16384)},
        {"cross-section", pictures::crossSection()},
    };
    for (const PictureCase& c : Cases) {
        EXPECT_EQ(faultIn(pictures::encodePng(c.image), c.image), "") << c.name;
    }
}

// The file holds exactly the encoded bytes.
TEST(PngWriter, WritesTheEncodingToTheFile) {
    const Image image = pattern(5, 4);
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "png_writer_test_picture.png";
    // The rest of the test reads this file back, so it stops here if writing fails.
    ASSERT_TRUE(pictures::writePng(image, path));
    // Binary mode matters because the signature itself holds line-end bytes that text mode may
    // translate.
    std::ifstream file(path, std::ios::binary);
    const Bytes written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, pictures::encodePng(image));
    std::filesystem::remove(path);
}

// A file that cannot be created is reported, not passed over.
TEST(PngWriter, ReportsAFileThatCannotBeWritten) {
    const std::filesystem::path temp(testing::TempDir());
    // Opening fails for two different reasons: the first path has no parent directory, and the
    // second is itself a directory.
    const std::filesystem::path Unwritable[]{
        temp / "png_writer_test_missing_directory" / "picture.png",
        temp,
    };
    for (const auto& path : Unwritable) {
        EXPECT_FALSE(pictures::writePng(pattern(2, 2), path)) << path;
    }
}

} // namespace
