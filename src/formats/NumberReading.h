// Reading a number from text: the conversion of text to a number that typed
// answers, file items and the date steps share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wellrun {

// Where a number read from text ended.
struct NumberScan {
  double value = 0;
  std::size_t end = 0;  // just after the last character taken into the number
  bool any = false;     // at least one digit was read
};

// Reads a number starting at `from`: blanks, tabs and line feeds before it are
// skipped; then an optional sign, digits with an optional point and an optional
// exponent (E or D in either case, optional sign, digits), blanks, tabs, CR and LF
// between these characters being ignored; or "&H" with hexadecimal digits, "&O"
// or "&" with octal digits. Reading stops at the first character that cannot
// continue the number; with no number the value is 0 and `end` is where it began.
NumberScan ScanNumber(std::string_view text, std::size_t from = 0);

// The common number of a file item, read in one tight pass: an optional
// sign and at most 15 digits with at most one point (2500, -3.5, .25) from
// `text` on. Returns where it ended (the first character that is neither a
// digit nor a second point; the bytes must hold one, such as a separator or
// an end mark) and sets value to exactly what ScanNumber gives; nullptr when
// there is no digit or more than 15, which then needs ScanNumber.
inline constexpr double PlainPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline const char* ReadPlainNumber(const char* p, double& value) {
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  std::uint64_t mantissa = 0;
  int digits = 0;
  int pointAt = -1;  // digits before the point, -1 without a point
  for (;; ++p) {
    const auto digit = static_cast<unsigned>(*p - '0');
    if (digit < 10) {
      mantissa = mantissa * 10 + digit;
      ++digits;
    } else if (*p == '.' && pointAt < 0) {
      pointAt = digits;
    } else {
      break;
    }
  }
  if (digits == 0 || digits > 15) return nullptr;
  // At most 15 digits and a power of ten up to 10^15: both exact doubles, so
  // one division rounds the exact value correctly.
  const double whole = static_cast<double>(mantissa);
  const double magnitude = pointAt < 0 ? whole : whole / PlainPowersOfTen[digits - pointAt];
  value = negative ? -magnitude : magnitude;
  return p;
}

// The number at the start of a text, ignoring whatever follows it (12ABC gives
// 12, ABC gives 0).
double ReadNumber(std::string_view text);

// True when the value cannot be stored in single precision (it would become an
// infinity or is not a number).
bool OverflowsFloat(double value);

}  // namespace wellrun
