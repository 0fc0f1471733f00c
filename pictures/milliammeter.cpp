#include "milliammeter.h"

#include "milliammeter_geometry.h"

#include <algorithm>

namespace pictures::cross_section {

namespace {

// The listed upper half runs without a gap from the top row to the row just above the mirror
// line, so every row of the dial finds its ring pixels.
constexpr bool upperHalfCoversEveryRow() {
    int next = DialTopRow;
    for (const RingRows& rows : DialUpperHalf) {
        if (rows.firstRow != next || rows.lastRow < rows.firstRow) {
            return false;
        }
        next = rows.lastRow + 1;
    }
    return next == DialRowMirrorSum - (next - 1) && DialBottomRow == DialRowMirrorSum - DialTopRow;
}
static_assert(upperHalfCoversEveryRow());

constexpr bool covers(const RingRows& rows, int row) {
    return row >= rows.firstRow && row <= rows.lastRow;
}

// The ring's left pixels on one row of the dial: an exception if the row has one, else the row
// of the upper half that it mirrors.
Run leftRingRun(int row) {
    const auto exception = std::find_if(DialLowerExceptions.begin(), DialLowerExceptions.end(),
                                        [row](const RingRows& rows) { return covers(rows, row); });
    if (exception != DialLowerExceptions.end()) {
        return {row, exception->x0, exception->x1};
    }
    const int upperRow = std::min(row, DialRowMirrorSum - row);
    const auto rows =
        std::find_if(DialUpperHalf.begin(), DialUpperHalf.end(),
                     [upperRow](const RingRows& stretch) { return covers(stretch, upperRow); });
    return {row, rows->x0, rows->x1};
}

} // namespace

void drawMilliammeter(drawing::Image& image) {
    for (int row = DialTopRow; row <= DialBottomRow; ++row) {
        const Run left = leftRingRun(row);
        image.fillRect(left.x0, row, left.x1, row, drawing::Black);
        image.fillRect(DialMirrorSum - left.x1, row, DialMirrorSum - left.x0, row, drawing::Black);
    }
    for (const Run& run : ScaleArc) {
        image.fillRect(run.x0, run.row, run.x1, run.row, drawing::Black);
    }
    for (const Tick& tick : ScaleTicks) {
        drawLine(image, tick.from, tick.to, drawing::Black);
    }
}

} // namespace pictures::cross_section
