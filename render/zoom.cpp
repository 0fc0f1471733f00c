#include "zoom.h"

#include <algorithm>

namespace render {

drawing::Image enlarged(const drawing::Image& image, int factor) {
    if (factor == 1) {
        return image;
    }
    const int width = image.width() * factor;
    drawing::Image result(width, image.height() * factor);
    for (int y = 0; y < image.height(); ++y) {
        // One row of blocks, then its copies below it.
        drawing::Color* first = result.row(y * factor);
        const drawing::Color* source = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            std::fill_n(first + x * factor, factor, source[x]);
        }
        for (int copy = 1; copy < factor; ++copy) {
            std::copy_n(first, width, result.row(y * factor + copy));
        }
    }
    return result;
}

} // namespace render
