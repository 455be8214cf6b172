#include "formats/PrintUsing.h"

#include <cmath>

#include "formats/ExactDecimal.h"
#include "formats/NumberText.h"

namespace wellrun {

namespace {

struct Template {
  int integerPositions = 0;  // every "#" and "," before the point
  int decimals = 0;          // every "#" after the point
  bool commas = false;       // a "," asks for thousands separators
};

Template ParseTemplate(std::string_view tmpl) {
  Template t;
  bool afterPoint = false;
  for (char c : tmpl) {
    if (c == '.') {
      afterPoint = true;
    } else if (c == '#') {
      ++(afterPoint ? t.decimals : t.integerPositions);
    } else if (c == ',' && !afterPoint) {
      ++t.integerPositions;
      t.commas = true;
    }
  }
  return t;
}

// The whole part of a rounded value, with a comma between every three digits
// counted from the right when the template asks for them.
void AppendIntegerDigits(std::string& out, const ExactDecimal& x, int lead, bool commas) {
  for (int power = lead; power >= 0; --power) {
    out += static_cast<char>('0' + x.DigitAt(power));
    if (commas && power > 0 && power % 3 == 0) out += ',';
  }
}

// The form for a value far too wide for its field: "%", the sign or a blank, the
// value rounded to N - 1 + D significant digits with N - 1 of them before the
// point, and an exponent.
std::string ExponentOverflow(const Template& t, double magnitude, bool negative) {
  const int before = t.integerPositions > 1 ? t.integerPositions - 1 : 1;
  ExactDecimal x(magnitude);
  x.RoundToSignificant(before + t.decimals);
  const int lead = x.LeadPower();
  std::string out;
  out += '%';
  out += negative ? '-' : ' ';
  x.AppendDigits(out, lead, lead - before + 1);
  if (t.decimals > 0) {
    out += '.';
    x.AppendDigits(out, lead - before, lead - before - t.decimals + 1);
  }
  AppendExponent(out, 'E', lead - before + 1);
  return out;
}

}  // namespace

std::string PrintUsing(std::string_view tmpl, double value) {
  const Template t = ParseTemplate(tmpl);
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  if (!std::isfinite(magnitude)) {
    return std::string(1, '%').append(StrForm(static_cast<float>(value)));
  }

  ExactDecimal x(magnitude);
  x.RoundToDecimals(t.decimals);
  const int lead = x.IsZero() ? -1 : x.LeadPower();
  const int digits = lead >= 0 ? lead + 1 : 0;
  const int commas = t.commas && digits > 0 ? (digits - 1) / 3 : 0;
  const int needed = digits + commas + (negative ? 1 : 0);
  if (needed > t.integerPositions + 4) return ExponentOverflow(t, magnitude, negative);

  std::string out;
  out.reserve(static_cast<std::size_t>(t.integerPositions + t.decimals + 6));
  bool leadingZero = false;
  if (needed > t.integerPositions) {
    out += '%';
  } else {
    int blanks = t.integerPositions - needed;
    // A value below 1 gets a "0" before the point when the field has room for it.
    leadingZero = digits == 0 && blanks > 0;
    if (leadingZero) --blanks;
    out.append(static_cast<std::size_t>(blanks), ' ');
  }
  if (negative) out += '-';
  if (leadingZero) out += '0';
  AppendIntegerDigits(out, x, lead, t.commas);
  if (t.decimals > 0) {
    out += '.';
    x.AppendDigits(out, -1, -t.decimals);
  }
  return out;
}

}  // namespace wellrun
