#include "snapshot.h"

#include "app/fresh_start.h"
#include "app/panel_picture.h"

#include <algorithm>
#include <string>

namespace snapshot {

namespace {

// Presses one selector's arrow until it stands at `position`, one press at a time, as a user
// would: each step runs the click handler. Every press must bring it one step nearer; one that
// does not (at a limit) ends the walk, so that an unreachable position is an error, not a
// press repeated for ever.
void walkTo(components::UpDown& selector, int position, const char* name) {
    while (selector.Position() != position) {
        const int before = selector.Position();
        const bool up = before < position;
        selector.press(up ? components::UpDownButton::btNext : components::UpDownButton::btPrev);
        if (selector.Position() != before + (up ? 1 : -1)) {
            throw Unreachable(std::string("the ") + name + " selector stops at " +
                              std::to_string(selector.Position()) + " and cannot reach " +
                              std::to_string(position));
        }
    }
}

} // namespace

PanelAtSetting::PanelAtSetting(const Setting& setting) : form_(createFreshForm1(setting.language)) {
    try {
        form_->Panel1->show();
        walkTo(*form_->UpDown1, setting.drain, "drain");
        walkTo(*form_->UpDown2, setting.gateStep, "gate");
    } catch (...) {
        Form1 = nullptr;
        throw;
    }
    for (long tick = 0; tick < setting.ticks && moving(); ++tick) {
        this->tick();
    }
}

// Form1 points at the window only while it lives.
PanelAtSetting::~PanelAtSetting() {
    Form1 = nullptr;
}

pictures::Image PanelAtSetting::picture() const {
    return panelPicture(*form_);
}

bool PanelAtSetting::moving() const {
    return form_->Timer1->running();
}

int PanelAtSetting::period() const {
    return form_->Timer1->interval();
}

int PanelAtSetting::animationFrames(int seconds) const {
    return moving() ? std::max(1, seconds * 1000 / std::max(period(), 1)) : 1;
}

// No clock is attached: each period is one tick, delivered while the timer runs.
void PanelAtSetting::tick() {
    if (moving()) {
        form_->Timer1->tick();
    }
}

pictures::Image takeSnapshot(const Setting& setting) {
    return PanelAtSetting(setting).picture();
}

} // namespace snapshot
