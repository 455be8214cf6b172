#include "exports/SpreadsheetNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "formats/NumberReading.h"

namespace wellrun {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's spelling taken apart.
struct Spelling {
  bool negative = false;
  std::string_view body;      // digits, points and commas
  std::string_view exponent;  // after the E: an optional sign and digits; empty without
  int points = 0;
  int commas = 0;
};

bool TakeApart(std::string_view field, Spelling& s) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
    s.negative = field.front() == '-';
    field.remove_prefix(1);
  }
  std::size_t i = 0;
  bool digit = false;
  while (i < field.size() && (IsDigit(field[i]) || field[i] == '.' || field[i] == ',')) {
    digit = digit || IsDigit(field[i]);
    s.points += field[i] == '.';
    s.commas += field[i] == ',';
    ++i;
  }
  if (!digit) return false;
  s.body = field.substr(0, i);
  if (i < field.size()) {
    if (field[i] != 'e' && field[i] != 'E') return false;
    s.exponent = field.substr(i + 1);
    std::string_view digits = s.exponent;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
      digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 6) return false;
    for (const char c : digits) {
      if (!IsDigit(c)) return false;
    }
  }
  return true;
}

// Whether the digits before the decimal mark are grouped in thousands by
// `separator`: one to three digits, then groups of exactly three.
bool GroupedInThousands(std::string_view whole, char separator) {
  std::size_t group = 0;
  bool first = true;
  for (const char c : whole) {
    if (c == separator) {
      if (group == 0 || group > 3 || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else if (IsDigit(c)) {
      ++group;
    } else {
      return false;
    }
  }
  return !first && group == 3;
}

// The decimal mark of a spelling: Point or Comma when the spelling shows it;
// for an ambiguous one (1.234), Unknown with ambiguous set. Returns false
// when the separators are in no possible order.
bool MarkOf(const Spelling& s, DecimalMark& mark, bool& ambiguous) {
  ambiguous = false;
  mark = DecimalMark::Unknown;
  const std::string_view body = s.body;
  if (s.points == 0 && s.commas == 0) return true;
  if (s.points > 0 && s.commas > 0) {
    // The last separator is the decimal mark, and appears once; the other groups thousands.
    const char decimal = body[body.find_last_of(".,")];
    const char grouping = decimal == '.' ? ',' : '.';
    if ((decimal == '.' ? s.points : s.commas) != 1) return false;
    if (!GroupedInThousands(body.substr(0, body.find(decimal)), grouping)) return false;
    mark = decimal == '.' ? DecimalMark::Point : DecimalMark::Comma;
    return true;
  }
  const char separator = s.points > 0 ? '.' : ',';
  const DecimalMark asDecimal = separator == '.' ? DecimalMark::Point : DecimalMark::Comma;
  const DecimalMark other = separator == '.' ? DecimalMark::Comma : DecimalMark::Point;
  if (s.points + s.commas > 1) {  // 1,234,567: thousands, so the other mark is the decimal
    if (!GroupedInThousands(body, separator) || !s.exponent.empty()) return false;
    mark = other;
    return true;
  }
  const std::size_t at = body.find(separator);
  const std::string_view whole = body.substr(0, at);
  const std::string_view fraction = body.substr(at + 1);
  if (fraction.size() == 3 && !whole.empty() && whole.size() <= 3 && whole.front() != '0' &&
      s.exponent.empty()) {
    ambiguous = true;
    return true;
  }
  mark = asDecimal;
  return true;
}

// The value of the body with `decimal` as the decimal mark (the other
// separator grouping thousands) and the exponent.
NumberProblem ValueOf(const Spelling& s, char decimal, double& value) {
  std::string text;
  text.reserve(s.body.size() + s.exponent.size() + 2);
  for (const char c : s.body) {
    if (IsDigit(c)) text.push_back(c);
    if (c == decimal) text.push_back('.');
  }
  if (!s.exponent.empty()) {
    text.push_back('e');
    text.append(s.exponent.starts_with('+') ? s.exponent.substr(1) : s.exponent);
  }
  double read = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (end != text.data() + text.size()) return NumberProblem::NotANumber;
  if (error == std::errc::result_out_of_range) {
    // Out of range either way: beyond the largest double when the first
    // significant digit stands at 10^0 or higher, else too small to tell from 0.
    const std::size_t point = std::min(text.find('.'), text.find('e'));
    const std::size_t firstDigit = text.find_first_of("123456789");
    long exponent = 0;
    const std::size_t e = text.find('e');
    if (e != std::string::npos)
      std::from_chars(text.data() + e + 1, text.data() + text.size(), exponent);
    const long place = firstDigit < point ? static_cast<long>(point - firstDigit) - 1
                                          : -static_cast<long>(firstDigit - point);
    if (place + exponent >= 0) return NumberProblem::TooLarge;
    read = 0;
  } else if (error != std::errc()) {
    return NumberProblem::NotANumber;
  }
  if (OverflowsFloat(read)) return NumberProblem::TooLarge;
  value = s.negative && read != 0 ? -read : read;
  return NumberProblem::None;
}

}  // namespace

NumberProblem ReadSheetNumber(std::string_view field, DecimalMark mark, double& value) {
  Spelling s;
  if (!TakeApart(field, s)) return NumberProblem::NotANumber;
  DecimalMark shown;
  bool ambiguous = false;
  if (!MarkOf(s, shown, ambiguous)) return NumberProblem::NotANumber;
  if (ambiguous) {
    if (mark == DecimalMark::Unknown) return NumberProblem::Ambiguous;
    shown = mark;
  }
  return ValueOf(s, shown == DecimalMark::Comma ? ',' : '.', value);
}

DecimalMark MarkShownBy(std::string_view field) {
  Spelling s;
  DecimalMark shown = DecimalMark::Unknown;
  bool ambiguous = false;
  if (!TakeApart(field, s) || !MarkOf(s, shown, ambiguous)) return DecimalMark::Unknown;
  return shown;
}

bool LooksLikeNumber(std::string_view field) {
  Spelling s;
  DecimalMark shown = DecimalMark::Unknown;
  bool ambiguous = false;
  return TakeApart(field, s) && MarkOf(s, shown, ambiguous);
}

}  // namespace wellrun
