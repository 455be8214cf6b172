// Every date form exports write, read as a day or a month, with the order of
// day and month from the data or as given.
#include <gtest/gtest.h>

#include "exports/SpreadsheetDates.h"

namespace wellrun {
namespace {

// Each field goes through ReadSheetDate with the given order and must give the calendar date of
// its first day and whether it names a whole month, whose day is then 1, as Apr-14 gives 2014, 4,
// 1.
TEST(SheetDates, TheFormsExportsWrite) {
  const struct {
    const char* field;
    DateOrder order;
    CalendarDate first;
    bool monthly;
  } cases[] = {
      {"07-Apr-14", DateOrder::Unknown, {2014, 4, 7}, false},
      {"7-APR-2014", DateOrder::Unknown, {2014, 4, 7}, false},
      {"7 April 2014", DateOrder::Unknown, {2014, 4, 7}, false},
      {"30-Sept-99", DateOrder::Unknown, {1999, 9, 30}, false},  // 70-99: the 1900s
      {"01-Jan-69", DateOrder::Unknown, {2069, 1, 1}, false},    // 00-69: the 2000s
      {"Apr-14", DateOrder::Unknown, {2014, 4, 1}, true},
      {"Apr 2014", DateOrder::Unknown, {2014, 4, 1}, true},
      {"dec-1999", DateOrder::Unknown, {1999, 12, 1}, true},
      {"2014-04-07", DateOrder::Unknown, {2014, 4, 7}, false},
      {"2014-04-07 00:00:00", DateOrder::Unknown, {2014, 4, 7}, false},
      {"2014-04-07T06:30:00", DateOrder::Unknown, {2014, 4, 7}, false},
      {"2014-04-07T00:00:00.000", DateOrder::Unknown, {2014, 4, 7}, false},
      {"4/7/2014 12:00:00 AM", DateOrder::Unknown, {2014, 4, 7}, false},
      {"2014/04/07", DateOrder::Unknown, {2014, 4, 7}, false},
      {"20140407", DateOrder::Unknown, {2014, 4, 7}, false},
      {"2014-04", DateOrder::Unknown, {2014, 4, 1}, true},
      {"4/2014", DateOrder::Unknown, {2014, 4, 1}, true},
      // Numbers for day and month: in the order given, else the form's usual one.
      {"4/7/14", DateOrder::Unknown, {2014, 4, 7}, false},
      {"4/7/14", DateOrder::MonthFirst, {2014, 4, 7}, false},
      {"4/7/14", DateOrder::DayFirst, {2014, 7, 4}, false},
      {"7.4.2014", DateOrder::Unknown, {2014, 4, 7}, false},
      {"7.4.2014", DateOrder::MonthFirst, {2014, 7, 4}, false},
      {"04-07-2014", DateOrder::Unknown, {2014, 4, 7}, false},
      {"25/12/2014", DateOrder::DayFirst, {2014, 12, 25}, false},
      {" 1/5/1988 ", DateOrder::Unknown, {1988, 1, 5}, false},
      {"2/29/2000", DateOrder::Unknown, {2000, 2, 29}, false},
  };
  // A time after the date, in any of the forms shown, is passed over and only the day is kept.
  for (const auto& c : cases) {
    const auto date = ReadSheetDate(c.field, c.order);
    ASSERT_TRUE(date) << c.field;
    EXPECT_EQ(date->first, c.first) << c.field;
    EXPECT_EQ(date->monthly, c.monthly) << c.field;
  }
}

// Refused are impossible days such as 2/29/1900, a bad hour or trailing text, a year of three
// digits, year and month run together as 201404, and numbers that only look like dates.
TEST(SheetDates, WhatIsNoDate) {
  for (const char* field :
       {"",          "date",     "2/30/1988", "2/29/1900",        "13/13/2014",    "00-Apr-14",
        "32-Apr-14", "Foo-14",   "Apr-123",   "2014-04-07 25:00", "2014-04-07 xx", "4/14",
        "7.4",       "7-4.2014", "1/5/988",   "2014-13",          "201404",        "2014-04-07-01",
        "12:00",     "1e5",      "1,166"}) {
    EXPECT_FALSE(ReadSheetDate(field, DateOrder::Unknown)) << field;
  }
  // A given order binds: under MonthFirst a 13 in the first place cannot be the month, so the
  // field is refused rather than read the other way.
  EXPECT_FALSE(ReadSheetDate("13/5/2014", DateOrder::MonthFirst));
  EXPECT_FALSE(ReadSheetDate("5/13/2014", DateOrder::DayFirst));
}

// OrderFactsOf tells what one field proves: shows is set only when a number over 12 fixes which
// place is the day, and depends is true when both numbers are 12 or less and differ, so the two
// orders give different dates; 4/4/14, year-first and named months never depend.
TEST(SheetDates, WhatAFieldTellsOfTheOrder) {
  const struct {
    const char* field;
    DateOrder shows;
    bool depends;
  } cases[] = {
      {"25/4/2014", DateOrder::DayFirst, false}, {"4/25/2014", DateOrder::MonthFirst, false},
      {"25.04.14", DateOrder::DayFirst, false},  {"4/7/2014", DateOrder::Unknown, true},
      {"4/4/14", DateOrder::Unknown, false},     {"04-07-2014", DateOrder::Unknown, true},
      {"2014-04-25", DateOrder::Unknown, false},  // the year first: never in doubt
      {"25-Apr-14", DateOrder::Unknown, false},  {"abc", DateOrder::Unknown, false},
  };
  for (const auto& c : cases) {
    const OrderFacts facts = OrderFactsOf(c.field);
    EXPECT_EQ(facts.shows, c.shows) << c.field;
    EXPECT_EQ(facts.depends, c.depends) << c.field;
  }
  // OrderReadIn gives the order actually used: a given order wins, else the form's usual one, day
  // first with dots and month first with slashes.
  EXPECT_EQ(OrderReadIn("7.4.2014", DateOrder::Unknown), DateOrder::DayFirst);
  EXPECT_EQ(OrderReadIn("4/7/2014", DateOrder::Unknown), DateOrder::MonthFirst);
  EXPECT_EQ(OrderReadIn("7.4.2014", DateOrder::MonthFirst), DateOrder::MonthFirst);
}

}  // namespace
}  // namespace wellrun
