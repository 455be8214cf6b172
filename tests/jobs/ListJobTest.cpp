// wellrun list: the listing's printout on standard output, the same bytes
// the listing's P key sends to WELLRUN.PRN, or CSV rows for a spreadsheet.
#include <gtest/gtest.h>

#include "support/JobRun.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

// Three rows: a daily date, a monthly date with oil 0, and a date holding an escape byte, with gas
// 1.5E+07 and water 0.5.
constexpr std::string_view Well =
    "\"1/01/1988\",2500,15000,300,20\r\n\"2/1988\",2450,14800,0,25\r\n"
    "\"3/\x1b[31m\",2400,1.5E+07,280,0.5\r\n";

TEST(ListJob, WritesWhatThePrinterReceives) {
  Scenario run;
  StartWithWell(run, Well);
  run.keys.Type("2p");  // the listing, printed
  run.Run();
  const std::string printed = ReadFileBytes("WELLRUN.PRN");
  ASSERT_FALSE(printed.empty());

  // The job's bytes must match the P key's WELLRUN.PRN byte for byte.
  const JobRun job = RunJobHere({"list", "--date", "12-12-2026", "WELL1.TXT"});
  EXPECT_EQ(job.status, 0);
  EXPECT_EQ(job.err, "");
  EXPECT_EQ(job.out, printed);
}

TEST(ListJob, CsvRowsForASpreadsheet) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", Well);
  const JobRun job = RunJobHere({"list", "--csv", "WELL1.TXT"});
  EXPECT_EQ(job.status, 0);
  // The gor column is gas over oil: 15000/300 = 50; oil 0 gives 0; 1.5E+07/280 = 53571.43. The
  // escape byte is written as "?" and 0.5 as ".5".
  EXPECT_EQ(job.out,
            "date,pressure,gas,oil,water,gor\r\n"
            "\"1/01/1988\",2500,15000,300,20,50\r\n"
            "\"2/1988\",2450,14800,0,25,0\r\n"
            "\"3/?[31m\",2400,1.5E+07,280,.5,53571.43\r\n");
}

// A date a spreadsheet would take for a formula is kept as text.
TEST(ListJob, CsvCellsNeverRunAsFormulas) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT",
                 "\"=cmd|calc!A1\",1,2,3,4\r\n\"+1/1990\",1,2,3,4\r\n"
                 "\"-2/1990\",1,2,3,4\r\n\"@SUM(A1)\",1,2,3,4\r\n\"3/1990\",1,2,3,4\r\n");
  const JobRun job = RunJobHere({"list", "--csv", "WELL1.TXT"});
  EXPECT_EQ(job.status, 0) << job.err;
  // A date starting with =, +, - or @ gets a leading apostrophe inside its quotes, so it stays
  // text; gor is 2/3 = .6666667.
  EXPECT_EQ(job.out,
            "date,pressure,gas,oil,water,gor\r\n"
            "\"'=cmd|calc!A1\",1,2,3,4,.6666667\r\n"
            "\"'+1/1990\",1,2,3,4,.6666667\r\n"
            "\"'-2/1990\",1,2,3,4,.6666667\r\n"
            "\"'@SUM(A1)\",1,2,3,4,.6666667\r\n"
            "\"3/1990\",1,2,3,4,.6666667\r\n");
}

TEST(ListJob, WrongUseAndBadWells) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", Well);
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  // Wrong use (no well, two wells, or a date not in MM-DD-YYYY form) gives status 2. A well that
  // cannot be read gives status 1.
  const Case cases[] = {
      {{"list"}, 2},
      {{"list", "WELL1.TXT", "WELL2.TXT"}, 2},
      {{"list", "--date", "2026-12-12", "WELL1.TXT"}, 2},
      {{"list", "NOWELL.TXT"}, 1},
  };
  // In every case nothing reaches standard output and a message reaches standard error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const JobRun job = RunJobHere(c.arguments);
    EXPECT_EQ(job.status, c.status);
    EXPECT_EQ(job.out, "");
    EXPECT_NE(job.err, "");
  }
}

}  // namespace
}  // namespace wellrun::testing
