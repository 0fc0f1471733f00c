/*
 * Shrinks a picture by a whole factor, summing red, green and blue separately over each block of
 * source pixels and dividing by the block's area.
 */
#include "box_filter.h"

#include <cstdint>

namespace icon {

drawing::Image boxFiltered(const drawing::Image& image, int factor) {
    drawing::Image result(image.width() / factor, image.height() / factor);
    const int area = factor * factor;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const drawing::Color c = image.at(x * factor + dx, y * factor + dy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            }
            const auto mean = [area](int sum) {
                // Half the area makes the division round: with factor 4, a sum of 40 (mean 2.5)
                // gives (40 + 8) / 16 = 3.
                return static_cast<std::uint8_t>((sum + area / 2) / area);
            };
            result.set(x, y, {mean(r), mean(g), mean(b)});
        }
    }
    return result;
}

} // namespace icon
