/*
 * Draws polygons, lines and ellipses into a borrowed frame by shifting canvas coordinates to frame
 * coordinates and handing them to the raster routines. begin() supplies the frame, origin and clip
 * that the drawing calls share, and end() takes the frame away. Each shape is checked against the
 * raster code's limits first, and closed shapes are filled before they are outlined.
 */
#include "raster_canvas.h"

#include "raster/digital_line.h"
#include "raster/ellipse.h"
#include "raster/integer_math.h"
#include "raster/polygon_fill.h"
#include "raster/polygon_outline.h"
#include "raster/small_buffer.h"
#include "raster/target.h"

#include <algorithm>

namespace render {

namespace {

using raster::Vertex;

Vertex onFrame(simulation::Point p, int originX, int originY) {
    // Widened before the addition, so a coordinate near INT_MAX plus the origin cannot overflow
    // int.
    return {std::int64_t{p.X} + originX, std::int64_t{p.Y} + originY};
}

} // namespace

void RasterCanvas::begin(drawing::Image& frame, int originX, int originY, Rect clip) {
    // Only the address is kept: the frame must outlive the drawing calls up to end().
    frame_ = &frame;
    originX_ = originX;
    originY_ = originY;
    // On a 100 x 50 frame, a clip of {-5, 0, 20, 10} becomes {0, 0, 15, 10}; one wholly outside
    // becomes empty, and the drawing calls then return early.
    clip_ = intersected(clip, Rect{0, 0, frame.width(), frame.height()});
    brushColor_ = drawing::White;
}

void RasterCanvas::end() {
    frame_ = nullptr;
}

void RasterCanvas::setPenColor(drawing::Color color) {
    penColor_ = color;
}

void RasterCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void RasterCanvas::setBrushColor(drawing::Color color) {
    brushColor_ = color;
}

// Solid is the only brush this canvas knows; the paint handlers still say so, as they must on a
// canvas whose brush could be hollow.
void RasterCanvas::setBrushSolid() {}

void RasterCanvas::polygon(std::span<const simulation::Point> vertices) {
    if (frame_ == nullptr || clip_.empty()) {
        return;
    }
    raster::SmallBuffer<Vertex> onFrameVertices(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        onFrameVertices[i] = onFrame(vertices[i], originX_, originY_);
    }
    const std::span<const Vertex> shape = onFrameVertices.items();
    // One vertex out of reach drops the whole polygon, fill and outline alike.
    if (!std::all_of(shape.begin(), shape.end(), raster::withinReach)) {
        return;
    }
    const raster::Target target(*frame_, clip_);
    raster::fillPolygon(target, shape, brushColor_);
    // Stroked last, so that the pen's pixels lie over the brush's.
    raster::strokePolygon(target, shape, penWidth(), penColor_);
}

void RasterCanvas::moveTo(simulation::Point to) {
    penPosition_ = to;
}

void RasterCanvas::lineTo(simulation::Point to) {
    const simulation::Point from = penPosition_;
    // Moved before the early return, so the next segment starts here even when this one is not
    // drawn.
    penPosition_ = to;
    if (frame_ == nullptr || clip_.empty()) {
        return;
    }
    const Vertex a = onFrame(from, originX_, originY_);
    const Vertex b = onFrame(to, originX_, originY_);
    if (raster::withinReach(a) && raster::withinReach(b)) {
        raster::drawLine(raster::Target(*frame_, clip_), a, b, penWidth(), penColor_);
    }
}

void RasterCanvas::ellipse(int left, int top, int right, int bottom) {
    if (frame_ == nullptr || clip_.empty()) {
        return;
    }
    // The corners in either order.
    const Vertex first =
        onFrame({std::min(left, right), std::min(top, bottom)}, originX_, originY_);
    const Vertex last = onFrame({std::max(left, right), std::max(top, bottom)}, originX_, originY_);
    const raster::Box box{first.x, first.y, last.x, last.y};
    // An ellipse too large for the rules is not drawn at all: not its brush without its pen.
    if (!raster::ellipseWithinLimit(box, penWidth())) {
        return;
    }
    const raster::Target target(*frame_, clip_);
    if (raster::EllipseRuns::small(box, penWidth())) {
        // Must precede paint(), which draws from the runs prepared for this size and pen.
        ellipseRuns_.prepare(box, penWidth());
        ellipseRuns_.paint(target, box, brushColor_, penColor_);
        return;
    }
    raster::fillEllipse(target, box, brushColor_);
    raster::strokeEllipse(target, box, penWidth(), penColor_);
}

} // namespace render
