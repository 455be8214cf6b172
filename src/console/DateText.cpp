/*
 * Builds month-day-year from the local calendar date, each part as two digits.
 */
#include "console/DateText.h"

#include <ctime>

namespace wellrun {

std::string SystemDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const auto two = [](int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10),
                       static_cast<char>('0' + value % 10)};
  };
  // Kept to four digits; 1988 gives two(19) then two(88).
  const int year = (local.tm_year + 1900) % 10000;
  return two(local.tm_mon + 1) + "-" + two(local.tm_mday) + "-" + two(year / 100) + two(year % 100);
}

}  // namespace wellrun
