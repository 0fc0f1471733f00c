#pragma once

#include <span>
#include <vector>

namespace pictures {

struct CurveNode {
    double x = 0.0;
    double y = 0.0;
};

// A smooth curve y(x) through nodes with strictly increasing x: a cubic Hermite piece between
// neighbouring nodes, with the tangent at each inner node the weighted harmonic mean of the two
// chords beside it (Fritsch-Butland). Between monotone nodes it never overshoots, so a curve
// drawn through a table of rows keeps to the table. Beyond the end nodes it runs on straight,
// along the end tangents.
class MonotoneCubic {
public:
    MonotoneCubic(std::span<const CurveNode> nodes, double startSlope, double endSlope);

    double valueAt(double x) const;
    double slopeAt(double x) const;

    static double chordSlope(const CurveNode& from, const CurveNode& to);

private:
    std::size_t pieceAt(double x) const;

    std::vector<CurveNode> nodes_;
    std::vector<double> tangents_;
};

} // namespace pictures
