#pragma once

#include "app/display.h"

#include <cstdint>
#include <vector>

namespace snapshot {

// The panel moving as the window shows it from the setting on, as an animated GIF: the picture
// that the setting gives, then one frame per period of the timer for `seconds`, each enlarged
// `zoom` times. Frame k is the picture after k more periods; each lasts the timer's period.
// Where the timer does not run the display stands still, and the GIF is that one picture.
std::vector<std::uint8_t> animationGif(const app::Setting& setting, int seconds, int zoom);

} // namespace snapshot
