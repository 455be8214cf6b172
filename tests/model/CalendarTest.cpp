#include <gtest/gtest.h>

#include "model/Calendar.h"

namespace wellrun {
namespace {

TEST(Calendar, Steps) {
  const struct {
    const char* before;
    const char* day;
    const char* month;
  } cases[] = {
      {"1/01/1988", "1/02/1988", "2/1988"},
      {"1/31/1988", "2/01/1988", "2/1988"},
      {"2/28/1988", "3/01/1988", "3/1988"},  // no leap years
      {"2/28/1991", "3/01/1991", "3/1991"},
      {"9/30/1988", "10/01/1988", "10/1988"},
      {"12/31/1988", "1/01/1989", "1/1989"},
      {"01/15/1988", "1/16/1988", "2/1988"},  // the leading zero of the month goes
      {"11/1988", "11/20/1988", "12/1988"},   // monthly form: the year's first digits are the day
      {"12/1988", "12/20/1988", "1/1989"},
      {"1/5/1988", "1/06/1988", "2/1988"},  // a one-digit day reads from "5/"
      {"12/9/1988", "12/10/1988", "1/1989"},
      // Malformed dates give a wrong but well-formed text.
      {"13/05/1988", "14/01/1988", "1/1989"},  // month without days: always rolls over
      {"1/01/88", "1/02/1/88", "2/1/88"},      // the last four characters stay the year text
      {"12/31/88", "1/01/ 2", "1/ 2"},         // rolled-over short year keeps its sign blank
      {"12/31/  89", "1/01/ 90", "1/ 90"},
      {"12/31/9999", "1/01/0000", "1/0000"},
      {"", "1/01/", "1/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepDay(c.before), c.day) << c.before;
    EXPECT_EQ(StepMonth(c.before), c.month) << c.before;
  }
}

}  // namespace
}  // namespace wellrun
