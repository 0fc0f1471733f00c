#include "selector_look.h"

#include <algorithm>

namespace snapshot {

namespace {

constexpr pictures::Rgb Face{240, 240, 240};
constexpr pictures::Rgb Edge{160, 160, 160};

enum class Pointing { Up, Down };

// A button: a light face in a one-pixel grey edge, with a black triangle in its middle whose
// base is as wide as the face allows, at most 7 pixels.
void drawArrowButton(pictures::Image& image, const render::Rect& button, Pointing pointing) {
    image.fillRect(button.x, button.y, button.right() - 1, button.bottom() - 1, Edge);
    image.fillRect(button.x + 1, button.y + 1, button.right() - 2, button.bottom() - 2, Face);
    const int base = std::min(7, (button.width - 4) | 1);
    const int rows = (base + 1) / 2;
    const int centreX = button.x + button.width / 2;
    const int top = button.y + (button.height - rows) / 2;
    for (int row = 0; row < rows; ++row) {
        const int halfWidth = pointing == Pointing::Up ? row : rows - 1 - row;
        image.fillRect(centreX - halfWidth, top + row, centreX + halfWidth, top + row,
                       pictures::Black);
    }
}

} // namespace

void drawUpDown(pictures::Image& image, const render::Rect& bounds) {
    const int upperHeight = bounds.height / 2;
    drawArrowButton(image, {bounds.x, bounds.y, bounds.width, upperHeight}, Pointing::Up);
    drawArrowButton(image,
                    {bounds.x, bounds.y + upperHeight, bounds.width, bounds.height - upperHeight},
                    Pointing::Down);
}

} // namespace snapshot
