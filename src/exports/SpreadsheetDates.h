// The dates of a spreadsheet export in the forms exports write them:
// 07-Apr-14, 7-APR-2014, Apr-14, Apr 2014, 2014-04-07 (with a time of day
// after a blank or a T), 2014/04/07, 20140407, 4/7/14, 4/7/2014, 7.4.2014,
// 04-07-2014, 2014-04 and 4/2014. Each is a day or a whole month (see
// formats/WellDate); two-digit years 00 to 69 are the 2000s, 70 to 99 the
// 1900s.
#pragma once

#include <optional>
#include <string_view>

#include "formats/WellDate.h"

namespace wellrun {

// Which of two numbers is the day in 4/7/14 or 7.4.2014.
enum class DateOrder { Unknown, DayFirst, MonthFirst };

// The date a field holds, checked against the calendar; nothing when it is
// none of the forms or no real day. A day and month in numbers are read in
// the order given; with Unknown, in the order usual for the form (day first
// between dots, month first otherwise).
std::optional<WellDate> ReadSheetDate(std::string_view field, DateOrder order);

// The order a field's day and month are read in for the order given: that
// order, or for Unknown the form's usual one.
DateOrder OrderReadIn(std::string_view field, DateOrder order);

// What one field tells of the order of day and month.
struct OrderFacts {
  // DayFirst when its first number can only be a day (above 12), MonthFirst
  // when its second can; Unknown otherwise.
  DateOrder shows = DateOrder::Unknown;
  // Whether it reads differently in the two orders (4/7/14 does, 4/4/14 and
  // 07-Apr-14 do not).
  bool depends = false;
};
OrderFacts OrderFactsOf(std::string_view field);

}  // namespace wellrun
