// mosfet-icons OUTDIR: writes the program's icon at every installed size as OUTDIR/NxN.png. The
// build runs it, so the installed icons are the very pixels that the program draws.
#include "icon/icon.h"
#include "image_files/png_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mosfet-icons OUTDIR\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "mosfet-icons: cannot create " << directory.string() << ": " << error.message()
                  << '\n';
        return 1;
    }
    for (const int size : icon::InstalledSizes) {
        const std::filesystem::path file =
            directory / (std::to_string(size) + "x" + std::to_string(size) + ".png");
        const icon::Icon drawn = icon::drawIcon(size);
        const std::vector<std::uint8_t> png = image_files::encodePngWithAlpha(drawn.colours, drawn.alpha);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::cerr << "mosfet-icons: cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
