#pragma once

#include "pictures/language.h"

#include <string>

// What the display shows at a setting, in numbers and words, for the shells that say it: the
// readings line under the desktop's panel, the page's strip and its text for screen readers.
namespace readings {

// Where the operating point lies on the chart.
enum class Region { NoCurrent, Ohmic, Saturation };

// What the channel view shows between source and drain.
enum class Channel { OpenToTheDrain, PinchedOffAtTheDrain, Closed };

struct Readings {
    // The drain current in hundredths of a mA, read off the chart's scale at the cross-hair.
    int currentHundredths = 0;
    Region region = Region::NoCurrent;
    Channel channel = Channel::Closed;
    // "2.09 mA", "2,09 mA" in Czech.
    std::string current;
    // One short line: the current, the region, the channel.
    std::string line;
    // A sentence for screen readers: the two voltages (a negative one with the minus sign), the
    // current, the region and the channel.
    std::string sentence;
};

// The readings line under a desktop's panel, in panel pixels: its height, its letters' height and
// its left margin. They grow with the zoom, as the panel does.
inline constexpr int LineRows = 20;
inline constexpr int LineLetterPixels = 13;
inline constexpr int LineMargin = 9;

// U the drain step (0..8), P the gate step (-4..1).
Readings readingsAt(int U, int P, pictures::Language language);

// Why "step" does nothing at a setting where no timer runs: the electrons stand still there.
std::string stepRefusal(int U, int P, pictures::Language language);

} // namespace readings
