#pragma once

#include "drawing/image.h"

#include <QImage>

namespace toolkit {

// A picture as Qt sees it, without a copy: its rows are 8-bit red, green and blue, Qt's RGB888.
// The QImage reads the picture's own memory and must not outlive it.
QImage imageView(const drawing::Image& picture);

} // namespace toolkit
