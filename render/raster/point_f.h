#pragma once

// Qt carries points in real numbers until it rasterises them, and the strokers and the path
// outline here do the same, so that they round only where Qt rounds.

namespace render::raster {

// A point with real coordinates, as Qt carries points until it rasterises them.
struct PointF {
    double x = 0;
    double y = 0;

    friend bool operator==(const PointF&, const PointF&) = default;
};

inline PointF operator+(PointF a, PointF b) {
    return {a.x + b.x, a.y + b.y};
}

inline PointF operator-(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}

inline PointF operator*(double s, PointF a) {
    return {s * a.x, s * a.y};
}

} // namespace render::raster
