// wellrun import: spreadsheet exports of every shape an engineer meets turned
// into the bytes of a well file, or refused with the line and the reason;
// every number written is one the well file reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "imports/SheetImport.h"
#include "model/WellFile.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// The two readings of the sample well in the program's own format.
constexpr std::string_view SampleDaily =
    "\"1/05/1988\",2500,15000,300,20\r\n"
    "\"2/05/1988\",2450,14800,290.5,25\r\n";
constexpr std::string_view SampleMonthly =
    "\"1/1988\",2500,15000,300,20\r\n"
    "\"2/1988\",2450,14800,290.5,25\r\n";

// The one well's bytes, or what stopped the import.
std::string Written(const std::string& input, const ImportJobRequest& request = {}) {
  const ImportOutcome outcome = ImportSpreadsheet(input, request);
  if (!outcome.problem.empty()) return "problem: " + outcome.problem;
  if (outcome.bad.Rows() > 0) return "bad: " + outcome.bad.Lines().front();
  if (outcome.wells.size() != 1) return "wells: " + std::to_string(outcome.wells.size());
  return outcome.wells.front().bytes.content;
}

TEST(Import, SpreadsheetShapesGiveTheWellFile) {
  const struct {
    const char* what;
    std::string input;
    std::string_view written;
  } cases[] = {
      {"commas, no header, LF", "1/5/1988,2500,15000,300,20\n2/5/1988,2450,14800,290.5,25\n",
       SampleDaily},
      {"semicolons and decimal commas, CR LF",
       "1/5/1988;2500;15000;300;20\r\n2/5/1988;2450;14800;290,5;25\r\n", SampleDaily},
      {"tabs, CR alone", "1/5/1988\t2500\t15000\t300\t20\r2/5/1988\t2450\t14800\t290.5\t25\r",
       SampleDaily},
      {"ISO dates, a byte-order mark, no last line end",
       "\xEF\xBB\xBF"
       "1988-01-05,2500,15000,300,20\n1988-02-05,2450,14800,290.5,25",
       SampleDaily},
      {"a header with units and synonyms, columns in another order, one left out",
       "Prod Date,Days On,Oil Rate (bbl/d),Gas [Mcf],Water (bbl),Tubing Pressure (psi)\n"
       "01/05/1988,31,300,15000,20,2500\n02/05/1988,29,290.5,14800,25,2450\n",
       SampleDaily},
      {"quoted fields and blank lines",
       "\"1/5/1988\", \"2500\",15000,300,20\n\n,,,,\n"
       "\"2/5/1988\",2450,\"14800\",290.5,25\n\n",
       SampleDaily},
      {"an export's daily dates, quoted thousands, a sign, blanks",
       "DATEPRD,AVG_WHP_P,BORE_GAS_VOL,BORE_OIL_VOL,BORE_WAT_VOL\n"
       "05-Jan-88,\"2,500\",\"15,000\",+300, 20\n05-FEB-1988,2450,\"14,800.0\",290.5,25\n",
       SampleDaily},
      {"decimal commas and points as thousands",
       "Date;Pressure;Gas;Oil;Water\n5.1.1988;2.500;15.000;300;20\n5.2.1988;2450;\"14.800\";290,5;"
       "25\n",
       SampleDaily},
      {"firsts of the month: monthly dates",
       "1/1/1988,2500,15000,300,20\n2/1/1988,2450,14800,290.5,25\n", SampleMonthly},
      {"YYYY-MM: monthly dates", "1988-01,2500,15000,300,20\n1988-02,2450,14800,290.5,25\n",
       SampleMonthly},
      {"Jan-88: monthly dates", "Jan-88,2500,15000,300,20\nFeb 1988,2450,14800,290.5,25\n",
       SampleMonthly},
      {"a month alone among days: its first day",
       "1988-01,2500,15000,300,20\n2/05/1988,2450,14800,290.5,25\n",
       "\"1/01/1988\",2500,15000,300,20\r\n\"2/05/1988\",2450,14800,290.5,25\r\n"},
      {"pressure missing: written as 0", "Date,Gas,Oil,Water\n1/5/1988,15000,300,20\n",
       "\"1/05/1988\",0,15000,300,20\r\n"},
      {"an empty cell: 0", "Date,Pressure,Gas,Oil,Water\n1/5/1988,,15000,,20\n",
       "\"1/05/1988\",0,15000,0,20\r\n"},
      {"extra items that are empty", "Date,Pressure,Gas,Oil,Water\n1/5/1988,2500,15000,300,20,,\n",
       "\"1/05/1988\",2500,15000,300,20\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.input), c.written) << c.what;
  }
}

// Day and month: from a day above 12 anywhere in the data, else as asked,
// else the form's usual order; told, and refused when the data disagrees.
TEST(Import, TheOrderOfDayAndMonth) {
  const std::string header = "Date,Pressure,Gas,Oil,Water\n";
  EXPECT_EQ(Written(header + "4/7/14,1,2,3,4\n25/7/14,1,2,3,4\n"),
            "\"7/04/2014\",1,2,3,4\r\n\"7/25/2014\",1,2,3,4\r\n");
  EXPECT_EQ(Written(header + "4/7/14,1,2,3,4\n4/25/14,1,2,3,4\n"),
            "\"4/07/2014\",1,2,3,4\r\n\"4/25/2014\",1,2,3,4\r\n");
  ImportJobRequest dayFirst;
  dayFirst.dateOrder = DateOrder::DayFirst;
  EXPECT_EQ(Written(header + "4/7/14,1,2,3,4\n", dayFirst), "\"7/04/2014\",1,2,3,4\r\n");
  EXPECT_EQ(Written(header + "4/7/14,1,2,3,4\n"), "\"4/07/2014\",1,2,3,4\r\n");
  EXPECT_EQ(Written(header + "4.7.14,1,2,3,4\n"), "\"7/04/2014\",1,2,3,4\r\n");
  EXPECT_EQ(Written(header + "25/4/14,1,2,3,4\n4/25/14,1,2,3,4\n"),
            "problem: the dates disagree on the order of day and month: \"25/4/14\" on line 2 is "
            "day first, \"4/25/14\" on line 3 month first");

  const ImportOutcome outcome = ImportSpreadsheet(header + "4/7/14,1,2,3,4\n", {});
  EXPECT_NE(std::find(outcome.notes.begin(), outcome.notes.end(),
                      "dates     day and month read month first: no day above 12 shows the order "
                      "(\"4/7/14\" on line 2); --date-order dmy reads them day first"),
            outcome.notes.end());
}

// Rows that cannot be taken, grouped by reason, at most five lines each.
TEST(Import, RowsThatCannotBeTakenAreGroupedByReason) {
  const struct {
    const char* row;
    const char* reason;
  } cases[] = {
      {"1/5/1988,2500,15000,300",
       "line 3: not 5 items (date, pressure, gas, oil, water; a header row or --columns names "
       "other columns): 4 items"},
      {"13/13/1988,2500,15000,300,20",
       "line 3: the date is none of the forms known: \"13/13/1988\""},
      {"2/30/1988,2500,15000,300,20", "line 3: the date is none of the forms known: \"2/30/1988\""},
      {"1/5/88x,2500,15000,300,20", "line 3: the date is none of the forms known: \"1/5/88x\""},
      {",2500,15000,300,20", "line 3: the date is empty"},
      {"1/5/1988,2500,n/a,300,20", "line 3: gas is not a number: \"n/a\""},
      {"1/5/1988,2500,15000,300,nan", "line 3: water is not a number: \"nan\""},
      {"1/5/1988,\x1B]0;x\x07,15000,300,20",
       "line 3: pressure is not a number: \"\\x1b]0;x\\x07\""},
      {"\"1/5/1988,2500,15000,300,20", "line 3: a quote is not closed"},
  };
  for (const auto& c : cases) {
    const std::string input = std::string("3/1/1988,2400,14000,280,30\n\n") + c.row + "\n";
    const ImportOutcome outcome = ImportSpreadsheet(input, {});
    EXPECT_EQ(outcome.bad.Lines(), std::vector<std::string>{c.reason}) << c.row;
  }
  std::string many = "Date,Pressure,Gas,Oil,Water\n";
  for (int i = 0; i < 30; ++i) many += "1/5/1988,1,x,3,4\n1/6/1988,1,2,3,4\n";
  many += "13/13/1988,1,2,3,4\n";
  const ImportOutcome outcome = ImportSpreadsheet(many, {});
  EXPECT_EQ(outcome.bad.Rows(), 31U);
  EXPECT_EQ(outcome.bad.Lines(),
            (std::vector<std::string>{
                "30 rows: gas is not a number (\"x\" on line 2); lines 2, 4, 6, 8, 10 and 25 more",
                "line 62: the date is none of the forms known: \"13/13/1988\""}));
}

// Issue 19, 5: every number written is read back; what a well file cannot
// hold, what may mean two things and rows moved by a separator are refused
// with their line; messages and memory do not grow with the file.
TEST(Import, ReadsEveryNumberItWritesOrRefusesIt) {
  const std::string header = "Date,Pressure,Gas,Oil,Water\n";
  for (const char* number : {"1e309", "-1e309", "1e400", "3.5E38"}) {
    EXPECT_EQ(Written(header + "1/5/1988,1," + number + ",3,4\n"),
              std::string("bad: line 2: gas is beyond the largest reading a well file holds "
                          "(3.402823E+38): \"") +
                  number + "\"")
        << number;
  }
  // The largest reading a well file holds comes through whole and reads back.
  const std::string largest = Written(header + "1/5/1988,1,3.4028235E+38,3,4\n");
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords(largest, *content);
  EXPECT_FLOAT_EQ(content->rows[1].gas, std::numeric_limits<float>::max());
  // A number too small to tell from 0 is 0.
  EXPECT_EQ(Written(header + "1/5/1988,1,1e-400,3,4\n"), "\"1/05/1988\",1,0,3,4\r\n");

  // Decimal commas: 1.234 is a thousand and more; alone it means nothing sure.
  const std::string semicolons = "Date;Pressure;Gas;Oil;Water\n";
  EXPECT_EQ(Written(semicolons + "1/5/1988;1;1.234;290,5;4\n"), "\"1/05/1988\",1,1234,290.5,4\r\n");
  EXPECT_EQ(Written(semicolons + "1/5/1988;1;1.234;3;4\n"),
            "bad: line 2: gas may be read two ways, and no number of the file shows its decimal "
            "mark (--decimal point or comma says it): \"1.234\"");
  ImportJobRequest point;
  point.decimal = DecimalMark::Point;
  EXPECT_EQ(Written(semicolons + "1/5/1988;1;1.234;3;4\n", point), "\"1/05/1988\",1,1.234,3,4\r\n");

  // An unquoted thousands separator moves the items after it.
  EXPECT_EQ(Written(header + "1/5/1988,2500,1,450,300,20\n"),
            "bad: line 2: more items than the header's 5 (an unquoted thousands separator such "
            "as 1,450 moves every later item): 6 items");

  // A file of one-item lines: one reason, five lines, a count.
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "1\n";
  const ImportOutcome outcome = ImportSpreadsheet(lines, {});
  EXPECT_EQ(outcome.bad.Lines(),
            std::vector<std::string>{
                "100000 rows: not 5 items (date, pressure, gas, oil, water; a header row or "
                "--columns names other columns) (1 item on line 1); lines 1, 2, 3, 4, 5 and "
                "99995 more"});
  EXPECT_TRUE(outcome.wells.empty());
}

// Empty cells are 0 and negative volumes are kept: both counted and said.
TEST(Import, EmptyAndNegativeCellsAreSaid) {
  std::string input = "Date,Pressure,Gas,Oil,Water\n";
  for (int day = 1; day <= 6; ++day) {
    input += "3/" + std::to_string(day) + "/2014," + (day % 2 ? "" : "100") + ",10," +
             (day > 1 ? "-1" : "5") + ",2\n";
  }
  const ImportOutcome outcome = ImportSpreadsheet(input, {});
  ASSERT_EQ(outcome.problem, "");
  EXPECT_EQ(outcome.notes[outcome.notes.size() - 2], "pressure empty on 3 rows: written as 0");
  EXPECT_EQ(outcome.notes.back(),
            "oil negative on 5 rows, kept: 3/2/2014 (line 3), 3/3/2014 (line 4), 3/4/2014 (line "
            "5), ...");
  EXPECT_EQ(outcome.wells.front().bytes.content.substr(0, 47),
            "\"3/01/2014\",0,10,5,2\r\n\"3/02/2014\",100,10,-1,2\r\n");
}

TEST(Import, WholeFilesThatAreRefused) {
  std::string rows2002;
  for (int i = 0; i < 2002; ++i) rows2002 += "1/5/1988,1,2,3,4\n";
  const struct {
    const char* what;
    std::string input;
    std::string columns;
    std::string problem;
  } cases[] = {
      {"2002 rows", rows2002, "",
       "2002 readings; a well holds at most 2001 (--monthly writes one row a month)"},
      {"an empty file", "", "", "no readings in the file"},
      {"a header without water", "Date,Pressure,Gas,Oil\n1/5/1988,1,2,3\n", "",
       "line 1: the header names no column for water; give --columns water=NAME (or water=- for "
       "none)"},
      {"columns by hand naming something else", "1/5/1988,1,2,3,4\n", "date,psi,gas,oil,water",
       "--columns: \"psi\" is none of date, pressure, gas, oil, water or -"},
      {"columns by hand without water", "1/5/1988,1,2,3,4\n", "date,pressure,gas,oil",
       "--columns: no column is given for water"},
      {"two wells", "Well,Date,Oil,Gas,Water\nA,1/5/1988,1,2,3\nB,1/5/1988,1,2,3\n", "",
       "the file holds 2 wells in Well (column 1): A, B; write one well file each with "
       "--well-column Well --out-dir DIR"},
  };
  for (const auto& c : cases) {
    ImportJobRequest request;
    request.columns.columns = c.columns;
    EXPECT_EQ(ImportSpreadsheet(c.input, request).problem, c.problem) << c.what;
  }
  EXPECT_EQ(ImportSpreadsheet(rows2002.substr(17), {}).problem, "");  // 2001 rows are a well
}

TEST(Import, ColumnsByHand) {
  ImportJobRequest request;
  request.columns.columns = "-,water,oil,gas,pressure,date";
  EXPECT_EQ(
      Written("W7,20,300,15000,2500,1/5/1988,extra\nW7,25,290.5,14800,2450,2/5/1988\n", request),
      SampleDaily);
  request.columns.columns = "date=Day,gas=3,pressure=-";
  EXPECT_EQ(Written("Day,Oil,Gas Sold,Water\n1/5/1988,300,15000,20\n", request),
            "\"1/05/1988\",0,15000,300,20\r\n");
}

// Units: said with the mapping, converted when asked; rates divided again never.
TEST(Import, UnitsAndRates) {
  const std::string metric =
      "Date,Pressure (bar),Gas (kSm3),Oil (Sm3),Water (m3)\n1/5/1988,10,1,1,2\n";
  ImportJobRequest field;
  field.units = UnitSystem::Field;
  EXPECT_EQ(Written(metric, field), "\"1/05/1988\",145.0377,35.31467,6.289811,12.57962\r\n");
  const ImportOutcome outcome = ImportSpreadsheet(metric, field);
  EXPECT_EQ(outcome.notes[1], "pressure  Pressure (bar) (column 2), bar, written in psi");
  EXPECT_EQ(outcome.notes[2], "gas       Gas (kSm3) (column 3), kSm3, written in Mcf");

  ImportJobRequest toMetric;
  toMetric.units = UnitSystem::Metric;
  EXPECT_EQ(Written("Date,THP psi,Gas Mcf,BOPD,BWPD\n1/5/1988,100,1,1,1\n", toMetric),
            "\"1/05/1988\",6.894757,28.31685,.1589873,.1589873\r\n");
  EXPECT_EQ(Written("Date,Pressure,Gas,Oil,Water\n1/5/1988,1,2,3,4\n", toMetric),
            "problem: --units metric: the header gives no unit for pressure (Pressure (column 2))");

  // A column of rates is said to be one; --per-day leaves it as it is.
  ImportJobRequest perDay;
  perDay.perDay = true;
  const std::string rates = "Date,Oil (bbl/d),Gas,Water\n1/2014,100,3100,31\n";
  EXPECT_EQ(Written(rates, perDay), "\"1/2014\",0,100,100,1\r\n");
  EXPECT_EQ(ImportSpreadsheet(rates, perDay).notes[3],
            "oil       Oil (bbl/d) (column 2), bbl a day; rates, fitted with fit --readings rates "
            "(--per-day is not needed)");
}

// The job itself: the file written through the file layer, an earlier well
// kept as a backup, nothing written while a row is bad unless --skip-bad,
// and names the well picker could not list refused.
TEST(Import, TheJobWritesOnlyGoodWells) {
  TempDir dir;
  std::filesystem::create_directory("WELLS");
  WriteFileBytes("good.csv",
                 "Date,Pressure,Gas,Oil,Water\n1/5/1988,2500,15000,300,20\n"
                 "2/5/1988,2450,14800,290.5,25\n");
  WriteFileBytes("bad.csv",
                 "1/5/1988,2500,15000,300,20\n2/5/1988,x,14800,290.5,25\n"
                 "3/5/1988,2400,14600,280,26\n");
  const std::string mapping =
      "wellrun: date      column 1\n"
      "wellrun: pressure  column 2\n"
      "wellrun: gas       column 3\n"
      "wellrun: oil       column 4\n"
      "wellrun: water     column 5\n"
      "wellrun: dates     \"1/5/1988\" on line 1 is 5 Jan 1988\n"
      "wellrun: dates     day and month read month first: no day above 12 shows the order "
      "(\"1/5/1988\" on line 1); --date-order dmy reads them day first\n";

  JobRun job = RunJobHere({"import", "bad.csv", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err, mapping +
                         "wellrun: bad.csv: line 2: pressure is not a number: \"x\"\n"
                         "wellrun: bad.csv: 1 row cannot be taken (--skip-bad writes the "
                         "others); nothing written\n");
  EXPECT_FALSE(std::filesystem::exists("WELLS/WELL7.TXT"));

  // A third of every stream left out: written, and said with status 1.
  job = RunJobHere({"import", "bad.csv", "--skip-bad", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err, mapping +
                         "wellrun: bad.csv: line 2: pressure is not a number: \"x\"\n"
                         "wellrun: imported 2 readings (daily dates) into WELLS/WELL7.TXT, "
                         "leaving out 1 row: 33.3 % of the gas, 33.4 % of the oil and 35.2 % of "
                         "the water\n"
                         "wellrun: bad.csv: more than 1 % of the gas, the oil and the water is "
                         "left out (or could not be read)\n");
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.TXT"),
            "\"1/05/1988\",2500,15000,300,20\r\n\"3/05/1988\",2400,14600,280,26\r\n");

  job = RunJobHere({"import", "good.csv", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 0);
  EXPECT_NE(
      job.err.find("wellrun: WELLS/WELL7.TXT existed; its history is kept as WELLS/WELL7.BAK\n"
                   "wellrun: imported 2 readings (daily dates) into WELLS/WELL7.TXT\n"),
      std::string::npos)
      << job.err;
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.TXT"), SampleDaily);
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.BAK"),
            "\"1/05/1988\",2500,15000,300,20\r\n\"3/05/1988\",2400,14600,280,26\r\n");

  // The file reads back as the loader reads it, with the same numbers.
  auto content = std::make_unique<WellFileContent>();
  ReadWellFile({"WELLS\\", "WELL7.TXT"}, *content);
  EXPECT_EQ(content->recordCount, 2);
  EXPECT_EQ(content->rows[2].date, "2/05/1988");
  EXPECT_EQ(content->rows[2].oil, 290.5F);

  // The output is a path as the shell gave it, as chart -o takes one: what
  // looks like a drive or a backslash is part of a directory's name, and the
  // file is written where the message says.
  for (const char* directory : {"Q:x", "a\\b"}) {
    SCOPED_TRACE(directory);
    std::filesystem::create_directory(directory);
    const std::string output = std::string(directory) + "/WELL3.TXT";
    job = RunJobHere({"import", "good.csv", "-o", output});
    EXPECT_EQ(job.status, 0) << job.err;
    EXPECT_NE(job.err.find(" into " + output + "\n"), std::string::npos) << job.err;
    EXPECT_FALSE(ReadFileBytes(output).empty());
  }

  for (const char* name : {"WELLS/LONGNAME7.TXT", "WELLS/WELL7.CSV", "WELLS/WELL 7.TXT"}) {
    SCOPED_TRACE(name);
    job = RunJobHere({"import", "good.csv", "-o", name});
    EXPECT_EQ(job.status, 2);
    EXPECT_EQ(job.err, std::string("wellrun: the well file must have an 8.3 name ending in .TXT "
                                   "(such as WELL7.TXT), so that the well picker lists it: ") +
                           name + " (see: wellrun help import)\n");
  }
}

// --skip-bad writes the good rows, says the share of each stream left out,
// and ends with status 1 when more than 1 % of one is.
TEST(Import, LeavingOutMoreThanOnePercentIsAFailure) {
  TempDir dir;
  std::string rows = "Date,Pressure,Gas,Oil,Water\n";
  for (int day = 1; day <= 28; ++day) rows += "2/" + std::to_string(day) + "/2014,1,100,10,1\n";
  WriteFileBytes("small.csv", rows + "2/29/2014,1,100,10,1\n");  // no such day: 1 of 29 left out
  JobRun job = RunJobHere({"import", "small.csv", "--skip-bad", "-o", "W.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_NE(job.err.find("wellrun: imported 28 readings (daily dates) into W.TXT, leaving out 1 "
                         "row: 3.4 % of the gas, 3.4 % of the oil and 3.4 % of the water\n"
                         "wellrun: small.csv: more than 1 % of the gas, the oil and the water is "
                         "left out (or could not be read)\n"),
            std::string::npos)
      << job.err;
  const std::string written = ReadFileBytes("W.TXT");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 28);
}

}  // namespace
}  // namespace wellrun::testing
