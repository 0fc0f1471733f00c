#pragma once

#include "drawing/image.h"
#include "pictures/language.h"

#include <memory>
#include <stdexcept>

class TForm1;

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

// The program started without a window and brought to a setting; from there its timer can go on
// period by period. One at a time: the program's window is one object.
class PanelAtSetting {
public:
    // Throws Unreachable, naming the selector and where it stopped, for a position out of its
    // range.
    explicit PanelAtSetting(const Setting& setting);
    ~PanelAtSetting();
    PanelAtSetting(const PanelAtSetting&) = delete;
    PanelAtSetting& operator=(const PanelAtSetting&) = delete;

    // The panel with its selectors as the window shows it now.
    drawing::Image picture() const;

    // Whether the timer runs, and its period in milliseconds.
    bool moving() const;
    int period() const;

    // How many frames an animation of `seconds` from here has: one per whole period of the
    // timer that fits, and one picture where the timer stands.
    int animationFrames(int seconds) const;

    // One period of the timer passes (nothing happens where it does not run).
    void tick();

private:
    std::unique_ptr<TForm1> form_;
};

drawing::Image takeSnapshot(const Setting& setting);

} // namespace snapshot
