#pragma once

#include "pictures/image.h"
#include "pictures/language.h"

#include <stdexcept>

namespace snapshot {

// What the window's panel shows, with its selectors, after the user started the program, set the
// drain-source voltage and then the gate-source voltage with the arrows, and `ticks` periods of
// the animation timer passed at that setting (only while the timer runs there).
struct Setting {
    int drain = 0;    // the drain step, 0..8
    int gateStep = 0; // the gate step, -4..1
    long ticks = 0;
    pictures::Language language = pictures::Language::Czech;
};

// A setting whose position a selector cannot reach by its arrows (a drain step of 9, say).
class Unreachable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws Unreachable, naming the selector and where it stopped, for a position out of its range.
pictures::Image takeSnapshot(const Setting& setting);

} // namespace snapshot
