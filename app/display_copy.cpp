#include "display_copy.h"

#include "simulation/runtime_random.h"

namespace {

void walkTo(components::UpDown& selector, int position) {
    while (selector.Position() != position) {
        const int before = selector.Position();
        selector.press(before < position ? components::UpDownButton::btNext
                                         : components::UpDownButton::btPrev);
        if (selector.Position() == before) {
            return;
        }
    }
}

} // namespace

std::unique_ptr<TForm1> copyOfDisplay(const TForm1& live) {
    const simulation::RuntimeRandom generator = simulation::runtimeRandom();
    auto copy = std::make_unique<TForm1>(live.language());
    simulation::runtimeRandom() = generator;
    copy->Panel1->show();
    walkTo(*copy->UpDown1, live.UpDown1->Position());
    walkTo(*copy->UpDown2, live.UpDown2->Position());
    // The gate's handler sets the gate level only when the gate moved; at 0 V it is the live
    // window's, which its own setting gave.
    static_cast<simulation::ModelState&>(*copy) = live;
    copy->PaintBox1->Repaint();
    return copy;
}
