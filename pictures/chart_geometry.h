#pragma once

#include "drawing/image.h"
#include "raster.h"

// The output-characteristics chart: its size, scale, axes and ticks. The operating-point table
// and the cross-hair stand in register with these numbers: column 56 + 40 x U for U volts, row
// 266 for zero current, and the cross-hair's fixed row 268 and column 55 on the axis bars.
namespace pictures::chart {

inline constexpr int PictureWidth = 507;
inline constexpr int PictureHeight = 300;

inline constexpr drawing::Color Green{0, 128, 0};

// Inclusive on both axes.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Scale: the ticks follow it exactly.
inline constexpr int ZeroVoltColumn = 56;
inline constexpr int ColumnsPerVolt = 40;
inline constexpr int ZeroMilliampRow = 267;
inline constexpr int RowsPerMilliamp = 75;
inline constexpr int HighestVolt = 8;
inline constexpr int HighestMilliamp = 3;

constexpr int voltColumn(int volts) {
    return ZeroVoltColumn + ColumnsPerVolt * volts;
}
constexpr int milliampRow(int milliamps) {
    return ZeroMilliampRow - RowsPerMilliamp * milliamps;
}
// Half a milliamp is 37.5 rows; the tick takes the lower of the two rows it falls between.
constexpr int halfMilliampRow(int halves) {
    return ZeroMilliampRow - RowsPerMilliamp * halves / 2;
}

inline constexpr Box CurrentAxisBar{54, 8, 56, 272};
inline constexpr Pixel CurrentAxisPoint{55, 7};
inline constexpr Box VoltageAxisBar{50, 266, 463, 268};
inline constexpr Pixel VoltageAxisPoint{464, 267};

// The volt ticks hang below the voltage axis; the mA ticks stand left of the current axis, the
// half-mA ones half as long.
inline constexpr int VoltTickTop = 269;
inline constexpr int VoltTickBottom = 272;
inline constexpr int MilliampTickLeft = 50;
inline constexpr int HalfMilliampTickLeft = 52;
inline constexpr int MilliampTickRight = 53;

// The characteristic curves start right of the current-axis bar and run level to this column.
inline constexpr int CurveFirstColumn = CurrentAxisBar.right + 1;
inline constexpr int CurveLastColumn = 422;

} // namespace pictures::chart
