/*
 * Turns a table of nodes into a smooth curve that can be asked for height and slope. The
 * constructor checks the nodes and fixes one tangent per node; the queries only read these. Beyond
 * the end nodes they follow a straight line, and between them pieceAt picks the piece whose two
 * nodes and tangents are blended.
 */
#include "monotone_cubic.h"

#include <stdexcept>

namespace pictures {

double MonotoneCubic::chordSlope(const CurveNode& from, const CurveNode& to) {
    return (to.y - from.y) / (to.x - from.x);
}

MonotoneCubic::MonotoneCubic(std::span<const CurveNode> nodes, double startSlope, double endSlope)
    : nodes_(nodes.begin(), nodes.end()), tangents_(nodes.size(), 0.0) {
    if (nodes_.size() < 2) {
        throw std::invalid_argument("a curve needs at least two nodes");
    }
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        // Written as a negated "greater" so that a NaN is refused too; equal x would make
        // chordSlope divide by zero.
        if (!(nodes_[i].x > nodes_[i - 1].x)) {
            throw std::invalid_argument("curve nodes must go strictly to the right");
        }
    }
    tangents_.front() = startSlope;
    tangents_.back() = endSlope;
    for (std::size_t i = 1; i + 1 < nodes_.size(); ++i) {
        const double before = chordSlope(nodes_[i - 1], nodes_[i]);
        const double after = chordSlope(nodes_[i], nodes_[i + 1]);
        // The tangent keeps its initial 0.0, and no zero chord reaches the divisions below.
        if (before * after <= 0.0) {
            continue; // a turning point or a flat chord: level tangent, no overshoot
        }
        const double widthBefore = nodes_[i].x - nodes_[i - 1].x;
        const double widthAfter = nodes_[i + 1].x - nodes_[i].x;
        const double weightBefore = 2.0 * widthAfter + widthBefore;
        const double weightAfter = widthAfter + 2.0 * widthBefore;
        // The shallower chord dominates: with equal widths of 1 and chords 1 and 3, both weights
        // are 3 and the tangent is 6 / (3 + 1) = 1.5.
        tangents_[i] = (weightBefore + weightAfter) / (weightBefore / before + weightAfter / after);
    }
}

// An x on an inner node belongs to the piece on its left. The bound on i keeps node i + 1 valid.
std::size_t MonotoneCubic::pieceAt(double x) const {
    std::size_t i = 0;
    while (i + 2 < nodes_.size() && x > nodes_[i + 1].x) {
        ++i;
    }
    return i;
}

double MonotoneCubic::valueAt(double x) const {
    if (x <= nodes_.front().x) {
        return nodes_.front().y + tangents_.front() * (x - nodes_.front().x);
    }
    if (x >= nodes_.back().x) {
        return nodes_.back().y + tangents_.back() * (x - nodes_.back().x);
    }
    const std::size_t i = pieceAt(x);
    // The tangents are per unit of x while t runs from 0 to 1, hence the factor h. Halfway, the
    // value is the mean of both heights plus h / 8 times the difference of the tangents.
    const double h = nodes_[i + 1].x - nodes_[i].x;
    const double t = (x - nodes_[i].x) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2.0 * t3 - 3.0 * t2 + 1.0) * nodes_[i].y + (t3 - 2.0 * t2 + t) * h * tangents_[i] +
           (-2.0 * t3 + 3.0 * t2) * nodes_[i + 1].y + (t3 - t2) * h * tangents_[i + 1];
}

double MonotoneCubic::slopeAt(double x) const {
    if (x <= nodes_.front().x) {
        return tangents_.front();
    }
    if (x >= nodes_.back().x) {
        return tangents_.back();
    }
    const std::size_t i = pieceAt(x);
    const double h = nodes_[i + 1].x - nodes_[i].x;
    const double t = (x - nodes_[i].x) / h;
    const double t2 = t * t;
    // The derivative of valueAt's blend by t, divided by h, which cancels the h beside the
    // tangents.
    return (6.0 * t2 - 6.0 * t) / h * nodes_[i].y + (3.0 * t2 - 4.0 * t + 1.0) * tangents_[i] +
           (-6.0 * t2 + 6.0 * t) / h * nodes_[i + 1].y + (3.0 * t2 - 2.0 * t) * tangents_[i + 1];
}

} // namespace pictures
