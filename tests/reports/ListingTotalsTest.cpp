// The listing's totals and averages show only digits that are real, and
// text from a well file never reaches the printer as control bytes.
#include <gtest/gtest.h>

#include <string>

#include "console/Printout.h"
#include "reports/ListWell.h"
#include "support/Scenario.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// 2000 rows of about 1.23 million gas each: in single precision their sum
// drifts to 2,466,797,568; the exact sum is 2,466,797,000.
std::string LargeGasWell() {
  std::string bytes;
  for (int row = 1; row <= 2000; ++row) {
    bytes += "\"" + std::to_string((row - 1) % 12 + 1) + "/" + std::to_string(1900 + row / 12) +
             "\",2500," + std::to_string(1234399 - row) + ",300,20\r\n";
  }
  return bytes;
}

TEST(ListingTotals, AreExactOnTheScreenAndThePrinter) {
  Scenario run;
  TakeWell(run.state, LargeGasWell());
  run.keys.Type("P");
  ListWell(run.console, run.state);
  const Screen& screen = run.Presented(-1);
  // The total overflows its field, so oil and water go on the next line.
  EXPECT_EQ(TextAt(screen, 18, 1, 7), "TOTALS:");
  EXPECT_EQ(TextAt(screen, 18, 29, 14), "%2,466,797,000");
  EXPECT_EQ(TextAt(screen, 21, 1, 8), "AVERAGE:");
  EXPECT_EQ(TextAt(screen, 21, 29, 10), " 1,233,399") << "2,466,797,000 / 2000 = 1,233,398.5";

  const std::string printed = ReadFileBytes("WELLRUN.PRN");
  EXPECT_NE(printed.find("TOTALS:                     %2,466,797,000"), std::string::npos);
}

TEST(ListingTotals, ControlBytesReachThePrinterAsQuestionMarks) {
  Scenario run;
  TakeWell(run.state,
           "\"\x1b[2J\x07"
           "1/1990\",1,2,3,4\r\n");
  run.keys.Type("p");
  ListWell(run.console, run.state);
  const std::string printed = ReadFileBytes("WELLRUN.PRN");
  EXPECT_EQ(printed.find('\x1b'), std::string::npos);
  EXPECT_EQ(printed.find('\x07'), std::string::npos);
  EXPECT_NE(printed.find("\r\n?[2J?1/1990 "), std::string::npos);
  EXPECT_EQ(TextAt(run.Presented(-1), 5, 1, 11),
            "\x1b[2J\x07"
            "1/1990")
      << "the screen keeps them";
}

}  // namespace
}  // namespace wellrun::testing
