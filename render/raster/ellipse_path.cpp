#include "ellipse_path.h"

// The start point, the direction and the control points are Qt's own, since they decide where the
// curves are cut into chords and so which pixels the ellipse covers.

namespace render::raster {

namespace {

// Qt's control-point distance for a quarter circle.
constexpr double Kappa = 0.5522847498;

} // namespace

std::vector<PathStep> ellipsePath(int left, int top, int width, int height) {
    const double x = left;
    const double y = top;
    const double w = width;
    const double h = height;
    const double w2 = w / 2;
    const double h2 = h / 2;
    const double w2k = w2 * Kappa;
    const double h2k = h2 * Kappa;
    using Kind = PathStep::Kind;
    return {{Kind::Move, {}, {}, {x + w, y + h2}},
            {Kind::Curve, {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h}},
            {Kind::Curve, {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2}},
            {Kind::Curve, {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y}},
            {Kind::Curve, {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2}}};
}

} // namespace render::raster
