// The stretch of rows a chart's time axis spans, from its left edge to its
// right edge, and the one case where that is not PeriodStart to AxisEnd.
#pragma once

#include "model/ProgramState.h"

namespace wellrun {

// The x values of the chart's left and right edges (row indices).
struct AxisSpan {
  float left;
  float right;
};

// PeriodStart to AxisEnd. An axis of no width (AxisEnd equal to PeriodStart:
// a well or time window of one row without a forecast range) spans one row
// on each side of PeriodStart instead, so that its single reading stands in
// the middle of the chart.
AxisSpan AxisSpanOf(const GraphSettings& graph);

// Whether the axis is the widened one of a single row.
bool IsSingleRowAxis(const GraphSettings& graph);

}  // namespace wellrun
