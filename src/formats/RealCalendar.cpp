/*
 * Converts between calendar dates and day counts through std::chrono's civil calendar: a
 * year_month_day becomes sys_days and its count from the epoch, and back.
 */
#include "formats/RealCalendar.h"

#include <chrono>

namespace wellrun {

long DayNumber(const CalendarDate& date) {
  using namespace std::chrono;
  const year_month_day day{year{date.year}, month{static_cast<unsigned>(date.month)},
                           std::chrono::day{static_cast<unsigned>(date.day)}};
  return sys_days{day}.time_since_epoch().count();
}

CalendarDate DateOfDayNumber(long number) {
  using namespace std::chrono;
  // Day 0 of sys_days is 1/01/1970, so negative numbers give earlier dates.
  const year_month_day day{sys_days{days{number}}};
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

}  // namespace wellrun
