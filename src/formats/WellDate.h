// The date texts of a well file, read in one place: the program's own daily
// (M/DD/YYYY) and monthly (M/YYYY) forms and those other editors write into
// well files (MM-DD-YYYY, YYYY-MM-DD, YYYY-MM). A date is a day or a whole
// calendar month: the period its reading covers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/RealCalendar.h"

namespace wellrun {

struct WellDate {
  CalendarDate first;    // the day, or the first day of the month
  bool monthly = false;  // the date names a whole month

  long FirstDay() const { return DayNumber(first); }
  // 1 for a day, the month's length for a month.
  int Days() const { return monthly ? DaysInMonth(first.year, first.month) : 1; }
  long LastDay() const { return FirstDay() + Days() - 1; }
};

// The date a well-file text holds, checked against the real calendar; nothing
// for a text of no such form or no real day. Blanks around it are ignored; a
// month or day has one or two digits (two in the forms that begin with the
// year), a year four.
std::optional<WellDate> ReadWellDate(std::string_view text);

// The program's text of a date: daily M/DD/YYYY, or monthly M/YYYY.
std::string WellDateText(const CalendarDate& date, bool monthly);

// Whether the monthly text of a date loses nothing: a month, or the first
// day of one.
inline bool FitsMonthlyText(const WellDate& date) { return date.monthly || date.first.day == 1; }

// The program's own rule for stepping a date on into a forecast: a date text
// shorter than the daily form (9 characters) counts as monthly, whatever its
// form.
inline bool StepsByMonths(std::string_view text) { return text.size() < 9; }

}  // namespace wellrun
