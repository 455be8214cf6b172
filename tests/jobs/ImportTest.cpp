// wellrun import: spreadsheet exports of every shape an engineer meets turned
// into the bytes of a well file, or refused with the line and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "jobs/ImportJob.h"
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

TEST(Import, SpreadsheetShapesGiveTheWellFile) {
  struct Case {
    const char* what;
    std::string input;
    std::string_view written;
  };
  const Case cases[] = {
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
      {"firsts of the month: monthly dates",
       "1/1/1988,2500,15000,300,20\n2/1/1988,2450,14800,290.5,25\n", SampleMonthly},
      {"YYYY-MM: monthly dates", "1988-01,2500,15000,300,20\n1988-02,2450,14800,290.5,25\n",
       SampleMonthly},
      {"M/YYYY: monthly dates", "1/1988,2500,15000,300,20\n2/1988,2450,14800,290.5,25\n",
       SampleMonthly},
      {"a month alone among days: its first day",
       "1988-01,2500,15000,300,20\n2/05/1988,2450,14800,290.5,25\n",
       "\"1/01/1988\",2500,15000,300,20\r\n\"2/05/1988\",2450,14800,290.5,25\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportedWell well = ImportSpreadsheet(c.input, {});
    EXPECT_EQ(well.problem, "");
    EXPECT_TRUE(well.badRows.empty()) << well.badRows.front();
    EXPECT_EQ(well.content, c.written);
  }
}

TEST(Import, RowsThatCannotBeTakenAreNamedWithTheirLine) {
  struct Case {
    const char* input;
    std::string reason;
  };
  const Case cases[] = {
      {"1/5/1988,2500,15000,300\n",
       "line 1: 4 items; expected 5 (date, pressure, gas, oil, "
       "water; a header row or --columns names other columns)"},
      {"13/5/1988,2500,15000,300,20\n",
       "line 1: date \"13/5/1988\" is no date of the forms M/D/YYYY, YYYY-MM-DD, YYYY-MM or "
       "M/YYYY"},
      {"2/30/1988,2500,15000,300,20\n",
       "line 1: date \"2/30/1988\" is no date of the forms M/D/YYYY, YYYY-MM-DD, YYYY-MM or "
       "M/YYYY"},
      {"1/5/88,2500,15000,300,20\n",
       "line 1: date \"1/5/88\" is no date of the forms M/D/YYYY, YYYY-MM-DD, YYYY-MM or M/YYYY"},
      {"1/5/1988,2500,n/a,300,20\n", "line 1: gas \"n/a\" is not a number"},
      {"1/5/1988,2500,15000,,20\n", "line 1: oil is empty"},
      {"1/5/1988,2500,15000,300,1E40\n", "line 1: water \"1E40\" is too large for a reading"},
      {"1/5/1988,2500,15000,300,nan\n", "line 1: water \"nan\" is not a number"},
      {"\"1/5/1988,2500,15000,300,20\n", "line 1: a quote is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string input = std::string("3/1/1988,2400,14000,280,30\n") + c.input;
    const ImportedWell well = ImportSpreadsheet(input, {});
    ASSERT_EQ(well.badRows.size(), 1U);
    std::string expected = c.reason;
    expected.replace(5, 1, "2");  // the bad row is the second line
    EXPECT_EQ(well.badRows.front(), expected);
    EXPECT_EQ(well.content, "\"3/1988\",2400,14000,280,30\r\n");
  }
}

TEST(Import, WholeFilesThatAreRefused) {
  std::string rows2002;
  for (int i = 0; i < 2002; ++i) rows2002 += "1/5/1988,1,2,3,4\n";
  struct Case {
    const char* what;
    std::string input;
    std::string columns;
    std::string problem;
  };
  const Case cases[] = {
      {"2002 rows", rows2002, "", "2002 readings; a well holds at most 2001"},
      {"an empty file", "", "", "no readings in the file"},
      {"a header without water", "Date,Pressure,Gas,Oil\n1/5/1988,1,2,3\n", "",
       "line 1: the header names no column for water; give --columns"},
      {"a header naming gas twice", "Date,Pressure,Gas,Gas Rate,Oil,Water\n", "",
       "line 1: the header names gas twice (\"Gas\" and \"Gas Rate\"); give --columns"},
      {"columns by hand naming something else", "1/5/1988,1,2,3,4\n", "date,psi,gas,oil,water",
       "--columns: \"psi\" is none of date, pressure, gas, oil, water or -"},
      {"columns by hand without water", "1/5/1988,1,2,3,4\n", "date,pressure,gas,oil",
       "--columns: no column is given for water"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImportJobRequest request;
    request.columns = c.columns;
    EXPECT_EQ(ImportSpreadsheet(c.input, request).problem, c.problem);
  }
  EXPECT_EQ(ImportSpreadsheet(rows2002.substr(17), {}).problem, "");  // 2001 rows are a well
}

TEST(Import, ColumnsByHand) {
  ImportJobRequest request;
  request.columns = "-,water,oil,gas,pressure,date";
  const ImportedWell well = ImportSpreadsheet(
      "W7,20,300,15000,2500,1/5/1988,extra\nW7,25,290.5,14800,2450,2/5/1988\n", request);
  EXPECT_TRUE(well.badRows.empty());
  EXPECT_EQ(well.content, SampleDaily);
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

  JobRun job = RunJobHere({"import", "bad.csv", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: bad.csv: line 2: pressure \"x\" is not a number\n"
            "wellrun: bad.csv: 1 row cannot be taken; nothing written (--skip-bad writes the "
            "others)\n");
  EXPECT_FALSE(std::filesystem::exists("WELLS/WELL7.TXT"));

  job = RunJobHere({"import", "bad.csv", "--skip-bad", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 0);
  EXPECT_EQ(job.err,
            "wellrun: bad.csv: line 2: pressure \"x\" is not a number\n"
            "wellrun: imported 2 readings (daily dates) into WELLS/WELL7.TXT; left out 1 row\n");
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.TXT"),
            "\"1/05/1988\",2500,15000,300,20\r\n\"3/05/1988\",2400,14600,280,26\r\n");

  job = RunJobHere({"import", "good.csv", "-o", "WELLS/WELL7.TXT"});
  EXPECT_EQ(job.status, 0);
  EXPECT_EQ(job.err,
            "wellrun: WELLS/WELL7.TXT existed; its history is kept as WELLS/WELL7.BAK\n"
            "wellrun: imported 2 readings (daily dates) into WELLS/WELL7.TXT\n");
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.TXT"), SampleDaily);
  EXPECT_EQ(ReadFileBytes("WELLS/WELL7.BAK"),
            "\"1/05/1988\",2500,15000,300,20\r\n\"3/05/1988\",2400,14600,280,26\r\n");

  // The file reads back as the loader reads it, with the same numbers.
  auto content = std::make_unique<WellFileContent>();
  ReadWellFile({"WELLS\\", "WELL7.TXT"}, *content);
  EXPECT_EQ(content->recordCount, 2);
  EXPECT_EQ(content->rows[2].date, "2/05/1988");
  EXPECT_EQ(content->rows[2].oil, 290.5F);

  for (const char* name : {"WELLS/LONGNAME7.TXT", "WELLS/WELL7.CSV", "WELLS/WELL 7.TXT"}) {
    SCOPED_TRACE(name);
    job = RunJobHere({"import", "good.csv", "-o", name});
    EXPECT_EQ(job.status, 2);
    EXPECT_EQ(job.err, std::string("wellrun: the well file must have an 8.3 name ending in .TXT "
                                   "(such as WELL7.TXT), so that the well picker lists it: ") +
                           name + " (see: wellrun help import)\n");
  }
}

}  // namespace
}  // namespace wellrun::testing
