// The calendar steps behind automatic dates: the date text one day or one month
// later, worked out on the characters of the text with a fixed month-length table.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The date one day after `nextDate`, always in the daily form month/dd/yyyy.
// February always has 28 days; a month outside 1 to 12 has none, so the day
// always rolls over into the month after it.
std::string StepDay(std::string_view nextDate);

// The month after `nextDate`, always in the monthly form month/yyyy.
std::string StepMonth(std::string_view nextDate);

}  // namespace wellrun
