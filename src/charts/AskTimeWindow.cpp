/*
 * Shows the well's first and last dates and the current window's dates, then reads a new start and
 * finish date and sets GraphSettings.PeriodStart and PeriodEnd to the rows that LastRowDated
 * returns for them. Row 1 is read directly, so the table must hold records; DrawCurve returns
 * before reaching this when RecordCount is 0.
 */
#include "charts/AskTimeWindow.h"

#include <optional>

#include "charts/TimeWindow.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

void AskTimeWindow(Console& console, ProgramState& state) {
  const WellTable& table = state.WellTable;
  GraphSettings& graph = state.GraphSettings;

  console.Cls();
  console.Colour(10);
  console.Print("Beginning Date:      ");
  console.Print(table[1].date);
  console.Tab(40);
  console.Print("Ending Date:          ");
  console.Print(table.Row(state.RecordCount).date);
  console.EndLine();
  console.EndLine();
  console.Colour(14);
  console.Print("Current Start Date:  ");
  console.Print(table.Row(graph.PeriodStart).date);
  console.Tab(40);
  console.Print("Current Finish Date:  ");
  console.Print(table.Row(graph.PeriodEnd).date);
  console.EndLine();
  for (int line = 0; line < 4; ++line) console.EndLine();

  console.Colour(11);
  // Both dates are typed before either is looked up, so an unknown start date still lets the
  // finish date be set.
  const std::string start = console.InputText("New Start Date       ");
  console.EndLine();
  const std::string finish = console.InputText("New Finish Date      ");

  // A date found in no row leaves its end of the window as it was; the two
  // ends are not compared with each other.
  if (const std::optional<int> row = LastRowDated(table, state.RecordCount, start)) {
    graph.PeriodStart = static_cast<float>(*row);
  }
  if (const std::optional<int> row = LastRowDated(table, state.RecordCount, finish)) {
    graph.PeriodEnd = static_cast<float>(*row);
  }
}

}  // namespace wellrun
