// Failures inside a chart: they leave the chart in its graphics mode, reach
// the program's recovery, which brings back the text screen with its message,
// and no image is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "charts/ChartImage.h"
#include "charts/DrawLinearChart.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"
#include "shell/Recovery.h"
#include "support/ChartFixture.h"

namespace wellrun::testing {
namespace {

TEST(ChartFailure, ReachesTheRecoveryWithTheTextScreenRestored) {
  struct Case {
    const char* what;
    ChartKind kind;
    Adapter adapter;
    std::function<void(ProgramState&)> change;
    int code;
    bool noticeShown;    // failed while the logarithms were computed
    std::string detail;  // row 11 of the recovery
  };
  // The axis runs past the table's last row, and the first row out of range, 2002, is the one
  // named in the failure.
  const auto axisBeyondTheTable = [](ProgramState& s) { s.GraphSettings.AxisEnd = 2100; };
  const std::vector<Case> cases = {
      {"axis beyond row 2001, in the date walk", ChartKind::Linear, Adapter::Vga,
       axisBeyondTheTable, 9, false, "row 2002 is beyond the well table's 2001 rows (failure 9)"},
      {"axis beyond row 2001, in the date walk", ChartKind::Linear, Adapter::Cga,
       axisBeyondTheTable, 9, false, "row 2002 is beyond the well table's 2001 rows (failure 9)"},
      {"axis beyond row 2001, in the log transform", ChartKind::Logarithmic, Adapter::Ega,
       axisBeyondTheTable, 9, true, "row 2002 is beyond the well table's 2001 rows (failure 9)"},
      {"negative reading", ChartKind::Logarithmic, Adapter::Vga,
       [](ProgramState& s) { s.WellTable[500].oil = -2; }, 5, true,
       "WELL1.TXT row 500 (5/14/1989): oil -2 cannot be charted on a log scale"},
      {"negative reading in the forecast range", ChartKind::Logarithmic, Adapter::Ega,
       [](ProgramState& s) {
         s.GraphSettings.PeriodEnd = 1500;
         s.WellTable[1600].water = -0.5F;
       },
       5, true, "WELL1.TXT row 1600 (5/18/1992): water -0.5 cannot be charted on a log scale"},
      {"negative reading in the forecast range", ChartKind::Logarithmic, Adapter::Cga,
       [](ProgramState& s) {
         s.GraphSettings.PeriodEnd = 1500;
         s.WellTable[1600].water = -0.5F;
       },
       5, false, "WELL1.TXT row 1600 (5/18/1992): water -0.5 cannot be charted on a log scale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + Name(c.adapter) + " " + Name(c.kind));
    Scenario run;
    // A full table of daily rows from 1/1/1988, each holding the same readings; each case's change
    // is applied to it next.
    run.state = LoadedWell(DailyDates(1988, 1, 1, MaxRows), {"", 10, 100, 10, 1});
    c.change(run.state);
    // The single "q" is for the recovery's key; KeysLeft being 0 afterwards shows that the
    // recovery read it.
    run.keys.Type("q");  // for the recovery; the chart never waits
    int code = 0;
    try {
      DrawChartOf(c.kind, run.console, run.state, c.adapter);
    } catch (const Failure& failure) {
      code = failure.code;
      // The recovery starts while the chart's graphics mode is still set.
      EXPECT_NE(run.console.Mode(), ScreenMode::Text);
      // The notice sits on row 41 for EGA and on row 57 otherwise, both beyond the 25 rows of text
      // mode, so it can only be seen while graphics text rows are in use.
      const TextPlace notice{c.adapter == Adapter::Ega ? 41 : 57, 35};
      EXPECT_EQ(c.noticeShown,
                run.console.Text().Rows() > 25 &&
                    TextAt(run.console.Text(), notice.row, notice.col, 11) == "PLEASE WAIT");
      // The recovery is called from the catch so that it starts from the chart's graphics mode, as
      // in the program.
      GeneralRecovery(run.console, run.state, failure.code, failure.detail);
    }
    // If nothing was thrown, code stays 0 and the checks below fail on the unrestored screen.
    EXPECT_EQ(RowTrimmed(run.console.Text(), 11), c.detail);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(run.state.ErrorCode, c.code);
    EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
    EXPECT_EQ(run.console.Text().Rows(), 25);
    EXPECT_EQ(TextAt(run.console.Text(), 10, 25, 21), "* * * * ERROR * * * *");
    EXPECT_EQ(run.keys.KeysLeft(), 0U);
    // A chart that failed must leave no image file behind.
    EXPECT_FALSE(std::filesystem::exists(ChartImageFileName));
  }
}

// The negative pressure is drawn on the linear scale: the chart finishes, reads the "q", returns
// to text mode and keeps its image.
TEST(ChartFailure, NegativeReadingsAreNoFailureOnTheLinearScale) {
  Scenario run;
  run.state = LoadedWell(DailyDates(1988, 1, 1, 30), {"", -10, 100, 10, 1});
  run.keys.Type("q");
  DrawLinearChart(run.console, run.state, Adapter::Ega);
  EXPECT_EQ(run.keys.KeysLeft(), 0U);
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_TRUE(std::filesystem::exists(ChartImageFileName));
}

// A forecast whose axis ends on row 2001, the table's last row, draws with every kind and leaves
// the screen in text mode.
TEST(ChartFailure, TheLargestForecastThatFitsTheTableIsDrawn) {
  // AxisEnd exactly 2001, the last row of the table, is no failure.
  for (const ChartKind kind : AllKinds) {
    ProgramState state = LoadedWell(DailyDates(1988, 1, 1, MaxRows), {"", 10, 100, 10, 1});
    state.GraphSettings.PeriodEnd = 1001;
    state.GraphSettings.AxisEnd = 2001;
    const DrawnChart chart = DrawChart(kind, Adapter::Vga, state);
    EXPECT_EQ(chart.modeAfter, ScreenMode::Text) << Name(kind);
  }
}

}  // namespace
}  // namespace wellrun::testing
