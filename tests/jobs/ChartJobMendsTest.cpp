// The chart job follows the dialogue where it used to fail: a well of one row
// is drawn, and a forecast reaching past row 2001 ends the axis there and
// says so on standard error; both pictures are the dialogue's.
#include <gtest/gtest.h>

#include <string>

#include "support/JobRun.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

TEST(ChartJobMends, OneRowWellAndForecastPastTheTableAsTheDialogueDrawsThem) {
  struct Case {
    const char* what;
    std::string well;
    std::vector<std::string>
        answers;            // after the style key: appearance unchanged, then the forecast
    const char* noticeKey;  // for the forecast's notice
    std::vector<std::string> options;
    std::string err;
  };
  const Case cases[] = {
      {"a new well of one row", "\"3/14/1988\",1000,15000,300,20\r\n", {"n"}, "", {}, ""},
      {"1000 rows at 40 percent",
       GeneratedWell(1000),
       {"y", "n", "", "", "", "", "n", "y", "40"},
       "x",
       {"--forecast", "40"},
       "wellrun: WELL1.TXT: the forecast would reach row 2500; the axis ends at row 2001\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario run;
    StartWithWell(run, c.well, 2);
    run.keys.Type("32");  // menu 3, the logarithmic chart
    for (const std::string& answer : c.answers) run.keys.TypeLine(answer);
    run.keys.Type(c.noticeKey);
    run.keys.Type("x7");  // the chart's key, then leave
    EXPECT_EQ(run.Run(), 0);

    std::vector<std::string> arguments = {"chart", "--date", "12-12-2026", "-o", "JOB.png"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("WELL1.TXT");
    const JobRun job = RunJobHere(arguments);
    EXPECT_EQ(job.status, 0);
    EXPECT_EQ(job.err, c.err);
    EXPECT_EQ(ReadFileBytes("JOB.png"), ReadFileBytes("WELLRUN.PNG"));
  }
}

TEST(ChartJobMends, ADateNoReadingHasIsTheWellsFailure) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", GeneratedWell(24));
  WriteFileBytes("WELL2.TXT", GeneratedWell(12));
  const JobRun job =
      RunJobHere({"chart", "--from", "6/1991", "--out-dir", "charts", "WELL1.TXT", "WELL2.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: WELL2.TXT: --from 6/1991: no reading has this date (failure 5)\n"
            "wellrun: 1 chart written, 1 well failed\n");
  EXPECT_FALSE(ReadFileBytes("charts/WELL1.png").empty());
}

}  // namespace
}  // namespace wellrun::testing
