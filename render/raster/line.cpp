#include "line.h"

#include <algorithm>
#include <cstdlib>

// Bresenham's walk from the start pixel, one step along either axis or both at a time, stopping
// as it reaches the end pixel.

namespace render::raster {

void drawLine(const Surface& surface, simulation::Point from, simulation::Point to, int width,
              drawing::Color color) {
    width = std::max(width, 1);
    const int reach = width / 2;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int x = from.X;
    int y = from.Y;
    while (x != to.X || y != to.Y) {
        const int left = x - reach;
        const int top = y - reach;
        for (int row = top; row < top + width; ++row) {
            surface.span(row, left, left + width, color);
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

} // namespace render::raster
