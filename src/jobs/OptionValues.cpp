/*
 * Checks option text against simple forms: plain digits, an unsigned decimal, one word of a list
 * regardless of case, and a MM-DD-YYYY date. Each check gives nothing, or false, on a mismatch and
 * never throws.
 */
#include "jobs/OptionValues.h"

#include <charconv>

#include "base/Ascii.h"
#include "formats/RealCalendar.h"

namespace wellrun {

namespace {

bool AllDigits(std::string_view text) {
  // Empty text counts as no digits, so every caller refuses it.
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Callers check AllDigits and the length first; a long digit string given straight here would
// overflow int.
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<int> WholeNumberIn(std::string_view value, int min, int max) {
  // Nine digits at most keep the value below 10^9, within int. Leading zeros count, so 007 reads
  // as 7.
  if (!AllDigits(value) || value.size() > 9) return std::nullopt;
  const int number = DigitsValue(value);
  if (number < min || number > max) return std::nullopt;
  return number;
}

std::optional<double> DecimalIn(std::string_view value, double min, double max) {
  if (value.empty() || value.front() == '+' || value.front() == '-') return std::nullopt;
  for (const char c : value) {
    // Only digits and points pass here. from_chars must then read fixed notation through to the
    // end, so 1.2.3 stops after 1.2 and is refused, as is a lone point.
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  }
  double number = 0;
  const auto [end, error] =
      std::from_chars(value.data(), value.data() + value.size(), number, std::chars_format::fixed);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (number < min || number > max) return std::nullopt;
  return number;
}

std::optional<std::size_t> OneOf(std::string_view value, std::span<const std::string_view> words) {
  const std::string upper = UpperCase(value);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Both sides are upper-cased, and the first matching word wins.
    if (UpperCase(words[i]) == upper) return i;
  }
  return std::nullopt;
}

bool IsDateText(std::string_view value) {
  if (value.size() != 10 || value[2] != '-' || value[5] != '-') return false;
  const std::string_view month = value.substr(0, 2);
  const std::string_view day = value.substr(3, 2);
  const std::string_view year = value.substr(6, 4);
  if (!AllDigits(month) || !AllDigits(day) || !AllDigits(year)) return false;
  // IsRealDate decides whether that day exists in that month and year.
  return IsRealDate(DigitsValue(year), DigitsValue(month), DigitsValue(day));
}

std::string Choices(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += "|";
    text += word;
  }
  return text;
}

}  // namespace wellrun
