// The system date as the program shows it: month-day-year in 2, 2 and 4
// digits, such as 03-07-1988.
#pragma once

#include <string>

namespace wellrun {

std::string SystemDateText();

}  // namespace wellrun
