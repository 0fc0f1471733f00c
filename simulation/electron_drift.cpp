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

} // namespace

std::int32_t driftRow(int X, int B, int k, int s) {
    const ExtendedReal entryRow = ExtendedReal::fromInt32(B);
    const ExtendedReal a = ExtendedReal::fromInt32(X * k) / ExtendedReal::fromInt32(ShrinkSpan);
    const ExtendedReal b = a * entryRow;
    const ExtendedReal c = b / ExtendedReal::fromInt32(s);
    return (entryRow - c).roundToInt32();
}

void driftElectrons(ModelState& state, int U, int P, std::int32_t channelOpen) {
    const ElectronEdge edge = electronEdge(U, P, channelOpen);
    for (int i = 0; i < ElectronCount; ++i) {
        Point& electron = state.Electrons[i];
        const std::int32_t entryRow = state.ElectronBaseY[i];
        electron.X += ColumnsPerTick;
        electron.Y = driftRow(electron.X, entryRow, edge.k, edge.s);
        if (electron.X > DrainEndColumn) {
            electron = {0, entryRow};
        }
    }
}

} // namespace simulation
