#include "chart_curves.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures::chart {

namespace {

// The pen reaches this far from the centre line, measured across the line, but never less than
// one row up and down: on a level stretch it covers exactly two rows, on the steep rise three or
// four, and near the origin the rising lines part by the twelfth column.
constexpr double PenReach = 0.9;

constexpr std::array<CurveNode, 7> KneePlusTwo{{
    {180, 59}, {186, 53}, {192, 49}, {198, 45}, {204, 42}, {210, 39.5}, {216, 38.5}}};
constexpr std::array<CurveNode, 6> KneeZero{{
    {154, 131}, {160, 124.5}, {166, 120}, {172, 116.5}, {178, 114}, {184, 112}}};
constexpr std::array<CurveNode, 5> KneeMinusOne{{
    {124, 199}, {130, 195}, {136, 191.5}, {142, 189.5}, {148, 187.5}}};
constexpr std::array<CurveNode, 5> KneeMinusTwo{{
    {75, 251.5}, {78, 249.5}, {81, 248}, {84, 247}, {87, 246.5}}};

// The 3 V point of the 0 V curve rests on a column where the knee is one row thicker below.
constexpr std::array<ColumnRows, 1> CorrectionsZero{{{176, 114, 117}}};

// The rises are straight lines of centre rows. The +2 V and 0 V lines are laid so that their
// rows at 1 V and 2 V take in the operating points exactly; the -3 V curve barely rises and
// steps up one row onto its level part.
constexpr std::array<CharacteristicCurve, 5> Curves{{
    {"2", {56, 264.9}, {173, 67}, KneePlusTwo, 37, 218, {}},
    {"0", {56, 264.8}, {148, 136.5}, KneeZero, 110, 189, CorrectionsZero},
    {"-1", {56, 265}, {120, 202}, KneeMinusOne, 186, 154, {}},
    {"-2", {56, 265}, {74, 252}, KneeMinusTwo, 245, 88, {}},
    {"-3", {56, 264.5}, {64, 264.5}, {}, 263, 65, {}},
}};

// Centre row and slope of the curve at a column.
class CentreLine {
public:
    explicit CentreLine(const CharacteristicCurve& curve)
        : curve_(curve), riseSlope_(MonotoneCubic::chordSlope(curve.riseFrom, curve.riseTo)),
          knee_(kneeNodes(curve), riseSlope_, 0.0) {}

    double rowAt(int column) const {
        if (column <= curve_.riseTo.x) {
            return curve_.riseFrom.y + riseSlope_ * (column - curve_.riseFrom.x);
        }
        if (column >= curve_.levelFromColumn) {
            return levelCentre(curve_);
        }
        return knee_.valueAt(column);
    }

    double slopeAt(int column) const {
        if (column <= curve_.riseTo.x) {
            return riseSlope_;
        }
        if (column >= curve_.levelFromColumn) {
            return 0.0;
        }
        return knee_.slopeAt(column);
    }

private:
    static double levelCentre(const CharacteristicCurve& curve) { return curve.levelTopRow + 0.5; }

    static std::vector<CurveNode> kneeNodes(const CharacteristicCurve& curve) {
        std::vector<CurveNode> nodes{curve.riseTo};
        nodes.insert(nodes.end(), curve.knee.begin(), curve.knee.end());
        nodes.push_back({static_cast<double>(curve.levelFromColumn), levelCentre(curve)});
        return nodes;
    }

    const CharacteristicCurve& curve_;
    double riseSlope_;
    MonotoneCubic knee_;
};

} // namespace

std::span<const CharacteristicCurve> characteristicCurves() { return Curves; }

std::vector<ColumnRows> curveColumns(const CharacteristicCurve& curve) {
    const CentreLine centre(curve);
    std::vector<ColumnRows> columns;
    for (int x = CurveFirstColumn; x <= CurveLastColumn; ++x) {
        const double row = centre.rowAt(x);
        const double slope = centre.slopeAt(x);
        const double reach = std::max(1.0, PenReach * std::sqrt(1.0 + slope * slope));
        ColumnRows rows{x, static_cast<int>(std::ceil(row - reach)),
                        static_cast<int>(std::ceil(row + reach)) - 1};
        const auto correction =
            std::find_if(curve.corrections.begin(), curve.corrections.end(),
                         [x](const ColumnRows& c) { return c.column == x; });
        if (correction != curve.corrections.end()) {
            rows = *correction;
        }
        columns.push_back(rows);
    }
    return columns;
}

void drawCharacteristicCurves(Image& image) {
    for (const CharacteristicCurve& curve : Curves) {
        for (const ColumnRows& rows : curveColumns(curve)) {
            image.fillRect(rows.column, rows.top, rows.column, rows.bottom, Black);
        }
    }
}

} // namespace pictures::chart
