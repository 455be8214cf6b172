// Reading a number from text: the conversion of text to a number that typed
// answers, file items and the date steps share.
#pragma once

#include <cstddef>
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

// The common number of a file item, read in one tight pass: when the whole
// text is an optional sign and at most 15 digits with at most one point
// (2500, -3.5, .25), its value (exactly what ScanNumber gives) and true;
// false for any other text, which then needs ScanNumber.
bool ReadPlainNumber(std::string_view text, double& value);

// The number at the start of a text, ignoring whatever follows it (12ABC gives
// 12, ABC gives 0).
double ReadNumber(std::string_view text);

// True when the value cannot be stored in single precision (it would become an
// infinity or is not a number).
bool OverflowsFloat(double value);

}  // namespace wellrun
