#pragma once

#include "drawing/image.h"
#include "pictures/language.h"
#include "render/rect.h"
#include "unit1.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace app {

// A setting of the display as a user reaches it: the drain-source voltage set with its arrows,
// then the gate-source voltage, then `ticks` periods of the animation timer at that setting (only
// while the timer runs there).
struct Setting {
    int drain = 0;    // the drain step, simulation::DrainStepMin..DrainStepMax
    int gateStep = 0; // the gate step, simulation::GateStepMin..GateStepMax
    long ticks = 0;
    pictures::Language language = pictures::Language::Czech;
};

// A setting whose position a selector cannot reach by its arrows (a drain step of 9, say).
class Unreachable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's window as every edition drives it: started at a language, walked to a setting
// by the arrows, given ticks, and read as a frame with the rectangles that changed. The window
// holds all of its own state, so several displays run side by side, each as if it were alone.
class Display {
public:
    // The program started afresh: the window created, not yet shown.
    explicit Display(pictures::Language language = pictures::Language::Czech);
    // Started afresh, shown, walked to the setting and its ticks given. Throws Unreachable,
    // naming the selector and where it stopped, for a position out of its range.
    explicit Display(const Setting& setting);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    TForm1& form() { return *form_; }
    const TForm1& form() const { return *form_; }

    // The window's first paint; before it the panel draws nothing.
    void show();

    // Presses the arrows one at a time, as a user would, the drain's first, until the selectors
    // stand at `drain` and `gateStep`. Throws Unreachable where a press does not bring a
    // selector one step nearer.
    void walkTo(int drain, int gateStep);

    // Whether the timer runs, and its period in milliseconds.
    bool moving() const;
    int period() const;
    // One period of the timer passes (nothing happens where it does not run).
    void tick();
    // `count` periods pass and only the last is drawn (TForm1::passTicks): the frame, the
    // electrons and the changed rectangle reported are those of the last of `count` ticks one by
    // one, at a fraction of the cost. Gives how many passed: `count`, or 0 where the timer does
    // not run or is paused.
    long passTicks(long count);

    // The panel's frame, without the selectors, which are windows of their own.
    const drawing::Image& frame() const;
    // Called with each rectangle of the frame that a press, a tick or a language changed.
    void setOnChanged(std::function<void(const render::Rect&)> changed);

    // The panel with its selectors, released, as the window shows it now.
    drawing::Image picture() const;

    // How many frames an animation of `seconds` from here has: one per whole period of the
    // timer that fits, and one picture where the timer stands.
    int animationFrames(int seconds) const;

private:
    std::unique_ptr<TForm1> form_;
};

// A second display that shows what `live` shows now and goes on from there tick by tick as
// `live` would: started afresh in its language, walked to its setting by the arrows and given its
// electrons. The live display and its timer are left as they are.
std::unique_ptr<Display> copyOf(const Display& live);

// The picture at a setting, from a fresh start.
drawing::Image pictureAt(const Setting& setting);

// The frames of the display moving from where it stands for `seconds`: the picture now, then
// the picture one period later for each next one, each shown for the timer's period (0 where the
// timer stands and the animation is that one picture).
class AnimationFrames {
public:
    // The display's changed rectangles come to these frames from now on. In slow motion each
    // frame lasts `periodsPerFrame` periods, four, and as many fewer frames fill the time; the
    // display still moves one period from frame to frame.
    AnimationFrames(Display& display, int seconds, int periodsPerFrame = 1);
    ~AnimationFrames();
    AnimationFrames(const AnimationFrames&) = delete;
    AnimationFrames& operator=(const AnimationFrames&) = delete;

    int count() const { return count_; }
    int milliseconds() const { return milliseconds_; }
    bool done() const { return taken_ == count_; }
    // The next frame's picture, valid until the next call; the display moves on one period for
    // every frame after the first. Each later picture is the one before with only the
    // rectangles that the period changed brought up to date.
    const drawing::Image& next();
    // Where the latest picture may differ from the one before: the whole picture for the first,
    // then what the period changed (the selectors drawn again where it touched them).
    const render::Rect& changed() const { return changed_; }

private:
    Display& display_;
    int count_;
    int milliseconds_;
    int taken_ = 0;
    drawing::Image picture_;
    render::Rect changed_;
    render::Rect pending_;
};

// How long a saved animation of the live display runs, as mosfet-snapshot's animations do by
// default.
inline constexpr int LiveAnimationSeconds = 5;

// The display going on from what it shows now, electrons and all, for `seconds`: the picture on
// the screen, then one frame per tick, each to `add` with how long it lasts, the timer's period,
// four periods in slow motion; where no timer runs, the one picture. It runs on a copy: the live
// display does not move meanwhile.
void animateFrom(const Display& live, int seconds, bool slow,
                 const std::function<void(const drawing::Image& frame, int milliseconds)>& add);

} // namespace app
