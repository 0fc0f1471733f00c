#pragma once

#include "drawing/image.h"
#include "raster/ellipse.h"
#include "rect.h"
#include "simulation/canvas.h"

namespace render {

// The drawing vocabulary of the paint handlers, drawn straight into the panel's frame by the
// rules of docs/drawing_rules.md. Between begin() and end() the origin lies at a paint box's
// top-left corner and drawing is clipped to the part of the box being redrawn. Pen colour, pen
// width and the pen position are kept from one paint to the next; begin() resets the brush to
// solid white, as before every paint of a box. Outside begin()/end() settings are kept and
// nothing is drawn.
class RasterCanvas : public simulation::Canvas {
public:
    // origin: frame point of the canvas's (0, 0); clip: frame rectangle that drawing may touch
    // (it is cut to the frame as well).
    void begin(drawing::Image& frame, int originX, int originY, Rect clip);
    void end();

    void setPenColor(drawing::Color color) override;
    void setPenWidth(int width) override;
    void setBrushColor(drawing::Color color) override;
    void setBrushSolid() override;

    void polygon(std::span<const simulation::Point> vertices) override;
    void moveTo(simulation::Point to) override;
    void lineTo(simulation::Point to) override;
    void ellipse(int left, int top, int right, int bottom) override;

private:
    // A pen below one pixel draws one pixel wide.
    int penWidth() const { return penWidth_ < 1 ? 1 : penWidth_; }

    drawing::Image* frame_ = nullptr;
    int originX_ = 0;
    int originY_ = 0;
    Rect clip_;
    drawing::Color penColor_ = drawing::Black;
    int penWidth_ = 1;
    drawing::Color brushColor_ = drawing::White;
    simulation::Point penPosition_{};
    // The last small ellipse's pixels, for the next one of its size and pen.
    raster::EllipseRuns ellipseRuns_;
};

} // namespace render
