#pragma once

#include "pictures/image.h"

#include <QImage>

// The two backdrop pictures as the window's bitmaps.
QImage toBitmap(const pictures::Image& image);
