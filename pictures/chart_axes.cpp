/*
 * Paints the chart's axes into the image in black, first the two bars with a single pixel for each
 * point, then ticks one pixel thick.
 */
#include "chart_axes.h"

#include "chart_geometry.h"

namespace pictures::chart {

namespace {

void fill(drawing::Image& image, const Box& box) {
    image.fillRect(box.left, box.top, box.right, box.bottom, drawing::Black);
}

} // namespace

void drawAxes(drawing::Image& image) {
    fill(image, CurrentAxisBar);
    image.set(CurrentAxisPoint.x, CurrentAxisPoint.y, drawing::Black);
    fill(image, VoltageAxisBar);
    image.set(VoltageAxisPoint.x, VoltageAxisPoint.y, drawing::Black);

    // Starts at 1 because the bars, running on past their crossing, already form the zero ticks.
    for (int volts = 1; volts <= HighestVolt; ++volts) {
        fill(image, {voltColumn(volts), VoltTickTop, voltColumn(volts), VoltTickBottom});
    }
    for (int milliamps = 1; milliamps <= HighestMilliamp; ++milliamps) {
        const int row = milliampRow(milliamps);
        fill(image, {MilliampTickLeft, row, MilliampTickRight, row});
    }
    // Counts in half milliamps and takes only odd values (1 is 0.5 mA, 3 is 1.5 mA), since even
    // ones are the whole ticks drawn above.
    for (int halves = 1; halves < 2 * HighestMilliamp; halves += 2) {
        const int row = halfMilliampRow(halves);
        fill(image, {HalfMilliampTickLeft, row, MilliampTickRight, row});
    }
}

} // namespace pictures::chart
