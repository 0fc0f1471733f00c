/*
 * Builds one ellipse path and scans it twice, as it stands for the brush and through the stroker
 * for the pen.
 */
#include "wide_ellipse.h"

#include "ellipse_path.h"
#include "path_fill.h"
#include "point_f.h"
#include "scan_converter.h"
#include "wide_stroker.h"

#include <vector>

namespace render::raster {

WideEllipse wideEllipse(const Surface& surface, simulation::Point origin, Rect box, int penWidth) {
    const std::vector<PathStep> path = ellipsePath(box.x, box.y, box.width, box.height);
    const PointF at{static_cast<double>(origin.X), static_cast<double>(origin.Y)};
    WideEllipse ellipse;
    scanContours(surface.clip(), pathContours(at, surface.frame(), path), FillRule::OddEven,
                 ellipse.brush);
    // The stroker runs the path once each way, so the windings cancel inside the ring; a penWidth
    // of 6 lays edges 3 to either side.
    scanContours(surface.clip(), strokedContours(at, surface.frame(), path, penWidth),
                 FillRule::NonZero, ellipse.pen);
    return ellipse;
}

} // namespace render::raster
