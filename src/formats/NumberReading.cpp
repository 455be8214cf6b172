#include "formats/NumberReading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wellrun {

namespace {

// Characters ignored between the characters of a number.
bool IsGap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

int OctalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// Walks the characters of one number; `end` stays just after the last one taken.
class Scanner {
 public:
  Scanner(std::string_view text, std::size_t from) : text_(text), end_(from), next_(from) {}

  // The next character that is not a gap, or 0 at the end of the text.
  char Peek() const { return next_ < text_.size() ? text_[next_] : '\0'; }

  void Take() {
    end_ = next_ + 1;
    next_ = end_;
    while (next_ < text_.size() && IsGap(text_[next_])) ++next_;
  }

  std::size_t End() const { return end_; }

 private:
  std::string_view text_;
  std::size_t end_;
  std::size_t next_;
};

// Significant digits kept for the conversion: a double halfway between two
// neighbours has at most 767 of them, so further digits only count as "more".
constexpr int KeptDigits = 800;
constexpr int ExponentLimit = 100000;

constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double WholeNumber(Scanner& s, int radix, bool& any) {
  double value = 0;
  for (;;) {
    const int digit = radix == 16 ? HexValue(s.Peek()) : OctalValue(s.Peek());
    if (digit < 0) return value;
    value = value * radix + digit;
    any = true;
    s.Take();
  }
}

double DecimalNumber(Scanner& s, bool& any) {
  // The value is digits * 10^exponent; leading zeros are not kept, and digits
  // beyond the kept ones only leave a trace so that the rounding stays right.
  char digits[KeptDigits + 24];
  int count = 0;
  int exponent = 0;
  bool point = false;
  bool dropped = false;
  for (;;) {
    const char c = s.Peek();
    if (IsDigit(c)) {
      any = true;
      if (count == 0 && c == '0') {
        if (point) --exponent;
      } else if (count < KeptDigits) {
        digits[count++] = c;
        if (point) --exponent;
      } else {
        if (!point) ++exponent;
        if (c != '0') dropped = true;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    s.Take();
  }
  const char letter = s.Peek();
  if (any && (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd')) {
    s.Take();
    bool negative = false;
    if (s.Peek() == '+' || s.Peek() == '-') {
      negative = s.Peek() == '-';
      s.Take();
    }
    int written = 0;
    while (IsDigit(s.Peek())) {
      if (written < ExponentLimit) written = written * 10 + (s.Peek() - '0');
      s.Take();
    }
    exponent += negative ? -written : written;
  }
  if (count == 0) return 0;
  // Up to 15 digits and a small power of ten: both are exact doubles, so one
  // multiplication or division rounds the exact value correctly. Nearly every
  // reading of a file of records takes this way.
  if (count <= 15 && exponent >= -22 && exponent <= 22) {
    std::uint64_t mantissa = 0;
    for (int i = 0; i < count; ++i)
      mantissa = mantissa * 10 + static_cast<unsigned>(digits[i] - '0');
    const double whole = static_cast<double>(mantissa);
    return exponent >= 0 ? whole * ExactPowersOfTen[exponent] : whole / ExactPowersOfTen[-exponent];
  }
  if (dropped) {
    digits[count++] = '1';
    --exponent;
  }
  const int order = count + exponent;  // power of ten just above the leading digit
  digits[count++] = 'e';
  const char* tail = std::to_chars(digits + count, digits + sizeof digits, exponent).ptr;
  double value = 0;
  if (std::from_chars(digits, tail, value).ec == std::errc::result_out_of_range) {
    value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// The common number, at most 15 digits with or without a point and nothing
// after it that could continue it (no gap, no exponent), read in one tight
// pass. False when the text needs the full reading.
bool ScanPlainNumber(std::string_view text, std::size_t start, NumberScan& result) {
  std::size_t i = start;
  const bool negative = text[i] == '-';
  if (negative || text[i] == '+') ++i;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  bool any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      any = true;
      if (digits == 0 && c == '0') {
        decimals += point ? 1 : 0;
        continue;
      }
      if (digits == 15) return false;
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      ++digits;
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      if (IsGap(c) || c == '&' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
      break;
    }
  }
  if (decimals > 22) return false;
  const double value = static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
  result.value = negative ? -value : value;
  result.end = i;
  result.any = any;
  return true;
}

}  // namespace

NumberScan ScanNumber(std::string_view text, std::size_t from) {
  std::size_t start = from;
  while (start < text.size() &&
         (text[start] == ' ' || text[start] == '\t' || text[start] == '\n')) {
    ++start;
  }
  NumberScan result;
  result.end = start;
  if (start >= text.size()) return result;
  if (ScanPlainNumber(text, start, result)) return result;

  // The scanner's look-ahead starts on the first character itself.
  Scanner s(text, start);
  bool negative = false;
  if (s.Peek() == '+' || s.Peek() == '-') {
    negative = s.Peek() == '-';
    s.Take();
  }
  double value;
  if (s.Peek() == '&') {
    s.Take();
    int radix = 8;
    if (s.Peek() == 'H' || s.Peek() == 'h') {
      radix = 16;
      s.Take();
    } else if (s.Peek() == 'O' || s.Peek() == 'o') {
      s.Take();
    }
    value = WholeNumber(s, radix, result.any);
  } else {
    value = DecimalNumber(s, result.any);
  }
  result.value = negative ? -value : value;
  result.end = s.End();
  return result;
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

bool OverflowsFloat(double value) {
  // Halfway between the largest float and the next power of two already rounds
  // to infinity.
  constexpr double FirstOverflow = 0x1.ffffffp127;
  return !(std::fabs(value) < FirstOverflow);
}

}  // namespace wellrun
