// wellrun chart draws what the interactive program draws: for each adapter
// and chart kind, the program is played on the headless console through the
// whole chart dialogue (shown curves, background, grid style, monthly
// labels, a time window and a forecast range), and the chart job is run
// with the same choices; the two PNG files are the same, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChartFixture.h"
#include "support/JobRun.h"
#include "support/MenuStart.h"
#include "support/PngDecoder.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

// 150 days from 11/15/1987 on, across a year's end, declining.
std::string DecliningWell() {
  std::string bytes;
  const std::vector<std::string> dates = DailyDates(1987, 11, 15, 150);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const int day = static_cast<int>(i);
    bytes += "\"" + dates[i] + "\"," + std::to_string(2500 - 3 * day) + "," +
             std::to_string(15000 - 40 * day) + "," + std::to_string(300 - day) + "," +
             std::to_string(20 + day % 13) + "\r\n";
  }
  return bytes;
}

TEST(ChartJob, DrawsTheDialoguesChartPixelForPixel) {
  const struct {
    int card;
    const char* adapter;
  } adapters[] = {{1, "cga"}, {2, "ega"}, {3, "vga"}};
  const struct {
    const char* key;
    const char* option;
  } kinds[] = {{"1", "--linear"}, {"2", "--log"}};
  for (const auto& adapter : adapters) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(adapter.adapter) + " " + kind.option);
      Scenario run;
      StartWithWell(run, DecliningWell(), adapter.card);
      // Menu 3, the style, then every appearance question: water hidden,
      // black background, dotted grid, no monthly dates, monthly lines; the
      // window from the 11th to the 100th row; a 60 percent forecast.
      run.keys.Type("3");
      run.keys.Type(kind.key);
      run.keys.TypeLine("y");
      run.keys.TypeLine("y");
      run.keys.Type("yyyny");
      for (const char* answer : {"0", "0", "n", "y", "y", "11/25/1987", "2/22/1988", "y", "60"}) {
        run.keys.TypeLine(answer);
      }
      run.keys.Type("x");  // the chart's key
      run.keys.Type("7");  // leave
      EXPECT_EQ(run.Run(), 0);
      const std::string dialogue = ReadFileBytes("WELLRUN.PNG");
      ASSERT_FALSE(dialogue.empty());

      // The company name and (unless given) the adapter come from the
      // WELLRUN.CNF the interactive run used.
      const JobRun job = RunJobHere({"chart",         kind.option,       "--adapter",
                                     adapter.adapter, "--curves",        "pressure,gas,oil,gor",
                                     "--background",  "black",           "--grid",
                                     "dots",          "--monthly-dates", "no",
                                     "--from",        "11/25/1987",      "--to",
                                     "2/22/1988",     "--forecast",      "60",
                                     "--date",        "12-12-2026",      "-o",
                                     "JOB.png",       "WELL1.TXT"});
      EXPECT_EQ(job.status, 0) << job.err;
      EXPECT_EQ(job.err, "");
      const std::string charted = ReadFileBytes("JOB.png");
      if (charted != dialogue) {
        const DecodedPng a = DecodePng(dialogue);
        const DecodedPng b = DecodePng(charted);
        ASSERT_EQ(a.indices.size(), b.indices.size());
        std::size_t different = 0;
        for (std::size_t i = 0; i < a.indices.size(); ++i)
          different += a.indices[i] != b.indices[i];
        ADD_FAILURE() << different << " pixels differ";
      }
    }
  }
}

// Without WELLRUN.CNF the chart is drawn for VGA with no company name; a
// WELLRUN.CNF naming a card without a chart needs --adapter.
TEST(ChartJob, AdapterAndCompanyWithoutTheConfiguration) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", DecliningWell());
  JobRun job = RunJobHere({"chart", "--date", "01-02-2003", "WELL1.TXT"});
  EXPECT_EQ(job.status, 0) << job.err;
  const DecodedPng image = DecodePng(ReadFileBytes("WELL1.png"));
  EXPECT_EQ(image.width, 640U);
  EXPECT_EQ(image.height, 480U);

  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "", 7));
  job = RunJobHere({"chart", "WELL1.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: WELLRUN.CNF names a graphics card other than 1, 2 or 3; give "
            "--adapter (failure 39)\n");
  job = RunJobHere({"chart", "--adapter", "ega", "-o", "E.png", "WELL1.TXT"});
  EXPECT_EQ(job.status, 0) << job.err;
  EXPECT_EQ(DecodePng(ReadFileBytes("E.png")).height, 350U);
}

}  // namespace
}  // namespace wellrun::testing
