#include "wide_stroker.h"

#include "cubic.h"
#include "cubic_offset.h"
#include "fuzzy.h"
#include "path_outline.h"
#include "scan_converter.h"
#include "segment.h"

#include <algorithm>

// Qt's stroker walks the outline twice, once each way, laying a copy of every edge half the pen's
// width to its side; consecutive copies are mitred (a mitre longer than twice the pen's width is
// cut off square) or, on the inside of a corner, led through the corner itself. Curves are copied
// as a chain of shifted curves. All of this is in real numbers, in canvas coordinates, and moved to
// the frame at the end, as Qt does it.

namespace render::raster {

namespace {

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

} // namespace

std::vector<std::vector<Point26>> strokedContours(PointF origin, const pictures::Image& frame,
                                                  const std::vector<PathStep>& path, double width) {
    PathOutline outline(origin, frame);
    WideStroker(width, outline).stroke(path);
    return outline.contours();
}

void strokeWide(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
                double width, drawing::Color color) {
    fillContours(surface, strokedContours(origin, surface.frame(), path, width), FillRule::NonZero,
                 color);
}

} // namespace render::raster
