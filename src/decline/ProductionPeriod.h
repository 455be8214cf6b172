// The days a reading covers, read from its date text with the real calendar
// (see formats/WellDate): a daily date covers its day, a monthly one its whole
// calendar month.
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
// one of the forms a well file may hold (M/DD/YYYY, M/YYYY, MM-DD-YYYY,
// YYYY-MM-DD, YYYY-MM; blanks around the text are ignored).
std::optional<ProductionPeriod> ReadProductionPeriod(std::string_view date);

// The daily date text (month/dd/yyyy) of a day counted from 1/01/1970.
std::string DailyDateText(long day);

}  // namespace wellrun
