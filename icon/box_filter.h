#pragma once

#include "drawing/image.h"

namespace icon {

// The picture made factor times smaller on both axes, each pixel the mean of its factor x factor
// block, rounded to the nearest level. The picture's sides must be multiples of factor.
drawing::Image boxFiltered(const drawing::Image& image, int factor);

} // namespace icon
