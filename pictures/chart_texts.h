#pragma once

#include "image.h"

namespace pictures::chart {

// The tick labels, the curve labels and the three axis titles, then the two region titles.
void drawTexts(Image& image);

} // namespace pictures::chart
