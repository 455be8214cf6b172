// The well file: records written byte for byte and read back by item.
#include <gtest/gtest.h>

#include <memory>

#include "base/ByteSource.h"
#include "base/Failure.h"
#include "model/WellFile.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// Reads bytes through ReadWellRecords into fresh content held on the heap, so each check starts
// from empty content.
std::unique_ptr<WellFileContent> Read(std::string_view bytes) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords(bytes, *content);
  return content;
}

TEST(WellFile, WritesTheSampleByteForByte) {
  const WellRecord first{"1/01/1988", 2500, 15000, 300, 20};
  const WellRecord second{"2/1988", 2450, 14800, 290, 25};
  // The two sample records must be written exactly as SampleWell holds them, with quotes, commas
  // and CR LF.
  EXPECT_EQ(WellRecordLine(first) + WellRecordLine(second), SampleWell);
  // The numbers are written with seven significant digits and no leading zero before the point:
  // 0.5 becomes .5, 12345678 becomes 1.234568E+07 and 1/3 becomes .3333333.
  EXPECT_EQ(WellRecordLine({"Jun 2, 1990", 0.5f, -3, 12345678, 1.0f / 3}),
            "\"Jun 2, 1990\",.5,-3,1.234568E+07,.3333333\r\n");
}

TEST(WellFile, ReadsWhatTheWriterWrites) {
  const auto sample = Read(SampleWell);
  // rows[2] is the second record because rows are indexed from 1; maxReading is 15000, the largest
  // number in the sample.
  EXPECT_EQ(sample->recordCount, 2);
  EXPECT_EQ(sample->maxReading, 15000);
  EXPECT_EQ(sample->rows[2].date, "2/1988");
  EXPECT_EQ(sample->rows[2].water, 25);

  // The date holds a comma, which only its quotes keep from splitting the item.
  const WellRecord odd{"Jan 1, 1988", 123456, 0.25f, -7.5f, 1e-7f};
  const auto back = Read(WellRecordLine(odd));
  EXPECT_EQ(back->rows[1].date, odd.date);
  EXPECT_EQ(back->rows[1].pressure, odd.pressure);
  EXPECT_EQ(back->rows[1].gas, odd.gas);
  EXPECT_EQ(back->rows[1].oil, odd.oil);
  // Water of 1e-7 is written with seven digits, so it is compared as a float within a few units in
  // the last place, not exactly.
  EXPECT_FLOAT_EQ(back->rows[1].water, odd.water);
}

TEST(WellFile, AcceptedForms) {
  struct Case {
    const char* name;
    std::string bytes;
    float count;
    // nullptr, as in the empty file, skips the check of the last row's date.
    const char* lastDate;
  } cases[] = {
      {"empty file", "", 0, nullptr},
      {"Ctrl-Z ends the file", std::string(SampleWell) + "\x1A" + "garbage", 2, "2/1988"},
      {"record over two lines", "\"1/01/1988\",1,2,\r\n3,4\r\n", 1, "1/01/1988"},
      {"CR alone ends a line", "\"1/1990\",1,2,3,4\r\"2/1990\",5,6,7,8\r", 2, "2/1990"},
      {"blanks around items", "  \"1/1990\" , 1 ,2, 3,4\r\n", 1, "1/1990"},
      {"unquoted date", "1/1990,1,2,3,4\r\n", 1, "1/1990"},
      // Files as editors and spreadsheets save them.
      {"LF line ends", "\"1/1990\",1,2,3,4\n\"2/1990\",5,6,7,8\n", 2, "2/1990"},
      {"LF line ends, six lines", GeneratedWell(6, "\n"), 6, "6/1990"},
      {"empty line at the end", std::string(SampleWell) + "\r\n", 2, "2/1988"},
      {"empty lines between records", "\"1/1990\",1,2,3,4\r\n\r\n  \r\n\"2/1990\",5,6,7,8\r\n\n", 2,
       "2/1990"},
      {"last line without its line end", "\"1/1990\",1,2,3,4\r\n\"2/1990\",5,6,7,8", 2, "2/1990"},
      {"trailing comma at a line's end", "\"1/1990\",1,2,3,4,\r\n", 1, "1/1990"},
  };
  for (const Case& c : cases) {
    const auto content = Read(c.bytes);
    EXPECT_EQ(content->recordCount, c.count) << c.name;
    if (c.lastDate) {
      // Since rows are indexed from 1, rows[count] is the last record read.
      EXPECT_EQ(content->rows[static_cast<int>(c.count)].date, c.lastDate) << c.name;
    }
  }
}

// What cannot be a well file fails with a number and says where and why.
TEST(WellFile, FailuresSayWhereAndWhy) {
  // Each case gives the failure's code and its exact detail, which starts with the file name
  // passed to ReadWellRecords.
  struct Case {
    const char* name;
    std::string bytes;
    int code;
    std::string detail;
  } cases[] = {
      {"last record lacks items", "\"1/1990\",1,2,3,4\r\n\"2/1990\",5,6\r\n", 62,
       "WELL7.TXT line 2: the record stops after 3 of its 5 items"},
      {"2002 records", GeneratedWell(2002), 9,
       "WELL7.TXT: more than 2001 records (a well holds at most 2001)"},
      {"a spreadsheet's header row", "Date,Pressure,Gas,Oil,Water\r\n" + std::string(SampleWell),
       13, "WELL7.TXT line 1, item 2: \"Pressure\" is not a number"},
      {"a sixth column", "\"1/1990\",1,2,3,4,31\r\n\"2/1990\",5,6,7,8,28\r\n", 13,
       "WELL7.TXT line 1, item 6: more than 5 items (date, pressure, gas, oil, water)"},
      {"a quote never closed", "\"1/1990,1,2,3,4\r\n\"2/1990\",5,6,7,8\r\n", 13,
       "WELL7.TXT line 2, item 6: more than 5 items (date, pressure, gas, oil, water); the quote "
       "opened on line 1 closes only on this line"},
      {"a quote never closed at the end", std::string(SampleWell) + "\"3/1990,1,2,3,4\r\n", 62,
       "WELL7.TXT line 3: a quote that is never closed"},
      {"a reading too large", "\"1/1990\",1,1E40,3,4\r\n", 6,
       "WELL7.TXT line 1, item 3: \"1E40\" is too large for a reading"},
  };
  for (const Case& c : cases) {
    WellFileContent content;
    // Reading through a MemorySource with an explicit name lets the detail name WELL7.TXT even
    // though no file exists.
    MemorySource source(c.bytes);
    try {
      ReadWellRecords(source, "WELL7.TXT", content);
      // Reached only when ReadWellRecords returns without throwing, which counts as a failed case.
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.name;
      EXPECT_EQ(failure.detail, c.detail) << c.name;
    }
  }
  // 2001 records still load, the limit that the 2002-record case goes one past.
  EXPECT_EQ(Read(GeneratedWell(2001))->recordCount, 2001);
}

}  // namespace
}  // namespace wellrun::testing
