#pragma once

#include "chart_geometry.h"
#include "image.h"
#include "monotone_cubic.h"

#include <span>
#include <string_view>
#include <vector>

namespace pictures::chart {

// A column where a curve covers rows other than its pen would give it.
struct ColumnRows {
    int column = 0;
    int top = 0;
    int bottom = 0;
};

// One characteristic curve, by the centre rows of its 2-px line: a straight rise from the inner
// corner of the axes, a rounded knee through the listed nodes, and a level part (two rows, top
// row given) from a column on to the curves' end.
struct CharacteristicCurve {
    std::string_view label;
    CurveNode riseFrom;
    CurveNode riseTo;
    std::span<const CurveNode> knee;
    int levelTopRow = 0;
    int levelFromColumn = 0;
    std::span<const ColumnRows> corrections;
};

// The five curves, from the largest current (+2 V) down to -3 V.
std::span<const CharacteristicCurve> characteristicCurves();

// The rows the curve covers in each column from CurveFirstColumn to CurveLastColumn.
std::vector<ColumnRows> curveColumns(const CharacteristicCurve& curve);

void drawCharacteristicCurves(Image& image);

} // namespace pictures::chart
