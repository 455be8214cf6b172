/*
 * Works out where a forecast's time axis ends, stores that end in the graph settings, and keeps
 * stepped dates for axis rows past the loaded well. AxisDate then reads a row's date from either
 * the well table or those kept dates, so FillForecastDates has to run again after every change to
 * AxisEnd.
 */
#include "charts/ForecastRange.h"

#include "base/Rounding.h"
#include "model/Calendar.h"

namespace wellrun {

bool IsForecastPercentage(double percentage) { return percentage >= 1 && percentage <= 100; }

ForecastAxis ForecastAxisFor(const GraphSettings& graph, float percentage) {
  // The shown rows are that percentage of the rows from PeriodStart to AxisEnd.
  const double start = graph.PeriodStart;
  const double shownRows = static_cast<double>(graph.PeriodEnd) - start + 1;
  // Example: PeriodStart 1, PeriodEnd 30 and 75 percent give 30 shown rows and reached = 0 + 30 /
  // 0.75 = 40.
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

void EndAxisAtPeriod(GraphSettings& graph) {
  graph.AxisEnd = graph.PeriodEnd;
  graph.ForecastDates.clear();
}

void FillForecastDates(ProgramState& state) {
  GraphSettings& graph = state.GraphSettings;
  // A date text shorter than the daily form counts as monthly.
  const bool monthly = state.WellTable.Row(graph.PeriodEnd).date.size() < 9;
  const double lastFrom = static_cast<double>(graph.AxisEnd) - 1;
  const int recordCount = ToWhole(state.RecordCount);
  graph.ForecastFirstRow = recordCount + 1;
  graph.ForecastDates.clear();
  // Each pass reads its row's date through AxisDate, which past RecordCount returns the date
  // pushed on the pass before, so the pushes must stay in row order; with AxisEnd 40 and
  // RecordCount 30, rows 30 to 39 give the dates of rows 31 to 40.
  for (int row = ToWhole(graph.PeriodEnd); row <= lastFrom; ++row) {
    state.NextDate = AxisDate(state, row);
    state.NextDate = monthly ? StepMonth(state.NextDate) : StepDay(state.NextDate);
    if (row + 1 > recordCount) graph.ForecastDates.push_back(state.NextDate);
  }
}

std::string_view AxisDate(const ProgramState& state, int row) {
  const GraphSettings& graph = state.GraphSettings;
  const auto forecast = static_cast<std::size_t>(row - graph.ForecastFirstRow);
  if (row > ToWhole(state.RecordCount) && row >= graph.ForecastFirstRow &&
      forecast < graph.ForecastDates.size()) {
    return graph.ForecastDates[forecast];
  }
  return state.WellTable[row].date;
}

}  // namespace wellrun
