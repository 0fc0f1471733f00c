// The renderer on its own, with no window and no toolkit: a timer tick and a whole frame drawn
// into the panel's pixels. qt_paint_bench.cpp measures the same paint through Qt's widgets.
#include "app/unit1.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A freshly started program whose panel has had its first paint, stepped to 3 V on the drain at
// gate 0 V: the timer runs and 7 to 16 electrons are visible along the pinched channel.
std::unique_ptr<TForm1> formAtThreeVolts() {
    auto form = std::make_unique<TForm1>();
    form->Panel1->show();
    for (int i = 0; i < 3; ++i) {
        form->UpDown1->press(components::UpDownButton::btNext);
    }
    return form;
}

// The drift of all 21 electrons and the redraw of the channel view's 83 x 28 rectangle: white,
// the cross-section beneath, then the channel view's paint.
void BM_RendererTick(benchmark::State& state) {
    const auto form = formAtThreeVolts();
    for (auto _ : state) {
        form->cas(form->Timer1);
    }
}
BENCHMARK(BM_RendererTick)->Unit(benchmark::kMicrosecond);

// Everything the panel shows, 745 x 345: white, both pictures, the three paint handlers and both
// labels.
void BM_RendererWholeFrame(benchmark::State& state) {
    const auto form = formAtThreeVolts();
    for (auto _ : state) {
        form->Panel1->redraw(form->Panel1->bounds());
    }
}
BENCHMARK(BM_RendererWholeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
