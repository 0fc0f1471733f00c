#include "raster_canvas.h"

#include "raster/cosmetic_stroker.h"
#include "raster/ellipse_cache.h"
#include "raster/ellipse_path.h"
#include "raster/fixed_point.h"
#include "raster/line.h"
#include "raster/midpoint_ellipse.h"
#include "raster/path_fill.h"
#include "raster/path_step.h"
#include "raster/point_f.h"
#include "raster/scan_converter.h"
#include "raster/surface.h"
#include "raster/wide_ellipse.h"
#include "raster/wide_stroker.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// The paint handlers were written against QPainter's aliased drawing, and the channel view's
// band, channel and electrons were tuned pixel by pixel on it. So this canvas draws the way the
// raster paint engine of Qt 6 does with antialiasing off: the same sampling at pixel centres, the
// same fixed-point steps, the same rounding, so that every picture comes out as it did on Qt.

// Each rasteriser has a file of its own in raster/; the canvas only chooses among them as QPainter
// did, and keeps its own rule for lines.

namespace render {

namespace {

using raster::cachedWideEllipse;
using raster::CosmeticStroker;
using raster::drawLine;
using raster::EllipseColors;
using raster::ellipsePath;
using raster::fillContours;
using raster::fillPath;
using raster::FillRule;
using raster::PathStep;
using raster::Point26;
using raster::PointF;
using raster::strokeWide;
using raster::Surface;
using raster::thinEllipse;
using raster::to26Dot6;
using raster::WideEllipse;
using simulation::Point;

} // namespace

void RasterCanvas::begin(pictures::Image& frame, int originX, int originY, Rect clip) {
    frame_ = &frame;
    originX_ = originX;
    originY_ = originY;
    clip_ = intersected(clip, Rect{0, 0, frame.width(), frame.height()});
    brushColor_ = simulation::colors::White;
    brushSolid_ = true;
}

void RasterCanvas::end() {
    frame_ = nullptr;
}

void RasterCanvas::setPenColor(simulation::Color color) {
    penColor_ = color;
}

void RasterCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void RasterCanvas::setBrushColor(simulation::Color color) {
    brushColor_ = color;
}

void RasterCanvas::setBrushSolid() {
    brushSolid_ = true;
}

void RasterCanvas::polygon(std::span<const simulation::Point> vertices) {
    if (frame_ == nullptr || vertices.size() < 2 || clip_.empty()) {
        return;
    }
    const Surface surface(*frame_, clip_);
    const PointF origin{static_cast<double>(originX_), static_cast<double>(originY_)};
    std::vector<PointF> outline;
    std::vector<Point26> fixed;
    std::vector<PathStep> path;
    for (const Point& v : vertices) {
        const PointF p{static_cast<double>(v.X), static_cast<double>(v.Y)};
        path.push_back({path.empty() ? PathStep::Kind::Move : PathStep::Kind::Line, {}, {}, p});
        outline.push_back(p + origin);
        fixed.push_back({to26Dot6(p.x + origin.x), to26Dot6(p.y + origin.y)});
    }
    path.push_back({PathStep::Kind::Line, {}, {}, path.front().end});
    if (brushSolid_) {
        if (!(vertices.front() == vertices.back())) {
            fixed.push_back(fixed.front());
        }
        fillContours(surface, {fixed}, FillRule::OddEven, brushColor_);
    }
    if (penWidth_ <= 1) {
        CosmeticStroker(surface, penColor_).closedPolygon(outline);
    } else {
        strokeWide(surface, origin, path, penWidth_, penColor_);
    }
}

void RasterCanvas::moveTo(simulation::Point to) {
    penPosition_ = to;
}

void RasterCanvas::lineTo(simulation::Point to) {
    const Point from = penPosition_;
    penPosition_ = to;
    if (frame_ == nullptr) {
        return;
    }
    const Surface surface(*frame_, clip_);
    drawLine(surface, Point{from.X + originX_, from.Y + originY_},
             Point{to.X + originX_, to.Y + originY_}, penWidth_, penColor_);
}

void RasterCanvas::ellipse(int left, int top, int right, int bottom) {
    if (frame_ == nullptr || clip_.empty()) {
        return;
    }
    // The box in frame coordinates, corners in either order.
    const Rect box{std::min(left, right) + originX_, std::min(top, bottom) + originY_,
                   std::abs(right - left), std::abs(bottom - top)};
    if (box.width == 0 && box.height == 0) {
        return;
    }
    const Surface surface(*frame_, clip_);
    // Within this size every term of the midpoint rule fits 64-bit integers exactly. (Qt keeps to
    // the rule up to 32767 pixels; a paint box is never that big.)
    constexpr int MidpointLimit = 1 << 14;
    if (penWidth_ <= 1 && !box.empty() && std::max(box.width, box.height) < MidpointLimit) {
        thinEllipse(surface, box, EllipseColors{penColor_, brushColor_, brushSolid_});
        return;
    }
    // The rest are paths to Qt, a box with no width or no height (a line) among them. A wide pen's
    // ellipse comes as spans, often kept from an earlier paint.
    if (penWidth_ > 1) {
        const Rect canvasBox{std::min(left, right), std::min(top, bottom), box.width, box.height};
        const WideEllipse& drawn =
            cachedWideEllipse(surface, Point{originX_, originY_}, canvasBox, penWidth_);
        if (brushSolid_) {
            surface.spans(drawn.brush, brushColor_);
        }
        surface.spans(drawn.pen, penColor_);
        return;
    }
    std::vector<PathStep> path =
        ellipsePath(std::min(left, right), std::min(top, bottom), box.width, box.height);
    const PointF origin{static_cast<double>(originX_), static_cast<double>(originY_)};
    if (brushSolid_) {
        fillPath(surface, origin, path, FillRule::OddEven, brushColor_);
    }
    // The thin pen works in frame coordinates.
    for (PathStep& step : path) {
        step.c1 = step.c1 + origin;
        step.c2 = step.c2 + origin;
        step.end = step.end + origin;
    }
    CosmeticStroker(surface, penColor_).path(path);
}

} // namespace render
