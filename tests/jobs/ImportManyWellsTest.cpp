// One command from a field's daily export to one well file per producing
// well: names made for the wells, the list of them, monthly totals that are
// the sums of their days, rates over the days on production.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "imports/SheetImport.h"
#include "imports/WellFileNames.h"
#include "model/WellFile.h"
#include "support/FieldExport.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

TEST(ImportManyWells, FileNamesMadeFromWellNames) {
  const std::vector<std::string> wells = {
      "15/9-F-11 T2",  // letters and digits: 159F11T2
      "A-1",           // A1
      "a1",            // A1 too: both take a name of their own
      "WHITE RIVER 12-34H",
      "WHITE RIVER 12-35H",  // too long: five letters and a hash
      "CON",                 // a device's name under DOS
      "---",                 // no letter or digit
      "Ærø 7",               // letters outside ASCII left out: R7
  };
  const std::vector<std::string> names = WellFileNames(wells);
  EXPECT_EQ(names[0], "159F11T2.TXT");
  EXPECT_EQ(names[7], "R7.TXT");
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_EQ(names[i].size() <= 12 && names[i].ends_with(".TXT"), true) << names[i];
  }
  EXPECT_TRUE(names[1].starts_with("A1") && names[1] != "A1.TXT");
  EXPECT_TRUE(names[3].starts_with("WHITE") && names[4].starts_with("WHITE"));
  EXPECT_TRUE(names[5].starts_with("CON") && names[5] != "CON.TXT");
  EXPECT_TRUE(names[6].starts_with("WELL"));
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  // The same names whatever the order or the other wells of the file.
  const std::vector<std::string> again = WellFileNames({wells[4], wells[3], "B-7", wells[2]});
  EXPECT_EQ(again[0], names[4]);
  EXPECT_EQ(again[1], names[3]);
  EXPECT_EQ(again[2], "B7.TXT");
}

// The done-when of the field export: one command, the summary, the list of
// wells, and every monthly total the sum of its days.
TEST(ImportManyWells, AFieldExportIntoMonthlyWells) {
  TempDir dir;
  const std::vector<FieldDay> days = FieldDays();
  WriteFileBytes("EXPORT.csv", FieldExportText(days));

  JobRun job = RunJobHere({"import", "EXPORT.csv", "-o", "W.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: EXPORT.csv: the file holds 7 wells in WELL_BORE_CODE (column 2): NO "
            "7/11-A-1 C, NO 7/11-A-11, NO 7/11-A-12, NO 7/11-A-14, NO 7/11-A-15 D, NO 7/11-A-4, "
            "NO 7/11-A-5; write one well file each with --well-column WELL_BORE_CODE --out-dir "
            "DIR; nothing written\n");

  job = RunJobHere(
      {"import", "EXPORT.csv", "--well-column", "NPD_WELL_BORE_NAME", "--out-dir", "WELLS"});
  EXPECT_EQ(job.status, 1);
  EXPECT_NE(job.err.find("wellrun: EXPORT.csv: 7/11-A-12: 3056 readings; a well holds at most "
                         "2001 (--monthly writes one row a month) (and 1 more well); nothing "
                         "written\n"),
            std::string::npos)
      << job.err;

  job = RunJobHere({"import", "EXPORT.csv", "--well-column", "NPD_WELL_BORE_NAME", "--monthly",
                    "--out-dir", "WELLS"});
  EXPECT_EQ(job.status, 0);
  EXPECT_EQ(job.err,
            "wellrun: date      DATEPRD (column 1)\n"
            "wellrun: pressure  AVG_DOWNHOLE_PRESSURE (column 10); also AVG_WHP_P, "
            "AVG_ANNULUS_PRESS (--columns pressure=NAME takes another)\n"
            "wellrun: gas       BORE_GAS_VOL (column 20)\n"
            "wellrun: oil       BORE_OIL_VOL (column 19)\n"
            "wellrun: water     BORE_WAT_VOL (column 21)\n"
            "wellrun: wells     NPD_WELL_BORE_NAME (column 4): 7 wells\n"
            "wellrun: dates     \"07-Apr-14\" on line 2 is 7 Apr 2014\n"
            "wellrun: pressure empty on 2360 rows: written as 0\n"
            "wellrun: gas empty on 7530 rows: written as 0\n"
            "wellrun: oil empty on 7530 rows: written as 0\n"
            "wellrun: water empty on 7530 rows: written as 0\n"
            "wellrun: monthly   one row a month: volumes summed, pressure the average of the "
            "month's pressures other than 0\n"
            "wellrun: 2 wells without production not written: 7/11-A-4, 7/11-A-5\n"
            "wellrun: imported 5 wells (monthly dates) into WELLS, listed in "
            "WELLS/MANIFEST.CSV\n");
  EXPECT_EQ(ReadFileBytes("WELLS/MANIFEST.CSV"),
            "well,file,rows,first,last\r\n"
            "\"7/11-A-1 C\",\"711A1C.TXT\",25,\"4/2014\",\"4/2016\"\r\n"
            "\"7/11-A-11\",\"711A11.TXT\",39,\"7/2013\",\"9/2016\"\r\n"
            "\"7/11-A-12\",\"711A12.TXT\",101,\"9/2007\",\"1/2016\"\r\n"
            "\"7/11-A-14\",\"711A14.TXT\",101,\"9/2007\",\"1/2016\"\r\n"
            "\"7/11-A-15 D\",\"711A15D.TXT\",33,\"1/2014\",\"9/2016\"\r\n");

  // Each month's volumes are the sums of its days, its pressure the average
  // of the days that have one.
  struct Month {
    double oil = 0, gas = 0, water = 0, pressure = 0;
    int pressures = 0;
  };
  std::map<std::string, std::map<int, Month>> expected;
  for (const FieldDay& day : days) {
    Month& month = expected[day.well][day.year * 12 + day.month - 1];
    month.oil += static_cast<double>(day.oil) / 100;
    month.gas += static_cast<double>(day.gas) / 100;
    month.water += static_cast<double>(day.water) / 100;
    if (day.pressure > 0) {
      month.pressure += static_cast<double>(day.pressure) / 100;
      ++month.pressures;
    }
  }
  const std::map<std::string, std::string> files = {{"7/11-A-1 C", "711A1C.TXT"},
                                                    {"7/11-A-12", "711A12.TXT"}};
  for (const auto& [well, file] : files) {
    std::string written;
    for (const auto& [index, month] : expected[well]) {
      WellRecord record;
      record.date = std::to_string(index % 12 + 1) + "/" + std::to_string(index / 12);
      record.pressure = static_cast<float>(month.pressure / month.pressures);
      record.gas = static_cast<float>(month.gas);
      record.oil = static_cast<float>(month.oil);
      record.water = static_cast<float>(month.water);
      written += WellRecordLine(record);
    }
    EXPECT_EQ(ReadFileBytes("WELLS/" + file), written) << well;
  }
}

// The list of wells keeps a name a spreadsheet would run as a formula as text.
TEST(ImportManyWells, TheListOfWellsIsSafeInASpreadsheet) {
  TempDir dir;
  WriteFileBytes(
      "two.csv",
      "Well;Date;Oil;Gas;Water\n=HYPERLINK(\"x\");2014-01;1;2;3\n\"B \"\"7\"\"\";2014-01;1;2;3\n");
  const JobRun job =
      RunJobHere({"import", "two.csv", "--well-column", "1", "--out-dir", "OUT", "--monthly"});
  EXPECT_EQ(job.status, 0) << job.err;
  EXPECT_EQ(ReadFileBytes("OUT/MANIFEST.CSV"),
            "well,file,rows,first,last\r\n"
            "\"'=HYPERLINK(\"\"x\"\")\",\"HYPER1W9.TXT\",1,\"1/2014\",\"1/2014\"\r\n"
            "\"B \"\"7\"\"\",\"B7.TXT\",1,\"1/2014\",\"1/2014\"\r\n");
}

// Wells that cannot be written are each said, and no list of them is made.
TEST(ImportManyWells, WellsThatCannotBeWrittenAreSaid) {
  TempDir dir;
  WriteFileBytes("two.csv", "Well,Date,Oil,Gas,Water\nA,2014-01,1,2,3\nB,2014-01,1,2,3\n");
  WriteFileBytes("OUT", "a file, not a directory");
  const JobRun job = RunJobHere({"import", "two.csv", "--well-column", "Well", "--out-dir", "OUT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_NE(job.err.find("wellrun: A.TXT: a part of the path is not a directory (failure 76)\n"
                         "wellrun: B.TXT: a part of the path is not a directory (failure 76)\n"
                         "wellrun: 0 of 2 well files written, and no MANIFEST.CSV\n"),
            std::string::npos)
      << job.err;
}

// Months without rows are written with zero volumes; --per-day divides by
// calendar days, or by the days on production a column of hours gives.
TEST(ImportManyWells, MonthlyTotalsAndDailyRates) {
  const std::string input =
      "Well,Date,Hours,Oil (bbl),Gas (Mcf),Water,Pressure\n"
      "A,30-Jan-20,24,310,31,0,100\n"
      "A,31-Jan-20,12,155,15.5,0,\n"
      "A,1-Apr-20,24,10,1,1,200\n"
      "B,1-Jan-20,0,0,0,0,0\n";
  ImportJobRequest request;
  request.columns.wellColumn = "Well";
  request.monthly = true;
  ImportOutcome outcome = ImportSpreadsheet(input, request);
  ASSERT_EQ(outcome.problem, "");
  ASSERT_EQ(outcome.wells.size(), 2U);
  EXPECT_EQ(outcome.wells[0].bytes.content,
            "\"1/2020\",100,46.5,465,0\r\n\"2/2020\",0,0,0,0\r\n\"3/2020\",0,0,0,0\r\n"
            "\"4/2020\",200,1,10,1\r\n");
  EXPECT_FALSE(outcome.wells[1].produced);

  request.perDay = true;
  outcome = ImportSpreadsheet(input, request);
  EXPECT_EQ(outcome.wells[0].bytes.content,
            "\"1/2020\",100,1.5,15,0\r\n\"2/2020\",0,0,0,0\r\n\"3/2020\",0,0,0,0\r\n"
            "\"4/2020\",200,3.333334E-02,.3333333,3.333334E-02\r\n");

  request.columns.uptime = "Hours";
  request.uptimeHours = true;
  outcome = ImportSpreadsheet(input, request);
  EXPECT_EQ(outcome.wells[0].bytes.content,
            "\"1/2020\",100,31,310,0\r\n\"2/2020\",0,0,0,0\r\n\"3/2020\",0,0,0,0\r\n"
            "\"4/2020\",200,1,10,1\r\n");

  // Daily rows over their hours; a volume on a day without hours is refused.
  request.monthly = false;
  outcome = ImportSpreadsheet(input + "B,2-Jan-20,0,5,0,0,0\n", request);
  EXPECT_EQ(outcome.wells[0].bytes.content,
            "\"1/30/2020\",100,31,310,0\r\n\"1/31/2020\",0,31,310,0\r\n"
            "\"4/01/2020\",200,1,10,1\r\n");
  EXPECT_EQ(outcome.bad.Lines(),
            std::vector<std::string>{"line 6: volumes with no time on production: \"0\""});
}

}  // namespace
}  // namespace wellrun::testing
