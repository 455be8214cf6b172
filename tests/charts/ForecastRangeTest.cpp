// The time window chosen by typed dates and the forecast range that
// lengthens the time axis and dates the rows after the shown period.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/Failure.h"
#include "charts/AskForecastRange.h"
#include "charts/AskTimeWindow.h"
#include "charts/ForecastRange.h"
#include "support/FailureCodeOf.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// A well whose rows hold the given dates and the readings 1, 2, 3, 4.
std::string WellOfDates(std::initializer_list<std::string_view> dates) {
  std::string bytes;
  for (std::string_view date : dates) bytes += "\"" + std::string(date) + "\",1,2,3,4\r\n";
  return bytes;
}

// The date GeneratedWell gives row k: monthly from 1/1990 on.
std::string GeneratedDate(int row) {
  return std::to_string((row - 1) % 12 + 1) + "/" + std::to_string(1990 + (row - 1) / 12);
}

// Loads the well, sets the shown period and runs the forecast question on a
// cleared screen with the given answers.
void Forecast(Scenario& run, std::string_view well, float start, float end,
              const KeyScript& answers) {
  TakeWell(run.state, well);
  run.state.GraphSettings.PeriodStart = start;
  run.state.GraphSettings.PeriodEnd = end;
  Queue(run.keys, answers);
  run.console.Cls();
  AskForecastRange(run.console, run.state);
}

const std::string SixDates =
    WellOfDates({"1/01/1988", "01/01/1988", "2/1988", "3/1988", "3/1988", "4/1988"});

TEST(AskTimeWindow, Screen) {
  Scenario run;
  TakeWell(run.state, SixDates);
  run.state.GraphSettings.PeriodStart = 2;
  run.state.GraphSettings.PeriodEnd = 5;
  Queue(run.keys, {"3/1988", "4/1988"});
  AskTimeWindow(run.console, run.state);

  const Screen* screen = run.LastFrameWith("New Finish Date");
  ASSERT_NE(screen, nullptr);
  const std::string rows[] = {
      Columns({{1, "Beginning Date:      1/01/1988"}, {40, "Ending Date:          4/1988"}}),
      "",
      Columns({{1, "Current Start Date:  01/01/1988"}, {40, "Current Finish Date:  3/1988"}}),
      "",
      "",
      "",
      "",
      "New Start Date       ? 3/1988",
      "",
      "New Finish Date      ? 4/1988"};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(RowTrimmed(*screen, row), rows[row - 1]) << row;
  EXPECT_TRUE(ColoursAt(*screen, 1, 1, 66, 10, 0));
  EXPECT_TRUE(ColoursAt(*screen, 3, 1, 67, 14, 0));
  EXPECT_TRUE(ColoursAt(*screen, 8, 1, 29, 11, 0));
  EXPECT_TRUE(ColoursAt(*screen, 10, 1, 23, 11, 0));
}

// Typed dates are looked up exactly as typed over the whole well; the last
// row holding a date wins, a date in no row keeps that end, and the two ends
// are not compared with each other.
TEST(AskTimeWindow, TypedDatesPickTheRows) {
  struct Case {
    std::string start, finish;
    float periodStart, periodEnd;
  } cases[] = {
      {"3/1988", "4/1988", 5, 6},     {"1/01/1988", "01/01/1988", 1, 2},
      {"01/01/1988", "9/1999", 2, 5}, {"", "", 2, 5},
      {"4/1988", "2/1988", 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + " " + c.finish);
    Scenario run;
    TakeWell(run.state, SixDates);
    run.state.GraphSettings.PeriodStart = 2;
    run.state.GraphSettings.PeriodEnd = 5;
    Queue(run.keys, {c.start, c.finish});
    AskTimeWindow(run.console, run.state);
    EXPECT_EQ(run.state.GraphSettings.PeriodStart, c.periodStart);
    EXPECT_EQ(run.state.GraphSettings.PeriodEnd, c.periodEnd);
  }
}

TEST(AskForecastRange, PercentageScreenAndAnswersAskedAgain) {
  Scenario run;
  Forecast(run, GeneratedWell(10), 1, 10, {"y", "0", "101", "abc", "-5", "100.5", "50"});
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, 20);

  // The frames that wait for a percentage, the cursor just after the prompt.
  std::vector<const Screen*> asked;
  for (const Screen& frame : run.keys.Frames()) {
    if (frame.cursor.col == 16 && RowTrimmed(frame, frame.cursor.row) == "(1 thru 100) ?") {
      asked.push_back(&frame);
    }
  }
  ASSERT_FALSE(asked.empty());
  const std::string rows[] = {
      "", "Would you like to increase the graph range for forcasting (Y or N)? y",
      "", "Enter the percentage of the length of the lines in relation to the entire graph:",
      "", "(1 thru 100) ?"};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(RowTrimmed(*asked[0], row), rows[row - 1]) << row;
  // One prompt per answer: after abc the line input itself says "Redo from
  // start" and asks again, without the lines before the prompt.
  EXPECT_EQ(asked.size(), 6u);
  EXPECT_EQ(RowTrimmed(run.Presented(-1), 15), "Redo from start");
  EXPECT_EQ(RowTrimmed(run.Presented(-1), 16), "(1 thru 100) ? -5");
}

// Only Y (either case) asks for a percentage; any other answer sets AxisEnd
// back to PeriodEnd, removing an earlier forecast range. 100 percent is the
// chart without extension.
TEST(AskForecastRange, AnswerAndPercentage) {
  struct Case {
    KeyScript answers;
    float axisEnd;
  } cases[] = {
      {{""}, 10},         {{"n"}, 10},       {{"yes"}, 10},
      {{"y", "100"}, 10}, {{"Y", "50"}, 20}, {{"y", "1"}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.back());
    Scenario run;
    TakeWell(run.state, GeneratedWell(10));
    run.state.GraphSettings.AxisEnd = 50;  // an earlier forecast range
    run.state.GraphSettings.PeriodStart = 1;
    run.state.GraphSettings.PeriodEnd = 10;
    Queue(run.keys, c.answers);
    AskForecastRange(run.console, run.state);
    EXPECT_EQ(run.state.GraphSettings.AxisEnd, c.axisEnd);
    if (c.axisEnd == 10) {
      EXPECT_EQ(AxisDate(run.state, 11), "") << "no dates without an extension";
    }
  }
}

// Rows 1 to 100 at 30 percent: the axis ends at 100 / 0.3, and the rows after
// the well up to row 333 get the months that follow its last one, on the
// chart's axis only: the well table after the well is not written.
TEST(AskForecastRange, ThirtyPercentOfOneHundredRows) {
  Scenario run;
  Forecast(run, GeneratedWell(100), 1, 100, {"y", "30"});
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, static_cast<float>(100 / 0.3));
  EXPECT_FLOAT_EQ(run.state.GraphSettings.AxisEnd, 333.3333f);
  for (int row = 1; row <= 333; ++row) {
    ASSERT_EQ(AxisDate(run.state, row), GeneratedDate(row)) << row;
    if (row > 100) {
      ASSERT_EQ(run.state.WellTable[row].date, "") << row;
    }
  }
  EXPECT_EQ(AxisDate(run.state, 334), "");
  EXPECT_EQ(run.state.WellTable[101].pressure, 0) << "readings are not touched";
}

// The period ends before the last loaded row: the loaded rows keep their own
// dates, and the rows after the well continue from the last of them.
TEST(AskForecastRange, LoadedRowsKeepTheirDates) {
  Scenario run;
  Forecast(run, WellOfDates({"1/1990", "2/1990", "7/1990", "8/1990"}), 1, 2, {"y", "25"});
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, 8);
  const char* expected[] = {"1/1990",  "2/1990",  "7/1990",  "8/1990", "9/1990",
                            "10/1990", "11/1990", "12/1990", ""};
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(AxisDate(run.state, row), expected[row - 1]) << row;
}

// Rows typed in data entry but not yet taken into use stand after the well
// in its table: a forecast range shows its own dates there and leaves them.
TEST(AskForecastRange, TypedRowsAfterTheWellAreNotWritten) {
  Scenario run;
  TakeWell(run.state, GeneratedWell(4));
  run.state.WellTable[5] = WellRecord{"12/24/1999", 1, 2, 3, 4};
  run.state.LastNewRow = 5;
  run.state.GraphSettings.PeriodStart = 1;
  run.state.GraphSettings.PeriodEnd = 4;
  Queue(run.keys, {"y", "50"});
  AskForecastRange(run.console, run.state);
  EXPECT_EQ(run.state.WellTable[5].date, "12/24/1999");
  EXPECT_EQ(AxisDate(run.state, 5), GeneratedDate(5));
  // Loading a well ends the forecast's dates with the well's own axis.
  ShowWholeWell(run.state);
  EXPECT_EQ(AxisDate(run.state, 5), "12/24/1999");
}

// The step is chosen by the length of the date of row PeriodEnd: fewer than
// nine characters step by months, whatever the form.
TEST(AskForecastRange, StepKind) {
  struct Case {
    std::string well;
    float end;
    std::vector<std::string> added;
  } cases[] = {
      {WellOfDates({"1/30/1988", "1/31/1988"}), 2, {"2/01/1988", "2/02/1988"}},
      {WellOfDates({"12/31/1988"}), 1, {"1/01/1989"}},
      {WellOfDates({"11/1988", "12/1988"}), 2, {"1/1989", "2/1989"}},
      {WellOfDates({"1/1/1988"}), 1, {"2/1988"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.well);
    Scenario run;
    Forecast(run, c.well, 1, c.end, {"y", "50"});
    EXPECT_EQ(run.state.GraphSettings.AxisEnd, 2 * c.end);
    for (std::size_t i = 0; i < c.added.size(); ++i) {
      EXPECT_EQ(AxisDate(run.state, static_cast<int>(c.end + 1) + static_cast<int>(i)), c.added[i]);
    }
  }
}

}  // namespace
}  // namespace wellrun::testing
