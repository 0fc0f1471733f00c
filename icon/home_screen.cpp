#include "home_screen.h"

#include <stdexcept>
#include <string>

namespace icon {

int homeScreenDrawingSize(int size) {
    // The square's corners lie on the circle where side * sqrt(2) = 0.8 * size, that is where
    // 50 * side^2 = 16 * size^2; the side keeps the parity of the size, so that the margins on
    // both sides are equal.
    int side = size % 2;
    for (int next = side + 2; next <= size && 50L * next * next <= 16L * size * size; next += 2) {
        side = next;
    }
    return side;
}

Icon drawHomeScreenIcon(int size, drawing::Color background) {
    if (size > MaxSize) {
        throw std::invalid_argument("home screen icon size " + std::to_string(size) +
                                    " is larger than " + std::to_string(MaxSize));
    }
    const int side = homeScreenDrawingSize(size);
    if (side < MinSize) {
        throw std::invalid_argument("home screen icon size " + std::to_string(size) +
                                    " leaves the drawing less than " + std::to_string(MinSize) +
                                    " px");
    }
    const Icon drawing = drawIcon(side);
    Icon square{drawing::Image(size, size, background),
                std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size, Opaque)};
    const int margin = (size - side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (drawing.alphaAt(x, y) == Opaque) {
                square.colours.set(margin + x, margin + y, drawing.colours.at(x, y));
            }
        }
    }
    return square;
}

} // namespace icon
