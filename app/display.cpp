/*
 * Drives a TForm1 without a clock: settings are reached by pressing the selectors' arrows, so the
 * form's own click handlers set the captions, the timer and the paint, and ticks are handed over
 * on request. A picture is the panel's frame with the selectors drawn on a copy of it. A saved
 * animation runs on a second Display built from the live one, where AnimationFrames listens for
 * changed rectangles and patches one kept picture instead of building each anew.
 */
#include "display.h"

#include "render/selector_look.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

// Presses one selector's arrow until it stands at `position`. Every press must bring it one step
// nearer; one that does not (at a limit) ends the walk, so that an unreachable position is an
// error, not a press repeated for ever.
void walkSelector(components::UpDown& selector, int position, const char* name) {
    while (selector.Position() != position) {
        const int before = selector.Position();
        const bool up = before < position;
        selector.press(up ? components::UpDownButton::btNext : components::UpDownButton::btPrev);
        // With the drain's top step at 8, a walk to 9 presses up to 8 and then once more; the
        // selector still reads 8, not 8 + 1, so this throws.
        if (selector.Position() != before + (up ? 1 : -1)) {
            throw Unreachable(std::string("the ") + name + " selector stops at " +
                              std::to_string(selector.Position()) + " and cannot reach " +
                              std::to_string(position));
        }
    }
}

} // namespace

Display::Display(pictures::Language language) : form_(std::make_unique<TForm1>(language)) {}

Display::Display(const Setting& setting) : Display(setting.language) {
    // Shown first, since ticks update ChannelOpen only on a shown panel; walked before the ticks,
    // since the arrows' click handlers switch the timer on or off.
    show();
    walkTo(setting.drain, setting.gateStep);
    passTicks(setting.ticks);
}

Display::~Display() = default;

void Display::show() {
    form_->Panel1->show();
}

void Display::walkTo(int drain, int gateStep) {
    // If the gate's walk throws, the drain's selector has already moved and stays there.
    walkSelector(*form_->UpDown1, drain, "drain");
    walkSelector(*form_->UpDown2, gateStep, "gate");
}

bool Display::moving() const {
    return form_->Timer1->running();
}

int Display::period() const {
    return form_->Timer1->interval();
}

// No clock needs to be attached: each period is one tick, delivered while the timer runs.
void Display::tick() {
    if (moving()) {
        form_->Timer1->tick();
    }
}

long Display::passTicks(long count) {
    return form_->passTicks(count);
}

const drawing::Image& Display::frame() const {
    return form_->Panel1->frame();
}

void Display::setOnChanged(std::function<void(const render::Rect&)> changed) {
    form_->Panel1->onChanged = std::move(changed);
}

drawing::Image Display::picture() const {
    drawing::Image image = frame();
    for (const components::UpDown* selector : {form_->UpDown1, form_->UpDown2}) {
        render::drawUpDown(
            image, {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    return image;
}

int Display::animationFrames(int seconds) const {
    // At a period of 200 ms, 5 seconds give 5000 / 200 = 25 frames. The inner max keeps a zero
    // period from dividing; the outer one gives at least one frame.
    return moving() ? std::max(1, seconds * 1000 / std::max(period(), 1)) : 1;
}

drawing::Image pictureAt(const Setting& setting) {
    return Display(setting).picture();
}

std::unique_ptr<Display> copyOf(const Display& live) {
    const TForm1& shown = live.form();
    auto copy = std::make_unique<Display>(shown.language());
    copy->show();
    copy->walkTo(shown.UpDown1->Position(), shown.UpDown2->Position());
    // Assigns only the ModelState part, so the selectors and the timer stay the copy's own. The
    // assignment paints nothing, hence the Repaint after it.
    static_cast<simulation::ModelState&>(copy->form()) = shown;
    copy->form().PaintBox1->Repaint();
    return copy;
}

// With periodsPerFrame 4 and a period of 200 ms, 5 seconds give 5000 / 800 = 6 frames of 800 ms
// each.
AnimationFrames::AnimationFrames(Display& display, int seconds, int periodsPerFrame)
    : display_(display),
      count_(display.moving()
                 ? std::max(1, seconds * 1000 / std::max(display.period() * periodsPerFrame, 1))
                 : 1),
      milliseconds_(display.moving() ? display.period() * periodsPerFrame : 0), picture_(0, 0) {
    display_.setOnChanged(
        [this](const render::Rect& area) { pending_ = render::united(pending_, area); });
}

AnimationFrames::~AnimationFrames() {
    // The callback captures this, so it must go before the object does; a handler set earlier is
    // not restored.
    display_.setOnChanged(nullptr);
}

const drawing::Image& AnimationFrames::next() {
    if (taken_++ == 0) {
        picture_ = display_.picture();
        changed_ = {0, 0, picture_.width(), picture_.height()};
        return picture_;
    }
    // Emptied before the tick, so that only this tick's rectangles gather in it.
    pending_ = {};
    display_.tick();
    changed_ = render::intersected(pending_, {0, 0, picture_.width(), picture_.height()});
    if (changed_.empty()) {
        return picture_;
    }
    const drawing::Image& frame = display_.frame();
    for (int y = changed_.y; y < changed_.bottom(); ++y) {
        std::copy_n(frame.row(y) + changed_.x, changed_.width, picture_.row(y) + changed_.x);
    }
    // A selector that the change reaches is drawn again whole over it, as picture() draws it.
    const TForm1& form = display_.form();
    for (const components::UpDown* selector : {form.UpDown1, form.UpDown2}) {
        const render::Rect bounds{selector->Left(), selector->Top(), selector->Width(),
                                  selector->Height()};
        // The frame holds no selectors, so the row copy may have wiped part of one. changed_ grows
        // to the selector's full bounds because all of it is redrawn.
        if (render::intersects(changed_, bounds)) {
            render::drawUpDown(picture_, bounds);
            changed_ = render::united(changed_, bounds);
        }
    }
    return picture_;
}

void animateFrom(const Display& live, int seconds, bool slow,
                 const std::function<void(const drawing::Image& frame, int milliseconds)>& add) {
    // Declared before frames and so destroyed after it: the destructor of frames still calls the
    // display.
    const std::unique_ptr<Display> copy = copyOf(live);
    AnimationFrames frames(*copy, seconds, slow ? components::Timer::SlowFactor : 1);
    while (!frames.done()) {
        const drawing::Image& frame = frames.next();
        add(frame, frames.milliseconds());
    }
}

} // namespace app
