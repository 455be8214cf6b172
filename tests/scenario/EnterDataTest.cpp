// Data entry: the entry screens, automatic and typed dates, the row
// question, the save and use-now answers, and a table filled to its last row.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Failure.h"
#include "reports/ListWell.h"
#include "support/FailureCodeOf.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "welldata/EnterData.h"

namespace wellrun::testing {
namespace {

constexpr std::string_view EndOfJanuary = "\"1/31/1988\",100,200,300,400\r\n";
constexpr const char* RowQuestion = "<M> for Mistake, <E> to Exit, or Any other key to Continue.  ";

void TypeLines(HeadlessFrontend& keys, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) keys.TypeLine(line);
}

TEST(EnterData, FormatAndEntryScreens) {
  Scenario run;
  LoadDirectly(run, EndOfJanuary);
  TypeLines(run.keys, {"A", "x", "D", "110", "210", "310", "410", "E", "N", "N"});
  EnterData(run.console, run.state);

  // The rate question is asked until the answer is D or M, each answer
  // printed back upper-cased on a line of its own.
  const Screen* format = run.LastFrameWith("DATA ENTRY FORMAT:");
  ASSERT_NE(format, nullptr);
  const std::string formatRows[] = {"DATA ENTRY FORMAT:",
                                    "",
                                    "",
                                    "A = Auto Date function   M = Manual     A",
                                    "",
                                    "D = Daily Rates            M = Monthly Rates     x",
                                    "X",
                                    "",
                                    "D = Daily Rates            M = Monthly Rates     D"};
  for (int row = 1; row <= 9; ++row)
    EXPECT_EQ(RowTrimmed(*format, row), formatRows[row - 1]) << row;
  EXPECT_TRUE(ColoursAt(*format, 1, 1, 18, 15, 0));
  EXPECT_TRUE(ColoursAt(*format, 4, 1, 40, 11, 0));
  EXPECT_TRUE(ColoursAt(*format, 9, 1, 50, 11, 0));

  const Screen* entry = run.LastFrameWith(RowQuestion);
  ASSERT_NE(entry, nullptr);
  struct Row {
    int row;
    std::string text;
    int fg, length;
  } rows[] = {
      {1, Columns({{1, "WELL1.TXT"}, {70, "12-12-2026"}}), 14, 79},
      {2, "", 0, 0},
      {3, "Last entry:", 15, 11},
      {4, "", 0, 0},
      {5, Columns({{10, "Date"}, {20, "Pressure"}, {30, "Gas"}, {40, "Oil"}, {50, "Water"}}), 11,
       54},
      {6, "", 0, 0},
      {7, Columns({{10, "1/31/1988"}, {20, " 100"}, {30, " 200"}, {40, " 300"}, {50, " 400"}}), 15,
       54},
      {8, "", 0, 0},
      {12, "", 0, 0},
      {13, "Enter new data:", 10, 15},
      {14, "", 0, 0},
      {15, "Date:     2/01/1988", 10, 19},
      {16, "Pressure  ? 110", 10, 15},
      {17, "Gas       ? 210", 10, 15},
      {18, "Oil       ? 310", 10, 15},
      {19, "Water     ? 410", 10, 15},
      {20, "", 0, 0},
      {21, std::string(RowQuestion) + "E", 13, 61},
      {22, "", 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(RowTrimmed(*entry, r.row), r.text) << r.row;
    if (r.length > 0) {
      EXPECT_TRUE(ColoursAt(*entry, r.row, 1, r.length, r.fg, 0)) << r.row;
    }
  }
  EXPECT_EQ(run.state.LastNewRow, 2);
  EXPECT_EQ(run.state.RecordCount, 1) << "not taken into use";
  const WellRecord& typed = run.state.WellTable[2];
  EXPECT_EQ(typed.date, "2/01/1988");
  EXPECT_EQ(typed.water, 410);
}

// A, a and an empty answer give automatic dates, stepped by day or by month
// from the previous row; M and m give dates typed as whole lines, kept
// exactly as typed.
TEST(EnterData, DateModes) {
  struct Case {
    std::string dateMode;
    std::vector<std::string> rateAnswers;  // only asked for automatic dates
    std::string typedDate;                 // only asked for typed dates
    std::string expected;
  } cases[] = {
      {"A", {"M"}, "", "2/1988"},
      {"a", {"d"}, "", "2/01/1988"},
      {"", {"", "D"}, "", "2/01/1988"},
      {"M", {}, "Jun 2, 1990", "Jun 2, 1990"},
      {"m", {}, "  7/04/1990 ", "  7/04/1990 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateMode);
    Scenario run;
    LoadDirectly(run, EndOfJanuary);
    run.keys.TypeLine(c.dateMode);
    for (const std::string& rate : c.rateAnswers) run.keys.TypeLine(rate);
    if (c.rateAnswers.empty()) run.keys.TypeLine(c.typedDate);
    TypeLines(run.keys, {"1", "2", "3", "4", "E", "N", "N"});
    EnterData(run.console, run.state);

    EXPECT_EQ(run.state.WellTable[2].date, c.expected);
    const Screen* entry = run.LastFrameWith(RowQuestion);
    ASSERT_NE(entry, nullptr);
    const std::string dateLine =
        c.rateAnswers.empty() ? "Date        " + c.typedDate : "Date:     " + c.expected;
    EXPECT_EQ(TextAt(*entry, 15, 1, static_cast<int>(dateLine.size())), dateLine);
    EXPECT_EQ(run.LastFrameWith("D = Daily Rates") != nullptr, !c.rateAnswers.empty());
  }
}

// Automatic monthly rows after the sample well: M redoes a row with the same
// date, any answer but M and E goes on, E ends with the row just typed.
TEST(EnterData, RowQuestion) {
  Scenario run;
  LoadDirectly(run, SampleWell);
  TypeLines(run.keys, {"A", "M"});
  TypeLines(run.keys, {"10", "20", "30", "40", "m"});  // row 3, redone
  TypeLines(run.keys, {"11", "21", "31", "41", "x"});  // row 3
  TypeLines(run.keys, {"12", "22", "32", "42", ""});   // row 4
  TypeLines(run.keys, {"13", "23", "33", "43", "e"});  // row 5, the last
  TypeLines(run.keys, {"N", "N"});
  EnterData(run.console, run.state);

  EXPECT_EQ(run.state.LastNewRow, run.state.RecordCount + 3);
  struct Row {
    int row;
    std::string date;
    float pressure, water;
  } rows[] = {{3, "3/1988", 11, 41}, {4, "4/1988", 12, 42}, {5, "5/1988", 13, 43}};
  for (const Row& r : rows) {
    const WellRecord& record = run.state.WellTable[r.row];
    EXPECT_EQ(record.date, r.date) << r.row;
    EXPECT_EQ(record.pressure, r.pressure) << r.row;
    EXPECT_EQ(record.water, r.water) << r.row;
  }
  // Both screens of row 3 show the same previous row and the same date.
  int screensOfRowThree = 0;
  for (const Screen& frame : run.keys.Frames()) {
    if (RowTrimmed(frame, 15) == "Date:     3/1988" && RowTrimmed(frame, 16) == "Pressure  ?") {
      ++screensOfRowThree;
      EXPECT_EQ(TextAt(frame, 7, 10, 6), "2/1988");
    }
  }
  EXPECT_EQ(screensOfRowThree, 2);
}

// The save and use-now answers are independent: save appends the new row to
// the file, use-now makes it part of the well and resets the chart window
// and the shown curves. Only Y, in either case, is yes.
TEST(EnterData, SaveAndUseNow) {
  const std::string newRecord = "\"3/1988\",2400,16000,280,30\r\n";
  struct Case {
    std::string save, use;
    bool saved, used;
  } cases[] = {{"Y", "Y", true, true},
               {"y", "n", true, false},
               {"", "y", false, true},
               {"N", "", false, false},
               {"yes", "YES", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save + "/" + c.use);
    Scenario run;
    LoadDirectly(run, SampleWell);
    GraphSettings& graph = run.state.GraphSettings;
    graph.ShowGas = "N";
    graph.PeriodStart = 2;
    graph.AxisEnd = 5;
    TypeLines(run.keys, {"A", "M", "2400", "16000", "280", "30", "E", c.save, c.use});
    run.keys.Type("x");  // the listing's key
    EnterData(run.console, run.state);
    ListWell(run.console, run.state);

    EXPECT_EQ(ReadFileBytes("WELL1.TXT"), std::string(SampleWell) + (c.saved ? newRecord : ""));
    EXPECT_EQ(run.state.WellTable[3].date, "3/1988") << "the typed row waits in its slot";
    EXPECT_EQ(run.state.RecordCount, c.used ? 3 : 2);
    EXPECT_EQ(run.state.MaxReading, c.used ? 16000 : 15000);
    EXPECT_EQ(graph.PeriodStart, c.used ? 1 : 2);
    EXPECT_EQ(graph.PeriodEnd, c.used ? 3 : 2);
    EXPECT_EQ(graph.AxisEnd, c.used ? 3 : 5);
    EXPECT_EQ(graph.ShowGas, c.used ? "Y" : "N");
    const Screen* listing = run.LastFrameWith("Points:");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(TextAt(*listing, 1, 29, 10), c.used ? "Points:  3" : "Points:  2");

    const Screen* use = run.LastFrameWith("Would you like to use new data now (Y or N)? ");
    ASSERT_NE(use, nullptr);
    if (c.saved) {
      EXPECT_EQ(RowTrimmed(*use, 1), "NOW APPENDING FILE:    WELL1.TXT");
      EXPECT_EQ(RowTrimmed(*use, 2),
                Columns({{1, "3/1988"}, {15, " 2400"}, {29, " 16000"}, {43, " 280"}, {57, " 30"}}));
      EXPECT_TRUE(ColoursAt(*use, 2, 1, 60, 11, 0));
      EXPECT_EQ(TextAt(*use, 5, 1, 45), "Would you like to use new data now (Y or N)? ");
    } else {
      const std::string saveLine = "Would you like to save new data (Y or N)? " + c.save;
      EXPECT_EQ(TextAt(*use, 1, 1, static_cast<int>(saveLine.size())), saveLine);
      EXPECT_EQ(TextAt(*use, 4, 1, 45), "Would you like to use new data now (Y or N)? ");
    }
  }
}

TEST(EnterData, AppendAddsTheNewRowsAfterTheOldOnes) {
  Scenario run;
  LoadDirectly(run, SampleWell);
  TypeLines(run.keys, {"M", "Jun 2, 1990", "1", "2.5", "-3", "1234567", ""});
  TypeLines(run.keys, {"Jun 3, 1990", ".5", "0", "0", "12345678", "E", "Y", "N"});
  EnterData(run.console, run.state);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), std::string(SampleWell) +
                                            "\"Jun 2, 1990\",1,2.5,-3,1234567\r\n"
                                            "\"Jun 3, 1990\",.5,0,0,1.234568E+07\r\n");

  // Read back, the typed dates are whole again, commas included.
  LoadWell(run.console, run.state, "WELL1.TXT");
  EXPECT_EQ(run.state.RecordCount, 4);
  EXPECT_EQ(run.state.WellTable[3].date, "Jun 2, 1990");
  EXPECT_EQ(run.state.WellTable[4].date, "Jun 3, 1990");
  EXPECT_EQ(run.state.WellTable[4].water, 12345680);
}

TEST(EnterData, NoWellReturnsAtOnce) {
  Scenario run;
  StartAtMenu(run);
  run.keys.Type("47");
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.LastFrameWith("DATA ENTRY FORMAT:"), nullptr);
  EXPECT_EQ(run.keys.KeysLeft(), 0u);
}

// Row 2001 is the last the table holds: its entry screen says so below the
// row question, M still redoes it, and any other answer goes on to the save
// question, so nothing typed is lost.
TEST(EnterData, FullTableEndsTheEntryAfterRow2001) {
  Scenario run;
  LoadDirectly(run, GeneratedWell(1999));
  TypeLines(run.keys, {"A", "M"});
  TypeLines(run.keys, {"1", "2", "3", "4", ""});   // row 2000
  TypeLines(run.keys, {"5", "6", "7", "8", "m"});  // row 2001, redone
  TypeLines(run.keys, {"9", "9", "9", "9", ""});   // row 2001: the entry ends
  TypeLines(run.keys, {"Y", "Y"});
  EXPECT_EQ(FailureCodeOf([&] { EnterData(run.console, run.state); }), 0);

  const Screen* row2000 = run.LastFrameWith("Date:     8/2156");
  ASSERT_NE(row2000, nullptr);
  EXPECT_EQ(TextAt(*row2000, 21, 1, 61), RowQuestion);
  EXPECT_EQ(RowTrimmed(*row2000, 22), "");
  const Screen* row2001 = run.LastFrameWith("Date:     9/2156");
  ASSERT_NE(row2001, nullptr);
  EXPECT_EQ(TextAt(*row2001, 21, 1, 61), RowQuestion);
  const std::string notice = RowTrimmed(*row2001, 22);
  EXPECT_NE(notice.find("2001"), std::string::npos) << notice;
  EXPECT_LE(notice.size(), 79u);
  EXPECT_TRUE(ColoursAt(*row2001, 22, 1, static_cast<int>(notice.size()), 14, 0));

  EXPECT_EQ(run.state.LastNewRow, 2001);
  EXPECT_EQ(run.state.RecordCount, 2001);
  EXPECT_EQ(run.state.WellTable[2001].pressure, 9);
  const std::string file = ReadFileBytes("WELL1.TXT");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2001);
  EXPECT_TRUE(file.ends_with("\"8/2156\",1,2,3,4\r\n\"9/2156\",9,9,9,9\r\n"));
}

// A well file that cannot be appended to ends the entry with the file
// layer's failure; the use-now question is not asked.
TEST(EnterData, AppendFailureEndsTheEntry) {
  Scenario run;
  LoadDirectly(run, SampleWell);
  run.state.Configuration.WellPath = "GONE\\";
  TypeLines(run.keys, {"A", "M", "1", "2", "3", "4", "E", "Y", "Y"});
  EXPECT_EQ(FailureCodeOf([&] { EnterData(run.console, run.state); }), FailureCode::PathNotFound);
  EXPECT_EQ(run.keys.KeysLeft(), 2u) << "the use-now answer is never read";
  EXPECT_EQ(run.state.RecordCount, 2);
}

// Rows a failed save could not write wait in the table: the next entry shows
// the last of them as the last entry and goes on after it, and its save
// writes them all. When they fill the table, the save question comes at once.
TEST(EnterData, AFailedSaveKeepsTheTypedRowsForTheNextSave) {
  Scenario run;
  LoadDirectly(run, SampleWell);
  run.state.Configuration.WellPath = "GONE\\";
  TypeLines(run.keys, {"A", "M", "2400", "14000", "270", "30", "E", "Y"});
  EXPECT_EQ(FailureCodeOf([&] { EnterData(run.console, run.state); }), FailureCode::PathNotFound);
  EXPECT_EQ(run.state.LastUnsavedRow, 3);
  EXPECT_EQ(run.state.RecordCount, 2);

  run.state.Configuration.WellPath = "";
  TypeLines(run.keys, {"A", "M", "2300", "13000", "250", "35", "E", "Y", "N"});
  EnterData(run.console, run.state);
  const Screen* entry = run.LastFrameWith("Date:     4/1988");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(RowTrimmed(*entry, 7),
            Columns({{10, "3/1988"}, {20, " 2400"}, {30, " 14000"}, {40, " 270"}, {50, " 30"}}));
  EXPECT_TRUE(ColoursAt(*entry, 7, 10, 44, 15, 0));
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), std::string(SampleWell) +
                                            "\"3/1988\",2400,14000,270,30\r\n"
                                            "\"4/1988\",2300,13000,250,35\r\n");
  EXPECT_EQ(run.state.LastUnsavedRow, 0);
  EXPECT_EQ(run.state.RecordCount, 2) << "not taken into use";

  // Waiting rows up to row 2001: nothing is left to type.
  Scenario full;
  LoadDirectly(full, GeneratedWell(2000));
  full.state.Configuration.WellPath = "GONE\\";
  TypeLines(full.keys, {"A", "M", "1", "2", "3", "4", "", "Y"});
  EXPECT_EQ(FailureCodeOf([&] { EnterData(full.console, full.state); }), FailureCode::PathNotFound);
  EXPECT_EQ(full.state.LastUnsavedRow, 2001);
  full.state.Configuration.WellPath = "";
  TypeLines(full.keys, {"Y", "Y"});
  EnterData(full.console, full.state);
  EXPECT_EQ(full.keys.KeysLeft(), 0u);
  EXPECT_EQ(full.state.RecordCount, 2001);
  EXPECT_TRUE(ReadFileBytes("WELL1.TXT").ends_with("\",1,2,3,4\r\n"));
}

}  // namespace
}  // namespace wellrun::testing
