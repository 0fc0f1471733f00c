#pragma once

#include "drawing/image.h"
#include "icon/icon.h"

namespace icon {

// A home screen cuts an app's icon to its own shape (a circle, a rounded square, a squircle) and
// shows no clear pixel as clear: Android's "maskable" icons and Apple's touch icons are opaque
// squares, of which only the middle circle of 80 % of the width is sure to be seen.

// The side of the drawing on a home screen icon of `size` pixels: the largest whose whole square
// lies inside that middle circle, with a margin of the same width on every side.
int homeScreenDrawingSize(int size);

// The program's icon drawn at homeScreenDrawingSize(size) in the middle of an opaque square of
// `size` pixels in the background colour. Throws std::invalid_argument where the drawing would
// be smaller than MinSize, or the square larger than MaxSize.
Icon drawHomeScreenIcon(int size, drawing::Color background);

} // namespace icon
