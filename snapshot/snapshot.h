#pragma once

#include "pictures/image.h"

namespace snapshot {

// What the window's panel shows, with its selectors, after the user started the program, set the
// drain-source voltage and then the gate-source voltage with the arrows, and `ticks` periods of
// the animation timer passed at that setting (only while the timer runs there).
struct Setting {
    int drain = 0;    // the drain step, 0..8
    int gateStep = 0; // the gate step, -4..1
    long ticks = 0;
};

pictures::Image takeSnapshot(const Setting& setting);

} // namespace snapshot
