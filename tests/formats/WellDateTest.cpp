// The one calendar and the one reader of well-file dates: the days that
// exist, day numbers both ways, and every date form a well file may hold
// read as its day or month.
#include <gtest/gtest.h>

#include "formats/RealCalendar.h"
#include "formats/WellDate.h"

namespace wellrun {
namespace {

// Leap years follow the full rule: divisible by 4, except by 100 unless also by 400. Months and
// days outside their range and year 0 are refused, while 9999-12-31 is still accepted.
TEST(RealCalendar, DaysThatExist) {
  const struct {
    int year, month, day;
    bool real;
  } cases[] = {
      {1988, 2, 29, true},  {1989, 2, 29, false}, {1900, 2, 29, false},  // divisible by 100
      {2000, 2, 29, true},                                               // by 400
      {2020, 2, 30, false}, {2020, 4, 31, false}, {2020, 12, 31, true}, {2020, 13, 1, false},
      {2020, 0, 1, false},  {2020, 1, 0, false},  {0, 1, 1, false},     {9999, 12, 31, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRealDate(c.year, c.month, c.day), c.real)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // DaysInMonth gives 0 for a month that does not exist, as month 13 shows, instead of failing.
  EXPECT_EQ(DaysInMonth(1988, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

// Day 0 is 1970-01-01 and earlier days are negative. For example, 1970 to 1988 hold 19 years with
// 5 leap years, so 1989-01-01 is day 6940 and 1988-12-31 is day 6939. Each case runs both ways, so
// the two functions stay inverses from year 1 to 9999.
TEST(RealCalendar, DayNumbersBothWays) {
  const struct {
    CalendarDate date;
    long number;
  } cases[] = {
      {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1},      {{1988, 12, 31}, 6939},
      {{1988, 2, 29}, 6633}, {{1900, 2, 1}, -25536},    {{2000, 2, 1}, 10988},
      {{1, 1, 1}, -719162},  {{9999, 12, 31}, 2932896},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.number) << c.number;
    EXPECT_EQ(DateOfDayNumber(c.number), c.date) << c.number;
  }
}

// A month-only form counts as monthly and starts on day 1 of its month. Day-first forms accept a
// one- or two-digit month and day.
TEST(WellDate, EveryFormAWellFileMayHold) {
  const struct {
    const char* text;
    CalendarDate first;
    bool monthly;
  } cases[] = {
      {"1/05/1988", {1988, 1, 5}, false},  {"12/31/1988", {1988, 12, 31}, false},
      {"1/5/1988", {1988, 1, 5}, false},  // a one-digit day typed by hand
      {"2/1988", {1988, 2, 1}, true},      {"02/1988", {1988, 2, 1}, true},
      {"04-07-2014", {2014, 4, 7}, false},  // MM-DD-YYYY
      {"2014-04-07", {2014, 4, 7}, false}, {"2014-04", {2014, 4, 1}, true},
      {" 4/2023 ", {2023, 4, 1}, true},
  };
  for (const auto& c : cases) {
    const auto date = ReadWellDate(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->first, c.first) << c.text;
    EXPECT_EQ(date->monthly, c.monthly) << c.text;
  }
  // The refused texts include impossible days, two-digit years, stray or doubled separators,
  // three-digit parts, one-digit parts in the dashed year-first form, a slash after a leading
  // year, and year 0000.
  for (const char* text :
       {"",          "abc",     "2/29/1989",  "2/30/1988",  "13/1988",  "0/1988",     "1/00/1988",
        "1/01/88",   "1/1988/", "1//1988",    "1/x1/1988",  "123/1988", "1/001/1988", "2014-4-07",
        "2014-04-7", "2014-13", "2014-02-30", "13-01-2014", "2014/04",  "0000-01"}) {
    EXPECT_FALSE(ReadWellDate(text)) << text;
  }
}

TEST(WellDate, PeriodsAndTexts) {
  // Days gives the length of the period a date covers: the whole month for a monthly date, 29 days
  // in February 1988, and 1 for a daily date.
  EXPECT_EQ(ReadWellDate("2/1988")->Days(), 29);
  EXPECT_EQ(ReadWellDate("2014-02")->LastDay(), DayNumber({2014, 2, 28}));
  EXPECT_EQ(ReadWellDate("2/05/1988")->Days(), 1);
  // The day is padded to two digits and the year to four, and a monthly date drops its day.
  EXPECT_EQ(WellDateText({1988, 2, 5}, false), "2/05/1988");
  EXPECT_EQ(WellDateText({1988, 12, 1}, true), "12/1988");
  EXPECT_EQ(WellDateText({988, 12, 31}, false), "12/31/0988");
  // The forecast's own rule looks at the length only.
  EXPECT_TRUE(StepsByMonths("12/1988"));
  // A one-digit day typed by hand therefore counts as stepping by months, although ReadWellDate
  // reads the same text as a daily date.
  EXPECT_TRUE(StepsByMonths("1/5/1988"));
  EXPECT_FALSE(StepsByMonths("1/05/1988"));
}

}  // namespace
}  // namespace wellrun
