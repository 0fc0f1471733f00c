/*
 * Enlarges a whole image by a whole factor: enlargeArea walks the rows while widenPixels repeats
 * each colour unchanged.
 */
#include "zoom.h"

namespace render {

drawing::Image enlarged(const drawing::Image& image, int factor) {
    if (factor == 1) {
        return image;
    }
    drawing::Image result(image.width() * factor, image.height() * factor);
    // The stride is the result's width, so output rows follow without gaps.
    enlargeArea(image, {0, 0, image.width(), image.height()}, factor, result.row(0),
                static_cast<std::size_t>(result.width()),
                [factor](const drawing::Color* in, int count, drawing::Color* out) {
                    widenPixels(in, count, factor, out, [](drawing::Color c) { return c; });
                });
    return result;
}

} // namespace render
