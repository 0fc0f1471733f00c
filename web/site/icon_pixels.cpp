// The web app's icons as raw pixels, for build_site.js, which writes them as PNG files: a
// WebAssembly module for Node.js, so that the web build draws its icons with the program's own
// renderer without the native build or libpng.
#include "icon/home_screen.h"
#include "icon/icon.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

std::vector<std::uint8_t> drawn;

} // namespace

extern "C" {

// The icon of size x size pixels as RGBA, row by row: the program's icon with its clear corners,
// or, where homeScreen is not 0, the opaque home screen icon on the background 0xRRGGBB. The
// pixels stay valid until the next call; a size that the icon refuses gives null.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mosfetIconRgba(int size, int homeScreen,
                                                         int background) {
    icon::Icon image;
    try {
        image = homeScreen != 0
                    ? icon::drawHomeScreenIcon(
                          size, drawing::Color{static_cast<std::uint8_t>(background >> 16),
                                               static_cast<std::uint8_t>(background >> 8),
                                               static_cast<std::uint8_t>(background)})
                    : icon::drawIcon(size);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    drawn.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    std::size_t at = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const drawing::Color colour = image.colours.at(x, y);
            drawn[at++] = colour.r;
            drawn[at++] = colour.g;
            drawn[at++] = colour.b;
            drawn[at++] = image.alphaAt(x, y);
        }
    }
    return drawn.data();
}

}
