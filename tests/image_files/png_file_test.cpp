#include "image_files/png_file.h"
#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "support/decode_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using drawing::Color;
using drawing::Image;

// Every pixel a colour of its own, so that a swapped channel, row or column shows.
Image distinctColours(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = y * width + x;
            image.set(x, y,
                      Color{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8),
                            static_cast<std::uint8_t>(255 - index * 7)});
        }
    }
    return image;
}

// The first pixel that differs, or "" when the pictures are the same.
std::string differenceBetween(const Image& actual, const Image& expected) {
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.at(x, y) != expected.at(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "";
}

Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::uint32_t bigEndian(const Bytes& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// A scratch directory per test, made writable again and removed afterwards; the working
// directory is restored too.
class ScratchDirectory : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        scratch_ =
            fs::path(testing::TempDir()) / ("png_file_test-" + std::to_string(::getpid())) / name;
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        workingDirectory_ = fs::current_path();
    }

    void TearDown() override {
        fs::current_path(workingDirectory_);
        for (const auto& entry : fs::recursive_directory_iterator(scratch_)) {
            if (entry.is_directory()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(scratch_.parent_path());
    }

    // Every file and directory below the scratch directory with its contents.
    std::map<std::string, std::string> tree() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(scratch_)) {
            // Reading a pipe would wait for a writer.
            const Bytes content = entry.is_regular_file() ? readFile(entry.path()) : Bytes{};
            entries[fs::relative(entry.path(), scratch_).string()] =
                entry.is_directory()      ? "<directory>"
                : entry.is_regular_file() ? std::string(content.begin(), content.end())
                                          : "<not a regular file>";
        }
        return entries;
    }

    fs::path scratch_;
    fs::path workingDirectory_;
};

struct SizeCase {
    const char* name;
    int width;
    int height;
    int zoom;
    // Colours picked from distinctColours: that many, over and over; 0 for all distinct.
    int colours;
    int colourType;
    int bitDepth;

    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

// The picture with every pixel a zoom x zoom block, enlarged here pixel by pixel.
Image enlargedByHand(const Image& image, int zoom) {
    Image large(image.width() * zoom, image.height() * zoom);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            large.set(x, y, image.at(x / zoom, y / zoom));
        }
    }
    return large;
}

class PngRoundTrip : public testing::TestWithParam<SizeCase> {};

// Decoding what was encoded gives back every pixel of the enlarged picture; the file has no
// interlace, and its IHDR chunk (right after the 8-byte signature) says a palette image at the
// fewest bits an index for up to 256 colours, 8-bit RGB beyond.
TEST_P(PngRoundTrip, GivesBackEveryPixel) {
    const SizeCase& c = GetParam();
    Image image = distinctColours(c.width, c.height);
    if (c.colours > 0) {
        const Image palette = distinctColours(c.colours, 1);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                image.set(x, y, palette.at((x * 7 + y * 3) % c.colours, 0));
            }
        }
    }
    const Bytes png = image_files::encodePng(image, c.zoom);
    ASSERT_GE(png.size(), 33U);
    EXPECT_EQ(bigEndian(png, 16), static_cast<std::uint32_t>(image.width() * c.zoom));
    EXPECT_EQ(bigEndian(png, 20), static_cast<std::uint32_t>(image.height() * c.zoom));
    EXPECT_EQ(png[24], c.bitDepth) << "bit depth";
    EXPECT_EQ(png[25], c.colourType) << "colour type";
    EXPECT_EQ(png[28], 0) << "interlace";
    EXPECT_EQ(differenceBetween(testsupport::decodePng(png), enlargedByHand(image, c.zoom)), "");
}

constexpr int RgbType = 2;
constexpr int PaletteType = 3;

INSTANTIATE_TEST_SUITE_P(
    Sizes, PngRoundTrip,
    testing::Values(SizeCase{"OnePixel", 1, 1, 1, 0, PaletteType, 1},
                    SizeCase{"OneRow", 300, 1, 1, 0, RgbType, 8},
                    SizeCase{"OneColumn", 1, 300, 1, 0, RgbType, 8},
                    SizeCase{"OddSizes", 97, 61, 1, 0, RgbType, 8},
                    SizeCase{"TooManyColoursZoomed", 23, 17, 3, 0, RgbType, 8},
                    SizeCase{"TwoColours", 33, 9, 1, 2, PaletteType, 1},
                    SizeCase{"ThreeColoursZoomed", 13, 11, 5, 3, PaletteType, 2},
                    SizeCase{"SixteenColours", 41, 29, 1, 16, PaletteType, 4},
                    SizeCase{"SeventeenColoursZoomed", 41, 29, 2, 17, PaletteType, 8},
                    SizeCase{"AllOf256Colours", 256, 3, 1, 256, PaletteType, 8},
                    SizeCase{"OneColourTooMany", 257, 3, 1, 257, RgbType, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel's picture at a large zoom: a palette image whose pixels are the picture's blocks.
TEST(PngEncode, PanelPictureAtZoomEightIsItsBlocks) {
    const Image backdrop = pictures::outputCharacteristics();
    const Bytes png = image_files::encodePng(backdrop, 8);
    EXPECT_EQ(png[25], PaletteType);
    EXPECT_EQ(differenceBetween(testsupport::decodePng(png), enlargedByHand(backdrop, 8)), "");
}

using PngFiles = ScratchDirectory;

// Colours with their opacities read back through libpng's own reader, which keeps the alpha
// that decodePng drops: a palette image with a transparency table where there are few, RGBA
// where there are many.
TEST(PngEncode, OpacitiesReadBackEqual) {
    for (const int count : {3, 300}) {
        const Image image = distinctColours(count, 2);
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(count) * 2);
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            alpha[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(count) * 97);
        }
        const Bytes png = image_files::encodePngWithAlpha(image, alpha);
        EXPECT_EQ(png[25], count <= 256 ? PaletteType : 6) << count << " colours";
        png_image read{};
        read.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_memory(&read, png.data(), png.size()), 0);
        read.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(read));
        ASSERT_NE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr), 0);
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            const Color colour = image.pixels()[i];
            ASSERT_EQ(
                (std::vector<std::uint8_t>(rgba.begin() + static_cast<std::ptrdiff_t>(4 * i),
                                           rgba.begin() + static_cast<std::ptrdiff_t>(4 * i + 4))),
                (std::vector<std::uint8_t>{colour.r, colour.g, colour.b, alpha[i]}))
                << count << " colours, pixel " << i;
        }
    }
}

// Both backdrops written as files stay small and read back pixel for pixel.
TEST_F(PngFiles, BackdropsAreSmallAndReadBackEqual) {
    struct Backdrop {
        const char* name;
        Image image;
    };
    const Backdrop Backdrops[]{
        {"cross_section.png", pictures::crossSection()},
        {"output_characteristics.png", pictures::outputCharacteristics()},
    };
    for (const Backdrop& backdrop : Backdrops) {
        const fs::path path = scratch_ / backdrop.name;
        const image_files::WriteResult result = image_files::writePngFile(backdrop.image, path);
        ASSERT_TRUE(result.ok) << backdrop.name << ": " << result.reason;
        EXPECT_LT(fs::file_size(path), 10U * 1024U) << backdrop.name;
        EXPECT_EQ(differenceBetween(testsupport::decodePng(readFile(path)), backdrop.image), "")
            << backdrop.name;
    }
}

// Placed into the data of a valid file by `damage`.
using Damage = void (*)(Bytes&);

struct MalformedCase {
    const char* name;
    Damage damage;
};

// The CRC of a chunk's type and data, bit by bit, for a header that must get past libpng's
// check.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
    }
    return ~crc;
}

// Anything libpng cannot read in full is refused, not decoded in part.
TEST(PngDecode, RefusesMalformedFiles) {
    const MalformedCase Cases[]{
        {"empty", [](Bytes& png) { png.clear(); }},
        {"not a PNG",
         [](Bytes& png) {
             png.assign({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0});
         }},
        {"signature only", [](Bytes& png) { png.erase(png.begin() + 8, png.end()); }},
        {"cut in the image data",
         [](Bytes& png) {
             png.erase(png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2), png.end());
         }},
        {"IEND missing", [](Bytes& png) { png.erase(png.end() - 12, png.end()); }},
        // The first data byte of the first IDAT, which follows IHDR at 33 and its own 8 bytes.
        {"image data damaged", [](Bytes& png) { png[41] ^= 0x55; }},
        {"40000 x 40000 pixels claimed",
         [](Bytes& png) {
             for (const std::size_t at : {16U, 20U}) {
                 png[at] = 0x00;
                 png[at + 1] = 0x00;
                 png[at + 2] = 0x9C;
                 png[at + 3] = 0x40;
             }
             const std::uint32_t crc = crc32(std::span(png).subspan(12, 17));
             for (int i = 0; i < 4; ++i) {
                 png[29 + static_cast<std::size_t>(i)] =
                     static_cast<std::uint8_t>(crc >> (24 - 8 * i));
             }
         }},
    };
    const Bytes valid = image_files::encodePng(distinctColours(40, 30));
    ASSERT_NO_THROW(testsupport::decodePng(valid));
    ASSERT_EQ(std::string(valid.begin() + 37, valid.begin() + 41), "IDAT");
    for (const MalformedCase& c : Cases) {
        Bytes png = valid;
        c.damage(png);
        EXPECT_THROW(testsupport::decodePng(png), std::runtime_error) << c.name;
    }
}

struct FailureCase {
    const char* name;
    // Builds the scene in the scratch directory and returns the path to write.
    fs::path (*scene)(const fs::path& scratch);
    const char* reason;
    // The scene takes write permission away, which only binds users other than root.
    bool needsPermissions;
    // Files may grow no larger than this many bytes during the write; 0 for no limit.
    rlim_t fileSizeLimit = 0;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

// Lowers the limit on the size of files that the process writes, for as long as it lives. A
// write past it then fails with EFBIG instead of raising SIGXFSZ, which is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

class PngFileFailure : public ScratchDirectory, public testing::WithParamInterface<FailureCase> {};

// A failed write says why and changes nothing on disk: no new file, no leftover temporary file
// (even one that was half written when the disk refused more), an existing file byte for byte
// as it was.
TEST_P(PngFileFailure, LeavesEverythingAsItWas) {
    const FailureCase& c = GetParam();
    const fs::path target = c.scene(scratch_);
    if (c.needsPermissions) {
        const fs::path probe = target.parent_path() / "probe";
        if (std::ofstream(probe).is_open()) {
            fs::remove(probe);
            GTEST_SKIP() << "this user may write into read-only directories (root?)";
        }
    }
    const auto before = tree();
    std::optional<FileSizeLimit> limit;
    if (c.fileSizeLimit != 0) {
        limit.emplace(c.fileSizeLimit);
    }
    const image_files::WriteResult result =
        image_files::writePngFile(distinctColours(5, 4), target);
    limit.reset();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(tree(), before);
}

void lock(const fs::path& directory) {
    fs::permissions(directory,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngFileFailure,
    testing::Values(
        FailureCase{"MissingDirectory",
                    [](const fs::path& scratch) { return scratch / "missing" / "picture.png"; },
                    "No such file or directory", false},
        FailureCase{"DirectoryAsTarget",
                    [](const fs::path& scratch) {
                        fs::create_directory(scratch / "picture.png");
                        writeFile(scratch / "picture.png" / "inside.txt", "kept");
                        return scratch / "picture.png";
                    },
                    "Is a directory", false},
        FailureCase{"TrailingSlash", [](const fs::path& scratch) { return scratch / "new" / ""; },
                    "Is a directory", false},
        FailureCase{"ReadOnlyDirectory",
                    [](const fs::path& scratch) {
                        fs::create_directory(scratch / "locked");
                        lock(scratch / "locked");
                        return scratch / "locked" / "picture.png";
                    },
                    "Permission denied", true},
        FailureCase{"ReadOnlyDirectoryWithExistingFile",
                    [](const fs::path& scratch) {
                        fs::create_directory(scratch / "locked");
                        writeFile(scratch / "locked" / "picture.png", "the old picture");
                        lock(scratch / "locked");
                        return scratch / "locked" / "picture.png";
                    },
                    "Permission denied", true},
        // The picture's file is some 100 bytes: the first write stops short at 50 and the
        // next one fails.
        FailureCase{"WriteCutShort",
                    [](const fs::path& scratch) {
                        writeFile(scratch / "picture.png", "the old picture");
                        return scratch / "picture.png";
                    },
                    "File too large", false, 50},
        FailureCase{"Pipe",
                    [](const fs::path& scratch) {
                        ::mkfifo((scratch / "picture.png").c_str(), 0644);
                        return scratch / "picture.png";
                    },
                    "Not a regular file", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SuccessCase {
    const char* name;
    // Builds the scene in the scratch directory, which is also the working directory, and
    // returns the path to write.
    fs::path (*scene)(const fs::path& scratch);
    // The permissions of a file that was replaced; a new file has those of any new file.
    std::optional<fs::perms> kept;

    friend void PrintTo(const SuccessCase& c, std::ostream* out) { *out << c.name; }
};

class PngFileSuccess : public ScratchDirectory, public testing::WithParamInterface<SuccessCase> {};

// The path ends up naming the complete new file, alone in its directory, with the permissions
// of the file it replaced or else of any file the process creates.
TEST_P(PngFileSuccess, LeavesTheNewFileAlone) {
    const fs::path reference = scratch_.parent_path() / (std::string(GetParam().name) + ".ref");
    writeFile(reference, "");
    fs::current_path(scratch_);
    const fs::path target = GetParam().scene(scratch_);
    const Image image = distinctColours(5, 4);

    const image_files::WriteResult result = image_files::writePngFile(image, target);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.reason, "");
    EXPECT_EQ(differenceBetween(testsupport::decodePng(readFile(scratch_ / "picture.png")), image),
              "");
    EXPECT_EQ(tree().size(), 1U) << "only the picture in the directory";
    EXPECT_EQ(fs::status(scratch_ / "picture.png").permissions(),
              GetParam().kept.value_or(fs::status(reference).permissions()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngFileSuccess,
    testing::Values(SuccessCase{"NewFile",
                                [](const fs::path& scratch) { return scratch / "picture.png"; },
                                std::nullopt},
                    SuccessCase{"ReplacesExistingFile",
                                [](const fs::path& scratch) {
                                    writeFile(scratch / "picture.png", std::string(100000, 'x'));
                                    fs::permissions(scratch / "picture.png", fs::perms::owner_read);
                                    return scratch / "picture.png";
                                },
                                fs::perms::owner_read},
                    SuccessCase{"BareNameInWorkingDirectory",
                                [](const fs::path&) { return fs::path("picture.png"); },
                                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
