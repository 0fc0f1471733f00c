#pragma once

#include "pictures/image.h"

namespace render {

// Every pixel as a factor x factor block, exactly: no smoothing, nothing between the blocks.
pictures::Image enlarged(const pictures::Image& image, int factor);

} // namespace render
