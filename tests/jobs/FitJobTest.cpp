// wellrun fit as a user runs it: the report of one well, its JSON, a field's
// CSV lines, and the wells it cannot fit said plainly with exit status 1.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/HalvingWell.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// Two years of monthly gas halving each year (see HalvingGas), as a well file.
std::string HalvingWell() {
  std::string bytes;
  for (const MonthOfGas& month : HalvingGas(24)) {
    // Rows are date, pressure, gas, oil and water, the order the import test's WellRecordLine rows
    // show; only gas is nonzero and rounded by lround, so the oil stream has no good rows and
    // every fit sees whole numbers.
    bytes += "\"" + month.date + "\",0," + std::to_string(std::lround(month.volume)) + ",0,0\r\n";
  }
  return bytes;
}

// Two good rows of gas, one fewer than the three a decline fit needs, so this well is always
// refused.
constexpr const char* TwoRows = "\"1/2020\",0,100,0,0\r\n\"2/2020\",0,90,0,0\r\n";

TEST(FitJob, ReportsTheFitOfOneWell) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  const JobRun run =
      RunJobHere({"fit", "HALVING.TXT", "--model", "exponential", "--years", "2", "--table"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The year-2 table line carries the same rate, volume and cumulative as period 2 of the yearly
  // forecast CSV below, so the report and the CSV rows come from one forecast.
  const std::string expected[] = {
      "Well          HALVING.TXT\n",
      "Model         exponential\n",
      "qi            999.999 a day at 1/01/2020\n",  // readings of whole numbers
      "Di            0.6932 a year nominal, effective 50.0 % a year secant, 50.0 % tangent\n",
      "Limit         10 a day, not reached within 2 years\n",
      "   2  12/31/2023        62.499           32902          494008\n",
  };
  // Each line is looked for anywhere in the output, so neither the order of the lines nor the
  // lines between them are checked.
  for (const std::string& line : expected) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

TEST(FitJob, WritesJsonForOtherPrograms) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  // rfind from position 0 can only match at the start, so this checks the JSON begins with these
  // fields in this order.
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
      {"date after the well",
       {"fit", "--from", "2031-07", "HALVING.TXT"},
       1,
       "wellrun: HALVING.TXT: --from 2031-07 is after the well's last reading; the "
       "well runs from 1/2020 to 12/2021 (failure 5)\n"},
      {"no date",
       {"fit", "--to", "2/30/2021", "HALVING.TXT"},
       2,
       "wellrun: --to: expected a date such as 2014-04-07, 4/7/2014, 07-Apr-14, 2014-04 or "
       "Apr-14 (see: wellrun help fit)\n"},
      {"window backwards",
       {"fit", "--from", "7/2021", "--to", "7/2020", "HALVING.TXT"},
       1,
       "wellrun: HALVING.TXT: --to falls before --from (failure 5)\n"},
      {"many wells as text",
       {"fit", "HALVING.TXT", "TWO.TXT"},
       2,
       "wellrun: 2 wells: fit many with --csv, --json or --forecast-csv (see: wellrun help fit)\n"},
      {"two forms at once",
       {"fit", "--csv", "--forecast-csv", "yearly", "HALVING.TXT"},
       2,
       "wellrun: choose one of --csv, --json and --forecast-csv (see: wellrun help fit)\n"},
      {"a forecast step it does not know",
       {"fit", "--forecast-csv", "weekly", "HALVING.TXT"},
       2,
       "wellrun: --forecast-csv: expected one of monthly|yearly (see: wellrun help fit)\n"},
      {"b-max out of range",
       {"fit", "--b-max", "12", "HALVING.TXT"},
       2,
       "wellrun: --b-max: expected a number from 0.01 to 10 (see: wellrun help fit)\n"},
      {"samples out of range",
       {"fit", "--samples", "100001", "HALVING.TXT"},
       2,
       "wellrun: --samples: expected a whole number from 0 to 100000 (see: wellrun help fit)\n"},
  };
  // Each case gets a fresh directory with both wells, so no case sees files left by another.
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("HALVING.TXT", HalvingWell());
    dir.Write("TWO.TXT", TwoRows);
    const JobRun run = RunJobHere(c.arguments);
    // Status 2 goes with a bad option or value (each message ends by pointing at the help), status
    // 1 with a well that cannot be fitted or read.
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    // Only the missing-file case has an empty message; for it just the one line is searched for,
    // so other text on standard error is allowed.
    if (*c.err != '\0') {
      EXPECT_EQ(run.err, c.err) << c.name;
    } else {
      EXPECT_NE(run.err.find("wellrun: NONE.TXT: no such file (failure 53)"), std::string::npos)
          << run.err;
    }
  }
}

// Wells dated as other editors write them are fitted as the program's own
// forms; the window's dates may be given in any form.
TEST(FitJob, DatesInEveryFormOfAWellFile) {
  TempDir dir;
  std::string isoMonths;
  for (const MonthOfGas& month : HalvingGas(24)) {
    // For a date of 3/2020 the slash is at 1, number is 3 and the line's date becomes 2020-03;
    // months from 10 get no leading zero.
    const std::size_t slash = month.date.find('/');
    const int number = std::stoi(month.date.substr(0, slash));
    isoMonths += "\"" + month.date.substr(slash + 1) + (number < 10 ? "-0" : "-") +
                 std::to_string(number) + "\",0," + std::to_string(std::lround(month.volume)) +
                 ",0,0\r\n";
  }
  dir.Write("HALVING.TXT", HalvingWell());
  dir.Write("ISO.TXT", isoMonths);
  const JobRun own = RunJobHere({"fit", "--csv", "HALVING.TXT"});
  const JobRun iso = RunJobHere({"fit", "--csv", "ISO.TXT"});
  EXPECT_EQ(iso.status, 0) << iso.err;
  // find lands just after the opening quote; skipping the name and one more character passes the
  // closing quote, so both sides start at the comma after the name and the header line is left
  // out.
  EXPECT_EQ(iso.out.substr(iso.out.find("ISO.TXT") + 8),
            own.out.substr(own.out.find("HALVING.TXT") + 12));

  // Both forms put each reading on the first of its month, with gas falling 40 a month, from 960
  // in month 1 to 520 in month 12.
  for (const char* form : {"2020-%02d-01", "%02d-01-2020"}) {
    std::string daily;
    for (int month = 1; month <= 12; ++month) {
      char date[16];
      std::snprintf(date, sizeof date, form, month);
      daily += "\"" + std::string(date) + "\",0," + std::to_string(1000 - month * 40) + ",0,0\r\n";
    }
    dir.Write("DAILY.TXT", daily);
    const JobRun run = RunJobHere({"fit", "--model", "exponential", "DAILY.TXT"});
    EXPECT_EQ(run.status, 0) << form << run.err;
    EXPECT_NE(run.out.find("Rows          12 fitted"), std::string::npos) << form << run.out;
  }

  // The window given in the program's own month form is the reference; each pair of other forms,
  // including a day inside January or the first of December, must give the same report byte for
  // byte.
  const JobRun window = RunJobHere({"fit", "--from", "1/2021", "--to", "12/2021", "HALVING.TXT"});
  for (const auto& [from, to] :
       {std::pair{"2021-01", "Dec-21"}, std::pair{"1/15/2021", "2021-12-01"}}) {
    const JobRun run = RunJobHere({"fit", "--from", from, "--to", to, "HALVING.TXT"});
    EXPECT_EQ(run.out, window.out) << from << " " << to;
  }
}

TEST(FitJob, WritesOneCsvLinePerWellOfAField) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  dir.Write("TWO.TXT", TwoRows);
  // Even with -j 2 the lines are expected in the order the files were named, and one refused well
  // makes the whole run exit with 1.
  const JobRun run =
      RunJobHere({"fit", "--csv", "--model", "exponential", "HALVING.TXT", "TWO.TXT", "-j", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "well,stream,model,qi,di_nominal,di_secant,b,tau_years,n,a,m,cumulative,remaining,"
            "eur,eur_p90,eur_p50,eur_p10,r_squared,fit_from,fit_to,flags\n"
            // The readings rounded to whole numbers leave a range of a few units.
            "\"HALVING.TXT\",gas,exponential,999.999,0.693151,0.500002,0.0000,,,,,395332,126340,"
            "521672,521668,521672,521675,1.0000,1/2020,12/2021,\"\"\n"
            "\"TWO.TXT\",gas,,,,,,,,,,,,,,,,,,,\"2 good rows of gas; a decline fit needs at least "
            "3\"\n");
  EXPECT_EQ(run.err,
            "wellrun: TWO.TXT: 2 good rows of gas; a decline fit needs at least 3\n"
            "wellrun: 1 well fitted, 1 not\n");
}

// The forecast as the rows economics takes in, month by month or year by
// year, to standard output or to a file: the volumes add up to what
// remains, and the P90 rate lies below the P10.
TEST(FitJob, WritesTheForecastAsCsvRows) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  const JobRun yearly = RunJobHere(
      {"fit", "--forecast-csv", "yearly", "--years", "3", "--model", "exponential", "HALVING.TXT"});
  EXPECT_EQ(yearly.status, 0) << yearly.err;
  // Each cumulative is the one before plus the period's volume: 395332 to date plus 65774 gives
  // 461106, plus 32902 gives 494008, plus 16490 gives 510498.
  EXPECT_EQ(yearly.out,
            "well,stream,period,ends,rate,volume,cumulative,rate_p90,rate_p10\n"
            "\"HALVING.TXT\",gas,1,12/31/2022,124.939,65774,461106,124.936,124.942\n"
            "\"HALVING.TXT\",gas,2,12/31/2023,62.499,32902,494008,62.4968,62.5011\n"
            "\"HALVING.TXT\",gas,3,12/31/2024,31.2049,16490,510498,31.2035,31.2063\n");

  const JobRun monthly = RunJobHere({"fit", "--forecast-csv", "monthly", "--years", "3", "--model",
                                     "exponential", "-o", "PROFILE.CSV", "HALVING.TXT"});
  // With -o the rows go only to the file, so standard output stays empty.
  EXPECT_EQ(monthly.status, 0) << monthly.err;
  EXPECT_EQ(monthly.out, "");
  const std::string profile = dir.Read("PROFILE.CSV");
  std::istringstream lines(profile);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "well,stream,period,ends,rate,volume,cumulative,rate_p90,rate_p10");
  int months = 0;
  long volumes = 0;
  std::string last;
  while (std::getline(lines, line)) {
    ++months;
    std::vector<std::string> cells;
    std::istringstream row(line);
    // Splitting on every comma works because the quoted well name holds none; a name with a comma
    // would break the count of nine cells.
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 9u) << line;
    volumes += std::stol(cells[5]);
    // Cells 7 and 8 are the P90 and P10 rates, so each month's rate must lie between them.
    EXPECT_LE(std::stod(cells[7]), std::stod(cells[4])) << line;
    EXPECT_GE(std::stod(cells[8]), std::stod(cells[4])) << line;
    last = line;
  }
  EXPECT_EQ(months, 36);
  // The last month ends where the yearly forecast's third year does, with the same cumulative of
  // 510498.
  EXPECT_EQ(last, "\"HALVING.TXT\",gas,36,12/31/2024,31.2049,996,510498,31.2035,31.2063");
  // 510498 less the 395332 cumulative of the CSV fit is 115166, the sum the 36 monthly volumes
  // must reach.
  EXPECT_EQ(volumes, 510498 - 395332);  // EUR less the cumulative to date
}

// -o replaces a plain file whole, writes into a named pipe without taking
// its place, and refuses a directory.
TEST(FitJob, WritesItsResultsToTheFileNamed) {
  TempDir dir;
  dir.Write("HALVING.TXT", HalvingWell());
  dir.Write("OLD.CSV", "an older, longer content than the new one will be\n");
  // -o is last, so the lambda only appends the target to complete the arguments.
  const std::vector<std::string> fit = {"fit", "--csv", "--samples", "0", "HALVING.TXT", "-o"};
  auto with = [&](const std::string& output) {
    std::vector<std::string> arguments = fit;
    arguments.push_back(output);
    return arguments;
  };
  const JobRun plain = RunJobHere(with("OLD.CSV"));
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(dir.Read("OLD.CSV").rfind("well,stream,model,", 0), 0u);

  // Opening a named pipe blocks until both a reader and a writer have it open, so the reader
  // thread has to start before the job writes and is joined only after the job returns.
  ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
  std::string piped;
  std::thread reader([&piped] {
    std::ifstream pipe("PIPE", std::ios::binary);
    piped.assign(std::istreambuf_iterator<char>(pipe), std::istreambuf_iterator<char>());
  });
  const JobRun pipe = RunJobHere(with("PIPE"));
  reader.join();
  EXPECT_EQ(pipe.status, 0) << pipe.err;
  // The pipe got only the new output, so matching OLD.CSV in full also shows the plain file kept
  // none of the tail of its longer old text.
  EXPECT_EQ(piped, dir.Read("OLD.CSV"));
  struct stat info {};
  // lstat does not follow links, so this shows PIPE itself is still a FIFO and was not replaced by
  // a regular file.
  ASSERT_EQ(::lstat("PIPE", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  dir.MakeDirectory("OUT");
  // A directory as the target is a failure of the run, status 1, with the path named in the
  // message.
  const JobRun directory = RunJobHere(with("OUT"));
  EXPECT_EQ(directory.status, 1);
  EXPECT_NE(directory.err.find("OUT"), std::string::npos) << directory.err;
}

}  // namespace
}  // namespace wellrun::testing
