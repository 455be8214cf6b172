// wellrun fit as a user runs it: the report of one well, its JSON, a field's
// CSV lines, and the wells it cannot fit said plainly with exit status 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/HalvingWell.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// Two years of monthly gas halving each year (see HalvingGas), as a well file.
std::string HalvingWell() {
  std::string bytes;
  for (const MonthOfGas& month : HalvingGas(24)) {
    bytes += "\"" + month.date + "\",0," + std::to_string(std::lround(month.volume)) + ",0,0\r\n";
  }
  return bytes;
}

constexpr const char* TwoRows = "\"1/2020\",0,100,0,0\r\n\"2/2020\",0,90,0,0\r\n";

TEST(FitJob, ReportsTheFitOfOneWell) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  const JobRun run =
      RunJobHere({"fit", "HALVING.TXT", "--model", "exponential", "--years", "2", "--table"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string expected[] = {
      "Well          HALVING.TXT\n",
      "Model         exponential\n",
      "qi            999.999 a day at 1/01/2020\n",  // readings of whole numbers
      "Di            0.6932 a year nominal, 50.0 % a year effective\n",
      "Limit         10 a day, not reached within 2 years\n",
      "   2  12/31/2023        62.499           32902          494008\n",
  };
  for (const std::string& line : expected) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

TEST(FitJob, WritesJsonForOtherPrograms) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  const JobRun run = RunJobHere({"fit", "--json", "--stream", "gas", "HALVING.TXT"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"well\":\"HALVING.TXT\",\"stream\":\"gas\",\"fitted\":true,"
                          "\"model\":\"exponential\",",
                          0),
            0u)
      << run.out;
}

TEST(FitJob, RefusesWellsItCannotFit) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* err;
  } cases[] = {
      {"two rows",
       {"fit", "TWO.TXT"},
       1,
       "wellrun: TWO.TXT: 2 good rows of gas; a decline fit needs at least 3\n"},
      {"no oil",
       {"fit", "--stream", "oil", "HALVING.TXT"},
       1,
       "wellrun: HALVING.TXT: 0 good rows of oil; a decline fit needs at least 3\n"},
      {"missing file", {"fit", "NONE.TXT"}, 1, ""},
      {"date in no row",
       {"fit", "--from", "7/2031", "HALVING.TXT"},
       1,
       "wellrun: HALVING.TXT: failure 5: --from 7/2031: no reading has this date\n"},
      {"window backwards",
       {"fit", "--from", "7/2021", "--to", "7/2020", "HALVING.TXT"},
       1,
       "wellrun: HALVING.TXT: failure 5: --to falls before --from\n"},
      {"many wells as text",
       {"fit", "HALVING.TXT", "TWO.TXT"},
       2,
       "wellrun: 2 wells: fit many with --csv or --json (see: wellrun help fit)\n"},
      {"b-max out of range",
       {"fit", "--b-max", "12", "HALVING.TXT"},
       2,
       "wellrun: --b-max: expected a number from 0.01 to 10 (see: wellrun help fit)\n"},
      {"samples out of range",
       {"fit", "--samples", "100001", "HALVING.TXT"},
       2,
       "wellrun: --samples: expected a whole number from 0 to 100000 (see: wellrun help fit)\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("HALVING.TXT", HalvingWell());
    dir.Write("TWO.TXT", TwoRows);
    const JobRun run = RunJobHere(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    if (*c.err != '\0') {
      EXPECT_EQ(run.err, c.err) << c.name;
    } else {
      EXPECT_NE(run.err.find("NONE.TXT: failure 53"), std::string::npos) << run.err;
    }
  }
}

TEST(FitJob, WritesOneCsvLinePerWellOfAField) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  dir.Write("TWO.TXT", TwoRows);
  const JobRun run =
      RunJobHere({"fit", "--csv", "--model", "exponential", "HALVING.TXT", "TWO.TXT", "-j", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "well,stream,model,qi,di,b,eur,eur_p90,eur_p50,eur_p10,flags\n"
            // The readings rounded to whole numbers leave a range of a few units.
            "\"HALVING.TXT\",gas,exponential,999.999,0.693151,0.0000,521672,521668,521672,521675,"
            "\"\"\n"
            "\"TWO.TXT\",gas,,,,,,,,,\"2 good rows of gas; a decline fit needs at least 3\"\n");
  EXPECT_EQ(run.err,
            "wellrun: TWO.TXT: 2 good rows of gas; a decline fit needs at least 3\n"
            "wellrun: 1 well fitted, 1 not\n");
}

}  // namespace
}  // namespace wellrun::testing
