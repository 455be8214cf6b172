/*
 * Writes floats and doubles as number text. AppendNumberText first rounds the exact stored value
 * to a count of significant digits through ExactDecimal. It then writes either fixed form or one
 * leading digit with an exponent. The public forms wrap it with a sign, or none, and a trailer.
 */
#include "formats/NumberText.h"

#include <bit>
#include <cmath>

#include "formats/ExactDecimal.h"

namespace wellrun {

// Always writes a sign and at least two digits, three from 100 up: an exponent of -5 gives "E-05".
void AppendExponent(std::string& out, char letter, int exponent) {
  out += letter;
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) out += static_cast<char>('0' + magnitude / 100);
  out += static_cast<char>('0' + magnitude / 10 % 10);
  out += static_cast<char>('0' + magnitude % 10);
}

void AppendNumberText(std::string& out, double magnitude, int precision, char exponentLetter) {
  if (std::isnan(magnitude)) {
    out += "NAN";
    return;
  }
  if (std::isinf(magnitude)) {
    out += "INF";
    return;
  }
  ExactDecimal x(magnitude);
  // Rounding first makes lead and tail describe the printed digits: 9.9999999 at 7 digits becomes
  // 10, whose lead is 1.
  x.RoundToSignificant(precision);
  if (x.IsZero()) {
    out += '0';
    return;
  }
  const int lead = x.LeadPower();
  const int tail = x.TailPower();
  // Fixed form while the last digit lies within `precision` places after the
  // point and the first within `precision` places before it.
  if (tail >= -precision && lead < precision) {
    // No zero stands before the point: 0.0025 has lead -3 and tail -4, giving ".0025".
    if (lead < 0) {
      out += '.';
      out.append(static_cast<std::size_t>(-lead - 1), '0');
      x.AppendDigits(out, lead, tail);
    } else {
      // Zeros down to 10^0 are written as digits, so 2500 gives "2500".
      x.AppendDigits(out, lead, 0);
      if (tail < 0) {
        out += '.';
        x.AppendDigits(out, -1, tail);
      }
    }
    return;
  }
  // With precision 7, 1.5e10 gives "1.5E+10" and 1e-8 gives "1E-08".
  x.AppendDigits(out, lead, lead);
  if (tail < lead) {
    out += '.';
    x.AppendDigits(out, lead - 1, tail);
  }
  AppendExponent(out, exponentLetter, lead);
}

namespace {

std::string SignedText(double value, int precision, char letter, const char* positiveSign,
                       const char* trailer) {
  std::string out;
  // -0.0 fails value < 0, so it takes the positive sign.
  out += value < 0 ? "-" : positiveSign;
  AppendNumberText(out, std::fabs(value), precision, letter);
  out += trailer;
  return out;
}

}  // namespace

std::string NumberText(float value) {
  std::string out;
  AppendNumberText(out, std::fabs(static_cast<double>(value)), SinglePrecisionDigits, 'E');
  return out;
}

std::string NumberText(double value) {
  std::string out;
  AppendNumberText(out, std::fabs(value), DoublePrecisionDigits, 'D');
  return out;
}

std::string PrintForm(float value) {
  // Positive values get a leading blank and every value a trailing blank.
  return SignedText(value, SinglePrecisionDigits, 'E', " ", " ");
}

std::string StrForm(float value) { return SignedText(value, SinglePrecisionDigits, 'E', " ", ""); }

std::string StrForm(double value) { return SignedText(value, DoublePrecisionDigits, 'D', " ", ""); }

std::string RecordForm(float value) {
  return SignedText(value, SinglePrecisionDigits, 'E', "", "");
}

}  // namespace wellrun
