// The listing of a well on the screen and on the printer.
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "reports/ListWell.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// The sample well loaded; the listing then waits for its key.
void ListSample(Scenario& run, const std::string& key) {
  // The key is queued before the listing starts, so it is already waiting when the listing stops
  // for its key.
  TakeWell(run.state, SampleWell, "WELL1.TXT");
  run.keys.Key(key);
  ListWell(run.console, run.state);
}

// "x" is not a print key, so the listing only shows the screen and writes no print file.
TEST(ListWell, SampleOnTheScreen) {
  Scenario run;
  ListSample(run, "x");
  // -1 picks the last frame presented.
  const Screen& screen = run.Presented(-1);
  struct Row {
    int row;
    std::string text;
  } rows[] = {
      {1, Columns({{1, "WELL1.TXT"}, {29, "Points:  2"}, {70, "12-12-2026"}})},
      {3, "DATE           PRESSURE            GAS         OIL         WATER            GOR"},
      {5, Columns({{1, "1/01/1988"},
                   {17, "  2,500"},
                   {29, "    15,000"},
                   {40, "     300.00"},
                   {54, "      20.00"},
                   {69, "      50.00"}})},
      {6, Columns({{1, "2/1988"},
                   {17, "  2,450"},
                   {29, "    14,800"},
                   {40, "     290.00"},
                   {54, "      25.00"},
                   {69, "      51.03"}})},
      {7, ""},
      {8, Columns({{1, "TOTALS:"}, {29, "    29,800"}, {40, "     590.00"}, {54, "      45.00"}})},
      {9, ""},
      {10, Columns({{1, "AVERAGE:"},
                    {17, "  2,475"},
                    {29, "    14,900"},
                    {40, "     295.00"},
                    {54, "      22.50"}})},
      {11, ""},
      {12, Columns({{30, "PRESS <P> TO PRINT DATA"}})},
  };
  // Every expected row is compared with its trailing spaces trimmed, and a mismatch reports its
  // row.
  for (const Row& r : rows) EXPECT_EQ(RowTrimmed(screen, r.row), r.text) << r.row;
  // A run of cells starting at row and col, length cells long, must carry foreground fg on
  // background 0.
  struct Colour {
    int row, col, length, fg;
  } colours[] = {{1, 1, 9, 14},   {1, 70, 10, 14}, {3, 1, 79, 11},  {5, 1, 9, 14},
                 {5, 17, 7, 10},  {5, 54, 11, 10}, {5, 69, 11, 15}, {8, 1, 7, 15},
                 {10, 17, 7, 15}, {12, 30, 23, 13}};
  for (const Colour& c : colours) {
    EXPECT_TRUE(ColoursAt(screen, c.row, c.col, c.length, c.fg, 0)) << c.row << ":" << c.col;
  }
  // The listing has to leave the text window back at the top of the screen.
  EXPECT_EQ(run.console.WindowTop(), 1) << "the whole screen is given back";
  EXPECT_FALSE(std::filesystem::exists("WELLRUN.PRN"));
}

// The print file already holds a line; the listing has to append to it, not replace it. Its
// columns differ from the screen's: oil at 41, water at 53, GOR at 65 and the date at 66.
TEST(ListWell, PrintoutIsAppendedWithThePrinterColumns) {
  Scenario run;
  WriteFileBytes("WELLRUN.PRN", "earlier\r\n");
  ListSample(run, "p");
  const std::string expected =
      "earlier\r\n" + Columns({{1, "WELL1.TXT"}, {29, "Points:  2 "}, {66, "12-12-2026"}}) +
      "\r\n\r\n" +
      "DATE           PRESSURE            GAS          OIL       WATER         GOR\r\n\r\n" +
      Columns({{1, "1/01/1988"},
               {17, "  2,500"},
               {29, "    15,000"},
               {41, "     300.00"},
               {53, "      20.00"},
               {65, "      50.00"}}) +
      "\r\n" +
      Columns({{1, "2/1988"},
               {17, "  2,450"},
               {29, "    14,800"},
               {41, "     290.00"},
               {53, "      25.00"},
               {65, "      51.03"}}) +
      "\r\n\r\n" +
      Columns({{1, "TOTALS:"}, {29, "    29,800"}, {41, "     590.00"}, {53, "      45.00"}}) +
      "\r\n\r\n" +
      Columns({{1, "AVERAGE:"},
               {17, "  2,475"},
               {29, "    14,900"},
               {41, "     295.00"},
               {53, "      22.50"}}) +
      "\r\n";
  // The whole file is compared byte for byte, the earlier line and the CRLF line ends included.
  EXPECT_EQ(ReadFileBytes("WELLRUN.PRN"), expected);
}

// Each key gets its own Scenario. Only "P" and "p" produce a print file; Enter and "x" leave none.
TEST(ListWell, OnlyPOrLowerPPrints) {
  for (const std::string& key :
       {std::string("P"), std::string("p"), Keys::Enter, std::string("x")}) {
    Scenario run;
    ListSample(run, key);
    EXPECT_EQ(std::filesystem::exists("WELLRUN.PRN"), key == "P" || key == "p") << key;
  }
}

// One hundred rows cannot all fit, so the last frame shows row 100 on screen row 17, the totals on
// 19, the average on 21, the prompt on 23 and rows 24 and 25 blank, while the headings on rows 1
// and 3 stay in place.
TEST(ListWell, LongWellScrollsInsideRows5To24WithHeadingsStanding) {
  Scenario run;
  TakeWell(run.state, GeneratedWell(100), "LONG.TXT");
  run.keys.Type("x");
  ListWell(run.console, run.state);
  EXPECT_EQ(run.keys.Presents(), 1) << "one frame for the whole listing";
  const Screen& screen = run.Presented(-1);
  EXPECT_EQ(TextAt(screen, 1, 1, 8), "LONG.TXT");
  EXPECT_EQ(TextAt(screen, 3, 1, 8), "DATE    ");
  EXPECT_EQ(RowTrimmed(screen, 4), "");
  EXPECT_EQ(TextAt(screen, 17, 1, 7), "4/1998 ") << "row 100, then totals and prompt";
  EXPECT_EQ(TextAt(screen, 19, 1, 7), "TOTALS:");
  EXPECT_EQ(TextAt(screen, 21, 1, 8), "AVERAGE:");
  EXPECT_EQ(TextAt(screen, 23, 30, 23), "PRESS <P> TO PRINT DATA");
  EXPECT_EQ(RowTrimmed(screen, 24), "");
  EXPECT_EQ(RowTrimmed(screen, 25), "");
}

// With no well loaded, nothing is presented at all. A date too long for its column gets row 5 to
// itself, and that row's readings move to row 6, starting at column 17.
TEST(ListWell, NoWellReturnsAtOnceAndLongDatesTakeTwoLines) {
  Scenario empty;
  ListWell(empty.console, empty.state);
  EXPECT_EQ(empty.keys.Presents(), 0);

  Scenario run;
  TakeWell(run.state, "\"a date of twenty chars\",1,2,3,4\r\n", "W.TXT");
  run.keys.Type("x");
  ListWell(run.console, run.state);
  EXPECT_EQ(RowTrimmed(run.Presented(-1), 5), "a date of twenty chars");
  EXPECT_EQ(TextAt(run.Presented(-1), 6, 17, 7), "      1");
}

// The 11 cells read back are the escape sequence, the bell byte and "1/1990" as characters, so the
// screen shows them instead of acting on them.
TEST(ListWell, ControlBytesInADateAreCellsNotCommands) {
  Scenario run;
  TakeWell(run.state,
           "\"\x1b[2J\x07"
           "1/1990\",1,2,3,4\r\n",
           "W.TXT");
  run.keys.Type("x");
  ListWell(run.console, run.state);
  EXPECT_EQ(TextAt(run.Presented(-1), 5, 1, 11),
            "\x1b[2J\x07"
            "1/1990");
}

// A directory named WELLRUN.PRN cannot be written as a file, so printing must throw a Failure with
// DeviceFault; if nothing is thrown, ADD_FAILURE marks the test.
TEST(ListWell, PrinterThatCannotBeWrittenEndsInTheRecovery) {
  Scenario run;
  std::filesystem::create_directory("WELLRUN.PRN");
  TakeWell(run.state, SampleWell, "WELL1.TXT");
  run.keys.Type("P");
  try {
    ListWell(run.console, run.state);
    ADD_FAILURE() << "no printer failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, FailureCode::DeviceFault);
  }
}

}  // namespace
}  // namespace wellrun::testing
