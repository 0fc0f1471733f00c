#include "zoom.h"

namespace render {

pictures::Image enlarged(const pictures::Image& image, int factor) {
    pictures::Image result(image.width() * factor, image.height() * factor);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            result.fillRect(x * factor, y * factor, x * factor + factor - 1,
                            y * factor + factor - 1, image.at(x, y));
        }
    }
    return result;
}

} // namespace render
