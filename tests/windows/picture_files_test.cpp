// The pictures' files through the system's own codec, under Wine.
#include "windows/picture_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using drawing::Image;

// The PNG header's colour type: 3 a palette image, 2 24-bit colour.
int colourType(const std::vector<std::uint8_t>& png) {
    return png.size() > 25 ? png[25] : -1;
}

// A few colours go as a palette image, many as 24-bit colour; either reads back exactly.
TEST(WindowsPictureFiles, PngThroughTheImagingComponent) {
    Image few(7, 3, drawing::White);
    few.set(1, 1, drawing::Black);
    few.fillRect(3, 0, 2, 3, {192, 220, 192});
    Image many(40, 20);
    for (int y = 0; y < many.height(); ++y) {
        for (int x = 0; x < many.width(); ++x) {
            many.set(x, y,
                     {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 12),
                      static_cast<std::uint8_t>(x + y)});
        }
    }
    const std::vector<std::uint8_t> palette = windows::encodePng(few);
    EXPECT_EQ(colourType(palette), 3);
    EXPECT_EQ(windows::decodePng(palette), few);
    const std::vector<std::uint8_t> colour = windows::encodePng(many);
    EXPECT_EQ(colourType(colour), 2);
    EXPECT_EQ(windows::decodePng(colour), many);
}

std::vector<char> contents(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file is replaced whole; a folder, or a read-only file, is refused and left as it was, with
// no temporary file left beside it.
TEST(WindowsPictureFiles, FilesReplacedWholeOrNotAtAll) {
    wchar_t base[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, base), 0U);
    const std::wstring folder = std::wstring(base) + L"mosfet-files-test";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring file = folder + L"\\picture.png";
    const std::vector<std::uint8_t> first{1, 2, 3};
    const std::vector<std::uint8_t> second{4, 5};
    EXPECT_EQ(windows::replaceFile(file, first), L"");
    EXPECT_EQ(windows::replaceFile(file, second), L"");
    EXPECT_EQ(contents(file), (std::vector<char>{4, 5}));
    EXPECT_NE(windows::replaceFile(folder, first), L"");
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_NE(windows::replaceFile(file, first), L"");
    EXPECT_EQ(contents(file), (std::vector<char>{4, 5}));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    int files = 0;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            files += found.cFileName[0] != L'.' ? 1 : 0;
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    EXPECT_EQ(files, 1);
    DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());
}

} // namespace
