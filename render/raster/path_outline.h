#pragma once

#include "cubic.h"
#include "fixed_point.h"
#include "pictures/image.h"
#include "point_f.h"

#include <vector>

// The last step before filling, as Qt's outline mapper takes it: a path in canvas coordinates
// becomes closed contours of chords in 26.6 frame coordinates. Where it cuts curves and where it
// rounds decide which pixels a wide pen or an ellipse's brush covers.

namespace render::raster {

// A path of lines and cubics in canvas coordinates, turned into closed contours of chords in
// 26.6 frame coordinates as Qt's outline mapper does before its rasteriser sees them.
class PathOutline {
public:
    PathOutline(PointF origin, const pictures::Image& frame)
        : origin_(origin), frameWidth_(frame.width()), frameHeight_(frame.height()) {}

    void moveTo(PointF p) {
        close();
        contours_.push_back({p});
    }

    void lineTo(PointF p) { contours_.back().push_back(p); }

    void cubicTo(PointF c1, PointF c2, PointF end);

    std::vector<std::vector<Point26>> contours();

private:
    void close();

    bool outsideFrame(const Cubic& curve) const;

    PointF origin_;
    double frameWidth_;
    double frameHeight_;
    std::vector<std::vector<PointF>> contours_;
};

} // namespace render::raster
