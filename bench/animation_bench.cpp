// Writing the panel's animation as a GIF, as `mosfet-snapshot OUT.gif` does: the walk to the
// setting, every period's tick and frame, and the encoding. The goal is a tenth of a second or
// less for 10 s of animation, 5% of the time it shows; the file's size is reported beside it.
#include "snapshot/animation.h"

#include <benchmark/benchmark.h>

namespace {

// 6 V and 0 V: the channel pinched off and the shortest period among the settings that show
// the pinch-off (48 ms), so many frames. Argument: the zoom.
void BM_TenSecondsOfAnimation(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> gif = snapshot::animationGif({6, 0, 0}, 10, zoom);
        bytes = gif.size();
        benchmark::DoNotOptimize(gif.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TenSecondsOfAnimation)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The fastest drift there is: 8 V and +2 V at 40 ms, 250 frames in 10 s.
void BM_TenSecondsAtTheFastestDrift(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> gif = snapshot::animationGif({8, 1, 0}, 10, 1);
        bytes = gif.size();
        benchmark::DoNotOptimize(gif.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TenSecondsAtTheFastestDrift)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
