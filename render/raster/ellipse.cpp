#include "ellipse.h"

#include <algorithm>

namespace render::raster {

namespace {

// An axis-parallel ellipse in doubled coordinates, where pixel centres and the centre of any box
// are whole numbers: centre (cx, cy), semi-axes a and b (doubled: the full width and height).
struct DoubledEllipse {
    std::int64_t cx;
    std::int64_t cy;
    std::int64_t a;
    std::int64_t b;

    // Whether pixel (x, y)'s centre lies inside: u^2 b^2 + v^2 a^2 < a^2 b^2, or on the ellipse
    // on its left half or at its top point. An ellipse with an axis of no length has no inside.
    bool contains(std::int64_t x, std::int64_t y) const {
        if (a <= 0 || b <= 0) {
            return false;
        }
        const std::int64_t u = 2 * x + 1 - cx;
        const std::int64_t v = 2 * y + 1 - cy;
        const std::int64_t excess = u * u * b * b + v * v * a * a - a * a * b * b;
        return excess < 0 || (excess == 0 && (u < 0 || (u == 0 && v < 0)));
    }

    DoubledEllipse grown(std::int64_t by) const { return {cx, cy, a + by, b + by}; }
};

DoubledEllipse doubled(const Box& box) {
    return {box.left + box.right, box.top + box.bottom, box.right - box.left, box.bottom - box.top};
}

// Visits the pixels of the clip whose centres may lie inside `outer`, row by row, and sets those
// that `covered` accepts.
template <typename Sink, typename Covered>
void paintWithin(const Sink& target, const DoubledEllipse& outer, drawing::Color color,
                 Covered covered) {
    const Rect& clip = target.clip();
    const std::int64_t left = std::max<std::int64_t>(floorDiv(outer.cx - outer.a, 2), clip.x);
    const std::int64_t right = std::min<std::int64_t>(ceilDiv(outer.cx + outer.a, 2), clip.right());
    const std::int64_t top = std::max<std::int64_t>(floorDiv(outer.cy - outer.b, 2), clip.y);
    const std::int64_t bottom =
        std::min<std::int64_t>(ceilDiv(outer.cy + outer.b, 2), clip.bottom());
    for (std::int64_t y = top; y < bottom; ++y) {
        // Each pixel is asked once; a run of covered ones ends at the first that is not, or at
        // the right edge.
        std::int64_t start = left;
        for (std::int64_t x = left; x <= right; ++x) {
            if (x == right || !covered(x, y)) {
                target.row(y, start, x, color);
                start = x + 1;
            }
        }
    }
}

// Takes a rule's runs of pixels, relative to a box's top-left corner, in place of a frame; its
// clip holds every pixel that the box's ellipse, grown by the pen, may cover.
class RunRecorder {
public:
    RunRecorder(std::int64_t width, std::int64_t height, std::int64_t penWidth,
                std::vector<EllipseRuns::Run>& runs)
        : clip_{static_cast<int>(-penWidth - 1), static_cast<int>(-penWidth - 1),
                static_cast<int>(width + 2 * penWidth + 2),
                static_cast<int>(height + 2 * penWidth + 2)},
          runs_(runs) {
        runs_.clear();
    }
    const Rect& clip() const { return clip_; }
    void row(std::int64_t y, std::int64_t left, std::int64_t right, drawing::Color) const {
        if (left < right) {
            runs_.push_back({y, left, right});
        }
    }

private:
    Rect clip_;
    std::vector<EllipseRuns::Run>& runs_;
};

void fillWithin(const auto& target, const Box& box, drawing::Color color) {
    const DoubledEllipse ellipse = doubled(box);
    paintWithin(target, ellipse, color,
                [&](std::int64_t x, std::int64_t y) { return ellipse.contains(x, y); });
}

void strokeWithin(const auto& target, const Box& box, std::int64_t width, drawing::Color color) {
    // Growing a semi-axis by width / 2 grows the doubled one by width.
    const DoubledEllipse outer = doubled(box).grown(width);
    const DoubledEllipse inner = doubled(box).grown(-width);
    paintWithin(target, outer, color, [&](std::int64_t x, std::int64_t y) {
        return outer.contains(x, y) && !inner.contains(x, y);
    });
}

void paintRuns(const Target& target, const std::vector<EllipseRuns::Run>& runs, const Box& box,
               drawing::Color color) {
    for (const EllipseRuns::Run& run : runs) {
        target.row(box.top + run.row, box.left + run.left, box.left + run.right, color);
    }
}

} // namespace

bool ellipseWithinLimit(const Box& box, std::int64_t penWidth) {
    return withinReach({box.left, box.top}) && withinReach({box.right, box.bottom}) &&
           box.right - box.left + penWidth <= EllipseLimit &&
           box.bottom - box.top + penWidth <= EllipseLimit;
}

void fillEllipse(const Target& target, const Box& box, drawing::Color color) {
    if (ellipseWithinLimit(box, 0)) {
        fillWithin(target, box, color);
    }
}

void strokeEllipse(const Target& target, const Box& box, std::int64_t width, drawing::Color color) {
    if (ellipseWithinLimit(box, width)) {
        strokeWithin(target, box, width, color);
    }
}

bool EllipseRuns::small(const Box& box, std::int64_t penWidth) {
    return ellipseWithinLimit(box, penWidth) && box.right - box.left + penWidth <= MaxSide &&
           box.bottom - box.top + penWidth <= MaxSide;
}

// The rules' own pixels for the box moved to the origin: moving a box by whole pixels moves its
// centre and its pixels' centres alike, so each pixel's test and the rows and columns visited
// move with it.
void EllipseRuns::prepare(const Box& box, std::int64_t penWidth) {
    const std::int64_t width = box.right - box.left;
    const std::int64_t height = box.bottom - box.top;
    if (width == width_ && height == height_ && penWidth == penWidth_) {
        return;
    }
    const Box atOrigin{0, 0, width, height};
    fillWithin(RunRecorder(width, height, penWidth, scratch_), atOrigin, {});
    strokeWithin(RunRecorder(width, height, penWidth, stroke_), atOrigin, penWidth, {});
    // Both come row by row from the top, each row's runs from the left.
    fill_.clear();
    auto outline = stroke_.begin();
    for (const Run& run : scratch_) {
        while (outline != stroke_.end() && outline->row < run.row) {
            ++outline;
        }
        std::int64_t from = run.left;
        for (auto over = outline; over != stroke_.end() && over->row == run.row; ++over) {
            if (over->right > from && over->left < run.right) {
                if (over->left > from) {
                    fill_.push_back({run.row, from, over->left});
                }
                from = over->right;
            }
        }
        if (from < run.right) {
            fill_.push_back({run.row, from, run.right});
        }
    }
    width_ = width;
    height_ = height;
    penWidth_ = penWidth;
}

void EllipseRuns::paint(const Target& target, const Box& box, drawing::Color brush,
                        drawing::Color pen) const {
    paintRuns(target, fill_, box, brush);
    paintRuns(target, stroke_, box, pen);
}

} // namespace render::raster
