// The forecast range of a chart: the time axis extended beyond the shown rows
// so that they take a given percentage of its length, and dates for the rows
// of the extension. Shared by the chart dialogue and the chart job.
#pragma once

#include <string_view>

#include "model/ProgramState.h"

namespace wellrun {

// A percentage the forecast question accepts: 1 to 100.
bool IsForecastPercentage(double percentage);

// Where the axis of a forecast ends.
struct ForecastAxis {
  float axisEnd;  // PeriodStart - 1 + shown rows / (percentage / 100), at most MaxRows
  float reached;  // where the percentage alone would take it
  bool cut;       // reached lies on or past row MaxRows + 1 and the axis ends at MaxRows
};

// The axis end for the percentage of the shown rows PeriodStart to
// PeriodEnd. An axis that would reach past the last row of the well table
// ends at that row instead, since no row beyond it can hold a date.
ForecastAxis ForecastAxisFor(const GraphSettings& graph, float percentage);

// Sets AxisEnd for the percentage and gives the rows after the period up to
// the whole part of AxisEnd their dates (see FillForecastDates).
ForecastAxis ExtendTimeAxis(ProgramState& state, float percentage);

// No forecast range: the axis ends at the last shown row.
void EndAxisAtPeriod(GraphSettings& graph);

// Gives every row after the period up to the whole part of AxisEnd a date,
// stepping on by day or by month from the date of row PeriodEnd (by month
// when that date text is shorter than the daily form). Rows of the loaded
// well keep their own dates (the step goes on from them); the rows after
// RecordCount get stepped dates in the chart's own ForecastDates, so a
// forecast range never writes into the well table (rows typed but not yet
// taken into use keep theirs).
void FillForecastDates(ProgramState& state);

// The date the time axis shows at a row: the well's own up to RecordCount,
// the forecast's after it.
std::string_view AxisDate(const ProgramState& state, int row);

}  // namespace wellrun
