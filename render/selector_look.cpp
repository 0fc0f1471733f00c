/*
 * Draws the two stacked arrow buttons of a selector with filled rectangles alone. The bounds
 * functions split the selector, and drawUpDown passes each half to drawArrowButton, which paints
 * edge, face and triangle in that order, each over the last.
 */
#include "selector_look.h"

#include <algorithm>

namespace render {

namespace {

struct ButtonColours {
    drawing::Color face;
    drawing::Color edge;
};

constexpr ButtonColours Released{drawing::grey(240), drawing::grey(160)};
constexpr ButtonColours Pressed{drawing::grey(204), drawing::grey(120)};

} // namespace

Rect upperArrowBounds(const Rect& selector) {
    return {selector.x, selector.y, selector.width, selector.height / 2};
}

Rect lowerArrowBounds(const Rect& selector) {
    // The lower half takes the odd row: height 15 gives 7 above and 8 below, without gap or
    // overlap.
    const int upperHeight = selector.height / 2;
    return {selector.x, selector.y + upperHeight, selector.width, selector.height - upperHeight};
}

void drawArrowButton(drawing::Image& image, const Rect& button, ArrowPointing pointing,
                     bool pressed) {
    const ButtonColours& colours = pressed ? Pressed : Released;
    // fillRect includes its far corner, hence the - 1.
    image.fillRect(button.x, button.y, button.right() - 1, button.bottom() - 1, colours.edge);
    image.fillRect(button.x + 1, button.y + 1, button.right() - 2, button.bottom() - 2,
                   colours.face);
    // The | 1 keeps the base odd, so the tip is one pixel: width 8 gives base 5 and rows of 1, 3
    // and 5. Below width 4 no row is drawn.
    const int base = std::min(7, (button.width - 4) | 1);
    const int rows = (base + 1) / 2;
    const int shift = pressed ? 1 : 0;
    const int centreX = button.x + button.width / 2 + shift;
    const int top = button.y + (button.height - rows) / 2 + shift;
    for (int row = 0; row < rows; ++row) {
        const int halfWidth = pointing == ArrowPointing::Up ? row : rows - 1 - row;
        image.fillRect(centreX - halfWidth, top + row, centreX + halfWidth, top + row,
                       drawing::Black);
    }
}

void drawUpDown(drawing::Image& image, const Rect& bounds) {
    drawArrowButton(image, upperArrowBounds(bounds), ArrowPointing::Up, false);
    drawArrowButton(image, lowerArrowBounds(bounds), ArrowPointing::Down, false);
}

} // namespace render
