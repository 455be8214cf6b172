// The program-wide state: one instance lives for the whole run, owned by
// main, and every operation reads and changes it directly.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "files/FileIdentity.h"
#include "model/WellTable.h"

namespace wellrun {

// The three settings kept in WELLRUN.CNF.
struct Configuration {
  std::string CompanyName = "PLEASE CONFIGURE THE PROGRAM";
  std::string WellPath;    // empty, or ending in "\"
  float GraphicsCard = 1;  // 1 CGA, 2 EGA, 3 VGA; any other value kept as typed
};

// How charts are drawn, kept for the whole run and never saved.
struct GraphSettings {
  std::string GraphStyle;  // "1" linear, "2" logarithmic
  float BackgroundColour = 1;
  float LineStyle = 1;
  std::string MonthlyDates = "Y";
  std::string MonthlyLines = "Y";
  std::string ShowPressure = "Y";
  std::string ShowGas = "Y";
  std::string ShowOil = "Y";
  std::string ShowWater = "Y";
  std::string ShowGor = "Y";
  float PeriodStart = 0;
  float PeriodEnd = 0;
  float AxisEnd = 0;
  // The dates the time axis shows for the rows after the well's last one
  // when a forecast range reaches past it: the chart's own, from row
  // ForecastFirstRow on, never written into the well table.
  int ForecastFirstRow = 0;
  std::vector<std::string> ForecastDates;

  void ShowAllLines() { ShowPressure = ShowGas = ShowOil = ShowWater = ShowGor = "Y"; }
};

struct ProgramState {
  ProgramState() = default;
  // A state that takes over a table read elsewhere instead of building one
  // of its own (2001 rows, some 100 KiB of memory touched).
  explicit ProgramState(class WellTable table) : WellTable(std::move(table)) {}

  struct Configuration Configuration;
  class WellTable WellTable;
  float RecordCount = 0;
  float MaxReading = 0;
  std::string WorkingFileName;
  // Which file on the disk the current well was read from or written to, so
  // that an append never lands silently in a file another copy of the
  // program has since put under the same name.
  FileIdentity WellFileOnDisk;
  float LastNewRow = 0;
  // The last of the typed rows after RecordCount that a save could not write
  // (the lock held too long, a full disk ...): they wait in the table, the
  // next data entry goes on after them and its save writes them too. Not
  // above RecordCount: none wait.
  float LastUnsavedRow = 0;
  std::string NextDate;
  struct GraphSettings GraphSettings;
  std::string MenuKey;
  int ErrorCode = 0;
};

// After a well is loaded or new rows are taken into use: the charts show
// every row of the well (PeriodStart 1, PeriodEnd and AxisEnd RecordCount)
// with all five curves.
inline void ShowWholeWell(ProgramState& state) {
  GraphSettings& graph = state.GraphSettings;
  graph.PeriodStart = 1;
  graph.PeriodEnd = state.RecordCount;
  graph.AxisEnd = state.RecordCount;
  graph.ForecastDates.clear();
  graph.ShowAllLines();
}

}  // namespace wellrun
