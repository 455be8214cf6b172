// A forecast range that would reach past the well table's last row: the
// axis ends at row 2001, one line on the forecast question's screen says so
// and waits for a key, and the chart is drawn, now and on later charts that
// keep the settings.
#include <gtest/gtest.h>

#include "charts/AskForecastRange.h"
#include "charts/ChartDialogue.h"
#include "charts/ForecastRange.h"
#include "support/FailureCodeOf.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// 1000 rows at 40 percent reach row 2500.
TEST(ForecastPastTheTable, TheAxisEndsAtRow2001AndTheChartIsDrawn) {
  Scenario run;
  TakeWell(run.state, GeneratedWell(1000));
  run.state.Configuration.GraphicsCard = 3;
  // Log chart; appearance: keep the lines, colours and monthly flags; no
  // time window; a forecast of 40 percent; a key for the notice, one for the chart.
  run.keys.Type("2");
  for (const char* answer : {"y", "n", "", "", "", "", "n", "y", "40"}) run.keys.TypeLine(answer);
  run.keys.Type("xx");
  // A later chart that keeps the settings ("n" to the appearance question).
  run.keys.Type("1");
  run.keys.TypeLine("n");
  run.keys.Type("x");

  EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), 0);
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, 2001);
  EXPECT_EQ(AxisDate(run.state, 2001), "9/2156");

  const Screen* notice = run.LastFrameWith("the axis ends at row 2001");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(RowTrimmed(*notice, notice->cursor.row),
            "The forecast would reach row 2500; the axis ends at row 2001. Press any key");
  EXPECT_TRUE(ColoursAt(*notice, notice->cursor.row, 1, 75, 14, 0));
  EXPECT_EQ(run.keys.GraphicsPresents(), 1);

  EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), 0);
  EXPECT_EQ(run.keys.GraphicsPresents(), 2);
  EXPECT_EQ(run.keys.KeysLeft(), 0U);
}

// An axis that ends within the table needs no notice; one that ends
// between rows 2001 and 2002 asks for no row beyond the table and is kept.
TEST(ForecastPastTheTable, OnlyAnAxisReachingRow2002IsCut) {
  struct Case {
    int rows;
    const char* percentage;
    float axisEnd;
    bool notice;
  };
  const Case cases[] = {
      {1000, "50", 2000, false},          {2001, "100", 2001, false},
      {2000, "99.96", 2000.8003f, false}, {1001, "50", 2001, true},  // would reach row 2002
      {2000, "50", 2001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows at " + c.percentage);
    Scenario run;
    TakeWell(run.state, GeneratedWell(c.rows));
    run.keys.TypeLine("y");
    run.keys.TypeLine(c.percentage);
    if (c.notice) run.keys.Type("x");
    EXPECT_EQ(FailureCodeOf([&] { AskForecastRange(run.console, run.state); }), 0);
    EXPECT_FLOAT_EQ(run.state.GraphSettings.AxisEnd, c.axisEnd);
    EXPECT_EQ(run.LastFrameWith("Press any key") != nullptr, c.notice);
    EXPECT_EQ(run.keys.KeysLeft(), 0U);
  }
}

}  // namespace
}  // namespace wellrun::testing
