#pragma once

#include "drawing/image.h"

namespace render {

// Every pixel as a factor x factor block, exactly: no smoothing, nothing between the blocks.
drawing::Image enlarged(const drawing::Image& image, int factor);

} // namespace render
