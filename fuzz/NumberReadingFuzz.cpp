// Fuzz target: number reading (ScanNumber, ReadNumber) on arbitrary text,
// and the number text of what was read.
//
// Checked: the scan ends within the text and not before where it began; no
// digit means the value 0; a decimal number gives the correctly rounded
// double (compared with the C library's strtod on the same characters with
// the ignored blanks taken out and the exponent letter D written as E); a
// short hexadecimal or octal number gives its exact value; and the number
// text of a single-precision value reads back whole, to a value within its
// seven digits.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "NumberTextTolerance.h"
#include "formats/NumberReading.h"
#include "formats/NumberText.h"

namespace {

using namespace wellrun;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "number fuzz: %s: [%.*s]\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

bool IsGap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The characters the scan took, without the ignored blanks.
std::string Taken(std::string_view text, std::size_t from, std::size_t end) {
  while (from < end && (text[from] == ' ' || text[from] == '\t' || text[from] == '\n')) ++from;
  std::string taken;
  for (std::size_t i = from; i < end; ++i) {
    if (!IsGap(text[i])) taken += text[i];
  }
  return taken;
}

void CheckDecimal(std::string taken, double value, std::string_view text) {
  for (char& c : taken) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  // An exponent letter (and sign) with no digits after it counts as no exponent.
  while (!taken.empty() && (taken.back() == '+' || taken.back() == '-' || taken.back() == 'E' ||
                            taken.back() == 'e')) {
    const char last = taken.back();
    taken.pop_back();
    if (last == 'E' || last == 'e') break;
  }
  errno = 0;
  const double expected = std::strtod(taken.c_str(), nullptr);
  if (!SameDouble(value, expected)) Fail("decimal number not correctly rounded", text);
}

void CheckWhole(const std::string& taken, double value, std::string_view text) {
  // The digits after the sign, "&" and the radix letter.
  std::size_t at = 0;
  bool negative = false;
  if (at < taken.size() && (taken[at] == '+' || taken[at] == '-')) negative = taken[at++] == '-';
  ++at;  // '&'
  int radix = 8;
  if (at < taken.size() && (taken[at] == 'H' || taken[at] == 'h')) {
    radix = 16;
    ++at;
  } else if (at < taken.size() && (taken[at] == 'O' || taken[at] == 'o')) {
    ++at;
  }
  const std::string digits = taken.substr(at);
  if (digits.empty() || digits.size() > 12) return;  // exact in a double up to here
  const double magnitude = static_cast<double>(std::strtoull(digits.c_str(), nullptr, radix));
  if (!SameDouble(value, negative ? -magnitude : magnitude)) Fail("whole number wrong", text);
}

void CheckNumberText(double value, std::string_view text) {
  if (OverflowsFloat(value)) return;
  const auto stored = static_cast<float>(value);
  const std::string shown = RecordForm(stored);
  const NumberScan again = ScanNumber(shown);
  if (again.end != shown.size() || !again.any) Fail("number text does not read whole", text);
  if (OverflowsFloat(again.value)) Fail("number text reads beyond single precision", text);
  if (!fuzzing::ReadsBackClose(stored, static_cast<float>(again.value))) {
    Fail("number text reads back to another value", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte says where the scan starts; the rest is the text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t from = data[0] % (text.size() + 1);

  const NumberScan scan = ScanNumber(text, from);
  if (scan.end < from || scan.end > text.size()) Fail("scan ends outside the text", text);
  if (!scan.any && scan.value != 0) Fail("a value without digits", text);
  if (!SameDouble(ReadNumber(text.substr(from)), scan.value)) Fail("ReadNumber differs", text);

  if (scan.any) {
    const std::string taken = Taken(text, from, scan.end);
    const std::size_t amp = taken.find('&');
    if (amp == std::string::npos) {
      CheckDecimal(taken, scan.value, text);
    } else {
      CheckWhole(taken, scan.value, text);
    }
  }
  CheckNumberText(scan.value, text);
  return 0;
}
