#include "snapshot.h"

#include "app/fresh_start.h"
#include "render/selector_look.h"

#include <memory>

namespace snapshot {

namespace {

// Presses one selector's arrow until it stands at `position`, one press at a time, as a user
// would: each step runs the click handler.
void walkTo(components::UpDown& selector, int position) {
    while (selector.Position() < position) {
        selector.press(components::UpDownButton::btNext);
    }
    while (selector.Position() > position) {
        selector.press(components::UpDownButton::btPrev);
    }
}

} // namespace

pictures::Image takeSnapshot(const Setting& setting) {
    const std::unique_ptr<TForm1> started = createFreshForm1();
    TForm1& form = *started;
    form.Panel1->show();
    walkTo(*form.UpDown1, setting.drain);
    walkTo(*form.UpDown2, setting.gateStep);
    // No clock is attached: each period is one tick, delivered while the timer runs.
    for (long tick = 0; tick < setting.ticks && form.Timer1->running(); ++tick) {
        form.Timer1->tick();
    }
    pictures::Image image = form.Panel1->frame();
    for (const components::UpDown* selector : {form.UpDown1, form.UpDown2}) {
        render::drawUpDown(image,
                   {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    Form1 = nullptr;
    return image;
}

} // namespace snapshot
