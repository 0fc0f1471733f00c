// Writes the backdrop pictures as PNG files into one directory, to look at them outside the
// program.
#include "image_files/png_file.h"
#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

namespace {

struct Export {
    std::string_view fileName;
    drawing::Image (*draw)();
};

// The lambdas settle the language, since a pointer to a function carries no default arguments;
// having no captures, they convert to the plain pointer in `draw`.
constexpr std::array Exports{
    Export{"cross_section.png", &pictures::crossSection},
    Export{"output_characteristics.png", [] { return pictures::outputCharacteristics(); }},
    Export{"output_characteristics_en.png",
           [] { return pictures::outputCharacteristics(pictures::Language::English); }},
};

} // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2, a failure while working with 1. An empty name is refused because,
    // joined with a file name, it would mean the current directory.
    if (argc != 2 || std::string_view(argv[1]).empty()) {
        std::cerr << "usage: export-pictures <output directory>\n";
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    std::error_code error;
    // A directory that already exists is no error, and the error code keeps a failure from
    // throwing.
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "export-pictures: cannot create " << directory.string() << ": "
                  << error.message() << '\n';
        return 1;
    }
    for (const Export& picture : Exports) {
        const std::filesystem::path file = directory / picture.fileName;
        const image_files::WriteResult written = image_files::writePngFile(picture.draw(), file);
        // The first failure ends the run; pictures written before it stay.
        if (!written.ok) {
            std::cerr << "export-pictures: cannot write " << file.string() << ": " << written.reason
                      << '\n';
            return 1;
        }
    }
    return 0;
}
