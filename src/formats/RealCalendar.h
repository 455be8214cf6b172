// The real calendar, in one place: which dates exist (leap years by the
// Gregorian rule), how long a month is, and days counted from 1/01/1970, so
// that readers of dates and the periods of readings all agree. The automatic
// date steps of data entry keep their own fixed month table (model/Calendar).
#pragma once

namespace wellrun {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const CalendarDate&) const = default;
};

constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of a month (1 to 12) of a year; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(int year, int month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// A day that exists, in the years 1 to 9999.
constexpr bool IsRealDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}
constexpr bool IsRealDate(const CalendarDate& date) {
  return IsRealDate(date.year, date.month, date.day);
}

// The day's number counted from 1/01/1970 (day 0; earlier days are
// negative), and back. DayNumber takes a real date.
long DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(long day);

}  // namespace wellrun
