#include "chart_curves.h"

#include "chart_geometry.h"
#include "monotone_cubic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace pictures::chart {

namespace {

// The rows a curve covers in one column.
struct ColumnRows {
    int column = 0;
    int top = 0;
    int bottom = 0;
};

// One curve by the centre rows of its line: the straight rise runs along the line through two
// nodes and bends from a column on into the knee, a smooth curve through the knee nodes that
// meets the level part (two rows, the top one given) at the column where that begins.
struct CharacteristicCurve {
    std::string_view label;
    CurveNode riseFrom;
    CurveNode riseThrough;
    int kneeFromColumn = 0;
    std::span<const CurveNode> knee;
    int levelTopRow = 0;
    int levelFromColumn = 0;
    std::span<const ColumnRows> corrections; // columns whose rows the pen alone would not give
};

// The pen reaches this far from the centre line, measured across the line, but never less than
// one row up and down: on a level stretch it covers exactly two rows, on the steep rise three or
// four, and the rising lines, one black wedge at the origin, stand apart from x 69 on.
constexpr double PenReach = 0.9;

// Each knee bends like a circular arc, its nodes within half a row of the curve's knee and
// evened out so that the bend reads as one smooth turn; with the rises they put the operating
// points of the volt columns on their lines.
constexpr std::array<CurveNode, 7> KneePlusTwo{{{180, 58.4},
                                                {186, 52.56},
                                                {192, 48.12},
                                                {198, 44.58},
                                                {204, 41.89},
                                                {210, 39.96},
                                                {216, 38.1}}};
constexpr std::array<CurveNode, 6> KneeZero{
    {{154, 130.34}, {160, 124.68}, {166, 119.96}, {172, 116.08}, {178, 113.1}, {184, 111.14}}};
constexpr std::array<CurveNode, 5> KneeMinusOne{
    {{124, 198.94}, {130, 194.81}, {136, 191.55}, {142, 189.04}, {148, 187.28}}};
constexpr std::array<CurveNode, 5> KneeMinusTwo{
    {{75, 251.47}, {78, 249.96}, {81, 248.9}, {84, 247.87}, {87, 246.01}}};

// The 3 V point of the 0 V curve rests on a column where the knee is one row thicker below.
constexpr std::array<ColumnRows, 1> CorrectionsZero{{{176, 114, 117}}};

// The +2 V and 0 V rises are laid so that their rows at 1 V and 2 V take in the operating points
// exactly and the rising lines part early; the -3 V curve barely rises and steps up one row onto
// its level part.
constexpr std::array<CharacteristicCurve, 5> Curves{{
    {"2", {56, 264.9}, {173, 67.1}, 168, KneePlusTwo, 37, 218, {}},
    {"0", {56, 264.8}, {148, 136.5}, 142, KneeZero, 110, 189, CorrectionsZero},
    {"-1", {56, 265}, {120, 202}, 114, KneeMinusOne, 186, 154, {}},
    {"-2", {56, 265}, {74, 252}, 71, KneeMinusTwo, 245, 88, {}},
    {"-3", {56, 264.5}, {64, 264.5}, 64, {}, 263, 65, {}},
}};

// Centre row and slope of the curve at a column.
class CentreLine {
public:
    explicit CentreLine(const CharacteristicCurve& curve)
        : curve_(curve), riseSlope_(MonotoneCubic::chordSlope(curve.riseFrom, curve.riseThrough)),
          knee_(kneeNodes(curve, riseSlope_), riseSlope_, 0.0) {}

    double rowAt(int column) const {
        if (column <= curve_.kneeFromColumn) {
            return riseRow(curve_, riseSlope_, column);
        }
        if (column >= curve_.levelFromColumn) {
            return levelCentre(curve_);
        }
        return knee_.valueAt(column);
    }

    double slopeAt(int column) const {
        if (column <= curve_.kneeFromColumn) {
            return riseSlope_;
        }
        if (column >= curve_.levelFromColumn) {
            return 0.0;
        }
        return knee_.slopeAt(column);
    }

private:
    static double levelCentre(const CharacteristicCurve& curve) { return curve.levelTopRow + 0.5; }

    static double riseRow(const CharacteristicCurve& curve, double slope, int column) {
        return curve.riseFrom.y + slope * (column - curve.riseFrom.x);
    }

    static std::vector<CurveNode> kneeNodes(const CharacteristicCurve& curve, double slope) {
        const int bend = curve.kneeFromColumn;
        std::vector<CurveNode> nodes{{static_cast<double>(bend), riseRow(curve, slope, bend)}};
        nodes.insert(nodes.end(), curve.knee.begin(), curve.knee.end());
        nodes.push_back({static_cast<double>(curve.levelFromColumn), levelCentre(curve)});
        return nodes;
    }

    const CharacteristicCurve& curve_;
    double riseSlope_;
    MonotoneCubic knee_;
};

// The rows the curve covers in each column from CurveFirstColumn to CurveLastColumn.
std::vector<ColumnRows> curveColumns(const CharacteristicCurve& curve) {
    const CentreLine centre(curve);
    std::vector<ColumnRows> columns;
    for (int x = CurveFirstColumn; x <= CurveLastColumn; ++x) {
        const double row = centre.rowAt(x);
        const double slope = centre.slopeAt(x);
        const double reach = std::max(1.0, PenReach * std::sqrt(1.0 + slope * slope));
        ColumnRows rows{x, static_cast<int>(std::ceil(row - reach)),
                        static_cast<int>(std::ceil(row + reach)) - 1};
        const auto correction = std::find_if(curve.corrections.begin(), curve.corrections.end(),
                                             [x](const ColumnRows& c) { return c.column == x; });
        if (correction != curve.corrections.end()) {
            rows = *correction;
        }
        columns.push_back(rows);
    }
    return columns;
}

} // namespace

void drawCharacteristicCurves(drawing::Image& image) {
    for (const CharacteristicCurve& curve : Curves) {
        for (const ColumnRows& rows : curveColumns(curve)) {
            image.fillRect(rows.column, rows.top, rows.column, rows.bottom, drawing::Black);
        }
    }
}

} // namespace pictures::chart
