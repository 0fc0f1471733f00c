#include "raster_canvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

// The paint handlers were written against QPainter's aliased drawing, and the channel view's
// band, channel and electrons were tuned pixel by pixel on it. So this canvas draws the way the
// raster paint engine of Qt 6 does with antialiasing off: the same sampling at pixel centres, the
// same fixed-point steps, the same rounding, so that every picture comes out as it did on Qt.

namespace render {

namespace {

using simulation::Color;
using simulation::Point;

// A point with real coordinates, as Qt carries points until it rasterises them.
struct PointF {
    double x = 0;
    double y = 0;

    friend bool operator==(const PointF&, const PointF&) = default;
};

PointF operator+(PointF a, PointF b) {
    return {a.x + b.x, a.y + b.y};
}

PointF operator-(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}

PointF operator*(double s, PointF a) {
    return {s * a.x, s * a.y};
}

// One element of a path: a move, a line or a cubic (c1, c2, end).
struct PathStep {
    enum class Kind { Move, Line, Curve } kind;
    PointF c1;
    PointF c2;
    PointF end;
};

// A point in 26.6 fixed point (1/64 pixel), the unit of Qt's outlines.
struct Point26 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

constexpr std::int64_t One16 = 1 << 16; // 1.0 in 16.16 fixed point

std::int64_t to26Dot6(double value) {
    return std::llround(value * 64.0);
}

// The part of the frame that a paint may touch, and the pixels that land there.
class Surface {
public:
    Surface(pictures::Image& frame, Rect clip) : frame_(frame), clip_(clip) {}

    pictures::Image& frame() const { return frame_; }
    const Rect& clip() const { return clip_; }

    void plot(int x, int y, Color color) const {
        if (clip_.contains(x, y)) {
            frame_.set(x, y, color);
        }
    }

    // Columns [left, right) of one row.
    void span(int y, int left, int right, Color color) const {
        if (y < clip_.y || y >= clip_.bottom()) {
            return;
        }
        left = std::max(left, clip_.x);
        right = std::min(right, clip_.right());
        for (int x = left; x < right; ++x) {
            frame_.set(x, y, color);
        }
    }

private:
    pictures::Image& frame_;
    Rect clip_;
};

// ---------------------------------------------------------------------------------------------
// Filling: Qt's aliased scan converter. Each row is sampled along the line through its pixel
// centres. An edge counts on the rows whose centre lies in [top, bottom) of it; its crossing there,
// plus half a pixel, is held in 16.16 fixed point, stepped from row to row by a truncated slope
// and cut to a whole column, so that a pixel counts as inside when its centre lies right of the
// left crossing and not right of the right one. Edges beyond the left or right side of the clip
// rectangle are moved onto that side, row by row as Qt moves them, which decides the odd rounding
// case as Qt decides it.

enum class FillRule { OddEven, NonZero };

class ScanConverter {
public:
    // minY, maxY: the 26.6 extremes of the outline's points.
    ScanConverter(const Rect& clip, std::int64_t minY, std::int64_t maxY)
        : top_(std::max<std::int64_t>(clip.y, (minY + 32) >> 6)),
          bottom_(std::min<std::int64_t>(clip.bottom() - 1, (maxY - 32) >> 6)),
          leftFP_(std::int64_t{clip.x} * One16), rightFP_(std::int64_t{clip.right()} * One16) {}

    bool empty() const { return top_ > bottom_; }

    void addLine(Point26 a, Point26 b) {
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        std::int64_t rowTop = std::max(top_, (a.y + 32) >> 6);
        std::int64_t rowBottom = std::min(bottom_, (b.y - 32) >> 6);
        if (rowTop > rowBottom) {
            return;
        }
        const std::int64_t startFP = One16 / 2 + a.x * 1024;
        if (a.x == b.x) {
            edges_.push_back(
                {std::clamp(startFP, leftFP_, rightFP_), 0, rowTop, rowBottom, winding});
            return;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto slopeFP = static_cast<std::int64_t>(slope * 65536.0);
        std::int64_t xFP = startFP + ((slopeFP * (rowTop * One16 + One16 / 2 - a.y * 1024)) >> 16);
        if (pushOntoSide(xFP, rowTop, rowBottom, slopeFP, leftFP_, winding) ||
            pushOntoSide(xFP, rowTop, rowBottom, slopeFP, rightFP_, winding)) {
            return;
        }
        edges_.push_back({xFP, slopeFP, rowTop, rowBottom, winding});
    }

    void fill(const Surface& surface, FillRule rule, Color color) const {
        if (edges_.empty()) {
            return;
        }
        const int mask = rule == FillRule::NonZero ? ~0 : 1;
        std::int64_t firstRow = edges_.front().top;
        for (const Edge& edge : edges_) {
            firstRow = std::min(firstRow, edge.top);
        }
        std::vector<std::pair<std::int64_t, int>> crossings;
        for (std::int64_t row = firstRow; row <= bottom_; ++row) {
            crossings.clear();
            for (const Edge& edge : edges_) {
                if (row >= edge.top && row <= edge.bottom) {
                    const std::int64_t x = edge.x + (row - edge.top) * edge.step;
                    crossings.emplace_back(x >> 16, edge.winding);
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const auto& l, const auto& r) { return l.first < r.first; });
            std::int64_t x = 0;
            int winding = 0;
            for (const auto& [column, turn] : crossings) {
                if ((winding & mask) != 0) {
                    surface.span(static_cast<int>(row), static_cast<int>(x),
                                 static_cast<int>(column), color);
                }
                x = column;
                winding += turn;
            }
        }
    }

private:
    struct Edge {
        std::int64_t x;    // 16.16 crossing plus half a pixel, on row top
        std::int64_t step; // per row
        std::int64_t top;
        std::int64_t bottom; // included
        int winding;
    };

    // The part of an edge beyond one side of the clip rectangle becomes a vertical edge on that
    // side; true when nothing of the edge is left to add.
    bool pushOntoSide(std::int64_t& xFP, std::int64_t& rowTop, std::int64_t& rowBottom,
                      std::int64_t slopeFP, std::int64_t sideFP, int winding) {
        const bool right = sideFP == rightFP_;
        if (xFP == sideFP) {
            if ((slopeFP > 0) != right) {
                return false;
            }
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        const std::int64_t lastFP = xFP + slopeFP * (rowBottom - rowTop);
        if (lastFP == sideFP) {
            if ((slopeFP < 0) != right) {
                return false;
            }
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        if ((lastFP < sideFP) != (xFP < sideFP)) {
            const auto rows = static_cast<std::int64_t>(static_cast<double>(sideFP - xFP) /
                                                        (static_cast<double>(slopeFP) / 65536.0));
            if ((xFP < sideFP) != right) {
                const std::int64_t height = (rows + 1) >> 16;
                const std::int64_t middle = rowTop + height;
                edges_.push_back({sideFP, 0, rowTop, middle, winding});
                if (middle == rowBottom) {
                    return true;
                }
                xFP += slopeFP * (height + 1);
                rowTop = middle + 1;
            } else {
                const std::int64_t middle = rowTop + (rows >> 16);
                if (middle != rowBottom) {
                    edges_.push_back({sideFP, 0, middle + 1, rowBottom, winding});
                    rowBottom = middle;
                }
            }
            return false;
        }
        if ((xFP < sideFP) != right) {
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        return false;
    }

    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t leftFP_;
    std::int64_t rightFP_;
    std::vector<Edge> edges_;
};

// The rows an outline spans.
std::pair<std::int64_t, std::int64_t> verticalExtent(const std::vector<Point26>& points) {
    std::int64_t minY = points.front().y;
    std::int64_t maxY = points.front().y;
    for (const Point26& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minY, maxY};
}

// Contours, each ending where it starts, filled in one pass.
void fillContours(const Surface& surface, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, Color color) {
    std::vector<Point26> all;
    for (const auto& polygon : polygons) {
        all.insert(all.end(), polygon.begin(), polygon.end());
    }
    if (all.size() < 3) {
        return;
    }
    const auto [minY, maxY] = verticalExtent(all);
    ScanConverter converter(surface.clip(), minY, maxY);
    if (converter.empty()) {
        return;
    }
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0; i + 1 < polygon.size(); ++i) {
            converter.addLine(polygon[i], polygon[i + 1]);
        }
    }
    converter.fill(surface, rule, color);
}

// ---------------------------------------------------------------------------------------------
// Thin outlines: Qt's cosmetic stroker, which draws a pen of width 1 or less (with no transform
// but a translation) straight into the pixels. Each edge is stepped one pixel per row (steep
// edges) or per column (flat ones) from the pixel centre nearest its start, in 26.6 and 16.16
// fixed point, up to but not including the one nearest its end. Where two edges meet it drops a
// pixel that both would draw and adds one where the outline would otherwise break; a closed
// outline knows its last pixel before it draws the first edge. Edges are cut in real numbers to
// the frame, grown by one pixel on each side, whatever the clip rectangle, so that the clip never
// shifts an edge's pixels.

class CosmeticStroker {
public:
    CosmeticStroker(const Surface& surface, Color color)
        : surface_(surface), color_(color), xMin_(-1.0),
          xMax_(static_cast<double>(surface.frame().width()) + 1.0), yMin_(-1.0),
          yMax_(static_cast<double>(surface.frame().height()) + 1.0) {}

    // A path of lines and curves, one subpath from its first move; curves are halved until flat
    // and their chords drawn as edges.
    void path(const std::vector<PathStep>& steps) {
        lastPixel_ = NoPixel;
        const PointF start = steps.front().end;
        if (steps.size() > 1 && start == steps.back().end) {
            const PathStep& last = steps.back();
            const PointF beforeEnd =
                last.kind == PathStep::Kind::Curve ? last.c2 : steps[steps.size() - 2].end;
            findLastPixel(beforeEnd, last.end);
        }
        PointF from = start;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const PathStep& step = steps[i];
            if (step.kind == PathStep::Kind::Curve) {
                // Stored end first, as halving expects.
                std::array<PointF, 3 * MaxCurveHalvings + 4> points{};
                points[3] = from;
                points[2] = step.c1;
                points[1] = step.c2;
                points[0] = step.end;
                curve(points.data(), MaxCurveHalvings);
            } else {
                edge(from, step.end, NoCaps);
            }
            from = step.end;
        }
    }

    // The outline of a polygon, closed back to its first vertex.
    void closedPolygon(const std::vector<PointF>& points) {
        const std::size_t count = points.size();
        lastPixel_ = NoPixel;
        const PointF closingStart =
            points.front() == points.back() && count > 2 ? points[count - 2] : points[count - 1];
        findLastPixel(closingStart, points.front());
        PointF from = points.front();
        for (std::size_t i = 1; i < count; ++i) {
            // An edge too short to draw a pixel leaves the next one starting where it started.
            const bool moved = edge(from, points[i], NoCaps);
            if (moved || i == 1 || i == count - 1) {
                from = points[i];
            }
        }
        edge(from, points.front(), NoCaps);
    }

private:
    struct Pixel {
        std::int64_t x;
        std::int64_t y;

        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    static constexpr Pixel NoPixel{INT_MIN, INT_MIN};

    enum Direction {
        NoDirection = 0,
        TopToBottom = 0x1,
        BottomToTop = 0x2,
        LeftToRight = 0x4,
        RightToLeft = 0x8,
        VerticalMask = 0x3,
        HorizontalMask = 0xc
    };
    enum Caps { NoCaps = 0, CapBegin = 0x1, CapEnd = 0x2 };

    static constexpr int MaxCurveHalvings = 6;

    // points[3] is the curve's start, points[0] its end.
    void curve(PointF* points, int level) {
        if (level > 0) {
            const double dx = points[3].x - points[0].x;
            const double dy = points[3].y - points[0].y;
            const double length = .25 * (std::abs(dx) + std::abs(dy));
            if (std::abs(dx * (points[0].y - points[2].y) - dy * (points[0].x - points[2].x)) >=
                    length ||
                std::abs(dx * (points[0].y - points[1].y) - dy * (points[0].x - points[1].x)) >=
                    length) {
                halve(points);
                curve(points + 3, level - 1);
                curve(points, level - 1);
                return;
            }
        }
        edge(points[3], points[0], NoCaps);
    }

    // Splits the curve points[0..3] into points[0..3] and points[3..6].
    static void halve(PointF* points) {
        const auto axis = [points](double PointF::*u) {
            const double half = .5;
            points[6].*u = points[3].*u;
            double c = points[1].*u;
            const double d = points[2].*u;
            double a = (points[0].*u + c) * half;
            double b = (points[3].*u + d) * half;
            points[1].*u = a;
            points[5].*u = b;
            c = (c + d) * half;
            a = (a + c) * half;
            b = (b + c) * half;
            points[2].*u = a;
            points[4].*u = b;
            points[3].*u = (a + b) * half;
        };
        axis(&PointF::x);
        axis(&PointF::y);
    }

    static int swapCaps(int caps) { return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1); }

    // A half-pixel cap moves the start back (and the end on) along the stepping axis.
    static void capAdjust(int caps, std::int64_t& from, std::int64_t& to, std::int64_t& across,
                          std::int64_t step) {
        if ((caps & CapBegin) != 0) {
            from -= 32;
            across -= step >> 1;
        }
        if ((caps & CapEnd) != 0) {
            to += 32;
        }
    }

    static std::int64_t fixedDiv(std::int64_t x, std::int64_t y) { return x * One16 / y; }

    // True when the edge lies wholly outside the grown frame.
    bool clipEdge(double& x1, double& y1, double& x2, double& y2) {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
            return true;
        }
        if (x1 < xMin_) {
            if (x2 <= xMin_) {
                return clippedAway();
            }
            y1 += (y2 - y1) / (x2 - x1) * (xMin_ - x1);
            x1 = xMin_;
        } else if (x1 > xMax_) {
            if (x2 >= xMax_) {
                return clippedAway();
            }
            y1 += (y2 - y1) / (x2 - x1) * (xMax_ - x1);
            x1 = xMax_;
        }
        if (x2 < xMin_) {
            lastPixel_.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xMin_ - x2);
            x2 = xMin_;
        } else if (x2 > xMax_) {
            lastPixel_.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xMax_ - x2);
            x2 = xMax_;
        }
        if (y1 < yMin_) {
            if (y2 <= yMin_) {
                return clippedAway();
            }
            x1 += (x2 - x1) / (y2 - y1) * (yMin_ - y1);
            y1 = yMin_;
        } else if (y1 > yMax_) {
            if (y2 >= yMax_) {
                return clippedAway();
            }
            x1 += (x2 - x1) / (y2 - y1) * (yMax_ - y1);
            y1 = yMax_;
        }
        if (y2 < yMin_) {
            lastPixel_.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (yMin_ - y2);
            y2 = yMin_;
        } else if (y2 > yMax_) {
            lastPixel_.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (yMax_ - y2);
            y2 = yMax_;
        }
        return false;
    }

    bool clippedAway() {
        lastPixel_.x = INT_MIN;
        return true;
    }

    // The last pixel and direction of the closing edge, as edge() would leave them.
    void findLastPixel(PointF from, PointF to) {
        lastPixel_ = NoPixel;
        double rx1 = from.x;
        double ry1 = from.y;
        double rx2 = to.x;
        double ry2 = to.y;
        if (clipEdge(rx1, ry1, rx2, ry2)) {
            return;
        }
        std::int64_t x1 = static_cast<int>(rx1 * 64.0);
        std::int64_t y1 = static_cast<int>(ry1 * 64.0);
        std::int64_t x2 = static_cast<int>(rx2 * 64.0);
        std::int64_t y2 = static_cast<int>(ry2 * 64.0);
        const std::int64_t dx = std::abs(x2 - x1);
        const std::int64_t dy = std::abs(y2 - y1);
        if (dx < dy) {
            const bool swapped = y1 > y2;
            if (swapped) {
                std::swap(y1, y2);
                std::swap(x1, x2);
            }
            const std::int64_t xinc = fixedDiv(x2 - x1, y2 - y1);
            std::int64_t x = x1 * 1024;
            const std::int64_t y = (y1 + 32) >> 6;
            const std::int64_t ys = (y2 + 32) >> 6;
            const std::int64_t round = xinc > 0 ? 32 : 0;
            if (y != ys) {
                x += ((y * 64 + round - y1) * xinc) >> 6;
                if (swapped) {
                    lastPixel_ = {x >> 16, y};
                    lastDir_ = BottomToTop;
                } else {
                    lastPixel_ = {(x + (ys - y - 1) * xinc) >> 16, ys - 1};
                    lastDir_ = TopToBottom;
                }
                lastAxisAligned_ = std::abs(xinc) < (1 << 14);
            }
        } else {
            if (dx == 0) {
                return;
            }
            const bool swapped = x1 > x2;
            if (swapped) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const std::int64_t yinc = fixedDiv(y2 - y1, x2 - x1);
            std::int64_t y = y1 * 1024;
            const std::int64_t x = (x1 + 32) >> 6;
            const std::int64_t xs = (x2 + 32) >> 6;
            const std::int64_t round = yinc > 0 ? 32 : 0;
            if (x != xs) {
                y += ((x * 64 + round - x1) * yinc) >> 6;
                if (swapped) {
                    lastPixel_ = {x, y >> 16};
                    lastDir_ = RightToLeft;
                } else {
                    lastPixel_ = {xs - 1, (y + (xs - x - 1) * yinc) >> 16};
                    lastDir_ = LeftToRight;
                }
                lastAxisAligned_ = std::abs(yinc) < (1 << 14);
            }
        }
    }

    // One edge. Returns whether it moved the pen far enough to count (or lay outside the frame).
    bool edge(PointF from, PointF to, int caps) {
        bool drew = std::abs(to.x - from.x) + std::abs(to.y - from.y) >= 1.0;
        double rx1 = from.x;
        double ry1 = from.y;
        double rx2 = to.x;
        double ry2 = to.y;
        if (clipEdge(rx1, ry1, rx2, ry2)) {
            return true;
        }
        std::int64_t x1 = static_cast<int>(rx1 * 64.0);
        std::int64_t y1 = static_cast<int>(ry1 * 64.0);
        std::int64_t x2 = static_cast<int>(rx2 * 64.0);
        std::int64_t y2 = static_cast<int>(ry2 * 64.0);
        const std::int64_t dx = std::abs(x2 - x1);
        const std::int64_t dy = std::abs(y2 - y1);
        Pixel last = lastPixel_;
        if (dx < dy) {
            // Steep: one pixel a row; the same as the flat case below with the axes swapped.
            Direction dir = TopToBottom;
            const bool swapped = y1 > y2;
            if (swapped) {
                std::swap(y1, y2);
                std::swap(x1, x2);
                caps = swapCaps(caps);
                dir = BottomToTop;
            }
            const std::int64_t xinc = fixedDiv(x2 - x1, y2 - y1);
            std::int64_t x = x1 * 1024;
            if ((lastDir_ ^ VerticalMask) == dir) {
                caps |= swapped ? CapEnd : CapBegin;
            }
            capAdjust(caps, y1, y2, x, xinc);
            std::int64_t y = (y1 + 32) >> 6;
            std::int64_t ys = (y2 + 32) >> 6;
            const std::int64_t round = xinc > 0 ? 32 : 0;
            if ((caps & CapBegin) != 0 && lastPixel_.y == y + 1) {
                ++y;
            }
            if (y != ys) {
                x += ((y * 64 + round - y1) * xinc) >> 6;
                Pixel first{x >> 16, y};
                last = {(x + (ys - y - 1) * xinc) >> 16, ys - 1};
                if (swapped) {
                    std::swap(first, last);
                }
                const bool axisAligned = std::abs(xinc) < (1 << 14);
                switch (joinWithPrevious(first, dir, axisAligned)) {
                case Join::DropFirst:
                    if (swapped) {
                        --ys;
                    } else {
                        ++y;
                        x += xinc;
                    }
                    break;
                case Join::AddPixel:
                    if (swapped) {
                        ++ys;
                    } else {
                        --y;
                        x -= xinc;
                    }
                    break;
                case Join::Shift:
                    x += xinc >> 1;
                    last.x = swapped ? x >> 16 : (x + (ys - y - 1) * xinc) >> 16;
                    break;
                case Join::Keep:
                    break;
                }
                lastDir_ = dir;
                lastAxisAligned_ = axisAligned;
                do {
                    plot(x >> 16, y);
                    x += xinc;
                } while (++y < ys);
                drew = true;
            }
        } else {
            if (dx == 0) {
                return true;
            }
            Direction dir = LeftToRight;
            const bool swapped = x1 > x2;
            if (swapped) {
                std::swap(x1, x2);
                std::swap(y1, y2);
                caps = swapCaps(caps);
                dir = RightToLeft;
            }
            const std::int64_t yinc = fixedDiv(y2 - y1, x2 - x1);
            std::int64_t y = y1 * 1024;
            if ((lastDir_ ^ HorizontalMask) == dir) {
                caps |= swapped ? CapEnd : CapBegin;
            }
            capAdjust(caps, x1, x2, y, yinc);
            std::int64_t x = (x1 + 32) >> 6;
            std::int64_t xs = (x2 + 32) >> 6;
            const std::int64_t round = yinc > 0 ? 32 : 0;
            if ((caps & CapBegin) != 0 && lastPixel_.x == x + 1) {
                ++x;
            }
            if (x != xs) {
                y += ((x * 64 + round - x1) * yinc) >> 6;
                Pixel first{x, y >> 16};
                last = {xs - 1, (y + (xs - x - 1) * yinc) >> 16};
                if (swapped) {
                    std::swap(first, last);
                }
                const bool axisAligned = std::abs(yinc) < (1 << 14);
                switch (joinWithPrevious(first, dir, axisAligned)) {
                case Join::DropFirst:
                    if (swapped) {
                        --xs;
                    } else {
                        ++x;
                        y += yinc;
                    }
                    break;
                case Join::AddPixel:
                    if (swapped) {
                        ++xs;
                    } else {
                        --x;
                        y -= yinc;
                    }
                    break;
                case Join::Shift:
                    y += yinc >> 1;
                    last.y = swapped ? y >> 16 : (y + (xs - x - 1) * yinc) >> 16;
                    break;
                case Join::Keep:
                    break;
                }
                lastDir_ = dir;
                lastAxisAligned_ = axisAligned;
                do {
                    plot(x, y >> 16);
                    y += yinc;
                } while (++x < xs);
                drew = true;
            }
        }
        lastPixel_ = last;
        return drew;
    }

    enum class Join { Keep, DropFirst, AddPixel, Shift };

    // How an edge's first pixel meets the previous edge's last: drawn twice, leaving a gap, or
    // (going on the same way) jumping a row or column.
    Join joinWithPrevious(Pixel first, Direction dir, bool axisAligned) const {
        if (lastPixel_.x <= INT_MIN) {
            return Join::Keep;
        }
        const std::int64_t apartX = std::abs(lastPixel_.x - first.x);
        const std::int64_t apartY = std::abs(lastPixel_.y - first.y);
        if (first == lastPixel_) {
            return Join::DropFirst;
        }
        if (lastDir_ != dir && (((axisAligned && lastAxisAligned_) && lastPixel_.x != first.x &&
                                 lastPixel_.y != first.y) ||
                                (apartX > 1 || apartY > 1))) {
            return Join::AddPixel;
        }
        if (lastDir_ == dir && apartX <= 1 && apartY > 1) {
            return Join::Shift;
        }
        return Join::Keep;
    }

    void plot(std::int64_t x, std::int64_t y) const {
        if (x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX) {
            surface_.plot(static_cast<int>(x), static_cast<int>(y), color_);
        }
    }

    const Surface& surface_;
    Color color_;
    double xMin_;
    double xMax_;
    double yMin_;
    double yMax_;
    Pixel lastPixel_ = NoPixel;
    Direction lastDir_ = NoDirection;
    bool lastAxisAligned_ = false;
};

// ---------------------------------------------------------------------------------------------
// Wide pens: Qt strokes the outline to a path and fills that path nonzero. The stroker walks the
// outline twice, once each way, laying a copy of every edge half the pen's width to its side;
// consecutive copies are mitred (a mitre longer than twice the pen's width is cut off square) or,
// on the inside of a corner, led through the corner itself. Curves are copied as a chain of
// shifted curves. The path's curves are then cut into short chords before filling. All of this is
// in real numbers, in canvas coordinates, and moved to the frame at the end, as Qt does it.

// Qt's tolerant comparisons of reals.
bool fuzzyEqual(double a, double b) {
    return std::abs(a - b) * 1000000000000. <= std::min(std::abs(a), std::abs(b));
}

bool fuzzyNull(double d) {
    return std::abs(d) <= 0.000000000001;
}

bool fuzzySamePoint(PointF a, PointF b) {
    const auto same = [](double u, double v) {
        return (u == 0 || v == 0) ? fuzzyNull(u - v) : fuzzyEqual(u, v);
    };
    return same(a.x, b.x) && same(a.y, b.y);
}

// A directed segment with the operations the stroker measures and moves it by.
struct Segment {
    PointF p1;
    PointF p2;

    double dx() const { return p2.x - p1.x; }
    double dy() const { return p2.y - p1.y; }
    double length() const { return std::hypot(dx(), dy()); }
    bool isNull() const { return fuzzyEqual(p1.x, p2.x) && fuzzyEqual(p1.y, p2.y); }
    Segment normal() const { return {p1, p1 + PointF{dy(), -dx()}}; }
    Segment unit() const {
        const double len = std::hypot(dx(), dy());
        return {p1, {p1.x + dx() / len, p1.y + dy() / len}};
    }
    void setLength(double len) {
        const double old = length();
        if (old > 0) {
            p2 = {p1.x + len * (dx() / old), p1.y + len * (dy() / old)};
        }
    }
    void translate(PointF by) {
        p1 = p1 + by;
        p2 = p2 + by;
    }
    // Degrees counter-clockwise from the x axis (y pointing up), in [0, 360).
    double angle() const {
        const double theta = std::atan2(-dy(), dx()) * (180 / std::numbers::pi);
        const double normalized = theta < 0 ? theta + 360 : theta;
        return fuzzyEqual(normalized, 360) ? 0 : normalized;
    }
    double angleTo(const Segment& other) const {
        if (isNull() || other.isNull()) {
            return 0;
        }
        const double delta = other.angle() - angle();
        const double normalized = delta < 0 ? delta + 360 : delta;
        return fuzzyEqual(delta, 360) ? 0 : normalized;
    }

    enum class Crossing { None, Bounded, Unbounded };
    Crossing crossing(const Segment& other, PointF* at) const {
        const PointF a = p2 - p1;
        const PointF b = other.p1 - other.p2;
        const PointF c = p1 - other.p1;
        const double denominator = a.y * b.x - a.x * b.y;
        if (denominator == 0 || !std::isfinite(denominator)) {
            return Crossing::None;
        }
        const double reciprocal = 1 / denominator;
        const double na = (b.y * c.x - b.x * c.y) * reciprocal;
        *at = p1 + na * a;
        if (na < 0 || na > 1) {
            return Crossing::Unbounded;
        }
        const double nb = (a.x * c.y - a.y * c.x) * reciprocal;
        if (nb < 0 || nb > 1) {
            return Crossing::Unbounded;
        }
        return Crossing::Bounded;
    }
};

struct Cubic {
    PointF p1;
    PointF p2;
    PointF p3;
    PointF p4;

    PointF pointAt(double t) const {
        const double m = 1. - t;
        const auto along = [m, t](double u1, double u2, double u3, double u4) {
            double a = u1 * m + u2 * t;
            double b = u2 * m + u3 * t;
            const double c = u3 * m + u4 * t;
            a = a * m + b * t;
            b = b * m + c * t;
            return a * m + b * t;
        };
        return {along(p1.x, p2.x, p3.x, p4.x), along(p1.y, p2.y, p3.y, p4.y)};
    }

    PointF normalAt(double t) const {
        const double m = 1. - t;
        const double a = m * m;
        const double b = t * m;
        const double c = t * t;
        return {(p2.y - p1.y) * a + (p3.y - p2.y) * b + (p4.y - p3.y) * c,
                -(p2.x - p1.x) * a - (p3.x - p2.x) * b - (p4.x - p3.x) * c};
    }

    std::pair<Cubic, Cubic> split() const {
        const auto mid = [](PointF a, PointF b) { return 0.5 * (a + b); };
        const PointF m12 = mid(p1, p2);
        const PointF m23 = mid(p2, p3);
        const PointF m34 = mid(p3, p4);
        const PointF m123 = mid(m12, m23);
        const PointF m234 = mid(m23, m34);
        const PointF m = mid(m123, m234);
        return {{p1, m12, m123, m}, {m, m234, m34, p4}};
    }

    // left, top, right, bottom
    std::array<double, 4> bounds() const {
        std::array<double, 4> b{p1.x, p1.y, p1.x, p1.y};
        for (const PointF& p : {p2, p3, p4}) {
            b[0] = std::min(b[0], p.x);
            b[1] = std::min(b[1], p.y);
            b[2] = std::max(b[2], p.x);
            b[3] = std::max(b[3], p.y);
        }
        return b;
    }

    Segment startTangent() const {
        Segment tangent{p1, p2};
        if (tangent.isNull()) {
            tangent = {p1, p3};
        }
        if (tangent.isNull()) {
            tangent = {p1, p4};
        }
        return tangent;
    }
};

// Chords along a cubic, halving it until each piece is flat within the threshold; the end points
// of the pieces are appended.
void appendChords(const Cubic& curve, double threshold, std::vector<PointF>& points) {
    std::array<Cubic, 10> stack{};
    std::array<int, 10> levels{};
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        const Cubic& b = stack[static_cast<std::size_t>(top)];
        const double y4y1 = b.p4.y - b.p1.y;
        const double x4x1 = b.p4.x - b.p1.x;
        double length = std::abs(x4x1) + std::abs(y4y1);
        double bulge = 0;
        if (length > 1.) {
            bulge = std::abs(x4x1 * (b.p1.y - b.p2.y) - y4y1 * (b.p1.x - b.p2.x)) +
                    std::abs(x4x1 * (b.p1.y - b.p3.y) - y4y1 * (b.p1.x - b.p3.x));
        } else {
            bulge = std::abs(b.p1.x - b.p2.x) + std::abs(b.p1.y - b.p2.y) +
                    std::abs(b.p1.x - b.p3.x) + std::abs(b.p1.y - b.p3.y);
            length = 1.;
        }
        const auto at = static_cast<std::size_t>(top);
        if (bulge < threshold * length || levels[at] == 0) {
            points.push_back(b.p4);
            --top;
        } else {
            const auto [first, second] = b.split();
            stack[at] = second;
            stack[at + 1] = first;
            levels[at + 1] = --levels[at];
            ++top;
        }
    }
}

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

    void cubicTo(PointF c1, PointF c2, PointF end) {
        const Cubic curve{contours_.back().back(), c1, c2, end};
        if (outsideFrame(curve)) {
            // Wholly off the frame: the chord closes the path just as well.
            lineTo(end);
        } else {
            appendChords(curve, 0.25, contours_.back());
        }
    }

    std::vector<std::vector<Point26>> contours() {
        close();
        std::vector<std::vector<Point26>> fixed;
        for (const auto& contour : contours_) {
            std::vector<Point26>& out = fixed.emplace_back();
            for (const PointF& p : contour) {
                const PointF q = p + origin_;
                out.push_back({to26Dot6(q.x), to26Dot6(q.y)});
            }
        }
        return fixed;
    }

private:
    void close() {
        if (!contours_.empty() &&
            !fuzzySamePoint(contours_.back().back(), contours_.back().front())) {
            contours_.back().push_back(contours_.back().front());
        }
    }

    bool outsideFrame(const Cubic& curve) const {
        const PointF end = curve.p4 + origin_;
        if (end.x >= 0 && end.x <= frameWidth_ && end.y >= 0 && end.y <= frameHeight_) {
            return false;
        }
        const std::array<double, 4> b = curve.bounds();
        const double left = b[0] + origin_.x;
        const double top = b[1] + origin_.y;
        const double right = b[2] + origin_.x;
        const double bottom = b[3] + origin_.y;
        if (left == right || top == bottom) {
            return true;
        }
        return left >= frameWidth_ || right <= 0 || top >= frameHeight_ || bottom <= 0;
    }

    PointF origin_;
    double frameWidth_;
    double frameHeight_;
    std::vector<std::vector<PointF>> contours_;
};

// The same path run backwards.
std::vector<PathStep> reversed(const std::vector<PathStep>& steps) {
    std::vector<PathStep> back;
    back.push_back({PathStep::Kind::Move, {}, {}, steps.back().end});
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        const PathStep& step = steps[i];
        const PointF to = steps[i - 1].end;
        back.push_back(step.kind == PathStep::Kind::Curve
                           ? PathStep{PathStep::Kind::Curve, step.c2, step.c1, to}
                           : PathStep{PathStep::Kind::Line, {}, {}, to});
    }
    return back;
}

// Shifting a cubic sideways: each control polygon corner moves along the bisector of its two
// edges' normals; the result is checked at three points and the curve halved until it holds.
// (Qt also lays circle arcs along a tiny curve that turns back on itself; an ellipse's quarters
// never turn back, nor do their halves.)
enum class ShiftResult { Ok, Discard, Split };

ShiftResult checkShift(const Cubic& original, const Cubic& shifted, double offset,
                       double threshold) {
    const double o2 = offset * offset;
    const double maxDistanceLine = threshold * offset * offset;
    const double maxDistanceNormal = threshold * offset;
    constexpr int Divisions = 4;
    const double spacing = 1.0 / Divisions;
    double t = spacing;
    for (int i = 1; i < Divisions; ++i, t += spacing) {
        const PointF a = original.pointAt(t);
        const PointF b = shifted.pointAt(t);
        double d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        if (std::abs(d - o2) > maxDistanceLine) {
            return ShiftResult::Split;
        }
        const PointF normal = original.normalAt(t);
        const double l = std::abs(normal.x) + std::abs(normal.y);
        if (l != 0.0) {
            d = std::abs(normal.x * (a.y - b.y) - normal.y * (a.x - b.x)) / l;
            if (d > maxDistanceNormal) {
                return ShiftResult::Split;
            }
        }
    }
    return ShiftResult::Ok;
}

PointF unitNormal(PointF direction) {
    return Segment{{}, direction}.normal().unit().p2;
}

ShiftResult shiftCubic(const Cubic& original, Cubic& shifted, double offset, double threshold) {
    const bool same12 =
        fuzzyEqual(original.p1.x, original.p2.x) && fuzzyEqual(original.p1.y, original.p2.y);
    const bool same23 =
        fuzzyEqual(original.p2.x, original.p3.x) && fuzzyEqual(original.p2.y, original.p3.y);
    const bool same34 =
        fuzzyEqual(original.p3.x, original.p4.x) && fuzzyEqual(original.p3.y, original.p4.y);
    std::array<PointF, 4> points{};
    std::array<int, 4> map{};
    int count = 0;
    points[0] = original.p1;
    ++count;
    if (!same12) {
        points[static_cast<std::size_t>(count++)] = original.p2;
    }
    map[1] = count - 1;
    if (!same23) {
        points[static_cast<std::size_t>(count++)] = original.p3;
    }
    map[2] = count - 1;
    if (!same34) {
        points[static_cast<std::size_t>(count++)] = original.p4;
    }
    map[3] = count - 1;
    if (count == 1) {
        return ShiftResult::Discard;
    }

    std::array<PointF, 4> moved{};
    const Segment first{{}, points[1] - points[0]};
    if (first.length() == 0) {
        return ShiftResult::Discard;
    }
    PointF previousNormal = unitNormal(points[1] - points[0]);
    moved[0] = points[0] + offset * previousNormal;
    for (int i = 1; i < count - 1; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const PointF nextNormal = unitNormal(points[at + 1] - points[at]);
        const PointF sum = previousNormal + nextNormal;
        const double r = 1.0 + previousNormal.x * nextNormal.x + previousNormal.y * nextNormal.y;
        moved[at] =
            fuzzyNull(r) ? points[at] + offset * previousNormal : points[at] + (offset / r) * sum;
        previousNormal = nextNormal;
    }
    moved[static_cast<std::size_t>(count - 1)] =
        points[static_cast<std::size_t>(count - 1)] + offset * previousNormal;
    shifted = {moved[static_cast<std::size_t>(map[0])], moved[static_cast<std::size_t>(map[1])],
               moved[static_cast<std::size_t>(map[2])], moved[static_cast<std::size_t>(map[3])]};
    if (count > 2) {
        return checkShift(original, shifted, offset, threshold);
    }
    return ShiftResult::Ok;
}

// The chain of shifted curves that follows a cubic at the given offset (at most 16 of them).
std::vector<Cubic> shiftedCurves(const Cubic& curve, double offset, float threshold) {
    constexpr int MaxSegments = 16 - 1;
    std::vector<Cubic> result;
    const Cubic& c = curve;
    if (fuzzyEqual(c.p1.x, c.p2.x) && fuzzyEqual(c.p1.x, c.p3.x) && fuzzyEqual(c.p1.x, c.p4.x) &&
        fuzzyEqual(c.p1.y, c.p2.y) && fuzzyEqual(c.p1.y, c.p3.y) && fuzzyEqual(c.p1.y, c.p4.y)) {
        return result;
    }
    std::array<Cubic, 10> stack{};
    int top = 0;
    bool gaveUp = false;
    for (;;) {
        stack[0] = curve;
        top = 0;
        result.clear();
        bool redo = false;
        while (top >= 0) {
            const int depth = top + 1;
            if (depth == 10 || static_cast<int>(result.size()) == MaxSegments - depth) {
                threshold *= 1.5f;
                if (threshold > 2.0f) {
                    gaveUp = true;
                } else {
                    redo = true;
                }
                break;
            }
            const auto at = static_cast<std::size_t>(top);
            Cubic shifted{};
            const ShiftResult res = shiftCubic(stack[at], shifted, offset, threshold);
            if (res == ShiftResult::Discard) {
                --top;
            } else if (res == ShiftResult::Ok) {
                result.push_back(shifted);
                --top;
            } else {
                const auto [first, second] = stack[at].split();
                stack[at] = second;
                stack[at + 1] = first;
                ++top;
            }
        }
        if (!redo) {
            break;
        }
    }
    if (gaveUp) {
        while (top >= 0) {
            Cubic shifted{};
            const ShiftResult res =
                shiftCubic(stack[static_cast<std::size_t>(top)], shifted, offset, threshold);
            if (res == ShiftResult::Ok || res == ShiftResult::Split) {
                result.push_back(shifted);
            }
            --top;
        }
    }
    return result;
}

// Qt's stroker for a solid pen with mitred joins, on closed paths.
class WideStroker {
public:
    WideStroker(double width, PathOutline& out)
        : offset_(width / 2), miterLimit_(2 * width),
          curveThreshold_(std::clamp(1.0 / width, 0.00025, 0.25)), out_(out) {}

    void stroke(const std::vector<PathStep>& steps) {
        if (steps.size() < 2) {
            return;
        }
        Segment forwardStart{};
        Segment backwardStart{};
        strokeSide(steps, forwardStart);
        strokeSide(reversed(steps), backwardStart);
    }

private:
    void strokeSide(const std::vector<PathStep>& steps, Segment& startTangent) {
        const PointF start = steps.front().end;
        PointF previous = start;
        bool first = true;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const PathStep& step = steps[i];
            if (step.kind == PathStep::Kind::Line) {
                Segment line{previous, step.end};
                if (fuzzySamePoint(line.p1, line.p2)) {
                    continue;
                }
                Segment normal = line.normal();
                normal.setLength(offset_);
                line.translate({normal.dx(), normal.dy()});
                if (first) {
                    emitMoveTo(line.p1);
                    startTangent = line;
                    first = false;
                } else {
                    join(previous, line);
                }
                emitLineTo(line.p2);
                previous = step.end;
            } else if (step.kind == PathStep::Kind::Curve) {
                const Cubic curve{previous, step.c1, step.c2, step.end};
                const std::vector<Cubic> shifted =
                    shiftedCurves(curve, offset_, static_cast<float>(curveThreshold_));
                if (!shifted.empty()) {
                    Segment tangent = curve.startTangent();
                    tangent.translate(shifted.front().p1 - curve.p1);
                    if (first) {
                        emitMoveTo(shifted.front().p1);
                        startTangent = tangent;
                        first = false;
                    } else {
                        join(previous, tangent);
                    }
                    for (const Cubic& piece : shifted) {
                        emitCubicTo(piece.p2, piece.p3, piece.p4);
                    }
                }
                previous = step.end;
            }
        }
        const bool closed = fuzzyEqual(start.x, previous.x) && fuzzyEqual(start.y, previous.y);
        if (closed && !first) {
            join(previous, startTangent);
        }
    }

    // Joins the last copied edge to the next one: through the corner point itself on the inside
    // of a turn, with a mitre on the outside.
    void join(PointF focal, const Segment& next) {
        if (fuzzyEqual(back1_.x, next.p1.x) && fuzzyEqual(back1_.y, next.p1.y)) {
            return;
        }
        const Segment previous{back2_, back1_};
        PointF crossing{};
        const Segment::Crossing type = previous.crossing(next, &crossing);
        const Segment shortCut{previous.p2, next.p1};
        const double angle = shortCut.angleTo(previous);
        if (type == Segment::Crossing::Bounded || (angle > 90 && !fuzzyEqual(angle, 90))) {
            // The inside of the corner.
            emitLineTo(focal);
            emitLineTo(next.p1);
            return;
        }
        const Segment miter{back1_, crossing};
        if (type == Segment::Crossing::None || miter.length() > miterLimit_) {
            Segment l1 = previous;
            l1.setLength(miterLimit_);
            l1.translate({previous.dx(), previous.dy()});
            Segment l2 = next;
            l2.setLength(miterLimit_);
            l2.translate({-l2.dx(), -l2.dy()});
            emitLineTo(l1.p2);
            emitLineTo(l2.p1);
            emitLineTo(next.p1);
        } else {
            emitLineTo(crossing);
            emitLineTo(next.p1);
        }
    }

    void emitMoveTo(PointF p) {
        back2_ = back1_;
        back1_ = p;
        out_.moveTo(p);
    }

    void emitLineTo(PointF p) {
        back2_ = back1_;
        back1_ = p;
        out_.lineTo(p);
    }

    void emitCubicTo(PointF c1, PointF c2, PointF end) {
        if (c2 == end) {
            if (!(c1 == end)) {
                back2_ = c1;
            } else {
                back2_ = back1_;
            }
        } else {
            back2_ = c2;
        }
        back1_ = end;
        out_.cubicTo(c1, c2, end);
    }

    double offset_;
    double miterLimit_;
    double curveThreshold_;
    PathOutline& out_;
    PointF back1_{};
    PointF back2_{};
};

void strokeWide(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
                double width, Color color) {
    PathOutline outline(origin, surface.frame());
    WideStroker(width, outline).stroke(path);
    fillContours(surface, outline.contours(), FillRule::NonZero, color);
}

// ---------------------------------------------------------------------------------------------
// Ellipses with a thin pen: Qt's midpoint algorithm over the integer bounding box, in integers
// (its real arithmetic is exact there: every term is a sixteenth). Each step yields a run of
// outline pixels mirrored into the four quadrants and the brush's run between them.

struct EllipseColors {
    Color pen;
    Color brush;
    bool filled;
};

void ellipseRuns(const Surface& surface, const Rect& box, const EllipseColors& colors,
                 std::int64_t x, std::int64_t y, std::int64_t length) {
    if (length == 0) {
        return;
    }
    const std::int64_t midX = box.x + (box.width + 1) / 2;
    const std::int64_t midY = box.y + (box.height + 1) / 2;
    x += midX;
    y = midY - y;
    const std::int64_t leftX = midX + (midX - x) - (length - 1) - (box.width & 1);
    const std::int64_t leftLength = std::min(length, x - leftX);
    const std::int64_t lowerY = midY + (midY - y) - (box.height & 1);
    const auto run = [&](std::int64_t row, std::int64_t from, std::int64_t count, Color c) {
        if (count > 0) {
            surface.span(static_cast<int>(row), static_cast<int>(from),
                         static_cast<int>(from + count), c);
        }
    };
    if (colors.filled && leftX + leftLength < x) {
        const std::int64_t fillX = leftX + leftLength - 1;
        const std::int64_t fillLength = std::max<std::int64_t>(0, x - fillX);
        run(y, fillX, fillLength, colors.brush);
        if (y < lowerY) {
            run(lowerY, fillX, fillLength, colors.brush);
        }
    }
    run(y, leftX, leftLength, colors.pen);
    run(y, x, length, colors.pen);
    if (y < lowerY) {
        run(lowerY, leftX, leftLength, colors.pen);
        run(lowerY, x, length, colors.pen);
    }
}

void thinEllipse(const Surface& surface, const Rect& box, const EllipseColors& colors) {
    // Sixteen times Qt's decision variable, with a = width / 2 and b = height / 2.
    const std::int64_t w2 = std::int64_t{box.width} * box.width;
    const std::int64_t h2 = std::int64_t{box.height} * box.height;
    std::int64_t d = 4 * h2 - 2 * w2 * box.height + w2;
    std::int64_t x = 0;
    std::int64_t y = (box.height + 1) / 2;
    std::int64_t startX = x;
    while (w2 * (2 * y - 1) > 2 * h2 * (x + 1)) {
        if (d < 0) {
            d += 4 * h2 * (2 * x + 3);
            ++x;
        } else {
            d += 4 * h2 * (2 * x + 3) + 4 * w2 * (-2 * y + 2);
            ellipseRuns(surface, box, colors, startX, y, x - startX + 1);
            startX = ++x;
            --y;
        }
    }
    ellipseRuns(surface, box, colors, startX, y, x - startX + 1);
    d = h2 * (2 * x + 1) * (2 * x + 1) + 4 * w2 * (y - 1) * (y - 1) - w2 * h2;
    const std::int64_t lowest = box.height & 1;
    while (y > lowest) {
        if (d < 0) {
            d += 4 * h2 * (2 * x + 2) + 4 * w2 * (-2 * y + 3);
            ++x;
        } else {
            d += 4 * w2 * (-2 * y + 3);
        }
        --y;
        ellipseRuns(surface, box, colors, x, y, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Other ellipses (a wide pen, or a box with no width or no height): four cubic quarters through
// the box's sides, from its right end down round the bottom, as Qt lays out an ellipse. The brush
// fills them and the pen is stroked along them as along any other path.

// Qt's control-point distance for a quarter circle.
constexpr double Kappa = 0.5522847498;

// The path in canvas coordinates.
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

void fillPath(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
              FillRule rule, Color color) {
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
    // The pixels of the line from its start up to, but not including, its end, whichever way it
    // runs; a wider pen covers a square of its width around each of them.
    const Surface surface(*frame_, clip_);
    const int width = std::max(penWidth_, 1);
    const int reach = width / 2;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int x = from.X;
    int y = from.Y;
    while (x != to.X || y != to.Y) {
        const int left = x - reach + originX_;
        const int top = y - reach + originY_;
        for (int row = top; row < top + width; ++row) {
            surface.span(row, left, left + width, penColor_);
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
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
    // A box with no width or no height (a line) is stroked as a path, as in Qt.
    const std::vector<PathStep> path =
        ellipsePath(std::min(left, right), std::min(top, bottom), box.width, box.height);
    const PointF origin{static_cast<double>(originX_), static_cast<double>(originY_)};
    if (brushSolid_) {
        fillPath(surface, origin, path, FillRule::OddEven, brushColor_);
    }
    if (penWidth_ <= 1) {
        std::vector<PathStep> onFrame = path;
        for (PathStep& step : onFrame) {
            step.c1 = step.c1 + origin;
            step.c2 = step.c2 + origin;
            step.end = step.end + origin;
        }
        CosmeticStroker(surface, penColor_).path(onFrame);
    } else {
        strokeWide(surface, origin, path, penWidth_, penColor_);
    }
}

} // namespace render
