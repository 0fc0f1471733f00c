#include "path_fill.h"

#include "path_outline.h"

// The same two steps that a wide pen's stroked outline goes through: chords in 26.6, then the scan
// converter.

namespace render::raster {

void fillPath(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
              FillRule rule, drawing::Color color) {
    PathOutline outline(origin, surface.frame());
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
    fillContours(surface, outline.contours(), rule, color);
}

} // namespace render::raster
