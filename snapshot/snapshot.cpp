#include "snapshot.h"

#include "app/fresh_start.h"
#include "render/selector_look.h"

#include <memory>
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

pictures::Image takeSnapshot(const Setting& setting) {
    const std::unique_ptr<TForm1> started = createFreshForm1(setting.language);
    // Form1 points at the window only while it lives, whichever way this ends.
    struct ClearForm1 {
        ~ClearForm1() { Form1 = nullptr; }
    } const clearForm1;
    TForm1& form = *started;
    form.Panel1->show();
    walkTo(*form.UpDown1, setting.drain, "drain");
    walkTo(*form.UpDown2, setting.gateStep, "gate");
    // No clock is attached: each period is one tick, delivered while the timer runs.
    for (long tick = 0; tick < setting.ticks && form.Timer1->running(); ++tick) {
        form.Timer1->tick();
    }
    pictures::Image image = form.Panel1->frame();
    for (const components::UpDown* selector : {form.UpDown1, form.UpDown2}) {
        render::drawUpDown(image,
                   {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    return image;
}

} // namespace snapshot
