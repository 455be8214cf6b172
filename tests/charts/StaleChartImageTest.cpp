// WELLRUN.PNG is never the image of a chart other than the last one asked
// for: the chart dialogue removes it before it draws, so a chart that fails
// leaves none, and a chart whose image cannot be written says so on its
// screen while it waits for its key.
#include <gtest/gtest.h>

#include <filesystem>

#include "charts/ChartDialogue.h"
#include "charts/ChartImage.h"
#include "charts/ChartLayouts.h"
#include "support/FailureCodeOf.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// The style key, "n" to the appearance question, and a key for the chart.
void AskForChart(Scenario& run, const char* style) {
  run.keys.Type(style);
  run.keys.TypeLine("n");
  run.keys.Type("x");
}

TEST(StaleChartImage, AChartThatFailsLeavesNoEarlierImage) {
  struct Case {
    const char* what;
    float card;
    const char* style;
    float negativeOil;  // in row 3, for the logarithmic chart
    int failure;
  };
  const Case cases[] = {
      {"a negative reading on the logarithmic scale", 3, "2", -1, 5},
      {"a card number without a chart", 7, "2", 0, 39},
      {"a style key that draws nothing", 3, "9", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario run;
    TakeWell(run.state, GeneratedWell(12));
    run.state.WellTable[3].oil = c.negativeOil;
    run.state.Configuration.GraphicsCard = c.card;
    WriteFileBytes(ChartImageFileName, "the image of an earlier chart");
    AskForChart(run, c.style);
    EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), c.failure);
    EXPECT_FALSE(std::filesystem::exists(ChartImageFileName));
  }
}

TEST(StaleChartImage, AnImageThatCannotBeWrittenIsSaidOnTheChart) {
  struct Case {
    float card;
    TextPlace at;
    std::string notice;
    int colour;  // the notice colour on the adapter
  };
  const Case cases[] = {
      {1, {1, 1}, "PNG NOT WRITTEN", 3},
      {2, {42, 1}, "Not kept: WELLRUN.PNG: a directory, not a file (failure 75)", 14},
      {3, {59, 1}, "Not kept: WELLRUN.PNG: a directory, not a file (failure 75)", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    Scenario run;
    TakeWell(run.state, GeneratedWell(12));
    run.state.Configuration.GraphicsCard = c.card;
    std::filesystem::create_directory(ChartImageFileName);
    Screen shown;
    run.keys.onPresent = [&shown](const Screen& text, const Graphics* graphics) {
      if (graphics != nullptr) shown = text;
    };
    AskForChart(run, "1");
    EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), 0);
    EXPECT_EQ(TextAt(shown, c.at.row, c.at.col, static_cast<int>(c.notice.size())), c.notice);
    EXPECT_TRUE(
        ColoursAt(shown, c.at.row, c.at.col, static_cast<int>(c.notice.size()), c.colour, 0));
    EXPECT_TRUE(std::filesystem::is_directory(ChartImageFileName));
  }
}

TEST(StaleChartImage, AWrittenImageSaysNothing) {
  Scenario run;
  TakeWell(run.state, GeneratedWell(12));
  run.state.Configuration.GraphicsCard = 3;
  Screen shown;
  run.keys.onPresent = [&shown](const Screen& text, const Graphics* graphics) {
    if (graphics != nullptr) shown = text;
  };
  AskForChart(run, "2");
  DrawCurve(run.console, run.state);
  EXPECT_EQ(RowTrimmed(shown, 59), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(ChartImageFileName));
}

}  // namespace
}  // namespace wellrun::testing
