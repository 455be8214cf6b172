// The exact decimal value of a stored binary number, rounded half away from
// zero at any power of ten: the ground on which every number text is rounded.
#pragma once

#include <cstdint>
#include <string>

namespace wellrun {

// The exact decimal value of a finite, non-negative double (a float widens to a
// double exactly), with rounding half away from zero at any power of ten. The
// number text and the print-using templates both round through it, so a value
// stored just above or below a half rounds the way its stored digits say.
class ExactDecimal {
 public:
  explicit ExactDecimal(double magnitude);

  bool IsZero() const { return count_ == 0; }
  // Power of ten of the leading digit (0 for 5, -1 for .25); 0 for zero.
  int LeadPower() const;
  // Power of ten of the last non-zero digit; 0 for zero.
  int TailPower() const;
  // The digit (0 to 9) standing at a power of ten; 0 outside the value.
  int DigitAt(int power) const;

  // Drops every digit below 10^lowest, adding one unit at 10^lowest when the
  // first dropped digit is 5 or more.
  void RoundAtPower(int lowest);
  void RoundToSignificant(int digits) { RoundAtPower(LeadPower() - digits + 1); }
  void RoundToDecimals(int decimals) { RoundAtPower(-decimals); }

  // Appends the digits from 10^fromPower down to 10^toPower.
  void AppendDigits(std::string& out, int fromPower, int toPower) const;

 private:
  // Enough base-10^9 limbs for the smallest double: 2^-1074 times a 53-bit mantissa.
  static constexpr int MaxLimbs = 90;
  void MultiplyBy(std::uint32_t factor);
  void Trim();

  std::uint32_t limbs_[MaxLimbs];  // least significant first; value = limbs * 10^scale_
  int count_ = 0;
  int scale_ = 0;
};

}  // namespace wellrun
