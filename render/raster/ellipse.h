#pragma once

#include "integer_math.h"
#include "target.h"

#include <vector>

namespace render::raster {

// An ellipse's bounding box in frame coordinates: columns [left, right), rows [top, bottom), the
// corners in order.
struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// The largest ellipse drawn, its box grown by the pen, in pixels across or down: 2^15, some forty
// times the panel. Past it the rule's products would leave 64 bits, and nothing is drawn.
inline constexpr std::int64_t EllipseLimit = std::int64_t{1} << 15;

// Whether the ellipse in the box, with a pen `penWidth` pixels wide (0 for the brush alone), is
// within the limit and within Reach; the rules below draw nothing of one that is not.
bool ellipseWithinLimit(const Box& box, std::int64_t penWidth);

// Fills the pixels whose centres lie inside the ellipse inscribed in the box. A centre exactly on
// the ellipse is inside on its left half and at its top point, outside elsewhere.
void fillEllipse(const Target& target, const Box& box, drawing::Color color);

// Draws the ellipse's outline with a pen `width` pixels wide (at least 1), centred on it: the
// pixels whose centres lie inside the ellipse grown by width / 2 on each semi-axis and not inside
// the one shrunk by as much (no hole where a shrunk semi-axis is not positive).
void strokeEllipse(const Target& target, const Box& box, std::int64_t width, drawing::Color color);

// The brush's and the outline's pixels of an ellipse, as runs of pixels relative to its box's
// top-left corner. They depend only on the box's size and the pen, not on where the box lies, so
// that one small ellipse's runs serve every other of its size: the channel view's electrons are
// all alike. Painted, they set exactly the pixels that fillEllipse and then strokeEllipse set.
class EllipseRuns {
public:
    // The largest box, grown by the pen, whose runs are kept, in pixels across or down; a larger
    // ellipse is drawn by the rules above, which visit only the clip.
    static constexpr std::int64_t MaxSide = 64;
    static bool small(const Box& box, std::int64_t penWidth);

    // Makes the runs for a small box's size and the pen (at least 1), unless they are the last
    // ones made.
    void prepare(const Box& box, std::int64_t penWidth);
    // The brush and then the outline, from the prepared runs, at the box (of the prepared size).
    void paint(const Target& target, const Box& box, drawing::Color brush,
               drawing::Color pen) const;

    struct Run {
        std::int64_t row;
        std::int64_t left;
        std::int64_t right;
    };

private:
    std::int64_t width_ = -1;
    std::int64_t height_ = -1;
    std::int64_t penWidth_ = -1;
    // The brush's runs without the pixels that the outline paints over.
    std::vector<Run> fill_;
    std::vector<Run> stroke_;
    std::vector<Run> scratch_;
};

} // namespace render::raster
