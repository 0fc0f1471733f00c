#pragma once

#include "image.h"

namespace pictures {

// The output-characteristics chart behind PaintBox3: drain current in mA over drain-source
// voltage in V, one curve per gate step from +2 V down to -3 V, the green boundary between the
// ohmic and the saturation region, and the two regions named. 507 x 300 pixels.
Image outputCharacteristics();

} // namespace pictures
