#include "raster.h"

#include <algorithm>
#include <cstdlib>

namespace pictures {

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

// numerator / denominator rounded to the nearest integer, halves away from zero; denominator > 0.
int roundedQuotient(int numerator, int denominator) {
    return (2 * numerator + sign(numerator) * denominator) / (2 * denominator);
}

} // namespace

void drawLine(drawing::Image& image, Pixel from, Pixel to, drawing::Color colour) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) {
        image.set(from.x, from.y, colour);
        return;
    }
    for (int i = 0; i <= steps; ++i) {
        image.set(from.x + roundedQuotient(i * dx, steps), from.y + roundedQuotient(i * dy, steps),
                  colour);
    }
}

void drawStaircase(drawing::Image& image, Pixel from, Pixel to, drawing::Color colour) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int stepX = sign(to.x - from.x);
    const int stepY = sign(to.y - from.y);
    Pixel at = from;
    image.set(at.x, at.y, colour);
    // Step across whichever pixel border the exact line meets first: the k-th vertical border
    // lies at (k + 1/2) / dx of the way, the k-th horizontal one at (k + 1/2) / dy.
    for (int doneX = 0, doneY = 0; doneX < dx || doneY < dy;) {
        const bool acrossX =
            doneY == dy || (doneX < dx && (2 * doneX + 1) * dy < (2 * doneY + 1) * dx);
        if (acrossX) {
            at.x += stepX;
            ++doneX;
        } else {
            at.y += stepY;
            ++doneY;
        }
        image.set(at.x, at.y, colour);
    }
}

} // namespace pictures
