#pragma once

#include "pictures/image.h"
#include "render/rect.h"

namespace snapshot {

// An upright up/down selector as plain buttons: the upper arrow over the upper half, the lower
// arrow over the rest, as the desktop lays out its two arrow buttons.
void drawUpDown(pictures::Image& image, const render::Rect& bounds);

} // namespace snapshot
