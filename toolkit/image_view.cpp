/*
 * Lends a picture's three-byte pixels to Qt, with rows taken as packed, width * 3 bytes apart.
 */
#include "image_view.h"

namespace toolkit {

static_assert(sizeof(drawing::Color) == 3);

QImage imageView(const drawing::Image& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.row(0)), picture.width(),
                  picture.height(), picture.width() * 3, QImage::Format_RGB888);
}

} // namespace toolkit
