#include "image_view.h"

namespace toolkit {

static_assert(sizeof(pictures::Rgb) == 3);

QImage imageView(const pictures::Image& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.row(0)), picture.width(), picture.height(),
                  picture.width() * 3, QImage::Format_RGB888);
}

} // namespace toolkit
