// Reading a date text by character positions, as the calendar steps and the
// chart axes do: the month from the front, the year from the end.
#pragma once

#include <cstddef>
#include <string_view>

namespace wellrun {

// The month of a date text: its first two characters when the third one is
// "/", otherwise its first character (the whole text when shorter).
constexpr std::string_view MonthPart(std::string_view date) {
  const bool twoDigits = date.size() >= 3 && date[2] == '/';
  return date.substr(0, twoDigits ? 2 : 1);
}

// The year of a date text: its last `length` characters (4 for the calendar
// steps, 2 for the chart labels), the whole text when it is shorter.
constexpr std::string_view YearPart(std::string_view date, std::size_t length) {
  return date.size() > length ? date.substr(date.size() - length) : date;
}

}  // namespace wellrun
