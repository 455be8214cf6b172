#include "charts/AskForecastRange.h"

#include "base/Ascii.h"
#include "base/Rounding.h"
#include "console/Console.h"
#include "model/Calendar.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

float AskPercentage(Console& console) {
  float percentage = 0;
  while (percentage < 1 || percentage > 100) {
    console.EndLine();
    console.PrintLine(
        "Enter the percentage of the length of the lines in relation to the entire graph:");
    console.EndLine();
    percentage = console.InputNumber("(1 thru 100) ");
  }
  return percentage;
}

// Gives every row after the period up to the whole part of AxisEnd a date,
// stepping on by day or by month from the date of row PeriodEnd. Rows of the
// loaded well keep their own dates (the step goes on from them), so a
// forecast range never rewrites the history shown by the listing or used by
// data entry; only rows after RecordCount receive stepped dates. Beyond
// MaxRows this is failure 9.
void FillForecastDates(ProgramState& state) {
  WellTable& table = state.WellTable;
  const GraphSettings& graph = state.GraphSettings;
  // A date text shorter than the daily form counts as monthly.
  const bool monthly = table.Row(graph.PeriodEnd).date.size() < 9;
  const double lastFrom = static_cast<double>(graph.AxisEnd) - 1;
  const int recordCount = ToWhole(state.RecordCount);
  for (int row = ToWhole(graph.PeriodEnd); row <= lastFrom; ++row) {
    state.NextDate = table[row].date;
    state.NextDate = monthly ? StepMonth(state.NextDate) : StepDay(state.NextDate);
    if (row + 1 > recordCount) table[row + 1].date = state.NextDate;
  }
}

}  // namespace

void AskForecastRange(Console& console, ProgramState& state) {
  GraphSettings& graph = state.GraphSettings;
  console.EndLine();
  const std::string answer =
      console.InputText("Would you like to increase the graph range for forcasting (Y or N)");
  if (!IsYes(answer)) {
    graph.AxisEnd = graph.PeriodEnd;
    return;
  }
  const float percentage = AskPercentage(console);
  // The shown rows are that percentage of the rows from PeriodStart to AxisEnd.
  const double start = graph.PeriodStart;
  const double shownRows = static_cast<double>(graph.PeriodEnd) - start + 1;
  graph.AxisEnd =
      static_cast<float>(start - 1 + shownRows / (static_cast<double>(percentage) / 100));
  FillForecastDates(state);
}

}  // namespace wellrun
