#pragma once

#include "drawing/image.h"
#include "language.h"

namespace pictures {

// The output-characteristics chart behind PaintBox3: drain current in mA over drain-source
// voltage in V, one curve per gate step from +2 V down to -3 V, the green boundary between the
// ohmic and the saturation region, and the two regions named: "odporová oblast" and "oblast
// saturace", or in English "ohmic region" and "saturation region". 507 x 300 pixels.
drawing::Image outputCharacteristics(Language language = Language::Czech);

} // namespace pictures
