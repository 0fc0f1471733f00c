#include "electron_drift.h"

#include "channel_view.h"
#include "extended_real.h"

namespace simulation {

namespace {

constexpr std::int32_t ColumnsPerTick = 2;
constexpr std::int32_t DrainEndColumn = 82;
// Along the channel the rows shrink over 60 columns, not over the view's 83: with the channel
// pinched off every electron reaches row 0 at column 60 and leaves the channel's tip above it.
// The constant is a single-precision real in the rule, which holds 60 exactly.
constexpr std::int32_t ShrinkSpan = 60;

// driftRow with its two divisors made ready, once for all the electrons of a tick.
std::int32_t driftRow(int X, int B, int k, const ExtendedReal::Divisor& span,
                      const ExtendedReal::Divisor& depth) {
    const ExtendedReal entryRow = ExtendedReal::fromInt32(B);
    const ExtendedReal a = ExtendedReal::fromInt32(X * k) / span;
    const ExtendedReal b = a * entryRow;
    const ExtendedReal c = b / depth;
    return (entryRow - c).roundToInt32();
}

} // namespace

std::int32_t driftRow(int X, int B, int k, int s) {
    return driftRow(X, B, k, ExtendedReal::Divisor(ExtendedReal::fromInt32(ShrinkSpan)),
                    ExtendedReal::Divisor(ExtendedReal::fromInt32(s)));
}

void driftElectrons(ModelState& state, int U, int P, std::int32_t channelOpen) {
    const ElectronEdge edge = electronEdge(U, P, channelOpen);
    const ExtendedReal::Divisor span(ExtendedReal::fromInt32(ShrinkSpan));
    const ExtendedReal::Divisor depth(ExtendedReal::fromInt32(edge.s));
    for (int i = 0; i < ElectronCount; ++i) {
        Point& electron = state.Electrons[i];
        const std::int32_t entryRow = state.ElectronBaseY[i];
        electron.X += ColumnsPerTick;
        electron.Y = driftRow(electron.X, entryRow, edge.k, span, depth);
        if (electron.X > DrainEndColumn) {
            electron = {0, entryRow};
        }
    }
}

} // namespace simulation
