// The renderer on its own, with no window and no toolkit: a timer tick and a whole frame drawn
// into the panel's pixels. qt_paint_bench.cpp measures the same paint through Qt's widgets.
#include "app/unit1.h"
#include "render/fit.h"
#include "render/scaler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// The program's start as the page's first frame needs it: the window created in English, with
// both pictures drawn, and the panel's first paint. The web edition's start does this and then
// hands the frame to the canvas; bench/web/page_bench.js compares the two.
void BM_RendererStart(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>(pictures::Language::English);
        form->Panel1->show();
        benchmark::DoNotOptimize(form->Panel1->frame().pixels().data());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    Form1 = nullptr;
}
BENCHMARK(BM_RendererStart)->Unit(benchmark::kMicrosecond);

// Everything the panel shows, 745 x 345: white, both pictures, the three paint handlers and both
// labels.
void BM_RendererWholeFrame(benchmark::State& state) {
    const auto form = formAtThreeVolts();
    for (auto _ : state) {
        form->Panel1->redraw(form->Panel1->bounds());
    }
}
BENCHMARK(BM_RendererWholeFrame)->Unit(benchmark::kMicrosecond);

// A tick on a 3840 x 2160 screen: the drift, the channel view's redraw and its rectangle scaled
// into the screen's 32-bit pixels, as the window shows them. Argument 0 is the whole zoom 5 that
// the rule keeps there (today's blocks), 1 the largest fill, 3840 / 745.
void BM_RendererTickOn4K(benchmark::State& state) {
    const auto form = formAtThreeVolts();
    const render::Fit fit =
        render::fitPanel(form->Panel1->width(), form->Panel1->height(), 3840, 2160,
                         state.range(0) == 0 ? render::FitMode::Rule : render::FitMode::Fill);
    const render::Scaler scaler(form->Panel1->width(), form->Panel1->height(), fit.scale);
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(fit.width) *
                                      static_cast<std::size_t>(fit.height));
    const render::WordPixels target{screen.data(), fit.width, {0, 0, fit.width, fit.height}, {}};
    const render::Panel& panel = *form->Panel1;
    form->Panel1->onChanged = [&](const render::Rect& area) {
        scaler.update(panel.frame(), area, target);
    };
    for (auto _ : state) {
        form->cas(form->Timer1);
    }
    benchmark::DoNotOptimize(screen.data());
    state.SetLabel(std::to_string(fit.scale.numerator) + "/" +
                   std::to_string(fit.scale.denominator));
    form->Panel1->onChanged = nullptr;
    Form1 = nullptr;
}
BENCHMARK(BM_RendererTickOn4K)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
