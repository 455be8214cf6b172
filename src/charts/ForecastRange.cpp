#include "charts/ForecastRange.h"

#include "base/Rounding.h"
#include "formats/WellDate.h"
#include "model/Calendar.h"

namespace wellrun {

bool IsForecastPercentage(double percentage) { return percentage >= 1 && percentage <= 100; }

ForecastAxis ForecastAxisFor(const GraphSettings& graph, float percentage) {
  // The shown rows are that percentage of the rows from PeriodStart to AxisEnd.
  const double start = graph.PeriodStart;
  const double shownRows = static_cast<double>(graph.PeriodEnd) - start + 1;
  const auto reached =
      static_cast<float>(start - 1 + shownRows / (static_cast<double>(percentage) / 100));
  // An axis short of row MaxRows + 1 never asks for a row beyond the table.
  const bool cut = reached >= static_cast<float>(MaxRows + 1);
  return {cut ? static_cast<float>(MaxRows) : reached, reached, cut};
}

ForecastAxis ExtendTimeAxis(ProgramState& state, float percentage) {
  const ForecastAxis axis = ForecastAxisFor(state.GraphSettings, percentage);
  state.GraphSettings.AxisEnd = axis.axisEnd;
  FillForecastDates(state);
  return axis;
}

void EndAxisAtPeriod(GraphSettings& graph) { graph.AxisEnd = graph.PeriodEnd; }

void FillForecastDates(ProgramState& state) {
  WellTable& table = state.WellTable;
  const GraphSettings& graph = state.GraphSettings;
  const bool monthly = StepsByMonths(table.Row(graph.PeriodEnd).date);
  const double lastFrom = static_cast<double>(graph.AxisEnd) - 1;
  const int recordCount = ToWhole(state.RecordCount);
  for (int row = ToWhole(graph.PeriodEnd); row <= lastFrom; ++row) {
    state.NextDate = table[row].date;
    state.NextDate = monthly ? StepMonth(state.NextDate) : StepDay(state.NextDate);
    if (row + 1 > recordCount) table[row + 1].date = state.NextDate;
  }
}

}  // namespace wellrun
