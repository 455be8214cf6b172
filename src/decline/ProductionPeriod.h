// The days a reading covers, read from its date text with a real calendar:
// a daily date (month/dd/yyyy) covers its day, a monthly one (month/yyyy) its
// whole calendar month, with the true month lengths and leap years.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wellrun {

struct ProductionPeriod {
  long firstDay = 0;  // days since 1/01/1970
  int days = 0;       // 1 for a daily date, the month's length for a monthly one
};

// The period of a date text, or nothing when the text is not a real date in
// one of the two forms (a month of one or two digits, a day of one or two, a
// four-digit year; blanks around the text are ignored).
std::optional<ProductionPeriod> ReadProductionPeriod(std::string_view date);

// The daily date text (month/dd/yyyy) of a day counted from 1/01/1970.
std::string DailyDateText(long day);

}  // namespace wellrun
