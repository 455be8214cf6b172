/*
 * Turns spreadsheet fields into well-program values. ReadSheetDate splits a field at '/' when it
 * holds one, else at '-', and picks year, month and day by the form. Each part goes through
 * Digits, then Checked tests it against the calendar, with a day of 0 marking a month-only date.
 * ProgramDateText writes such a date in daily or monthly form, and IsMonthlyDate says whether the
 * monthly form fits. ReadSheetNumber turns a lone decimal comma into a point, parses a double and
 * narrows it to float.
 */
#include "exports/SpreadsheetValues.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace wellrun {

namespace {

// The number one to four digits spell; nothing for anything else.
std::optional<int> Digits(std::string_view text) {
  // Four digits at most keep the value below 10000, so it cannot overflow; "0123" reads as 123.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month must already be 1 to 12, which Checked ensures. February 2024 gives 29, but February
  // 1900 gives 28 (divisible by 100, not by 400).
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Splits text at every separator into at most three parts; the count of parts.
int Split(std::string_view text, char separator, std::string_view (&parts)[3]) {
  int count = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    // Tested before storing, so "1/2/3/4" returns 4 without writing past parts[2], and every
    // caller treats 4 as no match.
    if (count == 3) return 4;  // too many
    parts[count++] =
        text.substr(from, at == std::string_view::npos ? text.size() - from : at - from);
    if (at == std::string_view::npos) return count;
    from = at + 1;
  }
}

std::optional<SheetDate> Checked(std::optional<int> year, std::string_view yearText,
                                 std::optional<int> month, std::optional<int> day) {
  // The year text must be exactly four characters, so "3/7/24" fails even though Digits reads 24;
  // "0000" fails on year < 1.
  if (!year || !month || !day || yearText.size() != 4 || *year < 1) return std::nullopt;
  if (*month < 1 || *month > 12) return std::nullopt;
  if (*day != 0 && (*day < 1 || *day > DaysIn(*year, *month))) return std::nullopt;
  return SheetDate{*year, *month, *day};
}

}  // namespace

std::optional<SheetDate> ReadSheetDate(std::string_view field) {
  std::string_view parts[3];
  if (field.find('/') != std::string_view::npos) {
    const int count = Split(field, '/', parts);
    // Slash forms allow one or two characters for month and day: "3/7/2024" gives month 3, day 7,
    // and "3/2024" is a month alone.
    if (parts[0].size() > 2 || (count == 3 && parts[1].size() > 2)) return std::nullopt;
    if (count == 3) return Checked(Digits(parts[2]), parts[2], Digits(parts[0]), Digits(parts[1]));
    if (count == 2) return Checked(Digits(parts[1]), parts[1], Digits(parts[0]), 0);
    return std::nullopt;
  }
  const int count = Split(field, '-', parts);
  // A field with no dash splits into one part, leaving parts[1] empty, so it fails here.
  // "2024-3-07" fails too, because dash forms need two-digit month and day.
  if (parts[1].size() != 2 || (count == 3 && parts[2].size() != 2)) return std::nullopt;
  if (count == 3) return Checked(Digits(parts[0]), parts[0], Digits(parts[1]), Digits(parts[2]));
  if (count == 2) return Checked(Digits(parts[0]), parts[0], Digits(parts[1]), 0);
  return std::nullopt;
}

bool IsMonthlyDate(const SheetDate& date) { return date.day <= 1; }

std::string ProgramDateText(const SheetDate& date, bool monthly) {
  std::string text = std::to_string(date.month) + "/";
  if (!monthly) {
    // The month is not padded but the day is: 3/5/2024 becomes "3/05/2024".
    const int day = date.day == 0 ? 1 : date.day;
    text += (day < 10 ? "0" : "") + std::to_string(day) + "/";
  }
  return text + std::to_string(date.year);
}

std::optional<float> ReadSheetNumber(std::string_view field, char delimiter, std::string& problem) {
  std::string text(field);
  // A comma file never converts, since the comma separates fields there. In a semicolon file "3,5"
  // becomes "3.5", but "1,234,5" keeps both commas and then fails.
  if (delimiter != ',' && text.find('.') == std::string::npos) {
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos) {
      text[comma] = '.';
    }
  }
  std::string_view number = text;
  // from_chars does not accept a leading '+', so it is dropped.
  if (number.starts_with('+')) number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Digits or a point must follow the sign: no words such as inf or nan.
  const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
  const bool plain = !digits.empty() &&
                     (digits.front() == '.' || (digits.front() >= '0' && digits.front() <= '9'));
  // The parse must use the whole field, so "12abc" fails.
  if (!plain || end != number.data() + number.size() ||
      (error != std::errc() && error != std::errc::result_out_of_range)) {
    problem = "is not a number";
    return std::nullopt;
  }
  if (error == std::errc::result_out_of_range && std::abs(value) < 1) {
    value = 0;  // too small to tell from 0 in any precision
  } else if (error == std::errc::result_out_of_range ||
             std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    problem = "is too large for a reading";
    return std::nullopt;
  }
  return static_cast<float>(value);
}

}  // namespace wellrun
