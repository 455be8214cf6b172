// The values of a spreadsheet row: dates in the forms spreadsheets export
// (M/D/YYYY, YYYY-MM-DD, YYYY-MM, M/YYYY) turned into the program's daily or
// monthly date text, and readings turned into single-precision numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wellrun {

struct SheetDate {
  int year = 0;
  int month = 0;
  int day = 0;  // 0: the date names a month only
};

// The date a field holds, checked against the calendar; nothing when it is
// none of the four forms or no real day.
std::optional<SheetDate> ReadSheetDate(std::string_view field);

// Whether a date fits the program's monthly form: a month only, or its first day.
bool IsMonthlyDate(const SheetDate& date);

// The program's date text: daily M/DD/YYYY (a month alone counts as its first
// day), or monthly M/YYYY.
std::string ProgramDateText(const SheetDate& date, bool monthly);

// A reading: an optional sign, digits with at most one decimal point and an
// optional exponent. In a file not delimited by commas a decimal comma
// stands for the point. Returns the value, or nothing with `problem` saying
// why (no number, or too large for a reading).
std::optional<float> ReadSheetNumber(std::string_view field, char delimiter, std::string& problem);

}  // namespace wellrun
