#pragma once

#include "drawing/image.h"
#include "language.h"

namespace pictures::chart {

// The tick labels, the curve labels and the three axis titles, then the two region titles in the
// given language.
void drawTexts(drawing::Image& image, Language language);

} // namespace pictures::chart
