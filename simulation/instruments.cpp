#include "instruments.h"

#include "rounding.h"

#include <cstdlib>

namespace simulation {

namespace {

// The needle swings 40 columns for 228 chart rows of current, counted from row 265 (not the zero
// row 266; both give column 0 there), and dips to row 15 of the box at chart row 150, one row
// lower for every 15 chart rows away from it.
constexpr Point NeedlePivot{20, 48};
constexpr int NeedlePen = 2;
constexpr std::int32_t NeedleSwing = 40;
constexpr std::int32_t NeedleRestRow = 265;
constexpr std::int32_t NeedleScaleRows = 228;
constexpr std::int32_t NeedleTopChartRow = 150;
constexpr std::int32_t NeedleDipRows = 15;
constexpr std::int32_t NeedleTopRow = 15;

// The chart's axes: the bottom row of the voltage axis and the centre column of the current axis.
constexpr std::int32_t VoltageAxisBottomRow = 268;
constexpr std::int32_t CurrentAxisColumn = 55;
constexpr std::int32_t CrossHairOvershoot = 5;
constexpr int CrossHairPen = 1;

} // namespace

Point needleTip(std::int32_t chartRow) {
    // Both divisions turn an integer numerator into a real and round it at once: such a quotient
    // lies on a half exactly or at least 1/228 away from one, so the exact rational rounding gives
    // what the extended-precision division and rounding give.
    return {static_cast<std::int32_t>(
                roundHalfEven(NeedleSwing * (NeedleRestRow - chartRow), NeedleScaleRows)),
            static_cast<std::int32_t>(
                roundHalfEven(std::abs(NeedleTopChartRow - chartRow), NeedleDipRows)) +
                NeedleTopRow};
}

void paintNeedle(Canvas& canvas, const ModelState& state, int U, int P) {
    canvas.setPenColor(colors::Red);
    canvas.setPenWidth(NeedlePen);
    canvas.moveTo(NeedlePivot);
    canvas.lineTo(needleTip(state.OperatingPoints.at(P, U).Y));
}

void paintCrossHair(Canvas& canvas, const ModelState& state, int U, int P) {
    const Point point = state.OperatingPoints.at(P, U);
    canvas.setPenWidth(CrossHairPen);
    canvas.setPenColor(colors::Red);
    canvas.moveTo({point.X, VoltageAxisBottomRow});
    canvas.lineTo({point.X, point.Y - CrossHairOvershoot});
    canvas.moveTo({CurrentAxisColumn, point.Y});
    canvas.lineTo({point.X + CrossHairOvershoot, point.Y});
}

} // namespace simulation
