// Loading a well or creating one clears the table rows after its own: rows
// of an earlier, longer well must never reach a chart's forecast range.
#include <gtest/gtest.h>

#include "charts/ChartDialogue.h"
#include "support/KeyScript.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "welldata/LoadWell.h"

namespace wellrun::testing {
namespace {

TEST(EarlierWellRows, AreClearedByTheNextLoad) {
  Scenario run;
  WriteFileBytes("LONG.TXT", "\"1/1990\",5,5,5,5\r\n\"2/1990\",-3,5,5,5\r\n\"3/1990\",5,5,5,5\r\n");
  WriteFileBytes("SHORT.TXT", "\"1/1991\",7,7,7,7\r\n");
  LoadWell(run.console, run.state, "LONG.TXT");
  LoadWell(run.console, run.state, "SHORT.TXT");
  EXPECT_EQ(run.state.RecordCount, 1);
  EXPECT_EQ(run.state.WellTable[2].date, "");
  EXPECT_EQ(run.state.WellTable[2].pressure, 0) << "the negative reading of the longer well";
  EXPECT_EQ(run.state.WellTable[3].date, "");

  // The logarithmic chart of the one-row well with a 50 % forecast reaches
  // row 2; with the old row 2 still there its negative reading had no
  // logarithm and the chart failed.
  Queue(run.keys, {"[2]", "Y", "N", "", "", "", "", "N", "Y", "50", "[x]"});
  DrawCurve(run.console, run.state);
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, 2);
  EXPECT_EQ(run.keys.KeysLeft(), 0U) << "the chart was drawn and waited for its key";
}

}  // namespace
}  // namespace wellrun::testing
