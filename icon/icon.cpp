#include "icon.h"

#include "box_filter.h"
#include "pictures/cross_section.h"
#include "render/raster_canvas.h"
#include "simulation/canvas.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace icon {

namespace {

using drawing::Color;

// The design is laid out on a grid of 64 x 64 units whatever the size drawn. Every part lies on
// multiples of 4 units, one pixel of the 16-px icon, so the smallest icon is drawn exactly as
// designed and the larger ones scale it.
constexpr int Grid = 64;

// Rows, from the top.
constexpr int LeadTop = 4;
constexpr int GateTop = 16;
constexpr int OxideTop = 20;
constexpr int Surface = 28; // the substrate's top outline, on which the wells and the oxide stand
constexpr int ChannelBottom = 40;
constexpr int WellBottom = 44;
constexpr int SubstrateBottom = 64;

// Columns of the left half; the right half is their mirror image.
constexpr int SubstrateLeft = 0;
constexpr int WellLeft = 4;
constexpr int WellRight = 20; // where the channel begins
constexpr int SourceLeadCentre = 12;
constexpr int OxideLeft = 16;
constexpr int GateLeft = 20;

// Outlines and leads are thinner than a grid pixel once there is room, electrons a little
// thicker; neither is ever thinner than a pixel.
constexpr int Stroke = 2;
constexpr int ElectronSide = 3;
// The channel at its drain end is a third as deep as at its source end: well on its way to
// pinching off, as the display shows it with a few volts across the drain.
constexpr int DrainEndShare = 3;

// The slanted edge of the channel is drawn this many times finer and averaged down.
constexpr int Fine = 4;

// Pixels, half-open on both axes.
struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

class Layout {
public:
    explicit Layout(int size)
        : size_(size), stroke_(std::max(1, scaled(Stroke))),
          electron_(std::max(1, scaled(ElectronSide))) {}

    int size() const { return size_; }
    int stroke() const { return stroke_; }
    int electron() const { return electron_; }

    // A grid line in pixels. Lines of the right half are placed as mirror images of the left
    // half's, so that the design stays symmetric at sizes that do not divide the grid.
    int at(int units) const {
        if (2 * units > Grid) {
            return size_ - at(Grid - units);
        }
        return scaled(units);
    }

    // The box's mirror image about the middle column.
    Box mirrored(Box box) const { return {size_ - box.x1, box.y0, size_ - box.x0, box.y1}; }

private:
    int scaled(int units) const { return (units * size_ + Grid / 2) / Grid; }

    int size_;
    int stroke_;
    int electron_;
};

// Drawing on the icon: every part it fills becomes opaque; what no part covers stays clear.
class Sheet {
public:
    explicit Sheet(int size)
        : icon_{drawing::Image(size, size),
                std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size, 0)} {}

    Icon& icon() { return icon_; }

    void fill(Box box, Color colour) {
        if (box.x1 <= box.x0 || box.y1 <= box.y0) {
            return;
        }
        icon_.colours.fillRect(box.x0, box.y0, box.x1 - 1, box.y1 - 1, colour);
        for (int y = box.y0; y < box.y1; ++y) {
            const auto row = icon_.alpha.begin() + static_cast<std::ptrdiff_t>(y) * size();
            std::fill(row + box.x0, row + box.x1, Opaque);
        }
    }

    // A black frame `stroke` pixels wide around the colour.
    void outlined(Box box, int stroke, Color colour) {
        fill(box, drawing::Black);
        fill({box.x0 + stroke, box.y0 + stroke, box.x1 - stroke, box.y1 - stroke}, colour);
    }

    // A picture of the box's size laid into it.
    void place(Box box, const drawing::Image& picture) {
        fill(box, drawing::White);
        for (int y = 0; y < picture.height(); ++y) {
            std::copy(picture.row(y), picture.row(y) + picture.width(),
                      icon_.colours.row(box.y0 + y) + box.x0);
        }
    }

private:
    int size() const { return icon_.colours.width(); }

    Icon icon_;
};

void drawLeads(Sheet& sheet, const Layout& layout) {
    const int stroke = layout.stroke();
    const int sourceLeft = layout.at(SourceLeadCentre) - (stroke + 1) / 2;
    const Box source{sourceLeft, layout.at(LeadTop), sourceLeft + stroke, layout.at(Surface)};
    sheet.fill(source, drawing::Black);
    sheet.fill(layout.mirrored(source), drawing::Black);
    // The gate lead takes a pixel more where that centres it.
    const int gateWidth = stroke + (layout.size() - stroke) % 2;
    const int gateLeft = (layout.size() - gateWidth) / 2;
    sheet.fill({gateLeft, layout.at(LeadTop), gateLeft + gateWidth, layout.at(GateTop)},
               drawing::Black);
}

void drawSubstrateAndWells(Sheet& sheet, const Layout& layout) {
    const int stroke = layout.stroke();
    sheet.outlined({layout.at(SubstrateLeft), layout.at(Surface), layout.at(Grid - SubstrateLeft),
                    layout.at(SubstrateBottom)},
                   stroke, pictures::SubstrateGreen);
    const Box source{layout.at(WellLeft), layout.at(Surface), layout.at(WellRight),
                     layout.at(WellBottom)};
    sheet.outlined(source, stroke, pictures::Yellow);
    sheet.outlined(layout.mirrored(source), stroke, pictures::Yellow);
}

// The channel between the wells: its full depth is depleted at the drain end (the light band),
// and the open channel narrows from the source to the drain as a slanted edge.
Box channelBox(const Layout& layout) {
    return {layout.at(WellRight), layout.at(Surface) + layout.stroke(), layout.at(Grid - WellRight),
            layout.at(ChannelBottom)};
}

// Only the channel's slanted edge is smoothed: its box alone is drawn Fine times finer and
// averaged down, so that every other edge stays on whole pixels and the large icons cost no
// more than their own pixels.
void drawChannel(Sheet& sheet, const Layout& layout) {
    const Box box = channelBox(layout);
    const int width = (box.x1 - box.x0) * Fine;
    const int depth = (box.y1 - box.y0) * Fine;
    if (width <= 0 || depth <= 0) {
        return;
    }
    drawing::Image fine(width, depth, simulation::colors::MoneyGreen);
    render::RasterCanvas canvas;
    canvas.begin(fine, 0, 0, {0, 0, width, depth});
    canvas.setBrushColor(simulation::colors::Yellow);
    canvas.setBrushSolid();
    canvas.setPenColor(simulation::colors::Yellow);
    canvas.setPenWidth(1);
    // The top corners lie a row above the box so that its first row fills completely.
    const std::array<simulation::Point, 4> channel{
        {{0, -1}, {width, -1}, {width, depth / DrainEndShare}, {0, depth}}};
    canvas.polygon(channel);
    canvas.end();
    sheet.place(box, boxFiltered(fine, Fine));
}

void drawGate(Sheet& sheet, const Layout& layout) {
    const int stroke = layout.stroke();
    const Box oxide{layout.at(OxideLeft), layout.at(OxideTop), layout.at(Grid - OxideLeft),
                    layout.at(Surface)};
    sheet.fill(oxide, drawing::Black);
    // Open at the bottom: the oxide lies on the surface line.
    sheet.fill({oxide.x0 + stroke, oxide.y0 + stroke, oxide.x1 - stroke, oxide.y1},
               pictures::Silver);
    sheet.fill(
        {layout.at(GateLeft), layout.at(GateTop), layout.at(Grid - GateLeft), layout.at(OxideTop)},
        drawing::Black);
}

// The channel's depth in pixels at column x, as the slanted edge runs.
int channelDepthAt(const Box& channel, int x) {
    const int depth = channel.y1 - channel.y0;
    const int drainDepth = depth / DrainEndShare;
    const int run = channel.x1 - channel.x0;
    return depth - (depth - drainDepth) * (x - channel.x0) / run;
}

// Electrons along the channel two electrons apart, alternately low and high in it, each wholly
// inside the open channel; towards the drain, where it grows too shallow, there are none.
void drawElectrons(drawing::Image& icon, const Layout& layout) {
    const Box channel = channelBox(layout);
    const int side = layout.electron();
    int row = 0;
    for (int x = channel.x0 + side / 2; x + side <= channel.x1; x += 2 * side, ++row) {
        const int depth = channelDepthAt(channel, x + side);
        if (depth < side) {
            break;
        }
        const int room = depth - side;
        const int y = channel.y0 + (row % 2 == 0 ? room : room / 3);
        icon.fillRect(x, y, x + side - 1, y + side - 1, simulation::colors::Red);
    }
}

} // namespace

Icon drawIcon(int size) {
    if (size < MinSize || size > MaxSize) {
        throw std::invalid_argument("icon size " + std::to_string(size) + " is not from " +
                                    std::to_string(MinSize) + " to " + std::to_string(MaxSize));
    }
    const Layout layout(size);
    Sheet sheet(size);
    drawLeads(sheet, layout);
    drawSubstrateAndWells(sheet, layout);
    drawChannel(sheet, layout);
    drawGate(sheet, layout);
    drawElectrons(sheet.icon().colours, layout);
    return std::move(sheet.icon());
}

} // namespace icon
