#include "path_fill.h"

#include "path_outline.h"

// The same two steps that a wide pen's stroked outline goes through: chords in 26.6, then the scan
// converter.

namespace render::raster {

std::vector<std::vector<Point26>> pathContours(PointF origin, const pictures::Image& frame,
                                               const std::vector<PathStep>& path) {
    PathOutline outline(origin, frame);
    for (const PathStep& step : path) {
        switch (step.kind) {
        case PathStep::Kind::Move:
            outline.moveTo(step.end);
            break;
        case PathStep::Kind::Line:
            outline.lineTo(step.end);
            break;
        case PathStep::Kind::Curve:
            outline.cubicTo(step.c1, step.c2, step.end);
            break;
        }
    }
    return outline.contours();
}

void fillPath(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
              FillRule rule, drawing::Color color) {
    fillContours(surface, pathContours(origin, surface.frame(), path), rule, color);
}

} // namespace render::raster
