/*
 * Checks that ReadProductionPeriod reads a daily M/DD/YYYY or monthly M/YYYY text, trimmed of
 * spaces, into its first day and its length in days, refuses texts that are no real date, and that
 * DailyDateText writes a day back in the daily form.
 */
#include <gtest/gtest.h>

#include "decline/ProductionPeriod.h"

namespace wellrun {
namespace {

TEST(ProductionPeriod, ReadsDailyAndMonthlyDatesOnARealCalendar) {
  const struct {
    const char* date;
    // firstDay counts 1/01/1970 as day 0, so 12/31/1969 is -1; a month starts on its first day, so
    // 2/29/1988 is 6605 + 28 = 6633.
    long firstDay;
    int days;
  } cases[] = {
      {"1/01/1970", 0, 1},     {"12/31/1969", -1, 1},
      {"12/31/1988", 6939, 1}, {"2/1988", 6605, 29},    // a leap year's February
      {"02/1988", 6605, 29},   {"2/1900", -25536, 28},  // no leap year: divisible by 100
      {"2/2000", 10988, 29},                            // a leap year: divisible by 400
      {"4/2023", 19448, 30},   {"2/29/1988", 6633, 1},
      {"1/5/1988", 6578, 1},  // a one-digit day typed by hand
      {" 4/2023 ", 19448, 30},
  };
  for (const auto& c : cases) {
    const auto period = ReadProductionPeriod(c.date);
    ASSERT_TRUE(period) << c.date;
    EXPECT_EQ(period->firstDay, c.firstDay) << c.date;
    EXPECT_EQ(period->days, c.days) << c.date;
  }
}

TEST(ProductionPeriod, RefusesTextsThatAreNoRealDate) {
  for (const char* date :
       {"", "abc", "2/29/1989", "2/30/1988", "13/1988", "0/1988", "1/00/1988", "1/01/88", "1/1988/",
        "1//1988", "1/x1/1988", "123/1988", "1/001/1988"}) {
    EXPECT_FALSE(ReadProductionPeriod(date)) << date;
  }
}

TEST(ProductionPeriod, WritesADayAsADailyDate) {
  EXPECT_EQ(DailyDateText(0), "1/01/1970");
  EXPECT_EQ(DailyDateText(6939), "12/31/1988");
  EXPECT_EQ(DailyDateText(6633), "2/29/1988");
}

}  // namespace
}  // namespace wellrun
