/*
 * Turns lines, curves and polygons into single plotted pixels. path() and closedPolygon() hand
 * their segments to edge(), curves by way of curve(); edge() cuts a segment with clipEdge(),
 * converts it to fixed point, asks joinWithPrevious() how it meets the one before, and plots it.
 * The edges share lastPixel_, lastDir_ and lastAxisAligned_, so they must come in path order. For
 * a closed outline findLastPixel() works these out from the closing edge beforehand.
 */
#include "cosmetic_stroker.h"

#include "fixed_point.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

// Qt's cosmetic stroker. Each edge is stepped one pixel per row (steep edges) or per column (flat
// ones) from the pixel centre nearest its start, in 26.6 and 16.16 fixed point, up to but not
// including the one nearest its end. Where two edges meet it drops a pixel that both would draw and
// adds one where the outline would otherwise break; a closed outline knows its last pixel before it
// draws the first edge. Edges are cut in real numbers to the frame, grown by one pixel on each
// side, whatever the clip rectangle, so that the clip never shifts an edge's pixels.

namespace render::raster {

namespace {

// At most 2^6 = 64 chords a curve; path() sizes its point array from this number.
constexpr int MaxCurveHalvings = 6;

enum Caps { NoCaps = 0, CapBegin = 0x1, CapEnd = 0x2 };

// Splits the curve points[0..3] into points[0..3] and points[3..6].
void halve(PointF* points) {
    // Takes repeated midpoints along one axis: 0, 0, 8, 8 becomes 0, 0, 2, 4, 6, 8, 8. The old
    // points[3] must be saved and used before the middle of the curve overwrites it.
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

int swapCaps(int caps) {
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

// A half-pixel cap moves the start back (and the end on) along the stepping axis.
void capAdjust(int caps, std::int64_t& from, std::int64_t& to, std::int64_t& across,
               std::int64_t step) {
    // Half a pixel is 32 in 26.6; the crossing coordinate goes back half a step with it to stay on
    // the line.
    if ((caps & CapBegin) != 0) {
        from -= 32;
        across -= step >> 1;
    }
    if ((caps & CapEnd) != 0) {
        to += 32;
    }
}

// The callers divide the shorter extent by the longer, nonzero one, so the result is at most one
// pixel a step either way: 128 / 256 gives 32768, half a pixel.
std::int64_t fixedDiv(std::int64_t x, std::int64_t y) {
    return x * One16 / y;
}

} // namespace

// The surface is held by reference and must outlive the stroker. A frame 100 pixels wide gives x
// limits of -1 and 101.
CosmeticStroker::CosmeticStroker(const Surface& surface, drawing::Color color)
    : surface_(surface), color_(color), xMin_(-1.0),
      xMax_(static_cast<double>(surface.frame().width()) + 1.0), yMin_(-1.0),
      yMax_(static_cast<double>(surface.frame().height()) + 1.0) {}

// Needs at least one step, of which the first gives only the starting point. The outline counts as
// closed only when its last end equals that point exactly.
void CosmeticStroker::path(const std::vector<PathStep>& steps) {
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
            // The array has 3 * 6 + 4 = 22 points: each halving on the start side moves on by 3,
            // so the sixth leaves its four points at 18 to 21.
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

void CosmeticStroker::closedPolygon(const std::vector<PointF>& points) {
    const std::size_t count = points.size();
    lastPixel_ = NoPixel;
    // A first vertex repeated at the end makes the edge after it a mere point, so the closing
    // direction comes from the vertex before. The list must not be empty.
    const PointF closingStart =
        points.front() == points.back() && count > 2 ? points[count - 2] : points[count - 1];
    findLastPixel(closingStart, points.front());
    PointF from = points.front();
    for (std::size_t i = 1; i < count; ++i) {
        // An edge too short to draw a pixel leaves the next one starting where it started.
        const bool moved = edge(from, points[i], NoCaps);
        // The last vertex is taken even after a short edge, so that the final edge starts from it.
        if (moved || i == 1 || i == count - 1) {
            from = points[i];
        }
    }
    edge(from, points.front(), NoCaps);
}

void CosmeticStroker::curve(PointF* points, int level) {
    if (level > 0) {
        const double dx = points[3].x - points[0].x;
        const double dy = points[3].y - points[0].y;
        const double length = .25 * (std::abs(dx) + std::abs(dy));
        // Each side is a control point's distance from the chord times the chord's length. For a
        // chord of 8 along x the limit is 2, so a control point 0.25 away causes a split and one
        // 0.2 away does not. When start and end coincide both sides are 0, and >= still splits the
        // loop.
        if (std::abs(dx * (points[0].y - points[2].y) - dy * (points[0].x - points[2].x)) >=
                length ||
            std::abs(dx * (points[0].y - points[1].y) - dy * (points[0].x - points[1].x)) >=
                length) {
            halve(points);
            // The start half goes first, because edge() joins each edge to the one before. Its
            // halvings write from points[4] on, which leaves the end half in points[0..3] intact.
            curve(points + 3, level - 1);
            curve(points, level - 1);
            return;
        }
    }
    edge(points[3], points[0], NoCaps);
}

bool CosmeticStroker::clipEdge(double& x1, double& y1, double& x2, double& y2) {
    // Converting a NaN or an infinity to int is undefined, so such an edge is skipped.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return true;
    }
    // The start is cut before the end, so it lies within the limits when the end is tested and no
    // divisor is zero. With xMin_ at -1, the edge from (-3, 0) to (1, 4) begins at (-1, 2).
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
        // Cutting the end forgets the previous pixel, so joinWithPrevious() answers Keep for this
        // edge.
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

bool CosmeticStroker::clippedAway() {
    lastPixel_.x = INT_MIN;
    return true;
}

// Repeats the arithmetic of edge() without caps, joins or plotting, so the two must change
// together. Ends that round to the same row or column leave no last pixel.
void CosmeticStroker::findLastPixel(PointF from, PointF to) {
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
            // Rows run from the top with the bottom one left out: an edge rising from row 5 to row
            // 0 covers 4 to 0 and ends on 0, while the same edge downwards ends on 4.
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

bool CosmeticStroker::edge(PointF from, PointF to, int caps) {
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
        // The mask turns a direction into its opposite, 1 ^ 3 = 2, so this holds when the path
        // turns back on itself. The cap goes where this edge starts, which is the bottom when
        // swapped.
        if ((lastDir_ ^ VerticalMask) == dir) {
            caps |= swapped ? CapEnd : CapBegin;
        }
        capAdjust(caps, y1, y2, x, xinc);
        std::int64_t y = (y1 + 32) >> 6;
        std::int64_t ys = (y2 + 32) >> 6;
        const std::int64_t round = xinc > 0 ? 32 : 0;
        // The cap can pull the first row back past the previous edge's last pixel; this returns to
        // that pixel's row.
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
                // A swapped edge has its first pixel at the bottom, so its range changes at ys;
                // otherwise it changes at y, and x must move one step with it.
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
                // The pixels have all moved by half a step, so the last one's column is worked out
                // again; in a swapped edge that is the top pixel.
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
        // As dx is not less than dy here, this is a single point; returning avoids a division by
        // zero and keeps the joining state.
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
            // For an edge from (0, 0) to (4, 2), yinc is 32768 and y starts at 16384; the steps
            // 16384, 49152, 81920 and 114688 give rows 0, 0, 1, 1 in columns 0 to 3.
            y += ((x * 64 + round - x1) * yinc) >> 6;
            Pixel first{x, y >> 16};
            last = {xs - 1, (y + (xs - x - 1) * yinc) >> 16};
            if (swapped) {
                std::swap(first, last);
            }
            // Less than a quarter of a pixel across per step counts as running along the axis.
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
    // When nothing was plotted, last is still the value read after clipping, so the next edge
    // joins to an earlier pixel.
    lastPixel_ = last;
    return drew;
}

// For the square (0, 0), (5, 0), (5, 5), (0, 5) the closing edge ends on (0, 0), so the top edge
// drops that pixel. The bottom edge would start on (4, 5) after the right edge ended on (5, 4);
// both follow an axis and touch only diagonally, so (5, 5) is added. The outline's twenty pixels
// are thus drawn once each.
CosmeticStroker::Join CosmeticStroker::joinWithPrevious(Pixel first, Direction dir,
                                                        bool axisAligned) const {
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

void CosmeticStroker::plot(std::int64_t x, std::int64_t y) const {
    // Positions beyond int are left out, as the cast would turn them into other ones.
    if (x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX) {
        surface_.plot(static_cast<int>(x), static_cast<int>(y), color_);
    }
}

} // namespace render::raster
