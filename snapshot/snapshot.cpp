#include "snapshot.h"

#include "app/unit1.h"
#include "selector_look.h"
#include "simulation/runtime_random.h"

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
    // A fresh start of the program: its words and the runtime's generator as at start.
    GateLevel = 0;
    ChannelOpen = 0;
    simulation::runtimeRandom() = simulation::RuntimeRandom{};
    TForm1 form;
    Form1 = &form;
    form.Panel1->show();
    walkTo(*form.UpDown1, setting.drain);
    walkTo(*form.UpDown2, setting.gateStep);
    // No clock is attached: each period is one tick, delivered while the timer runs.
    for (long tick = 0; tick < setting.ticks && form.Timer1->running(); ++tick) {
        form.Timer1->tick();
    }
    pictures::Image image = form.Panel1->frame();
    for (const components::UpDown* selector : {form.UpDown1, form.UpDown2}) {
        drawUpDown(image,
                   {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    Form1 = nullptr;
    return image;
}

} // namespace snapshot
