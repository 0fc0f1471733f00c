#include "channel_view.h"

#include <array>

namespace simulation {

namespace {

// Depth of the channel at the source end at zero gate voltage; the black line marks this row.
constexpr std::int32_t ZeroGateDepth = 15;
// Each volt on the gate deepens the channel by 5 rows, each volt on the drain lifts its drain end
// by 5 rows.
constexpr std::int32_t RowsPerVolt = 5;
// The gate level at which the channel is gone altogether.
constexpr std::int32_t NoChannel = -4;
// The channel's top vertices lie one row above the surface, so that row 0 fills completely.
constexpr std::int32_t ChannelTopRow = -1;
constexpr int ThinPen = 1;
constexpr int LinePen = 2;
constexpr int ElectronPen = 3;
// The electron test divides by the view's designed width, whatever the paint box's width is.
constexpr std::int64_t ElectronEdgeSpan = 83;
// An electron is a 2 x 2 box drawn with the thick pen, one pixel right of and below its position.
constexpr std::int32_t ElectronBoxNear = 1;
constexpr std::int32_t ElectronBoxFar = 3;

std::int32_t sourceDepth(std::int32_t gateLevel) {
    return RowsPerVolt * gateLevel + ZeroGateDepth;
}

std::int32_t drainDepth(int U, std::int32_t gateLevel, std::int32_t channelOpen) {
    return (sourceDepth(gateLevel) - RowsPerVolt * U) * channelOpen;
}

// Bottom of the electron's box strictly above the edge's row s - X x k / 83. X x k / 83 is either
// whole or at least 1/83 away from a whole number, so comparing 83-fold in integers decides
// exactly as the real comparison does.
bool insideChannel(Point electron, ElectronEdge edge) {
    const std::int64_t boxBottom = std::int64_t{electron.Y} + ElectronBoxFar;
    return ElectronEdgeSpan * boxBottom <
           ElectronEdgeSpan * edge.s - std::int64_t{electron.X} * edge.k;
}

void setBrushAndPen(Canvas& canvas, drawing::Color color) {
    canvas.setBrushColor(color);
    canvas.setBrushSolid();
    canvas.setPenWidth(ThinPen);
    canvas.setPenColor(color);
}

} // namespace

ElectronEdge electronEdge(int U, int P, std::int32_t channelOpen) {
    const std::int32_t s = sourceDepth(P);
    return {s, s - (s - RowsPerVolt * U) * channelOpen};
}

// The channel still reaches the drain while the depth at its drain end is not negative; at depth
// 0 it is pinched exactly and still counts as open.
std::int32_t channelOpenAfterPaint(int U, std::int32_t gateLevel) {
    return sourceDepth(gateLevel) + 1 - RowsPerVolt * U > 0 ? 1 : 0;
}

void paintChannelView(Canvas& canvas, const ModelState& state, int U, int P, std::int32_t gateLevel,
                      std::int32_t& channelOpen, int width) {
    const std::int32_t source = sourceDepth(gateLevel);

    setBrushAndPen(canvas, colors::MoneyGreen);
    const std::array<Point, 4> band{{{0, ZeroGateDepth},
                                     {width, ZeroGateDepth},
                                     {width, drainDepth(U, gateLevel, channelOpen)},
                                     {0, source}}};
    canvas.polygon(band);

    setBrushAndPen(canvas, colors::Yellow);
    channelOpen = channelOpenAfterPaint(U, gateLevel);
    if (gateLevel != NoChannel) {
        const std::array<Point, 4> channel{{{0, ChannelTopRow},
                                            {width, ChannelTopRow},
                                            {width, drainDepth(U, gateLevel, channelOpen)},
                                            {0, source}}};
        canvas.polygon(channel);
    }

    canvas.setPenWidth(LinePen);
    canvas.setPenColor(drawing::Black);
    canvas.moveTo({0, ZeroGateDepth});
    canvas.lineTo({width, ZeroGateDepth});

    canvas.setPenWidth(ElectronPen);
    canvas.setPenColor(colors::Red);
    const ElectronEdge edge = electronEdge(U, P, channelOpen);
    for (const Point& electron : state.Electrons) {
        if (insideChannel(electron, edge)) {
            canvas.ellipse(electron.X + ElectronBoxNear, electron.Y + ElectronBoxNear,
                           electron.X + ElectronBoxFar, electron.Y + ElectronBoxFar);
        }
    }
}

} // namespace simulation
